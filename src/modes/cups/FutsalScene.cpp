/*
 * Builds the objects of a futsal match and the contents of its three hub panels. buildMatch makes
 * the score board, then the start, pass and end cutscenes: cutscene() creates a timeline with its
 * camera, ball and team parents, a moves function fills in who goes where, and the handler
 * receives a data entry pointing at it all. The track names tie these together, since the same
 * strings go into the timeline asset, the moves and the prefixes by which the handlers bind their
 * player copies. buildScreens adds the menu components to the panels the hub has and wires their
 * buttons.
 */
#include "modes/cups/FutsalScene.h"

#include <memory>
#include <string>

#include "levelplay/CutsceneMoves.h"
#include "levelplay/HudManager.h"
#include "menus/MenuManager.h"
#include "menus/ScreenPalette.h"
#include "modes/cups/FutsalMatchHandler.h"
#include "modes/cups/FutsalMenus.h"
#include "modes/cups/FutsalPasCutsceneHandler.h"
#include "modes/cups/FutsalStartCutCamHandler.h"
#include "modes/cups/FutsalUiHandler.h"
#include "platform/camera.h"
#include "platform/renderer.h"
#include "platform/scene_builder.h"
#include "platform/timeline.h"
#include "platform/ui/builder.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"
#include "platform/world.h"

namespace futsalscene {

namespace {

namespace ui = platform::ui;
using platform::GameObject;
using platform::World;
using ui::at;
using Move = CutsceneMoves::Move;
using namespace screenpalette;

constexpr platform::Color kBallWhite{0.95f, 0.95f, 0.95f, 1.0f};
// The point that camera, players and ball look at during the pass cutscenes.
const glm::vec3 kGoalMouth{0.0f, 1.2f, 0.0f};

// Each pass cutscene's presses, the ball's spot after it and the gaps from a press to the next pause.
struct PassPlan {
    int passes;
    int goalPosition;
    // One gap for each press but the last, so a plan with 2 passes uses only the first and its
    // second value is never copied.
    float pauses[2];
};
// Sized by kPassCutscenes: a surplus row does not compile, but a missing one is silently filled
// with zeros. With 0 passes the copy of the gaps in buildMatch would end before it begins, so
// raise the constant and the table together.
constexpr PassPlan kPasses[FutsalMatchHandler::kPassCutscenes] = {{2, 1, {1.2f, 0.0f}},
                                                                  {3, 2, {0.9f, 1.1f}},
                                                                  {2, 3, {1.5f, 0.0f}},
                                                                  {3, 1, {1.0f, 0.8f}},
                                                                  {2, 2, {1.0f, 0.0f}}};

const char* const kOpponentTeams[] = {"Harbour United",  "Lantern FC",      "Northside Five",
                                      "Old Mill Rovers", "Copper Athletic", "Riverside Stars"};

// Gives for example "Team1Player3". Players count from 1, and the timeline, the moves and the
// handlers all rely on this exact form.
std::string track(int team, int player) {
    return "Team" + std::to_string(team) + "Player" + std::to_string(player);
}
// Gives for example "Team2GK", outside the numbered players, so keepers are added and bound
// separately.
std::string keeperTrack(int team) {
    return "Team" + std::to_string(team) + "GK";
}

// Moves either an object or a track. Camera and ball exist already and are passed as pointers with
// an empty track name; the players are copied only when a cutscene plays, so they are named by
// track with a null object.
Move move(const std::string& trackName, platform::GameObject* object, glm::vec3 from, glm::vec3 to,
          float start, float end, glm::vec3 lookAt) {
    Move m = Move::between(from, to, start, end, lookAt);
    m.track = trackName;
    m.object = object;
    return m;
}

// A cutscene of the futsal pitch: its timeline object with the tracks of both teams, its camera and ball.
struct Cut {
    // Plain pointers to objects that live in the world; the struct only carries them from
    // cutscene() to the moves function and the handler's data.
    GameObject* object;
    platform::TimelinePlayer* director;
    GameObject* camera;
    GameObject* ball;
    GameObject* team1;
    GameObject* team2;
};

// keeper1 adds a track for the first team's keeper. Only the start cutscenes need it, as the pass
// and end data name no such keeper; the second team's keeper track is present in each.
Cut cutscene(World& world, GameObject& root, const std::string& name, float seconds, bool keeper1) {
    GameObject& object = platform::child(world, name, root, glm::vec3(0.0f), false);
    auto& director = object.addComponent<platform::TimelinePlayer>();
    auto asset = std::make_shared<platform::TimelineAsset>(name, seconds);
    // A track is added for every name that prefixes() later hands to the handlers, so each copy
    // finds a track to be bound to.
    for (int team = 1; team <= 2; ++team)
        for (int k = 1; k <= kTeamPlayers; ++k)
            asset->addTrack(track(team, k));
    if (keeper1) asset->addTrack(keeperTrack(1));
    asset->addTrack(keeperTrack(2));
    director.setAsset(asset);
    GameObject& camera = platform::child(world, name + ".Camera", object, glm::vec3(0.0f), false);
    camera.addComponent<platform::Camera>().setDepth(1.0f);
    // The height 0.11 is half of the 0.22 given as the sphere's size, which rests it on the ground
    // at 0; passMoves keeps the same height.
    GameObject& ball =
        platform::child(world, name + ".LevelsCutsceneBall", object, {0.0f, 0.11f, -20.0f}, false);
    ball.addComponent<platform::Renderer>().setShape(platform::MeshKind::Sphere, glm::vec3(0.22f),
                                                     kBallWhite);
    // The handlers pass these to futsallooks when they copy players, which keeps the two teams
    // apart.
    GameObject& team1 = platform::child(world, name + ".Team1Parent", object, glm::vec3(0.0f));
    GameObject& team2 = platform::child(world, name + ".Team2Parent", object, glm::vec3(0.0f));
    return {&object, &director, &camera, &ball, &team1, &team2};
}

// Lists the names in the order the tracks were added, 1 to kTeamPlayers, and leaves out the
// keeper, who has a field of its own.
std::vector<std::string> prefixes(int team) {
    std::vector<std::string> out;
    for (int k = 1; k <= kTeamPlayers; ++k)
        out.push_back(track(team, k));
    return out;
}

// The teams walk out side by side under a camera sweeping along them.
void lineUpMoves(const Cut& cut, float seconds) {
    // The sweep lasts the whole cutscene while the walks below end at 70 percent of it, so the
    // line-up stands still for the rest.
    std::vector<Move> moves = {move("", cut.camera, {14.0f, 5.0f, -14.0f}, {0.0f, 3.0f, -32.0f}, 0.0f,
                                    seconds, {0.0f, 1.0f, -22.0f})};
    for (int team = 1; team <= 2; ++team) {
        // Team 1 comes from negative x and team 2 from positive x, mirrored by this sign.
        const float side = team == 1 ? -1.0f : 1.0f;
        for (int k = 1; k <= kTeamPlayers; ++k) {
            // Players stand 2 apart in depth: player 1 at -18, player 2 at -20. Both teams use the
            // same z, so equal numbers end opposite each other, 1.2 either side of the middle.
            const float z = -16.0f - 2.0f * static_cast<float>(k);
            moves.push_back(move(track(team, k), nullptr, {side * 8.0f, 0.0f, z}, {side * 1.2f, 0.0f, z},
                                 0.0f, seconds * 0.7f, {0.0f, 0.0f, z}));
        }
        // The keepers stand at -14, ahead of player 1 at -18, and stop wider apart than the
        // players, at 2.5 from the middle.
        moves.push_back(move(keeperTrack(team), nullptr, {side * 9.0f, 0.0f, -14.0f},
                             {side * 2.5f, 0.0f, -14.0f}, 0.0f, seconds * 0.7f, {0.0f, 0.0f, -14.0f}));
    }
    cut.object->addComponent<CutsceneMoves>().moves = std::move(moves);
}

// The ball goes from player to player towards the goal, the camera following.
void passMoves(const Cut& cut, float seconds) {
    std::vector<Move> moves = {
        move("", cut.camera, {-6.0f, 4.0f, -34.0f}, {0.0f, 2.6f, -26.0f}, 0.0f, seconds, kGoalMouth)};
    // The ball's flight is split into equal legs, one for each player, which together fill the
    // cutscene.
    const float leg = seconds / static_cast<float>(kTeamPlayers);
    for (int k = 1; k <= kTeamPlayers; ++k) {
        // Odd players run at x -4 and even ones at 4, each 3 nearer to the goal than the one
        // before: player 1 ends at z -29, player 2 at -26.
        const float x = k % 2 == 0 ? 4.0f : -4.0f;
        const float z = -32.0f + 3.0f * static_cast<float>(k);
        moves.push_back(
            move(track(1, k), nullptr, {x, 0.0f, z - 3.0f}, {x, 0.0f, z}, 0.0f, seconds, kGoalMouth));
        // The opponent closes in on the player of the same number while that one runs up. For
        // player 1 he goes from x -2, z -27 to x -1.2, z -28, always on the goal side of the
        // player's end spot and looking at it.
        moves.push_back(move(track(2, k), nullptr, {x * 0.5f, 0.0f, z + 2.0f}, {x * 0.3f, 0.0f, z + 1.0f},
                             0.0f, seconds, {x, 0.0f, z}));
        // Leg k begins when leg k - 1 ends and also where it ended: leg 1 goes from x 4, z -32 to
        // x -4, z -29, and leg 2 starts at x -4, z -29. Changing the spacing of x or z in one
        // place only would make the ball jump.
        const float from = static_cast<float>(k - 1) * leg;
        moves.push_back(
            move("", cut.ball, {-x, 0.11f, z - 3.0f}, {x, 0.11f, z}, from, from + leg, kGoalMouth));
    }
    // The keeper drifts across the goal, just in front of it, facing up the field.
    moves.push_back(move(keeperTrack(2), nullptr, {-1.0f, 0.0f, -0.5f}, {1.0f, 0.0f, -0.5f}, 0.0f, seconds,
                         {0.0f, 0.0f, -20.0f}));
    cut.object->addComponent<CutsceneMoves>().moves = std::move(moves);
}

// The winners celebrate towards the camera, the others walk off.
void endMoves(const Cut& cut, float seconds, bool won) {
    std::vector<Move> moves = {
        move("", cut.camera, {0.0f, 2.0f, -8.0f}, {0.0f, 3.5f, -14.0f}, 0.0f, seconds, {0.0f, 1.0f, -20.0f})};
    for (int team = 1; team <= 2; ++team) {
        // True for team 1 when won is set and for team 2 when it is not, so exactly one team
        // celebrates.
        const bool celebrates = (team == 1) == won;
        for (int k = 1; k <= kTeamPlayers; ++k) {
            // 2.5 is the middle of 1 to 4, so a row of four is centred on -6 for team 1 and on 6
            // for team 2. Player 1 gets (1 - 2.5) * 1.5 = -2.25, that is x -8.25 or 3.75. Another
            // team size would shift the rows off centre.
            const float x = (static_cast<float>(k) - 2.5f) * 1.5f + (team == 1 ? -6.0f : 6.0f);
            const glm::vec3 at{x, 0.0f, -22.0f};
            // The celebrating team draws together and comes forward, the other spreads out and
            // goes back: from x -8.25 the first ends at -4.125, z -15, the second at -12.375, z
            // -30.
            const glm::vec3 to =
                celebrates ? glm::vec3(x * 0.5f, 0.0f, -15.0f) : glm::vec3(x * 1.5f, 0.0f, -30.0f);
            moves.push_back(move(track(team, k), nullptr, at, to, 0.0f, seconds, {0.0f, 0.0f, -8.0f}));
        }
    }
    cut.object->addComponent<CutsceneMoves>().moves = std::move(moves);
}

// Returns a reference to the text component, whose address the callers store in their handler's
// fields.
ui::Text& label(GameObject& parent, const std::string& name, const ui::Place& place, std::string text,
                int size = 44) {
    ui::Text& t = ui::makeText(parent, name, place, std::move(text), size);
    t.setColor(platform::colors::white);
    return t;
}

void buildBoard(World& world, HudManager& hud) {
    GameObject* canvas = hud.UI_Canvas.get();
    // Without a canvas there is no place for the board; it is left out and buildMatch goes on with
    // the cutscenes.
    if (!canvas) return;
    GameObject& root = world.create("FutsalUiHandler", &canvas->transform());
    auto& board = root.addComponent<FutsalUiHandler>();
    for (const char* name : kOpponentTeams)
        board.OpponentTeamNames.emplace_back(name);
    // Names each object after the field that holds it, such as "FutsalUiHandler.time".
    auto name = [](const std::string& field) { return "FutsalUiHandler." + field; };

    GameObject& score = ui::makePanel(root, name("scoringPenal"), at(0.5f, 1.0f, 0, -230, 760, 110), false);
    ui::makeImage(score, name("scoringPenal") + "Band", ui::Place::fill(), kPanel);
    board.scoringPenal = &score;
    // Names are set in from the left and right edges, the scores 70 either side of the centre and
    // the time between them. The names start empty and are written later by the board.
    board.PlayerTeamName1Txt =
        &label(score, name("PlayerTeamName1Txt"), at(0, 0.5f, 170, 0, 300, 90), "", 34);
    board.PlayerScoreTxt = &label(score, name("PlayerScoreTxt"), at(0.5f, 0.5f, -70, 0, 80, 90), "0", 56);
    board.time = &label(score, name("time"), at(0.5f, 0.5f, 0, 0, 70, 90), "", 30);
    board.OpponentScoreTxt = &label(score, name("OpponentScoreTxt"), at(0.5f, 0.5f, 70, 0, 80, 90), "0", 56);
    board.OpponentTeamName2Txt =
        &label(score, name("OpponentTeamName2Txt"), at(1, 0.5f, -170, 0, 300, 90), "", 34);

    GameObject& title = ui::makePanel(root, name("teamtitle"), at(0.5f, 1.0f, 0, -360, 900, 120), false);
    ui::makeImage(title, name("teamtitle") + "Band", ui::Place::fill(), kDim);
    ui::makeText(title, name("teamtitle") + "Vs", ui::Place::fill(), "vs", 48);
    board.teamtitle = &title;

    // A panel of its own with separate texts, so the final score can be shown apart from the
    // running one.
    GameObject& ending = ui::makePanel(root, name("EndingPenal"), at(0.5f, 1.0f, 0, -300, 900, 160), false);
    ui::makeImage(ending, name("EndingPenal") + "Band", ui::Place::fill(), kPanel);
    board.EndingPenal = &ending;
    board.Team1Txt = &label(ending, name("Team1Txt"), at(0, 0.5f, 180, 0, 320, 120), "", 38);
    board.ScoreTeam1 = &label(ending, name("ScoreTeam1"), at(0.5f, 0.5f, -70, 0, 100, 120), "", 64);
    board.ScoreTeam2 = &label(ending, name("ScoreTeam2"), at(0.5f, 0.5f, 70, 0, 100, 120), "", 64);
    board.Team2Txt = &label(ending, name("Team2Txt"), at(1, 0.5f, -180, 0, 320, 120), "", 38);
}

}  // namespace

void buildMatch(World& world, HudManager& hud) {
    // Held in a local variable until the function returns, so it spans every object created below.
    World::Batch batch(world);
    buildBoard(world, hud);

    GameObject& startRoot = world.create("FutsalStartCutCamHandler");
    auto& starts = startRoot.addComponent<FutsalStartCutCamHandler>();
    for (int n = 0; n < kStartCutscenes; ++n) {
        // The start line-up includes both keepers, so the first team's keeper track is asked for
        // here; GkPlayerTeam1 below names it.
        const Cut cut =
            cutscene(world, startRoot, "FutsalStartCutCamHandler.startCutseneData." + std::to_string(n),
                     kStartSeconds, true);
        lineUpMoves(cut, kStartSeconds);
        StartCutsceneData data;
        data.CutsceneObject = cut.object;
        data.LevelsCutsceneBall = cut.ball;
        data.Camera = cut.camera;
        data.Team1Parent = cut.team1;
        data.GkPlayerTeam1 = keeperTrack(1);
        data.PlayersTeam1 = prefixes(1);
        data.Team2Parent = cut.team2;
        data.GkPlayerTeam2 = keeperTrack(2);
        data.PlayersTeam2 = prefixes(2);
        starts.startCutseneData.push_back(std::move(data));
    }

    GameObject& passRoot = world.create("FutsalPasCutsceneHandler");
    auto& passes = passRoot.addComponent<FutsalPasCutsceneHandler>();
    // The order of the entries is the index that ActivePassTimeline takes, and kPasses has the
    // same size, so plan n exists for each n.
    for (int n = 0; n < FutsalMatchHandler::kPassCutscenes; ++n) {
        const PassPlan& plan = kPasses[n];
        const Cut cut =
            cutscene(world, passRoot, "FutsalPasCutsceneHandler.passCutsceneData." + std::to_string(n),
                     kPassSeconds, false);
        passMoves(cut, kPassSeconds);
        PassCutsceneData data;
        data.CutsceneObject = cut.object;
        data.NumberOfPasses = plan.passes;
        data.goalPosition = plan.goalPosition;
        // Copies one gap fewer than there are passes, since after the last press the timeline runs
        // to its end. 3 passes take both values, such as 0.9 and 1.1; 2 passes take only the
        // first, such as 1.2, and drop the filler.
        data.pauseTime.assign(plan.pauses, plan.pauses + plan.passes - 1);
        data.LevelsCutsceneBall = cut.ball;
        data.Camera = cut.camera;
        data.Team1Parent = cut.team1;
        data.PlayersTeam1 = prefixes(1);
        data.Team2Parent = cut.team2;
        data.GkPlayerTeam2 = keeperTrack(2);
        data.PlayersTeam2 = prefixes(2);
        passes.passCutsceneData.push_back(std::move(data));
    }
    // The button belongs to the HUD and is wired once here; the handler itself only shows and
    // hides it. A HUD without it still gets its cutscenes.
    if (hud.PassButton)
        if (auto* button = hud.PassButton->getComponent<ui::Button>())
            button->onClick.add(&passes, &FutsalPasCutsceneHandler::OnPassButtonClick);

    GameObject& matchRoot = world.create("FutsalMatchHandler");
    auto& match = matchRoot.addComponent<FutsalMatchHandler>();
    // In the order of the Result values, 0 win, 1 draw, 2 lose, which is also how EndCutCam is
    // indexed. Reordering the names or the loop would play the cutscene of another result.
    const char* const results[] = {"Win", "Draw", "Lose"};
    for (int r = 0; r < 3; ++r) {
        const Cut cut = cutscene(world, matchRoot, std::string("FutsalMatchHandler.EndCutCam.") + results[r],
                                 kEndSeconds, false);
        endMoves(cut, kEndSeconds, r == FutsalMatchHandler::Win);
        LevelEndCutCam end;
        end.CutsceneObject = cut.object;
        end.Team1Parent = cut.team1;
        end.Team2Parent = cut.team2;
        end.PlayersTeam1 = prefixes(1);
        end.PlayersTeam2 = prefixes(2);
        match.EndCutCam.push_back(std::move(end));
    }
}

namespace {

ui::Button& button(GameObject& parent, const std::string& name, const ui::Place& place, std::string text) {
    return ui::makeButton(parent, name, place, std::move(text)).button;
}

// Returns the inner box, so that callers place their texts and buttons on the card and not on the
// whole panel.
GameObject& card(GameObject& panel, const std::string& name, const std::string& title) {
    GameObject& box = ui::makeElement(panel, name + ".Card", at(0.5f, 0.5f, 0, 0, 900, 1000));
    ui::makeImage(box, name + ".CardBack", ui::Place::fill(), kPanel);
    label(box, name + ".Title", at(0.5f, 1.0f, 0, -90, 800, 120), title, 64);
    return box;
}

void offer(GameObject& panel) {
    // The component sits on the panel itself, so hiding its own object takes the whole panel away
    // and not just the card.
    auto& dialog = panel.addComponent<FutsalOfferDialogMenuScript>();
    GameObject& box = card(panel, "FutsalOfferDialogMenuScript", "Futsal");
    label(box, "FutsalOfferDialogMenuScript.Text", at(0.5f, 0.5f, 0, 120, 800, 200),
          "Finish the match: a few kicks left to win it", 40);
    button(box, "FutsalOfferDialogMenuScript.onClickPlayButton", at(0.5f, 0.0f, 0, 200, 420, 130), "Play")
        .onClick.add(&dialog, &FutsalOfferDialogMenuScript::onClickPlayButton);
    button(box, "FutsalOfferDialogMenuScript.CloseButtonPressed", at(1.0f, 1.0f, -70, -70, 100, 100), "X")
        .onClick.add(&dialog, &FutsalOfferDialogMenuScript::CloseButtonPressed);
}

// The menu's awake reads the field and the shown text when the panel is first shown, so both must
// be set here before that; a field missing then would never have its typing heard.
void startMenu(GameObject& panel) {
    auto& menu = panel.addComponent<FutsalMatchStartMenu>();
    GameObject& box = card(panel, "FutsalMatchStartMenu", "Your team");
    GameObject& fieldObject =
        ui::makeElement(box, "FutsalMatchStartMenu.TextField", at(0.5f, 0.5f, 0, 100, 760, 130));
    ui::makeImage(fieldObject, "FutsalMatchStartMenu.TextFieldBack", ui::Place::fill(), kDim);
    menu.TextField = &fieldObject.addComponent<ui::InputField>();
    // The shown name and the typed text fill the same field object. onTyped writes both, but awake
    // puts the stored name only into the first, which keeps the second empty until something is
    // typed.
    menu.TeamNametxt = &label(fieldObject, "FutsalMatchStartMenu.TeamNametxt", ui::Place::fill(), "", 48);
    menu.NewTeamName =
        &ui::makeText(fieldObject, "FutsalMatchStartMenu.NewTeamName", ui::Place::fill(), "", 48, false);
    button(box, "FutsalMatchStartMenu.OnClickStartMatch", at(0.5f, 0.0f, 0, 200, 420, 130), "Start")
        .onClick.add(&menu, &FutsalMatchStartMenu::OnClickStartMatch);
    button(box, "FutsalMatchStartMenu.onClickcloseButton", at(1.0f, 1.0f, -70, -70, 100, 100), "X")
        .onClick.add(&menu, &FutsalMatchStartMenu::onClickcloseButton);
}

void resultPanel(GameObject& panel) {
    auto& result = panel.addComponent<FutsalMatchEndMenuScript>();
    GameObject& box = card(panel, "FutsalMatchEndMenuScript", "Full time");
    // In the order win, draw, lose, because onEnable uses the outcome as the index into
    // EndLevelStated.
    const char* const pictures[] = {"You won!", "Draw", "You lost"};
    for (int i = 0; i < 3; ++i)
        result.EndLevelStated.emplace_back(
            &label(box, "FutsalMatchEndMenuScript.EndLevelStated." + std::to_string(i),
                   at(0.5f, 0.5f, 0, 250, 800, 140), pictures[i], 72)
                 .gameObject());
    // All start hidden, as onEnable switches on just the one that fits the result.
    for (const auto& picture : result.EndLevelStated)
        picture->setActive(false);
    // Kept as an object because coins() hands it to the hub as the coin image to move.
    result.coinImage = &ui::makeIcon(box, "FutsalMatchEndMenuScript.coinImage", "Coin",
                                     at(0.5f, 0.5f, -120, 60, 100, 100), kGold)
                            .gameObject();
    // The zeros are placeholders: onEnable writes the coins won and the balance at each showing.
    result.NumberOfCoinstxt =
        &label(box, "FutsalMatchEndMenuScript.NumberOfCoinstxt", at(0.5f, 0.5f, 60, 60, 260, 100), "0", 64);
    result.CoinsTxt =
        &label(box, "FutsalMatchEndMenuScript.CoinsTxt", at(0.5f, 1.0f, 0, -190, 500, 80), "0", 40);
    button(box, "FutsalMatchEndMenuScript.onClickContinueButton", at(0.5f, 0.0f, 0, 330, 420, 130),
           "Continue")
        .onClick.add(&result, &FutsalMatchEndMenuScript::onClickContinueButton);
    // Shares its place with the Home button below. That works because onEnable shows exactly one
    // of the two, by the way the match was entered; Continue sits above them and stays in either
    // case.
    ui::Button& levels = button(box, "FutsalMatchEndMenuScript.onClickLevelsButton",
                                at(0.5f, 0.0f, 0, 170, 420, 130), "Levels");
    levels.onClick.add(&result, &FutsalMatchEndMenuScript::onClickLevelsButton);
    result.LevelsButton = &levels.gameObject();
    ui::Button& home =
        button(box, "FutsalMatchEndMenuScript.onClickHomeButton", at(0.5f, 0.0f, 0, 170, 420, 130), "Home");
    home.onClick.add(&result, &FutsalMatchEndMenuScript::onClickHomeButton);
    // Stored as the button's object and not its component, since onEnable switches the whole
    // button on or off.
    result.HomeButton = &home.gameObject();
}

}  // namespace

// Each panel is optional, and a missing one does not keep the others from being built. Call it
// once for a hub: a second call would add another component and card to the same panels.
void buildScreens(MenuManager& hub) {
    if (hub.FutsalOfferDialogueMenu) offer(*hub.FutsalOfferDialogueMenu);
    if (hub.FutsalStartMenu) startMenu(*hub.FutsalStartMenu);
    if (hub.FutsalWinPenal) resultPanel(*hub.FutsalWinPenal);
}

}  // namespace futsalscene
