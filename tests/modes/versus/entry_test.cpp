// The ways into the versus modes: the picker, the offer over play, the unlock dialog and the invitation,
// and the challenges offer.
#include "menus/hub_fixture.h"

#include <string>
#include <vector>

#include "kick/KickAreaController.h"
#include "levelplay/HudManager.h"
#include "menus/HubSteps.h"
#include "menus/UITutorialManager.h"
#include "menus/spinLogic.h"
#include "modes/versus/MultiplayerUnlockDialogMenu.h"
#include "modes/versus/VersusEntry.h"
#include "platform/physics.h"
#include "platform/prefs.h"
#include "platform/time_scale.h"
#include "platform/ui/button.h"
#include "services/PluginCallBackManager.h"
#include "services/ZelkAnalysisManager.h"

namespace {

using platform::Prefs;
using Via = GameConstants::MultiplayerModePlayedVia;

// Enters the versus modes through the picker, the offer over play, the unlock dialog and the
// invitation, and checks the stored mode, the recorded way in and the screens that follow. Buttons
// are pressed by name, and finished adverts are imitated by raising their reward event. entries
// collects the versus entries and loads the names of loaded scenes, both from before the first
// trip to the menus, so tests clear them where earlier events would spoil a count. The challenges
// offer is covered too, since it pauses play in the same way.
class Entry : public HubPastTutorials {
  protected:
    std::vector<versusentry::Entry> entries;
    std::vector<std::string> loads;

    void SetUp() override {
        HubPastTutorials::SetUp();
        versusentry::Entered().add(this, [this](const versusentry::Entry& e) { entries.push_back(e); });
        platform::SceneLoader::sceneLoaded().add(
            this, [this](const platform::SceneInfo& s) { loads.push_back(s.name); });
        toMenus();
    }
    void TearDown() override {
        versusentry::Entered().remove(this);
        platform::SceneLoader::sceneLoaded().remove(this);
    }
    // A Classic level in a freshly loaded gameplay scene (a match may have replaced the last one).
    void playLevel(int level) {
        GameConstants::SetGameMode("Classic");
        // Without a gpm from the last scene, play has to work on the newly loaded level and cannot
        // use one that a match has replaced.
        gpm = nullptr;
        play(level);
    }
    static bool press(const std::string& name) { return platform::ui::pressButton(name); }
    // A locked versus with N unlock adverts and none watched.
    static void lockWith(float n) {
        GameConstants::TotalNoOfAdsInMultiplayer() = n;
        GameConstants::setMultiplayerUnlockStatusCount(0);
    }
    void watchUnlockAdvert() { PluginCallBackManager::multiplayerUnlockRewordComplete_().raise(); }
    MultiplayerUnlockDialogMenu& unlockDialog() {
        // Opening is followed by one step, so that the dialog's first start has run before a test
        // reads or presses anything.
        hub().MultiplayerUnlockDialogueMenu->setActive(true);
        step();
        return *hub().MultiplayerUnlockDialogueMenu->getComponent<MultiplayerUnlockDialogMenu>();
    }
    void hideMatchmaking() {
        hub().MultiplayerVersusScreen->setActive(false);
        hub().QuickShootMultiplayerVersusScreen->setActive(false);
    }
    bool kickAreaOn() const {
        // A missing kick area or collider reads as off, so a check for off does not prove that the
        // area exists.
        const KickAreaController* area = KickAreaController::instance();
        const auto* collider = area ? area->getComponent<platform::Collider>() : nullptr;
        return collider && collider->enabled();
    }
};

TEST_F(Entry, TheUnlockDialogShowsTheShareWatchedWithHalvesToEven) {
    struct Case {
        float n;
        int watched;
        const char* text;
        float fill;
    };
    // One of eight is 12.5% and shows as 12%, three of eight is 37.5% and shows as 38%: halves go
    // to the even number. Rounding halves up would give 13% for the first.
    for (const Case& c : {Case{3, 1, "33%", 1.0f / 3}, Case{8, 1, "12%", 0.125f}, Case{8, 3, "38%", 0.375f},
                          Case{2, 1, "50%", 0.5f}}) {
        SCOPED_TRACE(std::to_string(c.n) + " " + std::to_string(c.watched));
        lockWith(c.n);
        MultiplayerUnlockDialogMenu& dialog = unlockDialog();
        for (int i = 0; i < c.watched; ++i)
            watchUnlockAdvert();
        EXPECT_EQ(GameConstants::getMultiplayerUnlockStatusCount(), c.watched);
        EXPECT_EQ(dialog.WtachAdCounttxt->text(), c.text);
        // The bar takes the share before rounding, so at one of eight it stands at 0.125 and not
        // at 0.12.
        EXPECT_FLOAT_EQ(dialog.AdSlider->fillAmount(), c.fill);
        EXPECT_TRUE(shown(hub().MultiplayerUnlockDialogueMenu));
        ASSERT_TRUE(press("MultiplayerUnlockDialogMenu.onClickCrossButton"));
    }
    EXPECT_TRUE(entries.empty());
}

TEST_F(Entry, TheLastUnlockAdvertOpensThePickerFromTheMenusAndFreeKicksFromPlay) {
    for (bool inPlay : {false, true}) {
        SCOPED_TRACE(inPlay ? "play" : "menus");
        if (inPlay) playLevel(4);
        lockWith(2);
        unlockDialog();
        watchUnlockAdvert();
        // The first of two adverts must leave the lock in place, which shows that the count is
        // compared with the number needed.
        EXPECT_EQ(GameConstants::getMultiplayerUnlockStatus(), "Locked");
        watchUnlockAdvert();
        EXPECT_EQ(GameConstants::getMultiplayerUnlockStatus(), "UnLocked");
        EXPECT_FALSE(shown(hub().MultiplayerUnlockDialogueMenu));
        EXPECT_EQ(shown(hub().MultiplayerModeMenu), !inPlay);
        EXPECT_EQ(shown(hub().MultiplayerVersusScreen), inPlay);
        if (!inPlay) {
            EXPECT_TRUE(entries.empty());
            hub().MultiplayerModeMenu->setActive(false);
            // From the menus the unlock ends at the picker and no mode is entered yet. The checks
            // below belong to play, where the match starts by itself.
            continue;
        }
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_EQ(entries[0].mode, "Multiplayer1");
        EXPECT_EQ(entries[0].via, Via::gameplay);
        EXPECT_TRUE(hub().IsClickisPlayMultiplayerMode);
        EXPECT_TRUE(shown(hub().LoadingScreen));
        // Loading the level above has added its own entry, so the list is emptied to leave the
        // match's load alone in it.
        loads.clear();
        // Time for matchmaking to run its course. Comparing the whole list also catches a second
        // load of the scene.
        run(10.6f);
        EXPECT_EQ(loads, std::vector<std::string>{"Gameplay"});
    }
}

TEST_F(Entry, WithNoUnlockAdvertsTheDialogUnlocksAtItsFirstStartAndTheVersusButtonThenOpensThePicker) {
    // 0 adverts unlock at the start, while 1 leaves the lock. In both cases the bar, the picture
    // and the text are hidden.
    for (float n : {0.0f, 1.0f}) {
        SCOPED_TRACE(n);
        lockWith(n);
        MultiplayerUnlockDialogMenu& dialog = unlockDialog();
        EXPECT_EQ(GameConstants::getMultiplayerUnlockStatus(), n == 0 ? "UnLocked" : "Locked");
        // Nothing to count towards: the bar stands full rather than at a share of nothing.
        EXPECT_FLOAT_EQ(dialog.AdSlider->fillAmount(), n == 0 ? 1.0f : 0.0f);
        EXPECT_FALSE(dialog.AdSlider->gameObject().activeSelf());
        EXPECT_FALSE(dialog.AdImage->activeSelf());
        EXPECT_FALSE(dialog.WtachAdCounttxt->gameObject().activeSelf());
        ASSERT_TRUE(press("MultiplayerUnlockDialogMenu.onClickCrossButton"));
        if (n != 0) break;  // the first start is over
        ASSERT_TRUE(press("MenuManager.OnClickMultiplayerButton"));
        EXPECT_TRUE(shown(hub().MultiplayerModeMenu));
        EXPECT_FALSE(shown(hub().MultiplayerUnlockDialogueMenu));
        ASSERT_TRUE(press("MultiplayerModeMenuScript.OnClickMultiplayerModeCloseButton"));
    }
}

TEST_F(Entry, AnUnlockRewardWhileAlreadyUnlockedKeepsTheModesOpenAndGoesOnAsTheUnlock) {
    lockWith(3);
    unlockDialog();
    GameConstants::setMultiplayerUnlockStatus("UnLocked");  // as the main menu stores it
    // One advert of three would not be enough on a locked versus, so the picker opening here comes
    // from the status already stored.
    watchUnlockAdvert();
    EXPECT_EQ(GameConstants::getMultiplayerUnlockStatus(), "UnLocked");
    EXPECT_FALSE(shown(hub().MultiplayerUnlockDialogueMenu));
    EXPECT_TRUE(shown(hub().MultiplayerModeMenu));
}

TEST_F(Entry, ThePickerStoresTheModeAndTheWayInAndOnlyTheMenusAskForAnInterstitial) {
    struct Case {
        const char* name;
        int m;
        bool inPlay;
        const char* mode;
        // A pointer to member lets each row name its screen without holding the object. It is
        // applied to the hub at the time of the check, after playLevel may have loaded another
        // scene.
        MenuManager::ObjectRef MenuManager::*screen;
    };
    // The race button cannot be pressed while quick shoot is locked, and the second case needs it.
    GenericVariables::SetQuickShootUnlocked(1);
    const Case cases[] = {
        {"free kicks from the menus", 1, false, "Multiplayer1", &MenuManager::MultiplayerVersusScreen},
        {"the race from the menus", 3, false, "QuickShootsMultiplayer",
         &MenuManager::QuickShootMultiplayerVersusScreen},
        {"penalties from play", 2, true, "Multiplayer2", &MenuManager::MultiplayerVersusScreen},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.inPlay) playLevel(4);
        // Reset for each case, so that a request left from an earlier one cannot pass for this
        // one's.
        ads->lastAdRequested = AdType::NO_AD;
        entries.clear();
        hub().MultiplayerModeMenu->setActive(true);
        ASSERT_TRUE(press("MultiplayerModeMenuScript.OnClickMultiplayerMode" + std::to_string(c.m)));
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_EQ(entries[0].mode, c.mode);
        EXPECT_EQ(GameConstants::GetGameMode(), c.mode);
        EXPECT_EQ(entries[0].via, c.inPlay ? Via::gameplay : Via::menus);
        EXPECT_TRUE(shown(hub().*c.screen));
        EXPECT_FALSE(shown(hub().MultiplayerModeMenu));
        EXPECT_FALSE(shown(hub().MainPanels[screens::Home]));
        EXPECT_TRUE(hub().IsClickisPlayMultiplayerMode);
        EXPECT_EQ(ads->lastAdRequested, c.inPlay ? AdType::NO_AD : AdType::INTERSTITIAL);
        hideMatchmaking();
        // Cleared by hand, so the next case shows that its own press sets the flag again.
        hub().IsClickisPlayMultiplayerMode = false;
    }
}

TEST_F(Entry, TheInvitationPicksFreeKicksPenaltiesAndTheRaceThenFreeKicksWhateverTheLock) {
    setRemote(remoteIndex::kAutoVersusInvite, true);
    // Five adverts are needed and none is watched, yet every invitation below goes through.
    lockWith(5);
    playLevel(4);
    std::vector<std::string> modes;
    for (int i = 0; i < 5; ++i) {
        // The flag serves for one invitation: opening the picker uses it up, so it is set again
        // for each round.
        gpm->isPlayMultiplayerMode = true;
        ads->lastAdRequested = AdType::NO_AD;
        // With the flag set, opening the picker picks a mode at once and closes it again, without
        // a press and without asking for an advert.
        hub().MultiplayerModeMenu->setActive(true);
        EXPECT_FALSE(shown(hub().MultiplayerModeMenu));
        EXPECT_FALSE(gpm->isPlayMultiplayerMode);
        EXPECT_EQ(ads->lastAdRequested, AdType::NO_AD);
        modes.push_back(GameConstants::GetGameMode());
        hideMatchmaking();
    }
    // The first three invitations go through the three modes, and the fourth and fifth both give
    // free kicks: the turn does not start over after the race.
    EXPECT_EQ(modes, (std::vector<std::string>{"Multiplayer1", "Multiplayer2", "QuickShootsMultiplayer",
                                               "Multiplayer1", "Multiplayer1"}));
    EXPECT_EQ(Prefs::GetInt("PlayerCurrenMultiplayerMode"), 5);
    ASSERT_EQ(entries.size(), 5u);
    for (const auto& e : entries)
        EXPECT_EQ(e.via, Via::gameplay);
    // Without the invitation's flag the picker waits for a press.
    hub().MultiplayerModeMenu->setActive(true);
    EXPECT_TRUE(shown(hub().MultiplayerModeMenu));
    EXPECT_EQ(entries.size(), 5u);
}

TEST_F(Entry, EachPickSendsItsTriggerAndTheTutorialsWhileItsOverlayShows) {
    auto& analytics = engine.world().create("Analytics").addComponent<ZelkAnalysisManager>();
    // Sending is switched on for the component created here, as the test reads what it leaves
    // behind.
    analytics.sendAnalytics = true;
    GenericVariables::SetQuickShootUnlocked(1);
    struct Case {
        int m;
        bool overlay;
        const char* trigger;
    };
    // The same three buttons with and without the overlay. The trigger names have to match letter
    // for letter, in the spelling used here, because they form the stored key.
    const Case cases[] = {
        {1, false, "MainMenu_FreekickButton_NonTutroial"}, {2, false, "MainMenu_PenaltyButton_NonTutroial"},
        {3, false, "MainMenu_ShootRacing_NonTutroial"},    {1, true, "MainMenu_FreekickButton_Tutorial"},
        {2, true, "MainMenu_PenaltyButton_Tutorial"},      {3, true, "MainMenu_ShootRacing_Tutroial"},
    };
    UITutorialManager& tutorial = *UITutorialManager::instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.trigger);
        tutorial.MultiplayerPenaltyTutorialEnabler(c.overlay);
        hub().MultiplayerModeMenu->setActive(true);
        ASSERT_TRUE(press("MultiplayerModeMenuScript.OnClickMultiplayerMode" + std::to_string(c.m)));
        // A sent trigger leaves a 1 under its own key, and the test reads that key to see which
        // one went out.
        EXPECT_EQ(Prefs::GetInt(std::string("firebase_") + c.trigger), 1);
        // The pick must take the overlay away, and a case without it must not bring it up.
        EXPECT_FALSE(hubsteps::isShown(tutorial.BlackShaderMultiplayerPenaltyTutorial));
        hideMatchmaking();
    }
}

TEST_F(Entry, ALockedQuickShootButtonCannotBePressedAndTheCloseGivesTheTurntableBack) {
    // Checked first because the next line dereferences it.
    ASSERT_TRUE(hub().SelectedPlayer);
    const spinLogic& turntable = *hub().SelectedPlayer->getComponent<spinLogic>();
    for (int unlocked : {0, 1}) {
        SCOPED_TRACE(unlocked);
        GenericVariables::SetQuickShootUnlocked(unlocked);
        hub().MultiplayerModeMenu->setActive(true);
        // An open picker stops the turntable, and the close button further down must start it
        // again.
        EXPECT_FALSE(turntable.enabled());
        // The press reports whether the button accepted it, so a locked button gives false and the
        // mode below stays as it was.
        EXPECT_EQ(press("MultiplayerModeMenuScript.OnClickMultiplayerMode3"), unlocked == 1);
        EXPECT_EQ(GameConstants::GetGameMode() == "QuickShootsMultiplayer", unlocked == 1);
        // Once unlocked, the press has entered the race, so there is no open picker left to close.
        if (unlocked == 1) break;
        ASSERT_TRUE(press("MultiplayerModeMenuScript.OnClickMultiplayerModeCloseButton"));
        EXPECT_FALSE(shown(hub().MultiplayerModeMenu));
        EXPECT_TRUE(turntable.enabled());
    }
}

TEST_F(Entry, EachOfferPlayEntersItsModeFromPlayAndTheScreenShownTwiceLoadsTheMatchOnce) {
    for (int k = 1; k <= 3; ++k) {
        SCOPED_TRACE(k);
        // A new level for each mode, because the match of the round before has loaded its own
        // scene.
        playLevel(4);
        entries.clear();
        hub().UIMultiplayerOfferDialog->setActive(true);
        ASSERT_TRUE(press("MultiplayerOfferDialog.PlayButtonClicked" + std::to_string(k)));
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_EQ(entries[0].mode, versusentry::modeName(k));
        EXPECT_EQ(entries[0].via, Via::gameplay);
        EXPECT_FALSE(shown(hub().UIMultiplayerOfferDialog));
        EXPECT_TRUE(shown(hub().LoadingScreen));
        EXPECT_EQ(platform::Time::timeScale(), 1.0f);
        EXPECT_TRUE(shown(k == 3 ? hub().QuickShootMultiplayerVersusScreen : hub().MultiplayerVersusScreen));
        // The race is checked up to its own screen. The wait for a loaded match is done for the
        // two modes that share the other screen.
        if (k == 3) {
            hideMatchmaking();
            continue;
        }
        loads.clear();
        // Long enough for a repeated load to appear too, which would make the list longer than one
        // name.
        run(12.0f);
        EXPECT_EQ(loads, std::vector<std::string>{"Gameplay"});
    }
}

TEST_F(Entry, AnOfferDialogFreezesPlayAfterItsMomentUnlessHiddenBefore) {
    struct Case {
        const char* name;
        MenuManager::ObjectRef MenuManager::*dialog;
        float delay;
        const char* hide;
    };
    // Three missing adverts keep the unlock dialog from unlocking at its start, and mission 2
    // gives the challenges offer something to start.
    lockWith(3);
    Prefs::SetInt("CurrentUnlockedMission", 2);
    const Case cases[] = {
        {"versus offer", &MenuManager::UIMultiplayerOfferDialog, 1.5f,
         "MultiplayerOfferDialog.CloseButtonPressed"},
        {"versus offer played", &MenuManager::UIMultiplayerOfferDialog, 1.5f,
         "MultiplayerOfferDialog.PlayButtonClicked1"},
        {"versus unlock", &MenuManager::MultiplayerUnlockDialogueMenu, 1.5f,
         "MultiplayerUnlockDialogMenu.onClickCrossButton"},
        {"challenges", &MenuManager::ChallengesOfferDialog, 0.8f, "ChallengesOfferDialog.CloseDialog"},
        {"challenges played", &MenuManager::ChallengesOfferDialog, 0.8f,
         "ChallengesOfferDialog.PlayButtonPressed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hideMatchmaking();
        playLevel(4);
        // First the dialog is left until play is frozen, then it is opened again and closed before
        // that moment.
        for (bool early : {false, true}) {
            HudManager::instance()->InterectableOnOffOnscreenButtons(false);  // as the display's buttons do
            (hub().*c.dialog)->setActive(true);
            // 0.3 s is before both delays, 0.8 s and 1.5 s. The late check comes 0.05 s after the
            // delay, for example at 1.55 s for the versus offer.
            run(early ? 0.3f : c.delay + 0.05f);
            EXPECT_EQ(platform::Time::timeScale(), early ? 1.0f : 0.0f);
            EXPECT_EQ(kickAreaOn(), early);
            ASSERT_TRUE(press(c.hide));
            // The wait is longer than the whole delay, so a freeze still pending from a dialog
            // closed early would strike now and set the time scale back to 0.
            run(c.delay + 0.5f);
            EXPECT_FALSE(shown(hub().*c.dialog));
            EXPECT_EQ(platform::Time::timeScale(), 1.0f);
            EXPECT_TRUE(kickAreaOn());
            // The display's buttons were switched off before the dialog opened, so leaving it has
            // to switch them on again.
            EXPECT_TRUE(HudManager::instance()
                            ->MultiplayerButton->getComponent<platform::ui::Button>()
                            ->interactable());
            // A play button leaves the level for a match or a mission, so such a case ends after
            // its frozen pass and the early one is skipped.
            if (std::string(c.hide).find("Play") != std::string::npos) break;
        }
    }
}

TEST_F(Entry, ChallengesPlayStartsTheNewestMissionAsEnteredFromPlay) {
    Prefs::SetInt("CurrentUnlockedMission", 2);
    playLevel(4);
    hub().ChallengesOfferDialog->setActive(true);
    // Pressed before the offer's 0.8 s are over, while play is still running.
    run(0.3f);
    ASSERT_TRUE(press("ChallengesOfferDialog.PlayButtonPressed"));
    step();
    EXPECT_EQ(GameConstants::missionPlayedVia(), GameConstants::MissionPlayedVia::gameplay);
    EXPECT_EQ(GameConstants::CurrentGameMode(), GameMode::Missions);
    EXPECT_EQ(GameConstants::GetMissionNumber(), 2);
    // This carries the time past the offer's freeze moment, so the mission must not be stopped by
    // a timer of the dialog it came from.
    run(1.0f);
    EXPECT_EQ(platform::Time::timeScale(), 1.0f);
}

}  // namespace
