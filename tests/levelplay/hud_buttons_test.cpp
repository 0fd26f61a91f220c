/*
 * Checks the buttons of the head-up display during a level: when each one appears, what pressing
 * it opens or requests, and what is paid or restored afterwards. A press on an advert button
 * stores a pending code in RewardAdIndex(), the dispatcher's GaveReward() acts on that code and
 * sets it back to -1, and some effects follow after a delay. The tests therefore press, report the
 * advert as watched, and run game time up to and past the delay. Menu screens are opened from the
 * display and closed by button name, after which time and buttons must be as before.
 */
#include "level_fixture.h"

#include <string>
#include <vector>

#include "data/GenericVariables.h"
#include "data/Screens.h"
#include "levelplay/HudManager.h"
#include "levelplay/HudScene.h"
#include "menus/MenusScene.h"
#include "platform/prefs.h"
#include "platform/services/settings.h"
#include "platform/time.h"
#include "platform/ui/button.h"
#include "services/AdController.h"
#include "services/PluginCallBackManager.h"

namespace {

// Adds the reward dispatcher and the advert controller to a level, plus short helpers for reading
// and pressing display buttons. The display and the menu hub are fetched on each call, so they
// follow a scene change; the two service pointers are cached.
class HudButtons : public LevelScene {
  protected:
    PluginCallBackManager* dispatch = nullptr;
    AdController* ads = nullptr;

    void enter(int level, int fireballs = 2) {
        // The fireball count is stored before the level starts. With 0 the display offers the
        // advert button in place of the fireball.
        platform::Prefs::SetInt("Fire", fireballs);
        play(level);
        // The scenes may already hold the services; a second of either would be destroyed.
        if (!dispatch) dispatch = PluginCallBackManager::instance();
        // One is created only if no instance was found. A cached pointer is kept as it is, so a
        // test that changes scenes has to clear it before calling enter() again.
        if (!dispatch)
            dispatch = &engine.world().create("PluginCallBackManager").addComponent<PluginCallBackManager>();
        if (!ads) ads = AdController::instance();
        if (!ads) ads = &engine.world().create("AdController").addComponent<AdController>();
        step();
    }
    HudManager& hud() { return *HudManager::instance(); }
    MenuManager& hub() { return *MenuManager::Instance(); }
    // A rewarded advert of the pending code watched to the end.
    void watched() { dispatch->GaveReward(); }
    // An unset reference counts as hidden here, while clickable() and press() dereference theirs
    // and need a button that exists.
    static bool shown(const HudManager::ObjectRef& object) { return object && object->activeSelf(); }
    static bool clickable(const HudManager::ObjectRef& object) {
        return object->getComponent<platform::ui::Button>()->interactable();
    }
    static bool press(const HudManager::ObjectRef& object) {
        return object->getComponent<platform::ui::Button>()->click();
    }
};

TEST_F(HudButtons, TheFireballAdvertPaysOneFireballASecondAfterItClosesOnce) {
    // Starting from no fireballs lets the final count of 1 prove a single payment.
    enter(5, 0);
    run(1.2f);
    ASSERT_TRUE(shown(hud().Fireball_AdButton));
    ASSERT_TRUE(press(hud().Fireball_AdButton));
    EXPECT_EQ(GenericVariables::RewardAdIndex(), 6);
    EXPECT_EQ(ads->lastAdRequested, AdType::REWARDED);
    watched();
    watched();  // a second callback of the same advert: the code is already back at -1
    EXPECT_EQ(GenericVariables::RewardAdIndex(), -1);
    // The grant is due one second after the callback: at 0.9 s the count is still 0, at 1.1 s it
    // is 1.
    run(0.9f);
    EXPECT_EQ(GenericVariables::getFireRemaining(), 0);
    run(0.2f);
    EXPECT_EQ(GenericVariables::getFireRemaining(), 1);
    EXPECT_TRUE(shown(hud().FireballObject));
    EXPECT_FALSE(shown(hud().Fireball_AdButton));
    EXPECT_EQ(hud().FireBallsText->text(), "1");
    // Two more seconds would bring out a second delayed grant, had the repeated callback started
    // one.
    run(2.0f);
    EXPECT_EQ(GenericVariables::getFireRemaining(), 1);
}

// Left as the Part has it, the bubble's grant keeps its code, and any later reward callback pays it again.
TEST_F(HudButtons, TheFreeRewardPaysFiveHundredOnceAndGoes) {
    enter(5);
    hud().EnableDisableFreeFlyingRewardButton(true);
    run(1.1f);
    ASSERT_TRUE(shown(hud().flyingFreeRewardButton));
    // The balance is read before the press, so two callbacks paying twice would show as 1000 more
    // instead of 500.
    const int coins = GenericVariables::GetCoins();
    ASSERT_TRUE(press(hud().flyingFreeRewardButton));
    EXPECT_EQ(GenericVariables::RewardAdIndex(), 29);
    watched();
    watched();
    EXPECT_EQ(GenericVariables::GetCoins(), coins + 500);
    EXPECT_FALSE(shown(hud().flyingFreeRewardButton));
    EXPECT_EQ(GenericVariables::RewardAdIndex(), -1);
}

TEST_F(HudButtons, ASkipAtTheTrophyFrontierCountsTheTrophyAndTheSeasonBeforeTheUnlock) {
    menusscene::registerMenusScene(engine.scenes());
    platform::Prefs::SetInt("StartCount", 2);  // not a first run, which would start level 1 by itself
    struct Case {
        int passed;  // levels passed when level 2, a trophy level, is skipped
        int trophies;
        int passedAfter;
    };
    // The season flag the skip sets is cleared again by the level map as the menus load.
    for (const Case c : {Case{2, 1, 3}, Case{20, 0, 20}}) {
        SCOPED_TRACE(c.passed);
        GenericVariables::setTotalLevelsPassed(c.passed);
        GameConstants::SetTrophyUnlockedNumber(0);
        GameConstants::SetSeasonCompleted("No");
        // The first case ends in the menus scene, so the pointers into the old level are cleared
        // and enter() looks the dispatcher up again.
        gpm = nullptr;
        dispatch = nullptr;
        enter(2);
        hud().EnableDisableSkipLevelButton(true);
        run(1.1f);
        ASSERT_TRUE(press(hud().SkipLevelButton));
        EXPECT_EQ(GenericVariables::RewardAdIndex(), 5);
        // Time is stopped by hand so that the reward callback has something to restore; otherwise
        // a scale of 1 afterwards would prove nothing.
        MenuManager::ChangeTimeScale(0.0f);
        watched();
        EXPECT_EQ(platform::Time::timeScale(), 1.0f);
        EXPECT_EQ(GenericVariables::RewardAdIndex(), -1);
        // The unlock and the change to the menus come after a delay, so the results are read once
        // it has passed.
        run(1.1f);
        EXPECT_EQ(GameConstants::GetTrophyUnlockedNumber(), c.trophies);
        EXPECT_EQ(GameConstants::GetSeasonCompleted(), "No");
        EXPECT_EQ(GenericVariables::getTotalLevelsPassed(), c.passedAfter);
        EXPECT_EQ(platform::SceneLoader::activeSceneName(), screens::kMenus.name);
        EXPECT_TRUE(hub().LevelMenuLoadBool);
    }
}

TEST_F(HudButtons, TheChallengesButtonNeverShowsOnceTenMissionsAreDone) {
    enter(5);
    for (const int missions : {9, 10}) {
        SCOPED_TRACE(missions);
        platform::Prefs::SetInt("MissionsCompleted", missions);
        hud().EnableDisableChallengesButton(true);
        run(0.9f);
        // Hidden again shortly before the routine is due, the button can be visible at 1.1 s only
        // if the routine itself showed it. That happens with 9 missions and not with 10.
        hud().ChallengesButton->setActive(false);
        run(0.2f);
        EXPECT_EQ(shown(hud().ChallengesButton), missions == 9);
    }
}

TEST_F(HudButtons, DelayedButtonsShowAfterTheirWaitWithTheirDotByItsSettingAndHideAtOnce) {
    // Each row names its request method, button and dot through pointers to members, so one loop
    // can drive different buttons of the current display.
    struct Case {
        const char* name;
        void (HudManager::*ask)(bool);
        HudManager::ObjectRef HudManager::*button;
        float wait;
        HudManager::ObjectRef HudManager::*dot;  // null: no dot
        const char* dotKey;
    };
    const std::vector<Case> cases = {
        {"customise", &HudManager::EnableDisableCustomizeButton, &HudManager::CustomizeButton, 1.0f,
         &HudManager::CustomizeButton_Notificaiton, "Notification_CustomizationButton_inGameplay"},
        {"versus", &HudManager::EnableDisableMultiplayerButton, &HudManager::MultiplayerButton, 2.0f,
         &HudManager::MultiplayerButton_Notificaiton, "Notification_MultiplayerButton_inGameplay"},
        {"free reward", &HudManager::EnableDisableFreeFlyingRewardButton, &HudManager::flyingFreeRewardButton,
         1.0f, nullptr, ""},
    };
    enter(5);
    for (const Case& c : cases)
        for (const int dotSetting : {1, 0}) {
            SCOPED_TRACE(std::string(c.name) + " dot setting " + std::to_string(dotSetting));
            if (c.dot) platform::Prefs::SetInt(c.dotKey, dotSetting);
            HudManager& h = hud();
            (h.*c.button)->setActive(false);
            // The dot starts in the opposite state to the one expected, so a routine that left it
            // alone would fail for either setting.
            if (c.dot) (h.*c.dot)->setActive(dotSetting == 0);  // the routine sets it either way
            (h.*c.ask)(true);
            // The button is checked on both sides of its wait: for versus, hidden at 1.9 s and
            // visible at 2.1 s.
            run(c.wait - 0.1f);
            EXPECT_FALSE(shown(h.*c.button));
            run(0.2f);
            EXPECT_TRUE(shown(h.*c.button));
            if (c.dot) {
                EXPECT_EQ(shown(h.*c.dot), dotSetting == 1);
            }
            (h.*c.ask)(false);
            EXPECT_FALSE(shown(h.*c.button));
        }
}

TEST_F(HudButtons, MenuButtonsOpenTheirScreensOverPlayAndTheClosesGiveTheButtonsBack) {
    struct Case {
        const char* name;
        HudManager::ObjectRef HudManager::*button;
        const char* dotKey;  // empty: no dot
        bool pauses;
        bool unclickable;
        const char* close;
        MenuManager::ObjectRef screen;
    };
    enter(15);  // timed
    // Both dots are switched on beforehand, so the 0 read after a press must come from the press
    // itself.
    GameConstants::SetNewNotification_CustomizationButton_InGamePlay(1);
    GameConstants::SetNewNotification_MultiplayerButton_inGameplay(1);
    // The table is filled after enter(), because its screen references are taken from the hub of
    // the running scene.
    const std::vector<Case> cases = {
        {"customise", &HudManager::CustomizeButton, "Notification_CustomizationButton_inGameplay", true, true,
         "MenuManager.CloseCustomisationFromPlay", hub().MainPanels[screens::Customisation]},
        {"versus", &HudManager::MultiplayerButton, "Notification_MultiplayerButton_inGameplay", true, true,
         "MultiplayerOfferDialog.CloseButtonPressed", hub().UIMultiplayerOfferDialog},
        {"challenges", &HudManager::ChallengesButton, "", false, true,
         "ChallengesOfferDialog.CloseDialog", hub().ChallengesOfferDialog},
        {"in-app", &HudManager::InAppsButton, "", false, false, "InAppHandler.OnButtonClickClose",
         hub().InAppMenu},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HudManager::ObjectRef& button = hud().*c.button;
        button->setActive(true);
        ASSERT_TRUE(press(button));
        EXPECT_TRUE(shown(c.screen));
        EXPECT_EQ(platform::Time::timeScale(), c.pauses ? 0.0f : 1.0f);
        // The skip button stands for those blocked while a screen is open, and the in-app shop
        // leaves it clickable. The fireball button stays interactable in all four cases.
        EXPECT_EQ(clickable(hud().SkipLevelButton), !c.unclickable);
        EXPECT_TRUE(hud().FireballObject->getComponent<platform::ui::Button>()->interactable());
        if (*c.dotKey) {
            // The default of 1 makes a key that was never written fail as well.
            EXPECT_EQ(platform::Prefs::GetInt(c.dotKey, 1), 0);
        }
        ASSERT_TRUE(platform::ui::pressButton(c.close));
        EXPECT_FALSE(shown(c.screen));
        EXPECT_EQ(platform::Time::timeScale(), 1.0f);
        EXPECT_TRUE(clickable(hud().SkipLevelButton));
    }
    EXPECT_FALSE(shown(hud().CustomizeButton_Notificaiton));
    EXPECT_FALSE(shown(hud().MultiplayerButton_Notificaiton));
}

TEST_F(HudButtons, TheInAppShopStopsARunningLevelTimerAndItsCloseRestartsIt) {
    enter(15);
    ASSERT_TRUE(gpm->timerbool);
    hud().InAppsButton->setActive(true);
    ASSERT_TRUE(press(hud().InAppsButton));
    EXPECT_FALSE(gpm->timerbool);
    EXPECT_FALSE(shown(gpm->AreaShoot));
    // The shop does not stop game time, so a full second passes here and the level timer must hold
    // still by itself. After the close, the same second has to lower it.
    const float left = GameConstants::timer();
    run(1.0f);
    EXPECT_FLOAT_EQ(GameConstants::timer(), left);
    ASSERT_TRUE(platform::ui::pressButton("InAppHandler.OnButtonClickClose"));
    EXPECT_TRUE(gpm->timerbool);
    EXPECT_TRUE(shown(gpm->AreaShoot));
    run(1.0f);
    EXPECT_LT(GameConstants::timer(), left);
}

TEST_F(HudButtons, AShowStillWaitingFinishesAfterALaterHide) {
    enter(5, 0);
    run(1.2f);
    hud().EnableDisableFireball_AdButton(false);
    EXPECT_FALSE(shown(hud().Fireball_AdButton));
    // This request is due one second later. The hide after 0.5 s takes effect at once but does not
    // cancel it, so the button is back at 1.1 s.
    hud().EnableDisableFireball_AdButton(true);
    run(0.5f);
    hud().EnableDisableFireball_AdButton(false);
    EXPECT_FALSE(shown(hud().Fireball_AdButton));
    run(0.6f);
    EXPECT_TRUE(shown(hud().Fireball_AdButton));  // the last routine to finish decides
}

// The win and lose buttons come with a development build alone: a player's build never makes them, so the
// testing companion installed on a phone brings nothing up.
TEST_F(HudButtons, OnlyADevelopmentBuildHasTheWinAndLoseButtonsAndTheWinPaysThreeStars) {
    platform::ServiceSettings settings;
    settings.testingCompanion = "com.example.companion";
    settings.device.installedPackages = {"com.example.companion"};
    platform::useServiceSettings(settings);
    std::vector<GamePlayManager::LevelResultInfo> results;
    // The handler captures a local list, so it is removed again before the test ends.
    GamePlayManager::LevelResultDecided().add(
        this, [&](const GamePlayManager::LevelResultInfo& r) { results.push_back(r); });
    enter(5);
    ASSERT_TRUE(shown(hud().WinLevelButton));
    ASSERT_TRUE(shown(hud().LoseLevelButton));
    ASSERT_TRUE(press(hud().WinLevelButton));
    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(results[0].won);
    EXPECT_EQ(results[0].stars, 3);
    // The forced win reports the third star's target, at index 2, as its coins, which agrees with
    // the three stars.
    EXPECT_EQ(results[0].coins, GameConstants::GetTargetStars()[2]);
    GamePlayManager::LevelResultDecided().remove(this);

    HudManager& release = buildHud(engine.world(), false);  // a copy, gone at the end of the frame
    // The references themselves are unset, which is stricter than hidden: the objects were not
    // built at all.
    EXPECT_FALSE(release.WinLevelButton);
    EXPECT_FALSE(release.LoseLevelButton);
}

}  // namespace
