// The hub's steps that other screens rely on: the summary's decisions, the pause, the deferred hide, the
// retries and the currency icons.
#include "hub_fixture.h"

#include <algorithm>
#include <string>

#include "levelend/RewardShotEndMenu.h"
#include "levelend/RewardedTimeManager.h"
#include "platform/prefs.h"
#include "platform/time_scale.h"
#include "platform/ui/text.h"

// ---- The level-complete summary ---------------------------------------------------------------------

struct SummaryCase {
    // Becomes the test's suffix through the generator at the end of the suite, so it must be
    // unique and hold letters and digits, with no spaces.
    const char* name;
    int level;
    bool bonusOn, fastOn;  // remote #4 and #6
    int fastLimit;         // remote #9
    int type;              // 0: the level's own
    // Seconds from starting the routine to the summary pop-up being shown.
    float wait;
    bool bonus, inApp, interstitial;
};

class SummaryDecisions : public Hub, public ::testing::WithParamInterface<SummaryCase> {};

// Each row stores its remote flags and progress first, enters the level, then runs the success
// routine and reads what it decided. The order matters: the routine has to find the flags, the
// frontier and the level type already in place.
TEST_P(SummaryDecisions, WaitUnlockOfferAndAdvert) {
    const SummaryCase& c = GetParam();
    setRemote(4, c.bonusOn);
    setRemote(6, c.fastOn);
    setRemote(9, false, c.fastLimit);
    // The level played is also the stored frontier, so a normal win has to move the total on by
    // one.
    GenericVariables::setTotalLevelsPassed(c.level);
    play(c.level);
    // Written after play(), so it replaces whatever type entering the level left there. A zero in
    // the row keeps that type.
    if (c.type) GameConstants::Mode() = c.type;
    // Cleared after the level is entered, so an INTERSTITIAL read at the end can come from nothing
    // but the success routine.
    ads->lastAdRequested = AdType::NO_AD;

    const float start = now();
    gpm->startRoutine(hub().ActiveLevelSuccessPanel(40));
    ASSERT_TRUE(runUntil([&] { return popUpShown(screens::LevelComplete); }));
    // Two steps of slack cover the granularity of stepping: the pop-up can be noticed no finer
    // than one kDt at a time.
    EXPECT_NEAR(now() - start, c.wait, 2 * kDt);
    EXPECT_EQ(gpm->BonusLevel, c.bonus);
    // A bonus level does not count as progress. Level 8 with bonus levels on leaves the total at
    // 8; with them off the same win makes it 9.
    EXPECT_EQ(GenericVariables::getTotalLevelsPassed(), c.bonus ? c.level : c.level + 1);
    EXPECT_EQ(shown(hub().InAppMenu), c.inApp);
    EXPECT_EQ(ads->lastAdRequested == AdType::INTERSTITIAL, c.interstitial);
}

// The rows work in contrasts. Level 8 differs in the bonus flag alone. With the fast flag on and a
// limit of 10, levels 3 and 7 wait 0.5 s but 12 is past the limit and waits the full 2 s; of the
// three, 7 alone asks for an interstitial. Level 15 opens the offer while 10 does not, and neither
// does 20 when its type is 10.
INSTANTIATE_TEST_SUITE_P(
    Hub, SummaryDecisions,
    ::testing::Values(SummaryCase{"BonusLevelsOn", 8, true, false, 0, 0, 2.0f, true, false, false},
                      SummaryCase{"BonusLevelsOff", 8, false, false, 0, 0, 2.0f, false, false, false},
                      SummaryCase{"FastBelowFive", 3, false, true, 10, 0, 0.5f, false, false, false},
                      SummaryCase{"FastFromFive", 7, false, true, 10, 0, 0.5f, false, false, true},
                      SummaryCase{"FastPastItsLimit", 12, false, true, 10, 0, 2.0f, false, false, false},
                      SummaryCase{"OfferOnFifteen", 15, false, false, 0, 0, 2.0f, false, true, false},
                      SummaryCase{"NoOfferOnTen", 10, false, false, 0, 0, 2.0f, false, false, false},
                      SummaryCase{"NoOfferOnATournamentTwenty", 20, false, false, 0, 10, 2.0f, false, false,
                                  false}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- The pause ----------------------------------------------------------------------------------------

struct PauseCase {
    const char* name;
    const char* mode;
    int level;
    bool ended;
    const char* tutorial;  // "StartGameplayTutorial"
    // Kept apart because the two can differ: a versus match opens the pop-up while time goes on
    // running.
    bool paused, shows;
};

class Pause : public Hub, public ::testing::WithParamInterface<PauseCase> {};

// Calls showSettings() with a level loaded and checks three separate results: whether time stops,
// whether the pop-up opens and whether an advert was asked for. The advert is expected even where
// the pause is refused.
TEST_P(Pause, PausesOnlyWhileALevelRuns) {
    const PauseCase& c = GetParam();
    GameConstants::setStartGamePlayTutorial(c.tutorial);
    play(c.level);
    // The mode and the ended flag are written after play(), so they are what showSettings() finds,
    // whatever entering the level set them to.
    GameConstants::SetGameMode(c.mode);
    gpm->LevelEndBool = c.ended;
    ads->lastAdRequested = AdType::NO_AD;
    hub().showSettings();
    // Compares two truth values, so a row with paused false also fails if the scale was wrongly
    // brought to 0.
    EXPECT_EQ(platform::Time::timeScale() == 0.0f, c.paused);
    EXPECT_EQ(popUpShown(screens::SettingsOrPause), c.shows);
    if (c.shows) {
        EXPECT_TRUE(shown(hub().SettingsHomeButton));
    }
    EXPECT_EQ(ads->lastAdRequested, AdType::INTERSTITIAL);  // asked for in every case
}

// Classic pauses while the level runs and refuses once it has ended. Level 2 refuses while the
// tutorial value is "Yes" and pauses again at "No". The futsal row sets the ended flag on purpose
// and still expects both the freeze and the pop-up, unlike the classic row with the same flag.
INSTANTIATE_TEST_SUITE_P(
    Hub, Pause,
    ::testing::Values(PauseCase{"ClassicRunning", "Classic", 5, false, "No", true, true},
                      PauseCase{"ClassicEnded", "Classic", 5, true, "No", false, false},
                      PauseCase{"EarlyLevelInItsTutorial", "Classic", 2, false, "Yes", false, false},
                      PauseCase{"EarlyLevelAfterItsTutorial", "Classic", 2, false, "No", true, true},
                      PauseCase{"Versus", "Multiplayer1", 5, false, "No", false, true},
                      PauseCase{"FutsalAlways", "Futasl", 5, true, "No", true, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The counterpart of the rows above for the menus: no level is running, so there is nothing to
// freeze and no home to go back to, and the scale has to stay at 1.
TEST_F(Hub, InTheMenusThePauseShowsSettingsWithoutItsHomeButton) {
    toMenus();
    hub().showSettings();
    EXPECT_TRUE(popUpShown(screens::SettingsOrPause));
    EXPECT_FALSE(shown(hub().SettingsHomeButton));
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 1.0f);
}

// ---- The deferred hide ----------------------------------------------------------------------------------

// A pass cutscene keeps play frozen only while its pass button waits for the press (the futsal tests show
// that row); the flag alone, with no button to press, gives play back.
TEST_F(Hub, TheDeferredHideRestoresPlayUnlessCancelled) {
    // The rows are a plain hide, a hide with the pass flag set, and a hide that is cancelled
    // before it comes due.
    const struct {
        bool futsalPass, cancel;
        float scaleAfter;
    } cases[] = {{false, false, 1.0f}, {true, false, 1.0f}, {false, true, 0.0f}};
    toMenus();
    // The rows share one visit to the menus, so each pass opens the pop-up and freezes time again
    // rather than relying on what the last one left.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.futsalPass) + std::to_string(c.cancel));
        hub().ShowPopUp(screens::SettingsOrPause);
        MenuManager::ChangeTimeScale(0.0f);
        GenericVariables::IsFutsalPassCutcamIsPlaying() = c.futsalPass;
        // Schedules the hide and returns with the pop-up still open. The two runs below bracket
        // its delay: still shown after 0.4 s, gone after 0.6 s. Time is frozen at scale 0
        // throughout, so the delay cannot be counting scaled time.
        hub().DisableAll();
        run(0.4f);
        EXPECT_TRUE(popUpShown(screens::SettingsOrPause));
        if (c.cancel) {
            // Closes the pop-up at once instead of waiting out the delay, and drops the pending
            // hide together with its later step of restoring time.
            hub().CancelPendingDisableAllAndCleanupNow();
            EXPECT_FALSE(popUpShown(screens::SettingsOrPause));
        }
        run(0.2f);
        EXPECT_FALSE(popUpShown(screens::SettingsOrPause));
        // After a cancel the scale is still 0, because giving play back belongs to the hide that
        // never ran. Code that cancels must set the scale itself if play is to go on.
        EXPECT_FLOAT_EQ(platform::Time::timeScale(), c.scaleAfter);
    }
}

// ---- Retries ----------------------------------------------------------------------------------------

class LevelRetry : public Hub, public ::testing::WithParamInterface<int> {};

// Runs with one energy and with none. Both end at 0 and both start the reload; what separates them
// is whether the restart happened, seen in the closed panel and the cleared LevelEndBool.
TEST_P(LevelRetry, PaysOneEnergyAndAnEmptyWalletStartsTheReload) {
    const int energy = GetParam();
    play(3);
    platform::Prefs::SetInt(GenericVariables::energyStr, energy);
    hub().ActiveLevelFailPanel();
    // Set by hand so that its change can be read afterwards: a paid retry clears it and a refused
    // one leaves it true.
    gpm->LevelEndBool = true;
    hub().LevelFailedRestartGame();
    EXPECT_EQ(GenericVariables::GetEnergy(), 0);
    EXPECT_EQ(popUpShown(screens::LevelFail), energy == 0) << "an unpaid retry leaves the panel open";
    EXPECT_EQ(gpm->LevelEndBool, energy == 0);
    EXPECT_TRUE(platform::Prefs::HasKey(RewardedTimeManager::kEnergyKey));
    // The key is stored during the retry call itself, but the timer's running flag is read after
    // one more frame.
    step();
    EXPECT_TRUE(RewardedTimeManager::instance()->ReloadEnengyTimerInProgress);
}

INSTANTIATE_TEST_SUITE_P(Hub, LevelRetry, ::testing::Values(1, 0),
                         [](const auto& info) { return "Energy" + std::to_string(info.param); });

// Tries one energy below the price and then exactly the price. With 4 nothing is taken and the
// mode stays as it was; with 5 the balance drops to 0 and the mission loads.
TEST_F(Hub, ThePenaltyMissionRetryLoadsOnlyOnceItsFiveEnergyArePaid) {
    for (int energy : {4, 5}) {
        SCOPED_TRACE(energy);
        play(3);
        // A known starting mode, so that finding "Missions" afterwards proves the mission was
        // loaded and finding "Classic" proves it was not.
        GameConstants::SetGameMode("Classic");
        GameConstants::SetMissionNumber(3);
        platform::Prefs::SetInt(GenericVariables::energyStr, energy);
        hub().MissionFailedRestartGame();
        EXPECT_EQ(GenericVariables::GetEnergy(), energy == 5 ? 0 : 4);
        EXPECT_EQ(GameConstants::GetGameMode(), energy == 5 ? "Missions" : "Classic");
        EXPECT_TRUE(platform::Prefs::HasKey(RewardedTimeManager::kEnergyKey));  // 4 or less left
        // Removed so that the second pass has to write the key itself and cannot succeed on the
        // one left by the first.
        platform::Prefs::DeleteKey(RewardedTimeManager::kEnergyKey);
    }
}

// ---- Currency icons -----------------------------------------------------------------------------------

TEST_F(Hub, ThreeIconsFlyToTheCounterAndItPunchesOnEachArrival) {
    toMenus();
    auto& origin = engine.world().create("Origin");
    hub().moveObject("coins", &origin);
    MenuManager::ChangeTimeScale(0.0f);
    hub().moveConsumable();
    run(2.0f);
    EXPECT_TRUE(hub().tempList.empty()) << "nothing flies while play is paused";

    MenuManager::ChangeTimeScale(1.0f);
    // The launch made under pause was dropped, not postponed, so it has to be asked for again. The
    // three icons counted below all come from this call.
    hub().moveConsumable();
    platform::Transform& counter = hub().coinText->transform();
    float largest = 1.0f;
    for (int i = 0; i < static_cast<int>(2.0f / kDt); ++i) {
        step();
        // Sampled on every step because the punch has died away by the end of the run, where the
        // scale is back at 1 and would show nothing.
        largest = std::max(largest, counter.localScale().x);
    }
    // The list keeps its entries after the icons are destroyed; the handles turn null instead. Its
    // size therefore counts launches, not icons in flight.
    ASSERT_EQ(hub().tempList.size(), 3u);
    EXPECT_EQ(hub().counter, 3);
    EXPECT_GT(largest, 1.5f);
    EXPECT_FLOAT_EQ(counter.localScale().x, 1.0f);
    for (const auto& icon : hub().tempList)
        EXPECT_FALSE(icon) << "every icon is gone once it arrived";

    hub().moveObject("gems", &origin);  // no such currency: nothing more flies
    hub().moveConsumable();
    run(1.5f);
    // The unknown currency still adds three entries, from 3 to 6, while the counter stays at 3
    // because no arrival is counted.
    EXPECT_EQ(hub().tempList.size(), 6u);
    EXPECT_EQ(hub().counter, 3);
}

TEST_F(Hub, TheFirstOpenScreenThatShowsABalanceTakesTheIcons) {
    toMenus();
    // The flight is slowed to 10 s and destruction put off to 20 s, so that after 9.5 s the icon
    // still exists and is close enough to its target to tell which screen it chose.
    hub().moveTime = 10.0f;
    hub().destructionTime = 20.0f;
    hub().ShowPopUp(screens::LevelComplete);
    // Opened after the summary, which shows that the place in the list decides and not the order
    // of opening.
    hub().RewardKick_End_Menu->setActive(true);  // listed before the summary
    auto& origin = engine.world().create("Origin");
    hub().moveObject("energy", &origin);
    hub().moveConsumable();
    run(9.5f);
    ASSERT_FALSE(hub().tempList.empty());
    ASSERT_TRUE(hub().tempList[0]);
    // The energy bar of the reward screen, not that of the summary which is open as well.
    const glm::vec3 target = RewardShotEndMenu::instance()->EnergyBarPanel->transform().position();
    EXPECT_LT(glm::distance(hub().tempList[0]->transform().position(), target), 20.0f);
    EXPECT_EQ(hub().tempList[0]->name(), "EnergyIcon(Clone)");
}

TEST_F(Hub, EnergyFromElsewhereEndsTheReloadSoALaterOneCanStart) {
    toMenus();
    // The reload is started from an empty balance, and the step lets the timer mark itself as
    // running before energy arrives from outside.
    platform::Prefs::SetInt(GenericVariables::energyStr, 0);
    RewardedTimeManager& timers = *RewardedTimeManager::instance();
    timers.EnergyConsumedReloadEnergy();
    step();
    ASSERT_TRUE(timers.ReloadEnengyTimerInProgress);
    GenericVariables::AddEnergy(10);  // bought meanwhile
    run(1.1f);
    EXPECT_FALSE(timers.ReloadEnengyTimerInProgress);
    EXPECT_FALSE(hub().EnergyReloadTimer->gameObject().activeSelf());
    // Still exactly 10: ending the reload adds nothing to what was bought.
    EXPECT_EQ(GenericVariables::GetEnergy(), 10);
}
