// The game-over interstitial: asked for after the delay when the mode's rule allows it; asking always ends
// the fail panel's continue of this run of failures.
#include "support/game_test.h"

#include <string>

#include "data/GameConstants.h"
#include "levelend/LevelCompleteMenu.h"
#include "levelend/LevelFailManager.h"
#include "menus/MenuManager.h"
#include "platform/log.h"
#include "platform/objects.h"
#include "platform/world.h"
#include "services/AdController.h"
#include "services/FirebaseDataFetcher.h"
#include "services/ShowAdsGameover.h"

namespace gc = GameConstants;

// Sets up an advert controller, the pacing component and a remote configuration. No real advert is
// involved: the tests read lastAdRequested on the controller to learn whether an interstitial was
// asked for.
class GameOverAdvert : public GameTest {
  protected:
    FirebaseDataFetcher remote;
    AdController* ads = nullptr;
    ShowAdsGameover* pacing = nullptr;

    void SetUp() override {
        ads = &engine.world().create("AdController").addComponent<AdController>();
        pacing = &engine.world().create("ShowAdsGameover").addComponent<ShowAdsGameover>();
        // The Classic rule is read from index 5, so the list needs at least six entries before a
        // test writes to it.
        remote.remoteConfigVariables.resize(6);
        step();
    }
};

// Classic needs the game-over flag, no reward advert just watched, and a level that meets the
// remote rule: with rule 3, level 2 gets none and level 3 gets one, and rule 0 turns the advert
// off. Missions and RewardShot2 ask even with rule 0, PracticeMode asks without the game-over
// flag, and Futasl asks without it and after a doubled reward.
TEST_F(GameOverAdvert, EachModeHasItsRule) {
    struct Case {
        const char* mode;
        int level;
        int classicRule;  // remote value 5
        bool levelEnded;  // the game-over flag
        bool doubled;     // the double-coins advert was just watched
        bool skipped;     // the skip-level advert was just watched
        bool interstitial;
    };
    const Case cases[] = {
        {"Classic", 1, 1, true, false, false, true},     {"Classic", 2, 3, true, false, false, false},
        {"Classic", 3, 3, true, false, false, true},     {"Classic", 9, 0, true, false, false, false},
        {"Classic", 9, 1, false, false, false, false},   {"Classic", 9, 1, true, true, false, false},
        {"Classic", 9, 1, true, false, true, false},     {"Missions", 9, 0, true, false, false, true},
        {"RewardShot2", 9, 0, true, false, false, true}, {"PracticeMode", 9, 0, false, false, false, true},
        {"Futasl", 9, 0, false, true, false, true},      {"Multiplayer1", 9, 0, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.mode << " level " << c.level << " rule " << c.classicRule);
        gc::SetGameMode(c.mode);
        gc::SetLevelNumber(c.level);
        remote.remoteConfigVariables[5].fetchVariableInt = c.classicRule;
        // These flags are static and outlive a case, so each row sets all of them again.
        MenuManager::GameOverBoolVideoAd() = c.levelEnded;
        LevelCompleteMenu::Watched2xRewardAd() = c.doubled;
        LevelFailManager::SkipLevelAdWatched() = c.skipped;
        // Set to true so that the check right after the call proves the call itself cleared it,
        // before the delay has passed and whether or not an advert follows.
        LevelFailManager::ContinueAdWatched() = true;
        // Wipes the request of the row before, which would otherwise count for this one.
        ads->lastAdRequested = AdType::NO_AD;
        pacing->CallGameoverAdc(2.0f);
        EXPECT_FALSE(LevelFailManager::ContinueAdWatched());
        // Brackets the two second delay: nothing may be asked for at 1.9 seconds, and the answer
        // is settled by 2.1.
        run(1.9f);
        EXPECT_EQ(ads->lastAdRequested, AdType::NO_AD);
        run(0.2f);
        EXPECT_EQ(ads->lastAdRequested == AdType::INTERSTITIAL, c.interstitial);
        // Asking for the advert uses up the game-over flag. Rows that ask for none are not checked
        // for it.
        EXPECT_FALSE(MenuManager::GameOverBoolVideoAd() && c.interstitial);
    }
}

// The counters add up over the rows, so the order of the table matters: WorldCup takes its own to
// 1, Futasl then takes the other to 1, and the last three rows leave both alone, even
// Multiplayer2, which does show an advert.
TEST_F(GameOverAdvert, CupsAndFutsalCountTheirAdvertsAndTheQuickShootRaceAndFirstRewardShotHaveNone) {
    struct Case {
        const char* mode;
        bool interstitial;
        int worldCup;  // counters after the call
        int futsal;
    };
    const Case cases[] = {{"WorldCup", true, 1, 0},
                          {"Futasl", true, 1, 1},
                          {"QuickShootsMultiplayer", false, 1, 1},
                          {"RewardShot", false, 1, 1},
                          {"Multiplayer2", true, 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        gc::SetGameMode(c.mode);
        // The flag is set for each mode, so a missing advert comes from the mode's own rule.
        MenuManager::GameOverBoolVideoAd() = true;
        // Futsal asks even after a reward advert.
        LevelCompleteMenu::Watched2xRewardAd() = std::string(c.mode) == "Futasl";
        ads->lastAdRequested = AdType::NO_AD;
        // With no delay, one frame is enough for the request to go out.
        pacing->CallGameoverAdc(0.0f);
        step();
        EXPECT_EQ(ads->lastAdRequested == AdType::INTERSTITIAL, c.interstitial);
        EXPECT_EQ(gc::WorldCupModeGameOverAdsCounter(), c.worldCup);
        EXPECT_EQ(gc::FutsalModeGameOverAdsCounter(), c.futsal);
    }
}

// The doubled flag holds back one advert and is cleared by that same request, so it cannot silence
// the next level end. Level 7 with rule 1 would otherwise qualify both times.
TEST_F(GameOverAdvert, ADoubledLevelEndShowsNoneAndTheNextOneMay) {
    gc::SetGameMode("Classic");
    gc::SetLevelNumber(7);
    remote.remoteConfigVariables[5].fetchVariableInt = 1;
    for (const bool doubled : {true, false}) {
        SCOPED_TRACE(doubled);
        MenuManager::GameOverBoolVideoAd() = true;
        LevelCompleteMenu::Watched2xRewardAd() = doubled;
        ads->lastAdRequested = AdType::NO_AD;
        pacing->CallGameoverAdc(0.0f);
        step();
        EXPECT_EQ(ads->lastAdRequested == AdType::INTERSTITIAL, !doubled);
        EXPECT_FALSE(LevelCompleteMenu::Watched2xRewardAd());
    }
    // Without an advert controller the request is skipped with a line.
    platform::LogCapture log;
    // The pacing component outlives the controller here, so it has to cope with finding none when
    // the request falls due.
    platform::destroy(ads->gameObject());
    step();
    MenuManager::GameOverBoolVideoAd() = true;
    pacing->CallGameoverAdc(0.0f);
    step();
    EXPECT_TRUE(log.containsSubstring("no advert controller; the game-over interstitial is skipped"));
}
