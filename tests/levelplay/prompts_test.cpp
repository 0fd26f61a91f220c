/*
 * Checks what the gameplay scene puts before the player beside the play itself: offer panels, the
 * invitation to a versus mode and the rating prompt, and also the interstitial gap copied from
 * remote values. The fixture adds remote values and a list of invitations to the level fixture.
 * Offers are driven by calling DisplayOfferMenus and invitations by calling onEnable, both on a
 * scene entered once, while the rating and gap tests play a level and let time run. Progress sits
 * in GameConstants, Prefs and the hub, and carries over from one case to the next, so the order of
 * cases matters.
 */
#include "level_fixture.h"

#include <string>
#include <vector>

#include "data/FixedTables.h"
#include "data/GameConstants.h"
#include "modes/versus/MultiplayerModeMenuScript.h"
#include "platform/services/recorders.h"
#include "platform/time_scale.h"
#include "services/AdConstants.h"
#include "services/FirebaseDataFetcher.h"

namespace {

using platform::Prefs;

class Prompts : public LevelScene {
  protected:
    FirebaseDataFetcher remoteValues;  // the analytics hub makes it in a full start
    std::vector<int> invited;

    void SetUp() override {
        LevelScene::SetUp();
        GamePlayManager::VersusInvited().add(this, [this](int level) { invited.push_back(level); });
    }
    void TearDown() override {
        GamePlayManager::VersusInvited().remove(this);
        LevelScene::TearDown();
    }
    // Hands out a reference, so a test can write a value in place without a fetch.
    RemoteConfigVariable& remote(std::size_t position) {
        return remoteValues.remoteConfigVariables[position];
    }
    static MenuManager& hub() { return *MenuManager::Instance(); }
    // A running total, so tests that play several levels compare it before and after. The cast to
    // a reference throws if the current store review is not the recording one, which fails the
    // test instead of counting nothing.
    static int reviews() {
        return dynamic_cast<platform::RecordingStoreReview&>(platform::StoreReview::current()).requests();
    }

    // The offer panels, by the kind that opens each with the defaults; the name of the one shown, if any.
    std::string offerShown() {
        const std::pair<MenuManager::ObjectRef MenuManager::*, const char*> panels[] = {
            {&MenuManager::InAppMenu, "in-app"},
            {&MenuManager::MultiplayerUnlockDialogueMenu, "versus unlock"},
            {&MenuManager::UIMultiplayerOfferDialog, "versus offer"},
            {&MenuManager::WomensLeagueOfferDialogMenu, "womens cup offer"},
            {&MenuManager::WomensLeagueUnlockDialogMenu, "womens cup unlock"},
            {&MenuManager::WorldCupOfferDialogMenu, "world cup offer"},
            {&MenuManager::WorldCupUnlockDialogMenu, "world cup unlock"},
            {&MenuManager::ChallengesOfferDialog, "challenges"},
            {&MenuManager::ItemsOnRewardAdMenu, "kit choice"},
            {&MenuManager::FutsalOfferDialogueMenu, "futsal"},
        };
        std::string shown;
        for (const auto& [panel, name] : panels) {
            // Two panels open at once give a joined name such as "in-app+futsal", which matches no
            // expected value. Each panel is closed once read, so the next call reports just what
            // has opened since.
            if ((hub().*panel)->activeSelf()) shown += (shown.empty() ? "" : "+") + std::string(name);
            (hub().*panel)->setActive(false);
        }
        return shown;
    }
    // Writes level, mode and type straight into GameConstants without entering the level, so gpm
    // must already be set by a play. The answer is an empty string when no panel opened.
    std::string offerAt(int level, GameMode mode = GameMode::Classic, int type = 1) {
        GameConstants::SetLevelNumber(level);
        GameConstants::SetGameMode(std::string(gameModeText(mode)));
        GameConstants::Mode() = type;
        gpm->DisplayOfferMenus();
        return offerShown();
    }
};

TEST_F(Prompts, OffersOpenTheSequenceOncePerDueLevelAndStopAtItsEnd) {
    play(5);
    // The result is dropped on purpose: the call closes whatever entering the level left open, so
    // the first offerAt starts from closed panels.
    offerShown();
    // The cups are locked at first, so each cup offer is its unlock dialog.
    const char* expected[] = {"in-app",     "versus unlock", "womens cup unlock", "challenges",
                              "kit choice", "futsal",        "womens cup unlock", "womens cup unlock"};
    // Kind 0 falls due at level 4, kind 1 at level 6 and kind 7 at level 18. Kinds 2, 6 and 7 are
    // cup offers, and all three open the same cup because nothing here moves
    // TournamentModesOfferIndex.
    for (int kind = 0; kind < 8; ++kind) {
        const int level = 4 + 2 * kind;
        SCOPED_TRACE(level);
        EXPECT_EQ(offerAt(level - 1), "");  // an odd level between
        EXPECT_EQ(offerAt(level), expected[kind]);
        EXPECT_EQ(offerAt(level), "");  // a second call on the same level
        EXPECT_EQ(GameConstants::GetdisplayMenuNumber(), kind + 1);
    }
    // All eight kinds have been shown by level 18, so even levels open nothing more and the number
    // stays at 8 instead of wrapping round to the first kind.
    EXPECT_EQ(offerAt(20), "");
    EXPECT_EQ(offerAt(22), "");
    EXPECT_EQ(GameConstants::GetdisplayMenuNumber(), 8);
}

TEST_F(Prompts, LevelsAndModesThatNeverOffer) {
    play(5);
    offerShown();
    struct Case {
        int level;
        GameMode mode;
        int type;
    };
    // Each row breaks one condition: level 2 is too early, 7 is odd, and the others have an even
    // level but a mode or a type that gets no offer.
    const Case cases[] = {{2, GameMode::Classic, 1},      {7, GameMode::Classic, 1},
                          {8, GameMode::PracticeMode, 1}, {8, GameMode::Missions, 1},
                          {8, GameMode::Classic, 10},     {10, GameMode::Multiplayer1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(offerAt(c.level, c.mode, c.type), "");
    }
    // A refused call must not use up a kind, otherwise the player would miss that offer later.
    EXPECT_EQ(GameConstants::GetdisplayMenuNumber(), 0);

    // The versus offer once the versus modes are unlocked; a cup index past the three cups opens nothing
    // but still moves on.
    Prefs::SetString("MultiplayerUnlockStatus", "UnLocked");
    // Number 1 selects the versus entry. The levels rise from 12 to 18 because a level that has
    // had its offer gives none on a second call.
    GameConstants::SetdisplayMenuNumber(1);
    EXPECT_EQ(offerAt(12), "versus offer");
    GameConstants::TournamentModesOfferIndex() = 3;
    EXPECT_EQ(offerAt(14), "");
    EXPECT_EQ(GameConstants::GetdisplayMenuNumber(), 3);
    GameConstants::TournamentModesOfferIndex() = 1;
    // Entry 6 is a cup offer, and index 1 makes it the world cup. The number is set back to 6
    // again below because showing the offer moves it on to 7.
    GameConstants::SetdisplayMenuNumber(6);
    EXPECT_EQ(offerAt(16), "world cup unlock");
    Prefs::SetString("WorldCupUnlockStatus", "UnLocked");
    GameConstants::SetdisplayMenuNumber(6);
    EXPECT_EQ(offerAt(18), "world cup offer");
}

TEST_F(Prompts, TheVersusInvitationComesOncePerLevelAndSkipsAStartAfterAMenuChoice) {
    play(5);
    // The picker, left to itself, would pick a mode at once; here only the invitation is looked at.
    hub().MultiplayerModeMenu->getComponent<MultiplayerModeMenuScript>()->setEnabled(false);
    struct Case {
        const char* what;
        bool remoteOn, clickFlag;
        int level;
        bool invites, clickAfter;
    };
    // The rows share stored keys and run in order. The third can invite because the first two left
    // level 3 unmarked, and the fourth is refused because the third marked it. With the remote
    // value off the click flag is left as it was; with it on the flag is cleared, even on level 4,
    // which never invites.
    const Case cases[] = {
        {"remote position 10 off", false, true, 3, false, true},
        {"after a versus choice from a menu", true, true, 3, false, false},
        {"the next start of level 3", true, false, 3, true, false},
        {"level 3 again", true, false, 3, false, false},
        {"level 15 before level 9", true, false, 15, true, false},
        {"a level that never invites", true, true, 4, false, false},
        {"level 9", true, false, 9, true, false},
        {"a replayed level 9", true, false, 9, false, false},
    };
    // Invitations so far, over all levels. The stored versus mode moves on by one with each: 1
    // after level 3, 2 after level 15, 3 after level 9.
    int count = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        invited.clear();
        hub().MultiplayerModeMenu->setActive(false);
        remote(remoteIndex::kAutoVersusInvite).fetchVariableBoal = c.remoteOn;
        hub().IsClickisPlayMultiplayerMode = c.clickFlag;
        GameConstants::SetLevelNumber(c.level);
        // Called directly to stand for another start of the level; the scene stays loaded and the
        // stored keys stay as the earlier rows left them.
        gpm->onEnable();
        EXPECT_EQ(hub().IsClickisPlayMultiplayerMode, c.clickAfter);
        EXPECT_EQ(hub().MultiplayerModeMenu->activeSelf(), c.invites);
        if (!c.invites) {
            EXPECT_TRUE(invited.empty());
            continue;
        }
        ++count;
        EXPECT_EQ(invited, std::vector<int>{c.level});
        EXPECT_EQ(Prefs::GetInt(GamePlayManager::GetAutoMultiplayerPrefsKey(c.level)), 1);
        EXPECT_EQ(Prefs::GetInt("CurrentMultiPlayerMode"), count);
        EXPECT_TRUE(gpm->isPlayMultiplayerMode);
        EXPECT_EQ(gpm->autoPlayMultiplayerMode, count);
    }
    // The exact text is the key an invitation is stored under, so changing it would make levels
    // already marked invite again. Level 3 has the bare key, level 15 a suffix.
    EXPECT_EQ(GamePlayManager::GetAutoMultiplayerPrefsKey(3), "IsPlayMultiplyaerMode");
    EXPECT_EQ(GamePlayManager::GetAutoMultiplayerPrefsKey(15), "IsPlayMultiplyaerMode_Level15");
}

TEST_F(Prompts, TheRatingPromptComesOnEveryThirdLevelAboveTen) {
    // 9 is a multiple of three but not above ten. 13 follows 12 directly, so it also shows that
    // the flag raised on 12 does not carry over into the next level.
    for (int level : {9, 12, 13, 18}) {
        SCOPED_TRACE(level);
        const int before = reviews();
        play(level);
        run(3.2f);
        const bool prompts = level == 12 || level == 18;
        EXPECT_EQ(GameConstants::IsRateUs(), prompts);
        EXPECT_EQ(reviews() - before, prompts ? 1 : 0);
    }
}

TEST_F(Prompts, APauseDelaysThePromptButNotItsClearing) {
    play(12);
    platform::TimeScale::set(0.0f);
    run(5.0f);
    EXPECT_EQ(reviews(), 0);
    EXPECT_FALSE(GameConstants::IsRateUs());
    platform::TimeScale::set(1.0f);
    run(3.2f);
    EXPECT_TRUE(GameConstants::IsRateUs());
    EXPECT_EQ(reviews(), 1);
    platform::TimeScale::set(0.0f);
    // The prompt waits on scaled time but its clearing does not: with time stopped again the flag
    // outlasts 14.5 s and is gone after 0.6 s more.
    run(14.5f);
    EXPECT_TRUE(GameConstants::IsRateUs());
    run(0.6f);
    EXPECT_FALSE(GameConstants::IsRateUs());
}

TEST_F(Prompts, TheInterstitialGapComesFromRemoteValuesThreeSecondsIn) {
    remote(remoteIndex::kInterstitialGap).fetchVariableInt = 45;
    play(5);
    // Written after play and different from 45, so the 45 read later can only have come from the
    // delayed copy. The two runs end at 2.8 s and 3.2 s, either side of the three seconds.
    AdConstants::adDelay() = 30;  // as the device settings set it
    run(2.8f);
    EXPECT_EQ(AdConstants::adDelay(), 30);
    run(0.4f);
    EXPECT_EQ(AdConstants::adDelay(), 45);
}

}  // namespace
