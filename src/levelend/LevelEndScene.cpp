/*
 * Builds the objects of the level end in code and stores them in the fields of the components that
 * run it. One builder makes the gameplay scene's staging: stand positions, cameras, skip buttons
 * and the trophy timeline. The other makes the level-complete and level-fail pop-ups on a canvas
 * that outlives the scene and enters them in the hub's list. After that, control comes back
 * through the click handlers wired here, which lead to the staging, the summary menu, the fail
 * panel or the hub. The staging copies the level's wall reference while it is built, so the wall
 * must exist by then.
 */
#include "levelend/LevelEndScene.h"

#include <memory>
#include <string>

#include "levelend/LevelCompleteHeaderBar.h"
#include "levelend/LevelCompleteMenu.h"
#include "levelend/LevelEndCelebrationManager.h"
#include "levelend/LevelEndSkipButtonReveal.h"
#include "levelend/LevelFailManager.h"
#include "levelend/RewardPopUpsScene.h"
#include "levelplay/GamePlayManager.h"
#include "menus/MenuManager.h"
#include "menus/ScreenPalette.h"
#include "platform/animation_clip.h"
#include "platform/camera.h"
#include "platform/gameobject.h"
#include "platform/timeline.h"
#include "platform/ui/builder.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/world.h"
#include "services/ShowAdsGameover.h"

namespace ui = platform::ui;
using platform::Color;
using platform::GameObject;
using platform::World;

namespace levelendscene {

namespace {

using screenpalette::kBarColor;
using screenpalette::kDim;
using screenpalette::kGold;
using screenpalette::kGreen;
// Longer than the manager's kTrophySkipButtonDelay of 6 seconds. Counted from the same start, that
// leaves 2 seconds in which skipping still saves time; a timeline shorter than the delay would be
// over before its skip button came.
constexpr float kTrophyTimelineSeconds = 8.0f;
// The three cameras built here share this depth, so depth does not rank them among themselves.
constexpr float kLevelEndCameraDepth = 2.0f;

using ui::at;

// The new object has no parent, so the position is in world space.
GameObject& marker(World& world, const std::string& name, const glm::vec3& position, bool shown = true) {
    GameObject& o = world.create(name);
    o.transform().setPosition(position);
    o.setActive(shown);
    return o;
}

// The position is set by marker() before lookAt(), because the direction is worked out from where
// the object stands. There is no shown flag: a camera that must start switched off is deactivated
// by the caller.
GameObject& camera(World& world, const std::string& name, const glm::vec3& position,
                   const glm::vec3& lookAt) {
    GameObject& o = marker(world, name, position);
    o.transform().lookAt(lookAt);
    o.addComponent<platform::Camera>().setDepth(kLevelEndCameraDepth);
    return o;
}

}  // namespace

LevelEndCelebrationManager& buildLevelEndStaging(World& world, GamePlayManager& level) {
    GameObject& root = world.create("LevelEndCelebrationManager");
    auto& staging = root.addComponent<LevelEndCelebrationManager>();

    // Kicker and keeper stand in front of the goal, facing the camera behind the ball spot.
    const glm::vec3 viewPoint{0.0f, 1.5f, -9.0f};
    // The two stand 2 units apart at z -3, and the camera at z -9 is 6 units in front of them.
    staging.PlayerStandPos = &marker(world, "PlayerStandPos", {-1.0f, 0.0f, -3.0f});
    staging.GKStandPos = &marker(world, "GKStandPos", {1.0f, 0.0f, -3.0f});
    // The look-at object stands exactly at the camera's own position, so a character turned
    // towards it faces the viewer. Move both together, through viewPoint.
    staging.LookAtObject = &marker(world, "LevelEndLookAt", viewPoint);
    staging.Camera = &camera(world, "LevelEndCamera", viewPoint, {0.0f, 1.0f, -3.0f});
    // The second camera stands 2 units nearer than the first, at z -7, and slightly higher.
    staging.Camera2 = &camera(world, "LevelEndCamera2", {0.0f, 1.8f, -7.0f}, {0.0f, 1.0f, -1.0f});
    // Copied once. If the level gets another wall object later, the staging still refers to this
    // one.
    staging.Wall = level.wall;
    staging.AnimationList = {std::make_shared<platform::AnimationClip>("CelebrationDance", 3.0f, true),
                             std::make_shared<platform::AnimationClip>("CelebrationSlide", 2.5f, true),
                             std::make_shared<platform::AnimationClip>("CelebrationFist", 2.0f, true)};

    // The overlay lives on a canvas of its own: the play display's canvas is hidden at level end.
    GameObject& canvas = ui::makeCanvas(world, "LevelEndCanvas", 5);
    // The overlay and the skip button inside it both start hidden, so the button is seen only once
    // both have been activated.
    GameObject& screen = ui::makePanel(canvas, "LevelEndScreen", ui::Place::fill(), false);
    auto skip = ui::makeButton(screen, "LevelEndSkipButton", at(1, 0, -160, 120, 240, 100), "Skip", false);
    skip.button.onClick.add(&staging, &LevelEndCelebrationManager::SkipButtonPressed);
    // The reveal component and the staging hold the same button, so either can change whether it
    // shows; keep that in mind when changing one of them.
    screen.addComponent<LevelEndSkipButtonReveal>().SkipButton = &skip.object;
    staging.Screen = &screen;
    staging.SkipButton = &skip.object;

    // A child of the canvas, not of the overlay, so it can show while the overlay stays hidden. It
    // sits in the top corner, the other skip button in the bottom one.
    auto trophySkip =
        ui::makeButton(canvas, "SkipButtonTrophyCutscene", at(1, 1, -160, -120, 240, 100), "Skip", false);
    trophySkip.button.onClick.add(&staging, &LevelEndCelebrationManager::SkipButtonTrophyTimeline);
    staging.SkipButtonTrophyCutscene = &trophySkip.object;

    // The trophy timeline: kicker and keeper are bound to its two tracks while it plays.
    GameObject& timeline = marker(world, "LevelEndTimeline", {0.0f, 0.0f, -3.0f}, false);
    // The director is a child of the timeline object and both are switched off here, so both have
    // to be activated before the player can run.
    GameObject& director = world.create("TrophyTimelineDirector", &timeline.transform());
    auto asset = std::make_shared<platform::TimelineAsset>("TrophyWon", kTrophyTimelineSeconds);
    asset->addTrack("KickPlayerAnimation");
    asset->addTrack("GKPlayerAnimation");
    auto& player = director.addComponent<platform::TimelinePlayer>();
    // Activating the director must not start playback by itself, since the characters have to be
    // bound to the tracks first.
    player.setPlayOnAwake(false);
    player.setAsset(asset);
    director.setActive(false);
    staging.LevelEndTimelineObject = &timeline;
    staging.playableDirector = &director;
    staging.TimelineMainCamera =
        &camera(world, "TimelineMainCamera", {0.0f, 2.0f, -8.0f}, {0.0f, 1.0f, -3.0f});
    // camera() leaves its object active, so this one is switched off separately until the timeline
    // needs it.
    staging.TimelineMainCamera->setActive(false);
    for (int i = 1; i <= 2; ++i) {
        // These are plain positioned objects without a Camera component. The names count from 1
        // but the list from 0: entry 0 is "TrophyVirtualCamera1" at x -2, entry 1 is
        // "TrophyVirtualCamera2" at x 2.
        GameObject& v = marker(world, "TrophyVirtualCamera" + std::to_string(i),
                               {i == 1 ? -2.0f : 2.0f, 1.6f, -6.0f}, false);
        staging.VirtualCameraArray.emplace_back(&v);
    }
    return staging;
}

LevelEndPopUps buildLevelEndPopUps(World& world, MenuManager& hub) {
    LevelEndPopUps out;
    // The list only ever grows here. The higher of the two indexes sets the size: for index 5, a
    // list of 5 entries becomes 6, while one of 6 or more is left alone.
    if (hub.popUps.size() <= kLevelFailPopUp) hub.popUps.resize(kLevelFailPopUp + 1);
    // When both entries are set, the result is returned with its three pointers null, so a caller
    // must test them before use.
    if (hub.popUps[kLevelCompletePopUp] && hub.popUps[kLevelFailPopUp]) return out;

    GameObject& canvas = ui::makeCanvas(world, "LevelEndPopUpsCanvas", 10);
    // The hub's list keeps pointing at these panels after a scene change, so their canvas has to
    // survive the load as well.
    world.dontDestroyOnLoad(canvas);

    // ---- Pop-up 4: the level-complete summary ----
    GameObject& summary = ui::makePanel(canvas, "LevelCompleteMenu", ui::Place::fill(), false);
    ui::makeImage(summary, "LevelCompleteBackdrop", ui::Place::fill(), kDim);
    auto& menu = summary.addComponent<LevelCompleteMenu>();
    menu.gameoverad = &summary.addComponent<ShowAdsGameover>();
    menu._levelPassedCanvas = &summary.addComponent<ui::Canvas>();
    menu.PanelCanvas = &summary.addComponent<ui::CanvasGroup>();
    menu.upperTabLevelSuccess =
        &ui::makeElement(summary, "UpperTabLevelSuccess", at(0.5f, 1, 0, -100, 1000, 160));
    // The order matters because the entries have no names: 0 is the word "Level", 1 the number, 2
    // the bonus label. The bonus label lies across the other two, so show either the first pair or
    // the third.
    menu.LevelNumberTexts = {
        &ui::makeText(summary, "LevelText", at(0.5f, 1, -80, -100, 200, 80), "Level", 56),
        &ui::makeText(summary, "LevelNumberText", at(0.5f, 1, 80, -100, 140, 80), "", 56),
        &ui::makeText(summary, "BonusLevelText", at(0.5f, 1, 0, -100, 400, 80), "Bonus Level", 56, false)};
    // Each star stands over its empty place, so the stars not earned show as empty ones.
    for (int i = 0; i < 3; ++i) {
        const ui::Place place = at(0.5f, 0.5f, -220.0f + 220.0f * i, 450, 180, 180);
        ui::makeIcon(summary, "StarSlot" + std::to_string(i + 1), "StarEmpty", place);
        // Names count from 1 and the array from 0, so "Star1" is entry 0. The array is assigned by
        // index, not appended to, so it must already have room for three.
        menu.StarsImage[static_cast<std::size_t>(i)] =
            &ui::makeIcon(summary, "Star" + std::to_string(i + 1), "Star", place, kGold, false).gameObject();
    }
    ui::makeText(summary, "CoinsEarnedCaption", at(0.5f, 0.5f, 0, 280, 500, 50), "Coins earned", 36);
    // Three coin texts are easy to mix up: CoinsText is the amount earned, CoinsTxt the number in
    // the coin bar, and Coins belongs to the header bar component.
    menu.CoinsText = &ui::makeText(summary, "CoinsEarnedText", at(0.5f, 0.5f, 60, 200, 300, 90), "0", 64);
    menu.CoinImage =
        &ui::makeIcon(summary, "CoinImage", "Coin", at(0.5f, 0.5f, -120, 200, 90, 90), kGold).gameObject();
    menu.coinBar = &ui::makeElement(summary, "CoinBar", at(0, 1, 200, -260, 300, 80));
    ui::makeIcon(*menu.coinBar, "CoinBarIcon", "Coin", at(0, 0.5f, -10, 0, 64, 64));
    menu.CoinsTxt = &ui::makeText(*menu.coinBar, "CoinsTxt", ui::Place::fill(), "0", 48);
    GameObject& header = ui::makeElement(summary, "LevelCompleteHeaderBar", at(1, 1, -200, -260, 300, 80));
    ui::makeIcon(header, "HeaderCoinsIcon", "Coin", at(0, 0.5f, -10, 0, 64, 64));
    header.addComponent<LevelCompleteHeaderBar>().Coins =
        &ui::makeText(header, "HeaderCoins", ui::Place::fill(), "0", 48);

    GameObject& track = ui::makePanel(summary, "RewardProgressPanel", at(0.5f, 0.5f, 0, 0, 800, 120));
    menu.RewardProgressPanel = &track;
    menu.RewardProgressImage = &ui::makeBar(track, "RewardProgressImage", ui::Place::fill(), kBarColor);
    // Anchored to the right end of the track and set 80 further out, so the gift stands beyond the
    // bar as its goal.
    menu.RewardItemImage = &ui::makeBar(track, "RewardItemImage", at(1, 0.5f, 80, 0, 120, 120), kGold);
    menu.RewardItemImage->setSprite(std::make_shared<ui::Sprite>("Gift"));
    ui::makeText(track, "RewardProgressCaption", at(0.5f, 1, 0, 30, 600, 50), "Reward progress", 32);
    menu.RewardProgressText = &ui::makeText(track, "RewardProgressText", ui::Place::fill(), "0%", 40);

    GameObject& buttons = ui::makeElement(summary, "LevelCompleteButtons", at(0.5f, 0, 0, 300, 1000, 400));
    menu.allbuttons = &buttons;
    auto claim = ui::makeButton(buttons, "ClaimButton", at(0.5f, 0.5f, 0, -90, 420, 130), "Claim", false);
    claim.button.onClick.add(&menu, &LevelCompleteMenu::LevelSuccessNextButton);
    menu.ClaimButton = &claim.button;
    // Has the same place and the same handler as the plain claim button, and both start hidden:
    // show one or the other. The doubled claim sits above them and is visible from the start.
    auto tutorialClaim = ui::makeButton(buttons, "ClaimButtonForTutorialLevels",
                                        at(0.5f, 0.5f, 0, -90, 420, 130), "Claim", false);
    tutorialClaim.button.onClick.add(&menu, &LevelCompleteMenu::LevelSuccessNextButton);
    menu.ClaimButtonForTutorialLevels = &tutorialClaim.button;
    auto doubled = ui::makeButton(buttons, "ClaimButton2x", at(0.5f, 0.5f, 0, 80, 420, 130), "Claim 2x");
    doubled.button.onClick.add(&menu, &LevelCompleteMenu::onClickClaim2xCoinButton);
    menu.ClaimButton2x = &doubled.button;

    menu.levelEndSpinWheelImage =
        &ui::makeImage(summary, "LevelEndSpinWheelImage", at(0.5f, 0.5f, 0, -300, 200, 200), kGreen, false)
             .gameObject();

    rewardpopups::buildSummaryPopUps(canvas, menu);

    // ---- Pop-up 5: the level-fail panel ----
    GameObject& fail = ui::makePanel(canvas, "LevelFailMenu", ui::Place::fill(), false);
    ui::makeImage(fail, "LevelFailBackdrop", ui::Place::fill(), kDim);
    ui::makeText(fail, "LevelFailTitle", at(0.5f, 1, 0, -200, 800, 120), "Level Failed", 72);
    auto& panel = fail.addComponent<LevelFailManager>();
    panel.LevelNumberText =
        &ui::makeText(fail, "LevelFailManager.LevelNumberText", at(0.5f, 1, 0, -320, 400, 90), "", 56);
    auto restart = ui::makeButton(fail, "LevelFailRestartButton", at(0.5f, 0.5f, 0, -200, 420, 130), "Retry");
    // Retry goes straight to the hub, unlike the other buttons of this panel, which call
    // LevelFailManager.
    restart.button.onClick.add(&hub, &MenuManager::LevelFailedRestartGame);
    panel.RestartButton = &restart.button;
    // Makes a hidden button wired to the fail panel. Returning the address is valid although b is
    // local, because b holds a reference to the button component.
    auto failButton = [&](const char* field, float y, const char* label, void (LevelFailManager::*click)()) {
        auto b = ui::makeButton(fail, std::string("LevelFailManager.") + field,
                                at(0.5f, 0.5f, 0, y, 420, 130), label, false);
        b.button.onClick.add(&panel, click);
        return &b.button;
    };
    // The ring and the ball belong to the continue: they go when it goes.
    panel.ContinueButton =
        failButton("ContinueButton", 250, "Continue", &LevelFailManager::OnClickContinueLevelButton);
    GameObject& continueButton = panel.ContinueButton->gameObject();
    panel.ExtraBallSlider = &ui::makeIcon(continueButton, "LevelFailManager.ExtraBallSlider", "Clock",
                                          at(0, 0.5f, -60, 0, 120, 120), kGold);
    // The fill method has an effect only on a Filled image, which lets the ring be drawn as a part
    // of a full turn.
    panel.ExtraBallSlider->setType(ui::ImageType::Filled);
    panel.ExtraBallSlider->setFillMethod(ui::FillMethod::Radial360);
    // The ball is 80 wide on the same centre as the 120 wide ring, which leaves 20 of the ring
    // visible on each side.
    panel.FootballImage =
        &ui::makeIcon(continueButton, "LevelFailManager.FootballImage", "Ball", at(0, 0.5f, -60, 0, 80, 80))
             .gameObject();
    // A child of the panel, not of the continue button, so hiding the button does not hide this
    // text; it has to be switched separately.
    panel.ContinueText = &ui::makeText(fail, "LevelFailManager.ContinueText", at(0.5f, 0.5f, 0, 380, 800, 70),
                                       "3 more kicks or 20 more seconds", 36, false);
    // Continue, Skip level and Home share the place at y 250, so at most one of them may be shown.
    // Shop likewise shares y -200 with Retry, which starts visible and must be hidden before Shop
    // appears.
    panel.SkipLevelButton =
        failButton("SkipLevelButton", 250, "Skip level", &LevelFailManager::onClickSkipLevelButton);
    panel.HomeButton = failButton("HomeButton", 250, "Home", &LevelFailManager::HomeButtonClicked);
    panel.GoToShopButton = failButton("GoToShopButton", -200, "Shop", &LevelFailManager::GoToShopClicked);

    // Entered in the hub's list last, when both panels are fully wired.
    hub.popUps[kLevelCompletePopUp] = &summary;
    hub.popUps[kLevelFailPopUp] = &fail;
    out.summary = &summary;
    out.fail = &fail;
    out.menu = &menu;
    return out;
}

}  // namespace levelendscene
