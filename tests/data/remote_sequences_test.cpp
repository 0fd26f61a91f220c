/*
 * Feeds hand-written JSON to the sequence managers through a simulated remote fetch and checks
 * which GameConstants tables and settings change. The fixture owns the value store and the
 * managers. receive() puts the texts into the store and raises the fetch event, and the managers
 * then read their value, parse it and write to GameConstants. The tests compare those globals with
 * a Tuning snapshot taken beforehand and look for the expected log lines. A snapshot therefore has
 * to be constructed before receive() runs. Unreadable text is refused whole, while a readable
 * record is applied field by field.
 */
#include <gtest/gtest.h>

#include "support/game_test.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "data/FixedTables.h"
#include "data/GameConstants.h"
#include "data/GameSequenceManager.h"
#include "data/KitsSequenceManager.h"
#include "platform/log.h"
#include "services/FirebaseDataFetcher.h"
#include "services/RewardedAdsSequenceManager.h"

namespace gc = GameConstants;
using platform::LogCapture;

namespace {

// What the remote sequences may change, to compare before and after.
struct Tuning {
    // The member initialisers read the live globals, so constructing a Tuning is what takes the
    // snapshot. A later Tuning{} reads the same globals again, and comparing the two shows whether
    // anything moved in between.
    std::array<int, 309> levels = gc::LevelSequence();
    std::array<int, 8> offers = gc::MenuSequence();
    std::array<int, 39> kits = gc::SequenceOfKits();
    int halloween = gc::HalloweenFlow();
    int cupOffer = gc::TournamentModesOfferIndex();
    float worldCupAds = gc::TotalNoOfAdsInWorldCup();
    float versusAds = gc::TotalNoOfAdsInMultiplayer();
    int skip = gc::menuSkipCount();
    bool cutscene = gc::showGameStartCutcam();
    bool internet = gc::ShouldCheckInternet();

    // Compares each member, so a setting added above is covered by the "changes nothing" tests
    // without further work.
    bool operator==(const Tuning&) const = default;
};

// Pastes the entries in as raw text, with a comma before each one but the first. Nothing is quoted
// or checked, so a caller can slip in null or an incomplete object. With a count of 3 and
// std::to_string as the entry, the result is [0,1,2].
std::string levelArray(int count, const std::function<std::string(int)>& entry) {
    std::ostringstream out;
    out << '[';
    for (int i = 0; i < count; ++i)
        out << (i ? "," : "") << entry(i);
    out << ']';
    return out.str();
}

// Builds one ladder entry: level(5, 309) gives {"level_index":5,"level_Number":309}. The second
// key has a capital N, and the spelling has to match what the parser reads.
std::string level(int index, int number) {
    return "{\"level_index\":" + std::to_string(index) + ",\"level_Number\":" + std::to_string(number) + "}";
}

// The store is declared before the managers, so it is constructed first and destroyed last, and
// the managers can rely on it for their whole life.
struct RemoteSequences : public GameTest {
    // Filled before the constructor body runs, so it holds the values from before the fixture's
    // own changes below.
    Tuning saved;
    FirebaseDataFetcher store;
    RewardedAdsSequenceManager rewarded;
    GameSequenceManager game;
    KitsSequenceManager kits;

    RemoteSequences() {
        // The order of this list matters: receive() addresses the game record as entry 1 and the
        // kit record as entry 2.
        store.remoteConfigVariables = {
            {.variableName = "AdsSwitch",
             .fetchVariableType = FetchVariableType::BOOL,
             .fetchVariableBoal = true},
            {.variableName = "GameSequenceManager", .fetchVariableType = FetchVariableType::JASON},
            {.variableName = "KitsSequence", .fetchVariableType = FetchVariableType::JASON}};
        // Start from something other than the built-in values so "initial values" show.
        gc::HalloweenFlow() = 1;
        gc::TournamentModesOfferIndex() = 2;
        gc::TotalNoOfAdsInWorldCup() = 6.0f;
        gc::TotalNoOfAdsInMultiplayer() = 4.0f;
        gc::menuSkipCount() = 2;
        gc::showGameStartCutcam() = true;
        gc::ShouldCheckInternet() = true;
        // Swaps the first and last kit. The table is still a valid order of 0 to 38, but it
        // differs from the plain ascending one, so a test can tell a kept table from a reset one.
        gc::SequenceOfKits()[0] = 38;
        gc::SequenceOfKits()[38] = 0;
    }

    // Stands in for a finished download: both texts are in place before the event is raised,
    // because the managers read them while it runs. A test that passes one argument leaves the kit
    // text empty.
    void receive(const std::string& gameSequence, const std::string& kitSequence = "") {
        store.remoteConfigVariables[1].fetchVariableJson = gameSequence;
        store.remoteConfigVariables[2].fetchVariableJson = kitSequence;
        FirebaseDataFetcher::onDataFetchedComplete().raise();
    }
};

}  // namespace

TEST_F(RemoteSequences, ARecordAppliesFieldByFieldAndLevelByLevel) {
    // Reverses the ladder, so level 0 gets 308 and level 308 gets 0. Entries 5 to 8 are each
    // unusable in a different way, to show that one bad entry costs that level alone and not the
    // whole table.
    std::string levels = levelArray(309, [](int i) {
        if (i == 5) return level(5, 309);  // no such design
        // Below the valid range of 0 to 308, where 309 above is just past its end.
        if (i == 6) return level(6, -1);
        if (i == 7) return std::string("null");
        // Here the entry is present but level_Number is absent, unlike the null before it, where
        // the whole entry is empty.
        if (i == 8) return std::string("{\"level_index\":8}");
        return level(i, 308 - i);
    });
    LogCapture cap;
    receive(R"({"Halloween_New_User":0,"TournamentModesOfferIndex":1,"Total_Ads_To_Unlock_WorldCup":3,)"
            R"("Total_Ads_To_Unlock_Multiplayer":0,"LevelGaps_Between_OfferDialogues":4,)"
            R"("Show_GameStart_Cutscene":false,"ShouldCheckInternet":true,)"
            R"("GamePlay_OfferDialogues_Sequence":[7,6,5,4,3,2,1,0],"Game_Levels_Sequence":)" +
            levels + "}");

    EXPECT_EQ(gc::HalloweenFlow(), 0);
    EXPECT_EQ(gc::TournamentModesOfferIndex(), 1);
    EXPECT_EQ(gc::TotalNoOfAdsInWorldCup(), 3.0f);
    EXPECT_EQ(gc::TotalNoOfAdsInMultiplayer(), 0.0f);
    EXPECT_EQ(gc::menuSkipCount(), 4);
    EXPECT_FALSE(gc::showGameStartCutcam());
    EXPECT_TRUE(gc::ShouldCheckInternet());
    EXPECT_EQ(gc::MenuSequence(), (std::array<int, 8>{7, 6, 5, 4, 3, 2, 1, 0}));
    for (int i = 0; i < 309; ++i) {
        // The four unusable entries keep the number they had before the fetch, and their
        // neighbours take the remote one: level 4 becomes 304 and level 9 becomes 299.
        int expected = (i >= 5 && i <= 8) ? saved.levels[i] : 308 - i;
        EXPECT_EQ(gc::LevelSequence()[i], expected) << "ladder level " << i;
    }
    EXPECT_TRUE(cap.contains("Fetch data and run after it"));
    EXPECT_TRUE(cap.contains("display fetch values call in reward ads sequence "));
    EXPECT_TRUE(cap.contains("Winter New User selected mode: 0"));
    EXPECT_TRUE(cap.contains("Tornament selected mode: 1"));
}

TEST_F(RemoteSequences, WrongLengthsKeepTheLocalTables) {
    Tuning before;
    LogCapture cap;
    // Each list is one entry short: 7 offers for 8 places, 308 levels for 309 and 38 kits for 39.
    // The values themselves are in range, so length is the sole reason to refuse them.
    receive(R"({"Halloween_New_User":1,"GamePlay_OfferDialogues_Sequence":[0,1,2,3,4,5,6],)"
            R"("Game_Levels_Sequence":)" +
                levelArray(308, [](int i) { return level(i, 1); }) + "}",
            "{\"kits_Sequence\":" + levelArray(38, [](int i) { return std::to_string(i); }) + "}");
    EXPECT_EQ(gc::LevelSequence(), before.levels);
    EXPECT_EQ(gc::MenuSequence(), before.offers);
    EXPECT_EQ(gc::SequenceOfKits(), before.kits);
    EXPECT_TRUE(cap.contains("level sequence arrays are nnot equal... Use local level sequenne....."));
    EXPECT_TRUE(
        cap.contains("The length of Menu sequence array and remotely data array is not equal so we are "
                     "useing local data........."));
    EXPECT_EQ(cap.count("Fetch data and run after it"), 2);  // game and kits; the kits say nothing more
    // The fixture starts this at 2 and the text does not mention it, so the 3 can come only from
    // the record's initial value.
    EXPECT_EQ(gc::menuSkipCount(), 3);                       // the rest of the record still applies
}

TEST_F(RemoteSequences, AnOrderNamingAnUnknownKitOrOfferIsRejectedWhole) {
    // The two ranges differ: -1 and 39 are outside both, while 8 is a valid kit but one past the
    // last offer, 7. That is why the kit checks below skip 8.
    for (int bad : {-1, 8, 39}) {
        SCOPED_TRACE(bad);
        // Taken afresh in each round, because the round with 8 makes no claim about the kit table
        // and the next round must compare with whatever it left.
        Tuning before;
        LogCapture cap;
        // The bad offer comes last, after seven valid ones. A manager that copied while it checked
        // would already have overwritten the table by then, so the comparison below also proves
        // that checking comes first.
        std::vector<int> offers{7, 6, 5, 4, 3, 2, 1, bad};
        std::string offerText = levelArray(8, [&](int i) { return std::to_string(offers[i]); });
        std::string kitText = levelArray(39, [&](int i) { return std::to_string(i == 20 ? bad : 38 - i); });
        receive("{\"GamePlay_OfferDialogues_Sequence\":" + offerText + "}",
                "{\"kits_Sequence\":" + kitText + "}");
        EXPECT_EQ(gc::MenuSequence(), before.offers);
        if (bad != 8) {
            EXPECT_EQ(gc::SequenceOfKits(), before.kits);
            EXPECT_TRUE(
                cap.contains("KitsSequenceManager: the remote kit order names a kit outside 0 to 38, so we "
                             "keep the local one"));
        }
        EXPECT_TRUE(
            cap.contains("GameSequenceManager: the remote offer order names an offer outside 0 to 7, so we "
                         "keep the local one"));
    }
}

TEST_F(RemoteSequences, UnreadableTextChangesNothing) {
    const std::vector<std::string> common = {"{not json", "[1,2,3]", "null", "7"};
    // Apart from the cut-off text these are valid JSON with a wrong type somewhere: a string for a
    // number, a fraction for an integer, a number for a bool, or a value too large for a 32-bit
    // int.
    std::vector<std::string> gameTexts = {
        R"({"Halloween_New_User":1,"Game_Levels_Sequence":[{"level_index":0,"level_Nu)",  // cut short
        R"({"Halloween_New_User":"1"})",
        R"({"TournamentModesOfferIndex":1.5})",
        R"({"ShouldCheckInternet":1})",
        R"({"Total_Ads_To_Unlock_WorldCup":99999999999})",
        R"({"GamePlay_OfferDialogues_Sequence":"0,1,2"})",
        R"({"Game_Levels_Sequence":[1,2,3]})",
        R"({"Game_Levels_Sequence":[{"level_index":0,"level_Number":"4"}]})",
    };
    std::vector<std::string> kitTexts = {
        R"({"kits_Sequence":[0,1,2)",
        R"({"kits_Sequence":"0,1,2"})",
        R"({"kits_Sequence":[0,1,"2"]})",
        R"({"kits_Sequence":[0.5]})",
    };
    gameTexts.insert(gameTexts.end(), common.begin(), common.end());
    kitTexts.insert(kitTexts.end(), common.begin(), common.end());
    // The lists differ in length, 12 game texts against 8 kit texts. The index is clamped to the
    // last element, so rounds 8 to 11 repeat the final kit text and both managers still get
    // unreadable input.
    for (std::size_t i = 0; i < std::max(gameTexts.size(), kitTexts.size()); ++i) {
        const std::string& gameText = gameTexts[std::min(i, gameTexts.size() - 1)];
        const std::string& kitText = kitTexts[std::min(i, kitTexts.size() - 1)];
        SCOPED_TRACE(gameText + " / " + kitText);
        Tuning before;
        LogCapture cap;
        receive(gameText, kitText);
        // Catches partial application too. Accepting even one of these records would reset its
        // missing fields to their initial values, for example the skip count from 2 to 3.
        EXPECT_EQ(Tuning{}, before);
        // Exactly one report per manager and fetch: none would hide the failure, and two would
        // mean the text was handled twice.
        EXPECT_EQ(cap.count("GameSequenceManager: the remote GameSequenceManager value is not readable"), 1);
        EXPECT_EQ(cap.count("KitsSequenceManager: the remote KitsSequence value is not readable"), 1);
    }
}

TEST_F(RemoteSequences, AbsentValuesChangeNothingQuietly) {
    Tuning before;
    LogCapture cap;
    receive("", "");
    EXPECT_EQ(Tuning{}, before);
    // Lines below error level are allowed here, since a manager may still log that the fetch ran.
    for (const auto& line : cap.lines())
        EXPECT_NE(line.level, platform::LogLevel::Error) << line.text;
}

TEST_F(RemoteSequences, MissingFieldsTakeTheRecordsInitialValues) {
    Tuning before;
    // An empty object is a readable record, so it is applied with initial values. That sets it
    // apart from an absent value, which leaves the settings alone.
    receive("{}", "{}");
    EXPECT_EQ(gc::HalloweenFlow(), 0);
    EXPECT_EQ(gc::TournamentModesOfferIndex(), 0);
    EXPECT_EQ(gc::TotalNoOfAdsInWorldCup(), 0.0f);
    EXPECT_EQ(gc::TotalNoOfAdsInMultiplayer(), 0.0f);
    EXPECT_EQ(gc::menuSkipCount(), 3);
    EXPECT_FALSE(gc::showGameStartCutcam());
    EXPECT_FALSE(gc::ShouldCheckInternet());
    EXPECT_EQ(gc::MenuSequence(), before.offers);   // six initial offers do not fit eight
    EXPECT_EQ(gc::LevelSequence(), before.levels);  // 309 empty entries
    // The kit record's initial order is 0 to 38 ascending and has the right length, so it is
    // applied and undoes the fixture's swap.
    for (int i = 0; i < 39; ++i)
        EXPECT_EQ(gc::SequenceOfKits()[i], i);
}

TEST_F(RemoteSequences, NegativeOrUnknownValuesAreIgnored) {
    // Zero is refused for the gap between offers, so the 2 stays, although zero is accepted for
    // the ad totals elsewhere. For the other fields the limit is below zero.
    receive(R"({"Halloween_New_User":-1,"TournamentModesOfferIndex":-1,"Total_Ads_To_Unlock_WorldCup":-1,)"
            R"("Total_Ads_To_Unlock_Multiplayer":-5,"LevelGaps_Between_OfferDialogues":0})");
    EXPECT_EQ(gc::HalloweenFlow(), 1);
    EXPECT_EQ(gc::TournamentModesOfferIndex(), 2);
    EXPECT_EQ(gc::TotalNoOfAdsInWorldCup(), 6.0f);
    EXPECT_EQ(gc::TotalNoOfAdsInMultiplayer(), 4.0f);
    EXPECT_EQ(gc::menuSkipCount(), 2);

    // Values past the three cups are kept (they mean no cup offer); only negative ones are refused.
    for (int cup : {3, 1000}) {
        // Reset to a value that differs from both inputs, so that an ignored record would show up
        // as 1.
        gc::TournamentModesOfferIndex() = 1;
        receive("{\"TournamentModesOfferIndex\":" + std::to_string(cup) + "}");
        EXPECT_EQ(gc::TournamentModesOfferIndex(), cup);
    }
    receive(R"({"TournamentModesOfferIndex":2})");
    EXPECT_EQ(gc::TournamentModesOfferIndex(), 2);
}

TEST_F(RemoteSequences, OnlyLiveManagersListenToTheFetch) {
    {
        // Both extra managers are destroyed before the fetch. Had they stayed subscribed, the log
        // would hold four lines instead of two, and the event would be calling into dead objects.
        GameSequenceManager another;
        KitsSequenceManager anotherKits;
    }
    LogCapture cap;
    receive(R"({"Halloween_New_User":0})", R"({"kits_Sequence":[]})");
    EXPECT_EQ(gc::HalloweenFlow(), 0);
    EXPECT_EQ(cap.count("Fetch data and run after it"), 2);  // once each from the fixture's managers
}

TEST_F(RemoteSequences, NoFetchWithoutTheRemoteValueStore) {
    LogCapture cap;
    // Takes the store out of the registry without destroying it, so Instance reads null. It is
    // registered again right after the two calls, which leaves the fixture as it was for teardown.
    releaseSingleton(store);
    game.fetchOnlineValues();
    kits.fetchOnlineValues();
    registerSingleton(store, SingletonRule::LatestWins);
    EXPECT_TRUE(cap.contains("GameSequenceManager.fetchOnlineValues: FirebaseDataFetcher.Instance is null"));
    EXPECT_TRUE(cap.contains("KitsSequenceManager.fetchOnlineValues: FirebaseDataFetcher.Instance is null"));
}

TEST_F(RemoteSequences, ExportsWriteTheRecordsAsLastReceived) {
    // Level 5 names 309, which is refused when applied, and the kit list has three entries instead
    // of 39. Both records are readable, so the managers still hold them as received, and that is
    // what the export has to write.
    std::string levels = levelArray(309, [](int i) { return i == 5 ? level(5, 309) : level(i, i); });
    receive(R"({"Halloween_New_User":1,"Game_Levels_Sequence":)" + levels + "}",
            R"({"kits_Sequence":[3,2,1]})");
    std::filesystem::path dataPath = std::filesystem::path(::testing::TempDir()) / "remote_sequences_export";
    // Removes what an earlier run may have left, so the reads below can succeed only on files
    // written by these two calls.
    std::filesystem::remove_all(dataPath);
    ASSERT_TRUE(game.CreateJasonOfLocalSettings(dataPath));
    ASSERT_TRUE(kits.CreateJasonOfLocalSettings(dataPath));

    // Reads the whole file into a string. A file that cannot be opened gives an empty string, not
    // an exception.
    auto read = [](const std::filesystem::path& p) {
        std::ifstream in(p);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    auto gameRecord = GameSequenceManager::parse(read(dataPath / "Resources" / "GameSequence.json"));
    ASSERT_TRUE(gameRecord.has_value());
    EXPECT_EQ(gameRecord->Halloween_New_User, 1);
    ASSERT_EQ(gameRecord->Game_Levels_Sequence.size(), 309u);
    ASSERT_TRUE(gameRecord->Game_Levels_Sequence[5].has_value());
    EXPECT_EQ(gameRecord->Game_Levels_Sequence[5]->level_Number, 309);  // as received, not as applied
    auto kitRecord = KitsSequenceManager::parse(read(dataPath / "Resources" / "KitsSequence.json"));
    ASSERT_TRUE(kitRecord.has_value());
    EXPECT_EQ(kitRecord->kits_Sequence, (std::vector<int>{3, 2, 1}));
    std::filesystem::remove_all(dataPath);
}
