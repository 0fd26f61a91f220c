/*
 * Builds the cutscene objects in code and stores pointers to them in the fields of the two
 * components that run them. Each cutscene is one object holding a timeline player and a
 * CutsceneMoves: the timeline gives the clock, the length and the track names, and the move list
 * gives the motion. Camera moves point straight at their object, while actor moves name a track
 * and find their target through the player's binding during playback. A track name must therefore
 * be spelled the same in the asset and in the move.
 */
#include "levelplay/CutsceneScene.h"

#include <cmath>
#include <memory>
#include <string>

#include "kick/GameplaySceneKick.h"
#include "levelplay/CutsceneMoves.h"
#include "levelplay/FadeoutText.h"
#include "levelplay/HudManager.h"
#include "levelplay/LevelStartCutscenesManager.h"
#include "levelplay/SetIdleAdsCutscene.h"
#include "levelplay/TimeLineSpeedController.h"
#include "levelplay/TimelineCutscene.h"
#include "platform/camera.h"
#include "platform/gameobject.h"
#include "platform/renderer.h"
#include "platform/scene_builder.h"
#include "platform/timeline.h"
#include "platform/ui/builder.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/panel.h"
#include "platform/ui/text.h"
#include "platform/world.h"

namespace cutscenescene {

namespace {

namespace ui = platform::ui;
using platform::GameObject;
using platform::World;
using Move = CutsceneMoves::Move;

constexpr int kCutsceneCanvasOrder = 5;  // over the display, under the menu hub
constexpr platform::Color kShade{0.0f, 0.0f, 0.0f, 0.55f};
constexpr platform::Color kBallWhite{0.95f, 0.95f, 0.95f, 1.0f};
constexpr platform::Color kPostWhite{0.9f, 0.9f, 0.9f, 1.0f};
constexpr platform::Color kCone{1.0f, 0.45f, 0.0f, 1.0f};
// The halfway line, where the teams line up, and the far goal line.
constexpr float kHalfway = -50.0f;
constexpr float kFarGoal = -100.0f;
// The near goal lies at z = 0 and the pitch runs towards negative z, so the halfway line at -50 is
// midway to the far goal. This point, 1.2 above the near goal line, is what the cameras behind the
// ball look at.
const glm::vec3 kGoalMouth{0.0f, 1.2f, 0.0f};

// Names an object after the component and field it fills, for example
// "TimelineCutscene.BallCutscene".
std::string of(const char* owner, const std::string& field) {
    return std::string(owner) + "." + field;
}

// The asset gets a name, a length and empty tracks; nothing here puts motion on a track, since
// CutsceneMoves supplies it.
std::shared_ptr<platform::TimelineAsset> timeline(const std::string& name, float seconds,
                                                  std::initializer_list<std::string> tracks) {
    auto asset = std::make_shared<platform::TimelineAsset>(name, seconds);
    for (const std::string& track : tracks)
        asset->addTrack(track);
    return asset;
}

GameObject& camera(World& world, const std::string& name, GameObject& parent, float depth) {
    GameObject& object = platform::child(world, name, parent, glm::vec3(0.0f), false);
    object.addComponent<platform::Camera>().setDepth(depth);
    return object;
}

GameObject& prop(World& world, const std::string& name, GameObject& parent, const glm::vec3& at,
                 platform::MeshKind kind, const glm::vec3& size, const platform::Color& color) {
    GameObject& object = platform::child(world, name, parent, at, false);
    object.addComponent<platform::Renderer>().setShape(kind, size, color);
    return object;
}

ui::ButtonWithLabel skip(GameObject& parent, const std::string& name, const ui::Place& place) {
    auto b = ui::makeButton(parent, name, place, "Skip", false);
    b.object.addComponent<ui::Panel>();
    return b;
}

// Leaves both the object and the track unset, so the result has no target until along or actor
// adds one.
Move stretch(glm::vec3 from, glm::vec3 to, float start, float end, std::optional<glm::vec3> lookAt) {
    return Move::between(from, to, start, end, lookAt);
}

// A scene object from one place to another, facing a point.
Move along(platform::GameObject* object, glm::vec3 from, glm::vec3 to, float start, float end,
           glm::vec3 lookAt) {
    // The track stays empty, which is what makes CutsceneMoves use the object pointer instead of a
    // binding.
    Move m = stretch(from, to, start, end, lookAt);
    m.object = object;
    return m;
}

// The actor bound to a track; fromHome: from and to are offsets from where it stood.
Move actor(const std::string& track, glm::vec3 from, glm::vec3 to, float start, float end, bool fromHome,
           std::optional<glm::vec3> lookAt = std::nullopt) {
    // A move whose track yields no object at playback is skipped, so an unfilled place in a team
    // does no harm to the other moves.
    Move m = stretch(from, to, start, end, lookAt);
    m.track = track;
    m.fromHome = fromHome;
    return m;
}

// The introduction: a sweep over the stadium while the kicker walks to the ball, a look at the keeper
// taking his place, and the view from behind the ball. The skips jump to 27 s and 42 s.
TimelineCutscene& buildIntroduction(World& world, const kickscene::KickScene& kick, HudManager& hud,
                                    GameObject& canvas) {
    GameObject& root = world.create("TimelineCutscene");
    auto& intro = root.addComponent<TimelineCutscene>();
    // The camera, the ball and the HUD panels already exist in the kick scene and the HUD; the
    // introduction only gets pointers to them, whereas its own set is created below.
    intro.MainCamera = kick.camera.camera;
    intro.BallReal = kick.ball.ball;
    intro.HudPanels = {hud.ScorePanel, hud.FireballObject, hud.levelNumber, hud.KeysPanel};

    GameObject& set =
        platform::child(world, of("TimelineCutscene", "TimeLineObjects"), root, glm::vec3(0.0f), false);
    intro.TimeLineObjects = &set;
    intro.BallCutscene = &prop(world, of("TimelineCutscene", "BallCutscene"), set, {0.0f, 0.11f, -22.0f},
                               platform::MeshKind::Sphere, glm::vec3(0.22f), kBallWhite);
    for (int i = 0; i < 2; ++i)
        intro.CutsceneCams.emplace_back(&platform::child(
            world, of("TimelineCutscene", "CutsceneCams." + std::to_string(i)), set, glm::vec3(0.0f), false));
    // One camera serves all three shots of the introduction. It hangs under the root and not under
    // the set, so switching the set off leaves it alone.
    GameObject& brain = camera(world, of("TimelineCutscene", "MainCameraBrain"), root, 0.0f);
    intro.MainCameraBrain = &brain;

    GameObject& directorObject =
        platform::child(world, of("TimelineCutscene", "playableDirector"), root, glm::vec3(0.0f), false);
    auto& director = directorObject.addComponent<platform::TimelinePlayer>();
    director.setPlayOnAwake(false);
    director.setAsset(timeline("Introduction", kIntroSeconds, {"KickPlayer", "GKPlayer"}));
    intro.playableDirector = &director;
    auto& moves = directorObject.addComponent<CutsceneMoves>();
    // The three camera moves follow one another in time and must stay in this order, because a
    // finished move still holds its end and the later entry overrides it. Between 26 s and 27 s
    // the first shot stands still. At 34 s the second is halfway, at (1, 1.9, -7). The actors'
    // offsets end at zero, so both finish where they stood; after a jump to 42 s the keeper's move
    // is already complete and puts him on his own spot at once.
    moves.moves = {
        along(&brain, {-28.0f, 14.0f, -70.0f}, {26.0f, 9.0f, -34.0f}, 0.0f, 26.0f, {0.0f, 0.0f, -20.0f}),
        actor("KickPlayer", {0.0f, 0.0f, -7.0f}, glm::vec3(0.0f), 0.0f, 24.0f, true),
        along(&brain, {6.0f, 2.0f, -8.0f}, {-4.0f, 1.8f, -6.0f}, 27.0f, 41.0f, kGoalMouth),
        actor("GKPlayer", {3.0f, 0.0f, 0.0f}, glm::vec3(0.0f), 27.0f, 40.0f, true),
        along(&brain, {0.0f, 3.0f, -30.0f}, {0.0f, 2.0f, -26.0f}, 42.0f, kIntroSeconds, kGoalMouth),
    };
    directorObject.addComponent<TimeLineSpeedController>();
    directorObject.addComponent<SetIdleAdsCutscene>();

    GameObject& panel =
        ui::makePanel(canvas, of("TimelineCutscene", "CutscenePanel"), ui::Place::fill(), false);
    intro.CutscenePanel = &panel;
    // Both skip buttons take the same place on the panel, so they are meant to be shown one at a
    // time; each has its own handler for its own jump.
    auto first = skip(panel, of("TimelineCutscene", "SkipButtonObj1"),
                      {{1.0f, 0.0f}, {-160.0f, 140.0f}, {240.0f, 100.0f}});
    first.button.onClick.add(&intro, &TimelineCutscene::OnClickSkipButton1);
    intro.SkipButtonObj1 = &first.object;
    auto second = skip(panel, of("TimelineCutscene", "SkipButtonObj2"),
                       {{1.0f, 0.0f}, {-160.0f, 140.0f}, {240.0f, 100.0f}});
    second.button.onClick.add(&intro, &TimelineCutscene::OnClickSkipButton2);
    intro.SkipButtonObj2 = &second.object;
    return intro;
}

// Short cutscene n: its own camera swings in from a point of the stadium to behind the ball.
platform::TimelinePlayer& buildShort(World& world, GameObject& parent, int n) {
    // n counts from 0 here, unlike the long cutscenes, and is also the index in ShortCutscenes.
    const std::string name = of("LevelStartCutscenesManager", "ShortCutscenes." + std::to_string(n));
    GameObject& object = platform::child(world, name, parent, glm::vec3(0.0f), false);
    auto& director = object.addComponent<platform::TimelinePlayer>();
    director.setAsset(timeline("ShortCutscene" + std::to_string(n), kShortSeconds, {"Camera"}));
    GameObject& eye = camera(world, name + ".Camera", object, 0.0f);
    // The camera helper creates its object switched off. This one is switched on at once, so that
    // activating the parent cutscene is enough to bring its camera along.
    eye.setActive(true);
    // The start points are spread evenly over a full turn, 11.25 degrees apart for 32 cutscenes.
    // Number 0 starts at (0, 10, -20), number 8 at (20, 7, -6) and number 16 at (0, 4, -20). The
    // absolute cosine keeps z between -20 and -6, on the pitch side of the goal.
    const float angle = static_cast<float>(n) * 6.2831853f / LevelStartCutscenesManager::kShortCutscenes;
    const glm::vec3 from{20.0f * std::sin(angle), 7.0f + 3.0f * std::cos(angle),
                         -6.0f - 14.0f * std::fabs(std::cos(angle))};
    object.addComponent<CutsceneMoves>().moves = {
        along(&eye, from, {0.0f, 2.4f, -27.0f}, 0.0f, kShortSeconds, kGoalMouth)};
    return director;
}

// Long cutscene n: both teams walk to the halfway line under two cameras.
platform::TimelinePlayer& buildLong(World& world, GameObject& parent, int n, GameObject& camera1,
                                    GameObject& camera2) {
    // n counts from 1, matching the fields Cutscene1 to Cutscene5. The cameras come from the
    // caller and are shared by all the long cutscenes, so two of these playing together would both
    // move them.
    GameObject& object =
        platform::child(world, of("LevelStartCutscenesManager", "Cutscene" + std::to_string(n)), parent,
                        glm::vec3(0.0f), false);
    auto& director = object.addComponent<platform::TimelinePlayer>();
    auto asset = std::make_shared<platform::TimelineAsset>("Cutscene" + std::to_string(n), kLongSeconds);
    std::vector<Move> moves = {
        along(&camera1, {0.0f, 4.0f, kHalfway + 28.0f}, {0.0f, 2.4f, kHalfway + 17.0f}, 0.0f, kLongSeconds,
              {0.0f, 1.0f, kHalfway}),
        along(&camera2, {22.0f, 11.0f, kHalfway + 8.0f}, {12.0f, 8.0f, kHalfway + 4.0f}, 0.0f, kLongSeconds,
              {0.0f, 0.0f, kHalfway}),
    };
    // The point the walking teams face, 15 in front of the halfway line. Its height is 0 like that
    // of the actors' positions, so turning towards it doesn't tilt them.
    const glm::vec3 camera{0.0f, 0.0f, kHalfway + 15.0f};
    for (int team = 1; team <= 2; ++team) {
        const float side = team == 1 ? 1.0f : -1.0f;  // team 1's tracks carry the opponents
        for (int k = 1; k <= LevelStartCutscenesManager::kTeamSize; ++k) {
            const std::string track = "Team" + std::to_string(team) + "Player" + std::to_string(k);
            asset->addTrack(track);
            // Team 1 fills the positive side and team 2 mirrors it: player 1 stops at 0.7, player
            // 2 at 1.7, and so on. Player k stops at k minus 0.3, so from k = 7 a player would
            // stand beyond the keeper at 6.
            const float x = side * (0.7f + 1.0f * static_cast<float>(k - 1));
            moves.push_back(
                actor(track, {x, 0.0f, kHalfway - 14.0f}, {x, 0.0f, kHalfway}, 0.5f, 7.0f, false, camera));
        }
        const std::string keeper = "Team" + std::to_string(team) + "GK";
        asset->addTrack(keeper);
        // The keeper sets off with the others but arrives half a second later, drifting inwards
        // from 6.5 to 6.
        moves.push_back(actor(keeper, {side * 6.5f, 0.0f, kHalfway - 12.0f}, {side * 6.0f, 0.0f, kHalfway},
                              0.5f, 7.5f, false, camera));
    }
    director.setAsset(asset);
    object.addComponent<CutsceneMoves>().moves = std::move(moves);
    object.addComponent<SetIdleAdsCutscene>();
    return director;
}

LevelStartCutscenesManager& buildLevelStart(World& world, GameObject& canvas) {
    GameObject& root = world.create("LevelStartCutscenesManager");
    auto& manager = root.addComponent<LevelStartCutscenesManager>();
    auto name = [](const std::string& field) { return of("LevelStartCutscenesManager", field); };

    manager.Team1ParentObj = &platform::child(world, name("Team1ParentObj"), root, glm::vec3(0.0f), false);
    manager.Team2ParentObj = &platform::child(world, name("Team2ParentObj"), root, glm::vec3(0.0f), false);
    // Both cameras must exist before the long cutscenes are built, since their moves keep pointers
    // to them. Camera 1 has the higher depth of the two.
    GameObject& eye1 = camera(world, name("camera1"), root, 1.0f);
    GameObject& eye2 = camera(world, name("camera2"), root, 0.0f);
    manager.camera1 = eye1.getComponent<platform::Camera>();
    manager.camera2 = eye2.getComponent<platform::Camera>();
    manager.levelCutscenesBall = &prop(world, name("levelCutscenesBall"), root, {0.0f, 0.11f, kHalfway},
                                       platform::MeshKind::Sphere, glm::vec3(0.22f), kBallWhite);
    // The centre is at half the goal's height, so the box stands on the ground. It takes the kick
    // scene's goal measures and follows any change to them.
    GameObject& farGoal =
        prop(world, name("OtherSideGoalPost"), root, {0.0f, kickscene::kGoalHeight * 0.5f, kFarGoal},
             platform::MeshKind::Box, {kickscene::kGoalWidth, kickscene::kGoalHeight, 0.12f}, kPostWhite);
    manager.OtherSideGoalPost = &farGoal;
    // The cones stand at x = -4, 0 and 4, each raised by half its height of 0.5.
    for (int i = 0; i < 3; ++i)
        manager.hurdles.emplace_back(&prop(world, name("hurdles." + std::to_string(i)), root,
                                           {-4.0f + 4.0f * static_cast<float>(i), 0.25f, -12.0f},
                                           platform::MeshKind::Cylinder, {0.4f, 0.5f, 0.4f}, kCone));

    // Lets a loop fill the five separately named fields. The table has five entries, so raising
    // kLongCutscenes needs a new field and a new entry here, or the loop runs past the end.
    LevelStartCutscenesManager::Director* longs[] = {
        &manager.Cutscene1, &manager.Cutscene2, &manager.Cutscene3, &manager.Cutscene4, &manager.Cutscene5};
    for (int n = 1; n <= LevelStartCutscenesManager::kLongCutscenes; ++n)
        *longs[n - 1] = &buildLong(world, root, n, eye1, eye2);
    for (int n = 0; n < LevelStartCutscenesManager::kShortCutscenes; ++n)
        manager.ShortCutscenes.emplace_back(&buildShort(world, root, n));

    GameObject& shade =
        ui::makePanel(canvas, name("blackShade"), {{0.5f, 1.0f}, {0.0f, -160.0f}, {1080.0f, 200.0f}}, false);
    ui::makeImage(shade, name("blackShade") + "Band", ui::Place::fill(), kShade);
    ui::Text& caption =
        ui::makeText(shade, name("blackShade") + "Caption", ui::Place::fill(), "Kick-off", 64);
    caption.setColor(platform::colors::white);
    // The fade sits on the caption's own object, not on the band behind it.
    caption.gameObject().addComponent<FadeoutText>().fadeTime = 4.0f;
    manager.blackShade = &shade;

    // A single skip button serves the short and long cutscenes alike, through the manager's
    // SkipCutscene.
    auto button = skip(canvas, name("skipButton"), {{1.0f, 0.0f}, {-160.0f, 140.0f}, {240.0f, 100.0f}});
    button.button.onClick.add(&manager, &LevelStartCutscenesManager::SkipCutscene);
    manager.skipButton = &button.button;
    return manager;
}

}  // namespace

CutscenePieces buildCutscenes(World& world, const kickscene::KickScene& kick, HudManager& hud) {
    // The batch stays open until the function returns, so it spans both builders.
    World::Batch batch(world);
    GameObject& canvas = ui::makeCanvas(world, "CutsceneCanvas", kCutsceneCanvasOrder);
    CutscenePieces pieces;
    pieces.intro = &buildIntroduction(world, kick, hud, canvas);
    pieces.levelStart = &buildLevelStart(world, canvas);
    return pieces;
}

}  // namespace cutscenescene
