// The fail panel of a lost Classic level: what it offers, its continue ring, the continue and the skip.
#include "level_end_fixture.h"

#include <chrono>
#include <string>
#include <vector>

#include "data/FixedTables.h"
#include "data/GameplayDesigns.h"
#include "levelend/LevelFailManager.h"
#include "platform/clock.h"
#include "platform/services/ad_simulation.h"
#include "platform/services/settings.h"
#include "platform/services/simulated_ad_mediation.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "services/AdConstants.h"
#include "services/AdController.h"
#include "services/PluginCallBackManager.h"

namespace gc = GameConstants;

class FailPanel : public LevelEnd {
  protected:
    // Fixed: the rewarded advert's 2 s gap since its load is crossed by hand.
    platform::ScopedWallClock clock{platform::WallTime{std::chrono::hours(24 * 365 * 50)}};
    PluginCallBackManager* dispatcher = nullptr;
    std::vector<std::pair<float, std::string>> offers;

    void SetUp() override {
        LevelEnd::SetUp();
        // A rewarded unit on the simulated mediation service, loaded once the service is ready.
        platform::ServiceSettings settings;
        settings.mediation = {"key", "", "", "rewarded-1", ""};
        platform::useServiceSettings(settings);
        platform::GameObject& services = engine.world().create("PluginCallBackManager");
        engine.world().dontDestroyOnLoad(services);  // kept, as the game keeps it
        dispatcher = &services.addComponent<PluginCallBackManager>();
        LevelFailManager::OfferChanged().add(this, [this](const LevelFailManager::Offer& o) {
            offers.emplace_back(now(), std::string(o.offer));
        });
        gc::setStartGamePlayTutorial("No");
    }
    void TearDown() override {
        LevelFailManager::OfferChanged().remove(this);
        LevelEnd::TearDown();
    }

    // The first level builds the advert services; the rewarded advert is loaded a few frames later, and
    // the rewarded switch then says whether one can be shown.
    void offerRewardedAdvert(bool ready) {
        if (!AdController::instance() || !AdController::instance()->IsRewardedAdAvailable()) {
            step(platform::SimulatedAdMediation::kReadyFrames + platform::AdSimulation::kLoadFrames + 1);
            platform::WallClock::advance(std::chrono::seconds(3));
        }
        AdConstants::showRewardedAd() = ready;
        ASSERT_EQ(AdController::instance()->IsRewardedAdAvailable(), ready);
    }
    // A rewarded advert of the code watched to the end.
    void watchAdvert(int code) {
        GenericVariables::RewardAdIndex() = code;
        dispatcher->GaveReward();
    }
    void setEnergy(int energy) { platform::Prefs::SetInt("Energy", energy); }

    LevelFailManager& panel() const { return *LevelFailManager::instance(); }
    static bool shown(const platform::Ref<platform::ui::Button>& b) {
        return b && b->gameObject().activeInHierarchy();
    }

    // Short of every target: the last kick missed, or the clock of a timed level out.
    void loseAndWaitForPanel() {
        if (gpm->timerbool) {
            GameConstants::score() = 0.0f;
            GameConstants::timer() = 0.0f;
            gpm->LevelCompleteCheck();
        } else {
            lastKickAt(0.0f);
        }
        ASSERT_TRUE(runUntil([&] { return popUpShown(levelendscene::kLevelFailPopUp); }, 5.0f));
    }
    static int timedLevel() {
        for (int level = 3; level < static_cast<int>(gc::LevelSequence().size()); ++level) {
            const GameplayDesigns::Design* d =
                GameplayDesigns::find(gc::LevelSequence()[static_cast<std::size_t>(level)]);
            if (d && d->time > 0 && d->kicks < 0) return level;
        }
        return -1;
    }
};

TEST_F(FailPanel, WhatItOffersFollowsTheAdvertTheContinueTheLevelTheTutorialAndTheEnergy) {
    play(5);
    struct Case {
        bool advert, continueUsed, tournament, tutorialPending, noEnergy;
        bool continues, skip, home, restart, shop;
    };
    const Case cases[] = {
        {true, false, false, false, false, true, false, false, true, false},
        {true, false, false, true, false, true, false, false, true, false},
        {true, true, false, false, false, false, true, false, true, false},
        {true, true, false, true, false, false, false, true, true, false},
        {true, false, true, false, false, false, true, false, true, false},  // nothing to continue
        {true, false, true, true, false, false, true, false, true, false},
        {true, true, true, false, false, false, true, false, true, false},
        {false, false, false, false, false, false, false, true, true, false},
        {false, true, true, true, false, false, false, true, true, false},
        {false, false, false, false, true, false, false, true, false, true},
        {true, false, false, false, true, true, false, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.advert << c.continueUsed << c.tournament << c.tutorialPending << c.noEnergy);
        offerRewardedAdvert(c.advert);
        LevelFailManager::ContinueAdWatched() = c.continueUsed;
        gc::Mode() = c.tournament ? gc::kTournamentLevelType : 27;
        gc::setStartGamePlayTutorial(c.tutorialPending ? "Yes" : "No");
        setEnergy(c.noEnergy ? 0 : 3);
        MenuManager::Instance()->ActiveLevelFailPanel();
        step();
        EXPECT_EQ(shown(panel().ContinueButton), c.continues);
        EXPECT_EQ(shown(panel().SkipLevelButton), c.skip);
        EXPECT_EQ(shown(panel().HomeButton), c.home);
        EXPECT_EQ(shown(panel().RestartButton), c.restart);
        EXPECT_EQ(shown(panel().GoToShopButton), c.shop);
        MenuManager::Instance()->DisablePopUps();
    }
}

// The continue stands behind a ring that empties in 5 s of game time; then the skip, or home while the
// gameplay tutorial is pending, takes its place.
TEST_F(FailPanel, TheContinueRingEmptiesInFiveSeconds) {
    play(5);
    offerRewardedAdvert(true);
    for (bool tutorialPending : {false, true}) {
        SCOPED_TRACE(tutorialPending);
        offers.clear();
        gc::setStartGamePlayTutorial(tutorialPending ? "Yes" : "No");
        MenuManager::Instance()->ActiveLevelFailPanel();
        const float opened = now();
        run(4.9f);
        EXPECT_TRUE(shown(panel().ContinueButton));
        EXPECT_GT(panel().ExtraBallSlider->fillAmount(), 0.0f);
        run(0.2f);
        EXPECT_FALSE(shown(panel().ContinueButton));
        EXPECT_EQ(shown(panel().SkipLevelButton), !tutorialPending);
        EXPECT_EQ(shown(panel().HomeButton), tutorialPending);
        ASSERT_EQ(offers.size(), 2u);
        EXPECT_EQ(offers[0].second, "continue");
        EXPECT_EQ(offers[1].second, tutorialPending ? "home" : "skip");
        EXPECT_NEAR(offers[1].first - opened, 5.0f, 0.05f);
        MenuManager::Instance()->DisablePopUps();
    }
}

// A continue gives exactly 3 kicks, or 20 s on a timed level, and shows the play display again. It is
// offered once per run of failures: again only after a summary.
TEST_F(FailPanel, AContinueGivesThreeKicksOrTwentySecondsOncePerRunOfFailures) {
    play(5);
    offerRewardedAdvert(true);
    loseAndWaitForPanel();
    watchAdvert(3);
    EXPECT_EQ(gc::hitsRemaining(), 3.0f);
    EXPECT_FALSE(gpm->LevelEndBool);
    EXPECT_TRUE(gpm->GamePlaySceneCanvas->activeSelf());
    EXPECT_EQ(GenericVariables::RewardAdIndex(), -1);
    run(1.0f);
    EXPECT_FALSE(popUpShown(levelendscene::kLevelFailPopUp));

    offers.clear();
    loseAndWaitForPanel();  // the same run of failures
    ASSERT_FALSE(offers.empty());
    EXPECT_EQ(offers[0].second, "skip");

    play(6);
    winWithTopScore();
    ASSERT_TRUE(runUntil([&] { return popUpShown(levelendscene::kLevelCompletePopUp); }, 5.0f));
    EXPECT_FALSE(LevelFailManager::ContinueAdWatched());

    const int timed = timedLevel();
    ASSERT_GT(timed, 0);
    play(timed);
    ASSERT_TRUE(gpm->timerbool);
    loseAndWaitForPanel();
    EXPECT_TRUE(shown(panel().ContinueButton));
    watchAdvert(3);
    EXPECT_EQ(gc::timer(), 20.0f);
}

// A skip on the frontier's trophy level counts the trophy and the season before the next level loads; on
// the last level the next one is unlocked and the panel stays.
TEST_F(FailPanel, ASkipCountsAFrontierTrophyAndStopsAtTheLastLevel) {
    int trophiesAtNextStart = -2;
    std::string seasonAtNextStart;
    GamePlayManager::LevelStarted().add(&trophiesAtNextStart, [&](const GamePlayManager::LevelStartInfo& i) {
        if (i.level != 13) return;
        trophiesAtNextStart = gc::GetTrophyUnlockedNumber();
        seasonAtNextStart = gc::GetSeasonCompleted();
    });
    GenericVariables::setTotalLevelsPassed(12);
    play(12);
    offerRewardedAdvert(true);
    loseAndWaitForPanel();
    watchAdvert(2);
    EXPECT_TRUE(LevelFailManager::SkipLevelAdWatched());
    ASSERT_TRUE(runUntil([&] { return startsOf(13) == 1; }, 2.0f));
    EXPECT_EQ(trophiesAtNextStart, 0);
    EXPECT_EQ(seasonAtNextStart, "Yes");
    EXPECT_EQ(GenericVariables::getTotalLevelsPassed(), 13);
    GamePlayManager::LevelStarted().remove(&trophiesAtNextStart);

    platform::Prefs::SetInt("TotalLevels", 13);
    loseAndWaitForPanel();
    watchAdvert(2);
    run(3.0f);
    EXPECT_TRUE(popUpShown(levelendscene::kLevelFailPopUp));
    EXPECT_EQ(startsOf(13), 1);
    EXPECT_EQ(startsOf(14), 0);
}
