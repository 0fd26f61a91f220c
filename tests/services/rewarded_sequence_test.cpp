// The remote rewarded-advert sequence: nine settings copied from one JSON value, all or nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "data/GameConstants.h"
#include "platform/log.h"
#include "services/AdTimerTuning.h"
#include "services/FirebaseDataFetcher.h"
#include "services/RewardedAdsSequenceManager.h"
#include "support/game_test.h"

namespace gc = GameConstants;
using Sequence = RewardedAdsSequenceManager::RewardedAdsSequence;

namespace {

// The nine targets, to compare before and after.
struct Targets {
    // The initialisers read the live settings, so merely constructing a Targets takes a snapshot.
    // It holds eight of the nine values; the ninth, the advert delay, goes out through an event
    // and is caught in timerGap.
    bool levelEnd = gc::displayRewardon1st2ndLevelend();
    bool coin = gc::displayCoinReward();
    bool newUser = gc::displayNewUserReward();
    bool openAd = gc::ShowOpenAd();
    int giftGap = gc::Giftbox_InGameplay_RW_LevelGap();
    float inactivity = gc::InActivityAdsDelay();
    int hours = adtimer::tuning().comeBackTimer_Hours;
    int minutes = adtimer::tuning().comeBackTimer_Min;
    // Compares field by field, the float exactly. That suits the tests that expect no copy at all,
    // where even a tiny change would be an error.
    bool operator==(const Targets&) const = default;
};

class RewardedSequenceTest : public GameTest {
  protected:
    platform::LogCapture log;
    FirebaseDataFetcher store;
    RewardedAdsSequenceManager manager;
    // Minus one means that nothing was heard. Zero cannot serve for that, because a text without
    // the delay sends 0.
    float timerGap = -1.0f;  // what a live advert timer heard

    void SetUp() override {
        // The fixture plays the part of the live timer by listening to the event; a test that
        // wants no timer removes this listener.
        adtimer::tuning().waitTimeSet.add(this, [this](float seconds) { timerGap = seconds; });
    }
    // The tuning object is shared between tests and the listener captures this fixture, so it must
    // not stay registered.
    void TearDown() override { adtimer::tuning().waitTimeSet.remove(this); }

    // The manager is not handed the text. It has to be in the store under the remote key before
    // the manager is asked to fetch.
    void fetch(const std::string& text) {
        store.FetchKeysFromFirebase({{RewardedAdsSequenceManager::kRemoteKey, platform::RemoteValue(text)}});
        manager.fetchOnlineValues();
    }
};

TEST_F(RewardedSequenceTest, AFullTextSetsAllNine) {
    // The adjacent raw strings join into one JSON object holding all nine fields.
    fetch(R"({"Display_Reward_on_1st2nd_Levelend":false,"Display_Coin_Reward":true,)"
          R"("Display_NewUser_Reward":false,"ShowOpenAd":false,"showAds_Delay_Timer":45.5,)"
          R"("comeBackRewardTimer_Hours":2,"comeBackRewardTimer_Min":30,)"
          R"("Giftbox_InGameplay_RW_LevelGap":-1,"InActivityAdsDelay":12})");
    const Targets now;
    EXPECT_FALSE(now.levelEnd);
    EXPECT_TRUE(now.coin);
    EXPECT_FALSE(now.newUser);
    EXPECT_FALSE(now.openAd);
    EXPECT_EQ(now.giftGap, -1);  // copied as it comes
    EXPECT_FLOAT_EQ(now.inactivity, 12.0f);
    EXPECT_EQ(now.hours, 2);
    EXPECT_EQ(now.minutes, 30);
    EXPECT_FLOAT_EQ(timerGap, 45.5f);
    EXPECT_TRUE(log.contains("display Coin Reward =True"));
    EXPECT_TRUE(log.contains("display Show ad delay timer =45.5"));
    EXPECT_TRUE(log.contains("display Comeback Minutes =30"));
}

// A missing field does not keep its earlier value: it becomes false or 0. The timer hears 0 rather
// than staying at -1, so the event is raised for an absent delay too. Whoever changes one remote
// setting has to send all nine.
TEST_F(RewardedSequenceTest, APartialTextZeroesWhatItLacks) {
    fetch(R"({"Display_Coin_Reward":true,"comeBackRewardTimer_Hours":3})");
    const Targets now;
    EXPECT_TRUE(now.coin);
    EXPECT_EQ(now.hours, 3);
    EXPECT_FALSE(now.levelEnd);
    EXPECT_FALSE(now.newUser);
    EXPECT_FALSE(now.openAd);
    EXPECT_EQ(now.giftGap, 0);
    EXPECT_EQ(now.minutes, 0);
    EXPECT_FLOAT_EQ(now.inactivity, 0.0f);
    EXPECT_FLOAT_EQ(timerGap, 0.0f);
}

TEST_F(RewardedSequenceTest, AMissingValueLeavesTheBuiltInSettingsSilently) {
    const Targets before;
    // Called directly, without fetch(), so the store holds no text. Unlike an unreadable text,
    // this must not log the warning, and the delay event is not raised.
    manager.fetchOnlineValues();
    EXPECT_EQ(Targets{}, before);
    EXPECT_FLOAT_EQ(timerGap, -1.0f);
    EXPECT_EQ(log.count("RewardedAdsSequenceManager: the remote RewardedAdsSequence value is not readable; "
                        "nothing is copied"),
              0);
}

// A value the record cannot hold makes the whole text unreadable: one line, nothing copied.
TEST_F(RewardedSequenceTest, ABadTextCopiesNothing) {
    // Each text fails in its own way: no JSON, an array in place of an object, an integer out of
    // range, a fraction for an integer, a number for a bool, a value too large for a float, and a
    // string for a number. 4294967297 is 2^32 + 1 and would become 1 if cut to 32 bits; the valid
    // ShowOpenAd beside it must not be copied either.
    for (const char* text :
         {"not json", "[1,2]", R"({"Giftbox_InGameplay_RW_LevelGap":4294967297,"ShowOpenAd":false})",
          R"({"comeBackRewardTimer_Hours":2.5})", R"({"Display_Coin_Reward":1})",
          R"({"showAds_Delay_Timer":1e300})", R"({"InActivityAdsDelay":"10"})"}) {
        SCOPED_TRACE(text);
        // Cleared for each text, so that the count of one below belongs to this text alone.
        log.clear();
        const Targets before;
        fetch(text);
        EXPECT_EQ(Targets{}, before);
        EXPECT_FLOAT_EQ(timerGap, -1.0f);
        EXPECT_EQ(log.count("RewardedAdsSequenceManager: the remote RewardedAdsSequence value is not "
                            "readable; nothing is copied"),
                  1);
    }
}

TEST_F(RewardedSequenceTest, WithoutALiveTimerTheGapIsSkippedAndTheRestCopied) {
    // With no listener the delay has nowhere to go, and its log line is left out as well. The
    // minutes must still arrive, so a missing timer does not stop the rest of the copy.
    adtimer::tuning().waitTimeSet.remove(this);
    fetch(R"({"showAds_Delay_Timer":5,"comeBackRewardTimer_Min":9})");
    EXPECT_EQ(adtimer::tuning().comeBackTimer_Min, 9);
    EXPECT_FALSE(log.containsSubstring("display Show ad delay timer"));
}

TEST_F(RewardedSequenceTest, TheExportWritesTheLocalRecordAndReadsBackTheSame) {
    const auto dir = std::filesystem::temp_directory_path() /
                     ("topbin-rewarded-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    // A directory left by an earlier run with the same seed would let an old export pass for a new
    // one.
    std::filesystem::remove_all(dir);
    // Changes the local record, not the live settings, so finding 17 in the file shows which of
    // the two is exported.
    manager.fetchRewardedAdsSequence.comeBackRewardTimer_Min = 17;
    ASSERT_TRUE(manager.CreateJasonOfLocalSettings(dir));
    std::ifstream in(dir / "Resources" / RewardedAdsSequenceManager::kExportName);
    std::stringstream text;
    text << in.rdbuf();
    auto back = RewardedAdsSequenceManager::parse(text.str());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->comeBackRewardTimer_Min, 17);
    // Writing the parsed record again must give the same text, which checks the other fields
    // without naming them.
    EXPECT_EQ(RewardedAdsSequenceManager::toJson(*back), text.str());
    // Position 1 is directly after the opening brace, so this also fixes that no space or line
    // break comes before the first field.
    EXPECT_EQ(text.str().find("\"Display_Reward_on_1st2nd_Levelend\":true"), 1u);  // declaration order
    std::filesystem::remove_all(dir);
}

}  // namespace
