/*
 * Builds both head-up displays in code and wires their elements to the fields of HudManager and
 * HudManagerMultiplayer. buildHud makes a canvas, puts the display on it and passes the display
 * and its screen panel through a chain of builders, which create objects under that panel and
 * store references to them. Both entry points hold a batch open for their whole body, so the
 * components wake with their fields set. Elements that stand in for one another share a place and
 * at most one of them starts shown; the switching is left to play.
 */
#include "levelplay/HudScene.h"

#include "devtools/DevTools.h"

#include <memory>
#include <string>

#include "levelplay/HudManager.h"
#include "levelplay/HudManagerMultiplayer.h"
#include "menus/CustomisationItemToBuy.h"
#include "menus/ScreenPalette.h"
#include "platform/animation_clip.h"
#include "platform/gameobject.h"
#include "platform/legacy_animation.h"
#include "platform/ui/builder.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/panel.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/world.h"
#include "services/InactiveAdController.h"

namespace ui = platform::ui;
using platform::Color;
using platform::GameObject;

namespace {

// Black at 60 percent opacity, so the scene stays visible behind a backdrop.
constexpr Color kDim{0.0f, 0.0f, 0.0f, 0.6f};
using screenpalette::kGold;
using screenpalette::kGreen;
constexpr Color kRed{0.9f, 0.1f, 0.1f, 1.0f};
using screenpalette::kBarColor;

using ui::at;

HudManager::Label label(ui::Text& text) {
    return HudManager::Label(text);
}

// A number panel's icon at its left and its caption over it.
void captioned(GameObject& panel, const std::string& name, const std::string& sprite,
               const std::string& caption) {
    // The name is a prefix for both children: Score gives ScoreIcon and ScoreCaption.
    ui::makeIcon(panel, name + "Icon", sprite, at(0.0f, 0.5f, 38, -8, 56, 56));
    ui::Text& text = ui::makeText(panel, name + "Caption", at(0.5f, 1.0f, 0, -14, 200, 30), caption, 24);
    text.setColor({1.0f, 1.0f, 1.0f, 0.85f});
}

// A row of hidden markers named "<name>1" to "<name>n", spaced along x.
HudManager::Row markers(GameObject& parent, const std::string& name, int count, float y, const Color& color) {
    HudManager::Row row;
    const float step = 70.0f;
    // Centres the row on its parent whatever the count. Three markers stand at -70, 0 and 70, four
    // at -105, -35, 35 and 105.
    const float first = -step * static_cast<float>(count - 1) * 0.5f;
    for (int i = 0; i < count; ++i) {
        ui::Image& marker =
            ui::makeImage(parent, name + std::to_string(i + 1),
                          at(0.5f, 0.5f, first + step * static_cast<float>(i), y, 50, 50), color, false);
        // The object is kept, not the image, since a marker is used by being switched on and off.
        // Marker n of the name sits at index n - 1.
        row.emplace_back(&marker.gameObject());
    }
    return row;
}

// Hidden captions, one per round.
std::vector<HudManager::Label> captions(GameObject& parent, std::initializer_list<const char*> names,
                                        std::initializer_list<const char*> texts) {
    std::vector<HudManager::Label> out;
    // Names and texts are walked in step and the end of the texts is not checked, so that list
    // must be at least as long as the names.
    auto text = texts.begin();
    for (const char* name : names) {
        // The captions all lie at the same place, so one at a time should be switched on. The
        // caller's order becomes the index in the returned list.
        out.push_back(label(ui::makeText(parent, name, at(0.5f, 1.0f, 0, -40, 500, 60), *text++, 40, false)));
    }
    return out;
}

// Builds the panels along the upper edge, and the loose captions for multiplier, level end and
// distance. Kicks, score and targets start shown, while timer, level badge and keys start hidden.
void buildTopBar(HudManager& hud, GameObject& screen) {
    auto score =
        ui::makePanelWithText(screen, "ScorePanel", "CurrentScore", at(0.5f, 1.0f, 0, -90, 300, 110), "0");
    hud.ScorePanel = &score.panel;
    hud.CurrentScore = label(score.text);
    captioned(score.panel, "Score", "Ball", "Score");

    GameObject& targets = ui::makePanel(screen, "TargetScoringPanel", at(0.5f, 1.0f, 0, -210, 920, 110));
    hud.TargetScoringPanel = &targets;
    // Centres of the three score bands. They are 300 apart and each bar is 290 wide, which leaves
    // a gap of 10 between neighbours.
    const float bandX[3] = {-300.0f, 0.0f, 300.0f};
    // The display has three separate slider fields; the pointers let one loop fill them. Entry i
    // must belong to target i, as its score text and stars are placed by the same index.
    HudManager::Bar* bars[3] = {&hud.ProgressSlider1, &hud.ProgressSlider2, &hud.ProgressSlider3};
    for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i + 1);
        *bars[i] =
            &ui::makeBar(targets, "ProgressSlider" + n, at(0.5f, 0.5f, bandX[i], 0, 290, 30), kBarColor);
        // Written by index because HudManager already sizes this list to its three targets;
        // appending would leave the first three labels empty. The label sits 140 right of the
        // band's centre, close to the bar's end at 145.
        hud.TargetScoreText[static_cast<std::size_t>(i)] = label(ui::makeText(
            targets, "TargetScoreText" + n, at(0.5f, 0.5f, bandX[i] + 140, -40, 120, 40), "0", 30));
        // The star a target earns, empty until the score reaches it.
        ui::makeIcon(targets, "TargetStar" + n, "StarEmpty", at(0.5f, 0.5f, bandX[i] + 140, 40, 60, 60));
    }
    // Raised by 40 inside the target panel, so a star at height 0 here meets the empty star at
    // height 40 there. Both use the band's centre plus 140, which is -160, 140 and 440.
    GameObject& stars = ui::makePanel(targets, "StarsPanel", at(0.5f, 0.5f, 0, 40, 920, 60));
    hud.StarsPanel = &stars;
    for (int i = 0; i < 3; ++i) {
        ui::Image& star = ui::makeIcon(stars, "Star" + std::to_string(i + 1), "Star",
                                       at(0.5f, 0.5f, bandX[i] + 140, 0, 60, 60), kGold, false);
        // This list starts empty, so it is appended to, and index 0 is the star of the first
        // target. The gold stars start hidden and cover their empty outlines when switched on.
        hud.StarImageArray.emplace_back(&star.gameObject());
    }

    auto kicks =
        ui::makePanelWithText(screen, "KickPanel", "KickRemaining", at(1.0f, 1.0f, -130, -90, 200, 110), "0");
    hud.KickPanel = &kicks.panel;
    hud.KickRemaining = label(kicks.text);
    captioned(kicks.panel, "Kicks", "Ball", "Kicks");
    auto& clips = kicks.panel.addComponent<platform::LegacyAnimation>();
    // With automatic play off, a clip runs when it is asked for by name and not when the panel
    // wakes. The two names below are the keys for that and must match the ones HudManager gives
    // for KickPanel.
    clips.setPlayAutomatically(false);
    clips.addClip(std::make_shared<platform::AnimationClip>("KickRemainingUIpanel", 0.5f));
    clips.addClip(std::make_shared<platform::AnimationClip>("KickRemainingUIpanelDeduction", 0.5f));

    // Takes exactly the place and size of the kick panel and starts hidden. A level shows kicks or
    // time, so whoever switches one on has to switch the other off.
    auto timer = ui::makePanelWithText(screen, "TimerPanel", "TimerText", at(1.0f, 1.0f, -130, -90, 200, 110),
                                       "0", false);
    hud.TimerPanel = &timer.panel;
    hud.TimerText = label(timer.text);
    captioned(timer.panel, "Timer", "Clock", "Time");

    // Right of the menu hub's pause button in the top left corner.
    GameObject& badge = ui::makeElement(screen, "levelNumber", at(0.0f, 1.0f, 265, -70, 240, 80), false);
    hud.levelNumber = &badge;
    ui::Text& caption = ui::makeText(badge, "levelText", ui::Place::fill(), "Level", 36);
    // Two fields reach the same text: levelText holds its object for showing and hiding,
    // permanentLevelNo its label for writing. A number written through the second therefore
    // replaces the word set here.
    hud.levelText = &caption.gameObject();
    hud.permanentLevelNo = label(caption);

    GameObject& keys = ui::makePanel(screen, "KeysPanel", at(0.0f, 1.0f, 150, -190, 260, 70), false);
    hud.KeysPanel = &keys;
    // The markers are made as plain gold squares and given the key picture just below. Each has an
    // image to find, because markers() builds every entry from one.
    hud.KeysCollectedArray = markers(keys, "KeyCollected", kHudRewardKeys, 0, kGold);
    for (auto& key : hud.KeysCollectedArray)
        if (key) key->getComponent<ui::Image>()->setSprite(std::make_shared<ui::Sprite>("Key"));

    // This caption and the two after it are shown from the start but empty, so they become visible
    // as soon as a text is written.
    hud.MultiplierText = label(ui::makeText(screen, "MultiplierText", at(0.5f, 1.0f, 0, -300, 300, 60), ""));
    hud.LevelCompleteText =
        label(ui::makeText(screen, "LevelCompleteText", at(0.5f, 0.5f, 0, 200, 800, 100), ""));
    hud.DistanceText = label(ui::makeText(screen, "DistanceText", at(0.5f, 0.0f, 0, 380, 300, 60), ""));
}

void buildMissionPanels(HudManager& hud, GameObject& screen) {
    // Hidden as a whole, while the two panels inside are left on: switching on the parent brings
    // up both. Each is 300 wide and 180 off centre, so they reach from -330 to 330 within the
    // width of 700.
    GameObject& missions = ui::makePanel(screen, "MissionsHud", at(0.5f, 1.0f, 0, -340, 700, 110), false);
    hud.MissionsHud = &missions;
    auto scored = ui::makePanelWithText(missions, "GoalScorePanel", "GoalScored",
                                        at(0.5f, 0.5f, -180, 0, 300, 100), "0");
    hud.GoalScorePanel = &scored.panel;
    hud.GoalScored = label(scored.text);
    auto target = ui::makePanelWithText(missions, "TargetGoalPanel", "TargetGoals",
                                        at(0.5f, 0.5f, 180, 0, 300, 100), "0");
    hud.TargetGoalPanel = &target.panel;
    hud.TargetGoals = label(target.text);
}

void buildTournamentPanel(HudManager& hud, GameObject& screen) {
    // Starts hidden with everything on it. The captions and markers are also hidden one by one, so
    // showing the panel brings up the counts but no round name or result of a kick.
    GameObject& panel = ui::makePanel(screen, "TournamentPanel", at(0.5f, 1.0f, 0, -280, 1000, 300), false);
    hud.TournamentPanel = &panel;
    hud.textCountGoalPlayer =
        label(ui::makeText(panel, "textCountGoalPlayer", at(0.0f, 0.5f, 80, 40, 100, 60), "0"));
    hud.textCountGoalAI =
        label(ui::makeText(panel, "textCountGoalAI", at(0.0f, 0.5f, 80, -40, 100, 60), "0"));
    hud.textCountPenalties =
        label(ui::makeText(panel, "textCountPenalties", at(1.0f, 0.5f, -80, 0, 100, 60), "0"));
    hud.textTournamentRoundResult =
        label(ui::makeText(panel, "textTournamentRoundResult", at(0.5f, 0.0f, 0, 40, 600, 60), ""));
    // The order must stay the one HudManager gives for this list. The fourth caption is empty but
    // keeps its slot.
    hud.textTournamentRoundName =
        captions(panel, {"QuarterFinalText", "SemiFinalText", "FinalText", "RoundText"},
                 {"Quarter Final", "Semi Final", "Final", ""});
    // A side's goal and miss rows share one line, so green and red for the same kick lie on the
    // same spot and one of the two is to be shown. The player's line is at 40, the opponent's at
    // -40.
    hud.GoalsPlayer = markers(panel, "GoalsPlayer", kHudPenaltyMarkers, 40, kGreen);
    hud.GoalsMissPlayer = markers(panel, "GoalsMissPlayer", kHudPenaltyMarkers, 40, kRed);
    hud.GoalsAI = markers(panel, "GoalsAI", kHudPenaltyMarkers, -40, kGreen);
    hud.GoalsMissAI = markers(panel, "GoalsMissAI", kHudPenaltyMarkers, -40, kRed);
}

void buildCupPanel(HudManager& hud, GameObject& screen) {
    // Same place and size as TournamentPanel. Both start hidden, and a mode should bring up one of
    // them.
    GameObject& panel =
        ui::makePanel(screen, "TournamentPanel_WorldCup", at(0.5f, 1.0f, 0, -280, 1000, 300), false);
    hud.TournamentPanel_WorldCup = &panel;
    hud.PlayerFlagImage_WorldCup =
        &ui::makeImage(panel, "PlayerFlagImage_WorldCup", at(0.0f, 0.5f, 60, 40, 80, 60));
    hud.OpponentFlagImage_WorldCup =
        &ui::makeImage(panel, "OpponentFlagImage_WorldCup", at(0.0f, 0.5f, 60, -40, 80, 60));
    hud.textPlayerName_WorldCup =
        label(ui::makeText(panel, "textPlayerName_WorldCup", at(0.0f, 0.5f, 200, 40, 180, 60), ""));
    hud.textOpponentName_WorldCup =
        label(ui::makeText(panel, "textOpponentName_WorldCup", at(0.0f, 0.5f, 200, -40, 180, 60), ""));
    hud.textCountGoalPlayer_WorldCup =
        label(ui::makeText(panel, "textCountGoalPlayer_WorldCup", at(1.0f, 0.5f, -80, 40, 100, 60), "0"));
    hud.textCountGoalAI_WorldCup =
        label(ui::makeText(panel, "textCountGoalAI_WorldCup", at(1.0f, 0.5f, -80, -40, 100, 60), "0"));
    hud.textCountPenalties_WorldCup =
        label(ui::makeText(panel, "textCountPenalties_WorldCup", at(1.0f, 0.0f, -80, 40, 100, 60), "0"));
    hud.textTournamentRoundResult_WorldCup =
        label(ui::makeText(panel, "textTournamentRoundResult_WorldCup", at(0.5f, 0.0f, 0, 40, 600, 60), ""));
    // The empty fourth entry must stay: without it the group stage would move from index 4 to 3,
    // away from the order HudManager gives.
    hud.textTournamentRoundName_WorldCup =
        captions(panel,
                 {"QuarterFinalText_WorldCup", "SemiFinalText_WorldCup", "FinalText_WorldCup",
                  "RoundText_WorldCup", "GroupStageText_WorldCup"},
                 {"Quarter Final", "Semi Final", "Final", "", "Group Stage"});
    hud.GoalsPlayer_WorldCup = markers(panel, "GoalsPlayer_WorldCup", kHudPenaltyMarkers, 40, kGreen);
    hud.GoalsMissPlayer_WorldCup = markers(panel, "GoalsMissPlayer_WorldCup", kHudPenaltyMarkers, 40, kRed);
    hud.GoalsAI_WorldCup = markers(panel, "GoalsAI_WorldCup", kHudPenaltyMarkers, -40, kGreen);
    hud.GoalsMissAI_WorldCup = markers(panel, "GoalsMissAI_WorldCup", kHudPenaltyMarkers, -40, kRed);

    // Hangs on the screen and not on the cup panel, so it is shown and hidden separately. It
    // covers the same area as TargetScoringPanel.
    hud.TargetScoringPanel_WorldCup =
        &ui::makePanel(screen, "TargetScoringPanel_WorldCup", at(0.5f, 1.0f, 0, -210, 920, 110), false);
}

// A display button: it announces its showing and hiding as the panels do, and runs its handler on a click.
ui::ButtonWithLabel displayButton(GameObject& screen, const char* name, const ui::Place& place,
                                  const char* text, HudManager& hud, void (HudManager::*click)(),
                                  bool shown = true) {
    auto b = ui::makeButton(screen, name, place, text, shown);
    b.object.addComponent<ui::Panel>();
    // A null handler leaves the button without a listener here, for buttons whose click is taken
    // up elsewhere.
    if (click) b.button.onClick.add(&hud, click);
    return b;
}
GameObject& button(GameObject& screen, const char* name, const ui::Place& place, const char* text,
                   HudManager& hud, void (HudManager::*click)(), bool shown = true) {
    // For callers that need the object alone; displayButton also gives access to the label and the
    // click event.
    return displayButton(screen, name, place, text, hud, click, shown).object;
}

// A button with a new-item dot in its corner.
GameObject& buttonWithDot(GameObject& screen, const char* name, const char* text, const ui::Place& place,
                          HudManager& hud, void (HudManager::*click)(), HudManager::ObjectRef& dot,
                          const char* dotName) {
    GameObject& b = button(screen, name, place, text, hud, click);
    // The dot is a child of the button and disappears with it. It is stored straight into the
    // display's field, so the button has to exist first.
    dot = &ui::makeImage(b, dotName, at(1.0f, 1.0f, -10, -10, 30, 30), kRed).gameObject();
    return b;
}

// Creates the buttons of the display and binds their clicks to it. Those that play must first
// offer, such as skip, the fireball advert and the quick buy, start hidden; the others start
// shown.
void buildButtons(HudManager& hud, GameObject& screen, bool devTools) {
    // The level controller listens to the fireball button itself.
    auto fireButton =
        displayButton(screen, "FireballObject", at(1.0f, 0.0f, -130, 300, 160, 160), "Fire", hud, nullptr);
    GameObject& fire = fireButton.object;
    hud.FireballObject = &fire;
    // Moves the caption 45 below the centre to make room for the icon, which sits 15 above it.
    // This is why displayButton is used here, as button() would not return the label.
    fireButton.label.gameObject().getComponent<ui::RectTransform>()->setAnchoredPosition({0.0f, -45.0f});
    ui::makeIcon(fire, "FireballIcon", "Fireball", at(0.5f, 0.5f, 0, 15, 80, 80));
    hud.FireBallsText = label(ui::makeText(fire, "FireBallsText", at(1.0f, 1.0f, -20, -20, 60, 60), "0", 30));
    // Lies exactly over the fireball button and starts hidden, so the two can take each other's
    // place without the layout changing.
    hud.Fireball_AdButton = &button(screen, "Fireball_AdButton", at(1.0f, 0.0f, -130, 300, 160, 160),
                                    "+1 Fire", hud, &HudManager::OnClickFireballButton, false);
    // Belongs to the screen, not to the fireball button, so the count can be seen while that
    // button is hidden.
    hud.FireBallsText2 =
        label(ui::makeText(screen, "FireBallsText2", at(1.0f, 0.0f, -130, 480, 120, 60), ""));

    hud.SkipLevelButton = &button(screen, "SkipLevelButton", at(0.0f, 0.0f, 130, 300, 200, 100), "Skip", hud,
                                  &HudManager::OnClickSkipLevelButton, false);
    // First of a column on the left edge, at heights 200, 60 and -80. The buttons are 100 high and
    // 140 apart, which leaves 40 between them.
    hud.CustomizeButton =
        &buttonWithDot(screen, "CustomizeButton", "Customise", at(0.0f, 0.5f, 110, 200, 180, 100), hud,
                       &HudManager::OnClickCustomizeButton, hud.CustomizeButton_Notificaiton,
                       "CustomizeButton_Notificaiton");
    hud.MultiplayerButton =
        &buttonWithDot(screen, "MultiplayerButton", "Versus", at(0.0f, 0.5f, 110, 60, 180, 100), hud,
                       &HudManager::OnClickMultiplayerButton, hud.MultiplayerButton_Notificaiton,
                       "MultiplayerButton_Notificaiton");
    hud.ChallengesButton = &button(screen, "ChallengesButton", at(0.0f, 0.5f, 110, -80, 180, 100),
                                   "Challenges", hud, &HudManager::OnClickChallengesButton);
    hud.InAppsButton = &button(screen, "InAppsButton", at(1.0f, 0.5f, -110, 200, 180, 100), "Shop", hud,
                               &HudManager::OcClickInAppMenuButton);
    // The quick-buy offer listens to its button itself.
    hud.ItemBuyButton =
        &button(screen, "ItemBuyButton", at(1.0f, 0.5f, -110, 60, 180, 100), "Get", hud, nullptr, false);
    // The reference is followed here, so the button must be stored in the display before this
    // call.
    customisationscene::addItemOffer(*hud.ItemBuyButton);
#if TOPBIN_DEV_TOOLS
    // Two switches must agree: the tools have to be compiled in, since the handlers do not exist
    // otherwise, and the caller has to ask for them. If not, both fields stay empty and users of
    // them must allow for that.
    if (devTools) {
        hud.WinLevelButton = &button(screen, "WinLevelButton", at(0.0f, 1.0f, 110, -300, 180, 90), "Win", hud,
                                     &HudManager::OnClickWinLevelTestButton, false);
        hud.LoseLevelButton = &button(screen, "LoseLevelButton", at(0.0f, 1.0f, 110, -400, 180, 90), "Lose",
                                      hud, &HudManager::OnClickLoseLevelTestButton, false);
    }
#else
    (void)devTools;
#endif
}

void buildOverlays(HudManager& hud, GameObject& screen) {
    // The parent and the hint inside both start hidden, so both have to be switched on before the
    // text is seen. That lets one parent carry several hints.
    GameObject& hints =
        ui::makeElement(screen, "LevelDetailsTextParent", at(0.5f, 0.5f, 0, 400, 900, 200), false);
    hud.LevelDetailsTextParent = &hints;
    hud.HitThePoletext =
        &ui::makeText(hints, "HitThePoletext", ui::Place::fill(), "Hit the pole", 50, false).gameObject();

    hud.FutsalUIPenel = &ui::makePanelWithText(screen, "FutsalUIPenel", "FutsalText",
                                               at(0.5f, 0.5f, 0, 0, 800, 300), "Futsal", false)
                             .panel;
    // Full-screen panels with nothing on them yet, kept hidden until the level ends.
    hud.LevelSuccessPanel = &ui::makePanel(screen, "LevelSuccessPanel", ui::Place::fill(), false);
    hud.LevelFailPanel = &ui::makePanel(screen, "LevelFailPanel", ui::Place::fill(), false);

    // The start countdown over its backdrop.
    hud.fadeBlack = &ui::makeImage(screen, "fadeBlack", ui::Place::fill(), kDim, false);
    hud.animatedClock =
        &ui::makeIcon(screen, "animatedClock", "Clock", at(0.5f, 0.5f, 0, 250, 150, 150), kGold, false)
             .gameObject();
    // The first number matches kCountDownSeconds, so the text is already right before the first
    // update.
    ui::Text& countDown =
        ui::makeText(screen, "countDownTimeText", at(0.5f, 0.5f, 0, 0, 600, 300), "5", 200, false);
    countDown.gameObject().addComponent<platform::LegacyAnimation>().setPlayAutomatically(false);
    hud.countDownTimeText = label(countDown);

    // The practice intro over its backdrop.
    hud.fadeBlackForlevelNo =
        &ui::makeImage(screen, "fadeBlackForlevelNo", ui::Place::fill(), kDim, false).gameObject();
    auto intro = ui::makePanelWithText(screen, "levelStartScreen", "levelNo", at(0.5f, 0.5f, 0, 0, 900, 300),
                                       "", false);
    // The text stays empty until the intro writes it. Backdrop and panel are separate objects,
    // each hidden, so both must be switched on and off together.
    hud.levelStartScreen = &intro.panel;
    hud.levelNo = label(intro.text);
}

}  // namespace

// Creates the display and returns it fully wired. The batch is a local and ends as the function
// returns, so any element that awake() or onEnable() needs must be built and stored inside this
// body.
HudManager& buildHud(platform::World& world, bool devTools) {
    // The display wakes once it is wired.
    platform::World::Batch batch(world);
    GameObject& canvas = ui::makeCanvas(world, "UI_Canvas");
    auto& hud = canvas.addComponent<HudManager>();
    hud.UI_Canvas = &canvas;

    GameObject& screen = ui::makePanel(canvas, "HudScreen", ui::Place::fill());
    hud.HudScreen = &screen;
    // The builders need the screen but not one another. The overlays come last because their
    // full-screen backdrops are meant to lie over the panels and buttons made before them.
    buildTopBar(hud, screen);
    buildMissionPanels(hud, screen);
    buildTournamentPanel(hud, screen);
    buildCupPanel(hud, screen);
    buildButtons(hud, screen, devTools);
    buildOverlays(hud, screen);
    addInactiveAdvert(screen);
    // Beside the display, not on it: the pass cutscenes hide the display while they wait for its press.
    hud.PassButton =
        &ui::makeButton(canvas, "PassButton", at(0.5f, 0.0f, 0, 200, 240, 120), "Pass", false).object;

    // The free-reward button gets a canvas of its own, so hiding HudScreen does not hide it. Its
    // click still goes to the same display.
    GameObject& bubbleCanvas = ui::makeCanvas(world, "flyingBubbleCanvas", 1);
    hud.flyingBubbleCanvas = bubbleCanvas.getComponent<ui::Canvas>();
    hud.flyingFreeRewardButton =
        &button(bubbleCanvas, "flyingFreeRewardButton", at(1.0f, 0.5f, -120, -250, 200, 200), "Free", hud,
                &HudManager::OnClickFreeRewardButton, false);
    return hud;
}

// Builds the versus display on its own canvas, under the same batch rule as buildHud: the
// component wakes, and registers itself, after its fields are set.
HudManagerMultiplayer& buildVersusHud(platform::World& world) {
    platform::World::Batch batch(world);
    GameObject& canvas = ui::makeCanvas(world, "HudManagerMultiplayer");
    auto& versus = canvas.addComponent<HudManagerMultiplayer>();
    // The prefix keeps these objects apart from those of HudManager, which uses the same field
    // names. The first goal marker here is HudManagerMultiplayer.GoalsPlayer.0, there it is
    // GoalsPlayer1.
    auto name = [](const std::string& field) { return "HudManagerMultiplayer." + field; };

    // Hidden until EnableDisableMultiplayerHud is called with true. Scores, name, clocks and
    // markers are its children and follow it.
    GameObject& hud =
        ui::makePanel(canvas, name("MultiplayerHud"), at(0.5f, 1.0f, 0, -200, 1000, 360), false);
    versus.MultiplayerHud = &hud;
    versus.opponentName = &ui::makeText(hud, name("opponentName"), at(0.5f, 1.0f, 0, -40, 600, 60), "", 40);
    versus.PlayerScore = &ui::makeText(hud, name("PlayerScore"), at(0.0f, 0.5f, 80, 40, 100, 60), "0");
    versus.OpponentScore = &ui::makeText(hud, name("OpponentScore"), at(0.0f, 0.5f, 80, -60, 100, 60), "0");
    versus.PlayerTimerSlider =
        &ui::makeBar(hud, name("PlayerTimerSlider"), at(0.5f, 0.0f, -250, 30, 400, 24), kGreen);
    versus.OpponentTimerSlider =
        &ui::makeBar(hud, name("OpponentTimerSlider"), at(0.5f, 0.0f, 250, 30, 400, 24), kRed);
    // Centres its markers as markers() does, but numbers the names from 0, so name and index
    // agree.
    auto row = [&](const char* field, float y, const Color& color) {
        HudManagerMultiplayer::Row out;
        const float step = 70.0f;
        const float first = -step * static_cast<float>(kHudPenaltyMarkers - 1) * 0.5f;
        for (int i = 0; i < kHudPenaltyMarkers; ++i)
            out.emplace_back(&ui::makeImage(hud, name(field) + "." + std::to_string(i),
                                            at(0.5f, 0.5f, first + step * static_cast<float>(i), y, 50, 50),
                                            color, false)
                                  .gameObject());
        return out;
    };
    // Goal and miss rows of a side overlap here too: 40 for the player, -60 for the opponent,
    // level with their scores.
    versus.GoalsPlayer = row("GoalsPlayer", 40, kGreen);
    versus.GoalsMissPlayer = row("GoalsMissPlayer", 40, kRed);
    versus.GoalsAI = row("GoalsAI", -60, kGreen);
    versus.GoalsMissAI = row("GoalsMissAI", -60, kRed);

    // A child of the canvas and not of the versus panel, so the keeper's area can be switched for
    // each kick while scores and clocks stay up.
    versus.Area_GK_Control =
        &ui::makePanel(canvas, name("Area_GK_Control"), at(0.5f, 0.0f, 0, 500, 1080, 900), false);
    // Index 0 is the left button, 150 in from the left edge, and index 1 its mirror image at the
    // right. Both start hidden and have no click handler bound here.
    for (int i = 0; i < 2; ++i)
        versus.GKLeftRightButtons.emplace_back(
            &ui::makeButton(canvas, name("GKLeftRightButtons") + "." + std::to_string(i),
                            at(i == 0 ? 0.0f : 1.0f, 0.0f, i == 0 ? 150.0f : -150.0f, 200, 200, 120),
                            i == 0 ? "<" : ">", false)
                 .object);
    return versus;
}
