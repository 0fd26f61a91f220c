// The remote-value store: the built-in list, the checks a fetched value passes, the readers, and the
// store's own fetch.
#include <stdexcept>

#include "platform/prefs.h"
#include "services/AdController.h"
#include "services_fixture.h"

using platform::Prefs;
using platform::RemoteValue;
using platform::RemoteValues;

namespace {

// Fixture that listens to the fetch events for the length of one test. It counts completions and
// keeps the list of stored keys from each map, so a test can tell "finished" from "something was
// stored".
class RemoteValuesTest : public ServicesTest {
  protected:
    int completed = 0;
    std::vector<std::vector<std::string>> storedMaps;

    // The base is set up first and torn down last, so the handlers exist only while the services
    // do. They capture this fixture and must be removed under the same key.
    void SetUp() override {
        ServicesTest::SetUp();
        FirebaseDataFetcher::onDataFetchedComplete().add(this, [this] { ++completed; });
        FirebaseDataFetcher::ValuesStored().add(
            this, [this](const std::vector<std::string>& keys) { storedMaps.push_back(keys); });
    }
    void TearDown() override {
        FirebaseDataFetcher::onDataFetchedComplete().remove(this);
        FirebaseDataFetcher::ValuesStored().remove(this);
        ServicesTest::TearDown();
    }
    // Builds the pairs in the order given, each value as text the way a server would send it.
    // Order matters to the tests that look at which keys were stored before a failure.
    static RemoteValues map(std::initializer_list<std::pair<const char*, const char*>> pairs) {
        RemoteValues out;
        for (const auto& [k, v] : pairs)
            out.emplace_back(k, RemoteValue(v));
        return out;
    }
    // Looks a record up by place, in the live store if there is one and in the built-in list
    // otherwise. The pointer is not checked, so the place must lie within the list, 0 to 10.
    static const RemoteConfigVariable& at(std::size_t p) { return *FirebaseDataFetcher::variableAt(p); }
};

// Fails the save of one key, as a broken store would in the middle of a map.
class SaveThatThrows : public platform::PrefsPersistence {
  public:
    explicit SaveThatThrows(std::string key) : key_(std::move(key)) {}
    // Throws only when the commit includes the chosen key, so keys saved before it go through
    // normally. The flag is set ahead of the throw, which lets every later commit succeed.
    bool commit(const platform::PrefValueMap&, const platform::PrefKeySet& changed, bool) override {
        if (!thrown_ && changed.count(key_)) {
            thrown_ = true;
            throw std::runtime_error("disk gone while saving " + key_);
        }
        return true;
    }

  private:
    std::string key_;
    bool thrown_ = false;  // once: the store saves again when it closes
};

}  // namespace

// The places in this table are the ones the readers use, so moving a record in the built-in list
// breaks the readers even if its name and default stay the same.
TEST_F(RemoteValuesTest, TheBuiltInListHoldsElevenRecordsWithTheirKindsAndDefaults) {
    struct Row {
        const char* name;
        FetchVariableType type;
        int number;
    };
    const Row rows[] = {
        {"GameSequenceManager", FetchVariableType::JASON, 0}, {"KitsSequence", FetchVariableType::JASON, 0},
        {"RewardedAdsSequence", FetchVariableType::JASON, 0}, {"LowEndDevices", FetchVariableType::JASON, 0},
        {"BonusLevels", FetchVariableType::BOOL, 0},          {"GameOverAdRule", FetchVariableType::INT, 0},
        {"EarlyLevelAds", FetchVariableType::BOOL, 0},        {"InterstitialGap", FetchVariableType::INT, 30},
        {"FreeGiftBox", FetchVariableType::BOOL, 0},          {"EarlyLevelLimit", FetchVariableType::INT, 0},
        {"AutoVersusInvite", FetchVariableType::BOOL, 0},
    };
    // Without a store the readers give the built-in values, and past the list nothing.
    ASSERT_EQ(FirebaseDataFetcher::Instance(), nullptr);
    for (std::size_t p = 0; p < std::size(rows); ++p) {
        SCOPED_TRACE(rows[p].name);
        EXPECT_EQ(at(p).variableName, rows[p].name);
        EXPECT_EQ(at(p).fetchVariableType, rows[p].type);
        EXPECT_EQ(at(p).fetchVariableInt, rows[p].number);
        EXPECT_FALSE(at(p).fetchVariableBoal);
        EXPECT_TRUE(at(p).fetchVariableJson.empty());
    }
    // The last record is at place 10, so 11 is the first place outside the list and gives a null
    // pointer.
    EXPECT_EQ(FirebaseDataFetcher::variableAt(11), nullptr);

    FirebaseDataFetcher values;
    EXPECT_EQ(values.remoteConfigVariables.size(), 11u);
    EXPECT_EQ(values.getJasonRemoteConfigValue("KitsSequence"), "");  // before any fetch
    // A list shorter than the positions read is never read past.
    values.remoteConfigVariables.resize(3);
    // InterstitialGap is at place 7, beyond the three records left. The reader falls back to the
    // built-in default of 30.
    EXPECT_EQ(at(remoteIndex::kInterstitialGap).fetchVariableInt, 30);
}

// One map carries each kind of value, so the test covers conversion, saving and the lookup by
// place together. The text kind has no built-in record, and one is added for it.
TEST_F(RemoteValuesTest, AFetchedValueIsStoredByItsRecordsKindAndKeysWithoutARecordAreIgnored) {
    FirebaseDataFetcher values;
    values.remoteConfigVariables.push_back(
        {.variableName = "Motto", .fetchVariableType = FetchVariableType::TEXT});
    values.FetchKeysFromFirebase(map({{"InterstitialGap", "12.7"},
                                      {"EarlyLevelLimit", "-3.9"},
                                      {"BonusLevels", "true"},
                                      {"EarlyLevelAds", "1"},
                                      {"FreeGiftBox", "false"},
                                      {"Motto", "kick on"},
                                      {"KitsSequence", "{\"kits\":[]}"},
                                      {"NoSuchKey", "9"}}));
    // Numbers lose their fraction towards zero: 12.7 becomes 12 and -3.9 becomes -3, not -4.
    EXPECT_EQ(at(remoteIndex::kInterstitialGap).fetchVariableInt, 12);
    EXPECT_EQ(Prefs::GetInt("InterstitialGap"), 12);
    // The constant's name differs from the key: this place holds the record "EarlyLevelLimit", and
    // kFastLevelEnd holds "EarlyLevelAds".
    EXPECT_EQ(at(remoteIndex::kFastLevelEndLimit).fetchVariableInt, -3);
    EXPECT_TRUE(at(remoteIndex::kBonusLevels).fetchVariableBoal);
    EXPECT_EQ(Prefs::GetInt("BonusLevels"), 1);
    EXPECT_TRUE(at(remoteIndex::kFastLevelEnd).fetchVariableBoal);
    EXPECT_FALSE(at(remoteIndex::kFreeGiftBox).fetchVariableBoal);
    // Truth values are saved as whole numbers, and false is written as well. If it were skipped,
    // the read below would return its fallback of 5 instead of 0.
    EXPECT_EQ(store.typeOf("FreeGiftBox"), platform::PrefType::Int);
    EXPECT_EQ(Prefs::GetInt("FreeGiftBox", 5), 0);
    EXPECT_EQ(values.getStringRemoteConfigValue("Motto"), "kick on");
    EXPECT_EQ(Prefs::GetString("Motto"), "kick on");
    EXPECT_EQ(values.getJasonRemoteConfigValue("KitsSequence"), "{\"kits\":[]}");
    EXPECT_EQ(Prefs::GetString("KitsSequence"), "{\"kits\":[]}");
    EXPECT_FALSE(Prefs::HasKey("NoSuchKey"));
    EXPECT_TRUE(at(remoteIndex::kInterstitialGap).isSynced);
    // The mark is set only on records that a fetch has filled. This key was not in the map, so its
    // record still counts as not synced.
    EXPECT_FALSE(at(remoteIndex::kGameOverAdRule).isSynced);
    // The raw map is kept whole, with all eight pairs, while the list of stored keys has seven
    // because "NoSuchKey" has no record.
    EXPECT_EQ(values.fetchValue.size(), 8u);
    ASSERT_EQ(storedMaps.size(), 1u);
    EXPECT_EQ(storedMaps[0],
              (std::vector<std::string>{"InterstitialGap", "EarlyLevelLimit", "BonusLevels", "EarlyLevelAds",
                                        "FreeGiftBox", "Motto", "KitsSequence"}));
    EXPECT_EQ(completed, 1);
    // No range is laid on a number beyond its 32 bits.
    values.FetchKeysFromFirebase(map({{"InterstitialGap", "5000"}}));
    EXPECT_EQ(at(remoteIndex::kInterstitialGap).fetchVariableInt, 5000);
    // An empty map is a map all the same.
    values.FetchKeysFromFirebase({});
    // One completion for each of the three maps, including the empty one.
    EXPECT_EQ(completed, 3);
}

// Every row first stores good values, then sends one bad value followed by a good one. All three
// earlier values must survive, both in the records and in the preferences.
TEST_F(RemoteValuesTest, AValueOfTheWrongKindKeepsTheOldValueAndTheRestOfTheFetchIsStored) {
    struct Case {
        const char* key;
        const char* text;
    };
    // The list includes texts that many number parsers accept, such as "nan" and "-inf", and the
    // first whole number above the 32-bit range. Truth values are exact: neither "TRUE" nor "2"
    // counts as true.
    const Case rejected[] = {
        {"InterstitialGap", "ten"},  {"InterstitialGap", "1e12"}, {"InterstitialGap", "nan"},
        {"InterstitialGap", "-inf"}, {"InterstitialGap", ""},     {"GameOverAdRule", "2147483648"},
        {"BonusLevels", "maybe"},    {"BonusLevels", "TRUE"},     {"BonusLevels", "2"}};
    for (const Case& c : rejected) {
        SCOPED_TRACE(std::string(c.key) + " = '" + c.text + "'");
        // A new store starts from what was saved last, so the preferences are emptied to keep one
        // row's values out of the next.
        store.deleteAll();
        FirebaseDataFetcher values;
        values.FetchKeysFromFirebase(
            map({{"InterstitialGap", "45"}, {"GameOverAdRule", "3"}, {"BonusLevels", "1"}}));
        // Capturing starts after the good fetch, so the single line expected below can only be the
        // rejection.
        platform::LogCapture lines;
        values.FetchKeysFromFirebase(map({{c.key, c.text}, {"EarlyLevelLimit", "8"}}));
        EXPECT_EQ(at(remoteIndex::kInterstitialGap).fetchVariableInt, 45);
        EXPECT_EQ(Prefs::GetInt("InterstitialGap"), 45);
        EXPECT_EQ(at(remoteIndex::kGameOverAdRule).fetchVariableInt, 3);
        EXPECT_EQ(Prefs::GetInt("GameOverAdRule"), 3);
        EXPECT_TRUE(at(remoteIndex::kBonusLevels).fetchVariableBoal);
        EXPECT_EQ(Prefs::GetInt("BonusLevels"), 1);
        EXPECT_EQ(at(remoteIndex::kFastLevelEndLimit).fetchVariableInt, 8);  // the valid pair goes on
        ASSERT_EQ(lines.lines().size(), 1u);
        EXPECT_NE(lines.lines()[0].text.find(c.key), std::string::npos) << lines.lines()[0].text;
    }
    // The 32-bit range holds both its ends.
    FirebaseDataFetcher values;
    // The fraction is dropped before the range counts: 2147483647.9 becomes 2147483647 and still
    // fits.
    values.FetchKeysFromFirebase(
        map({{"InterstitialGap", "2147483647.9"}, {"GameOverAdRule", "-2147483648"}}));
    EXPECT_EQ(at(remoteIndex::kInterstitialGap).fetchVariableInt, 2147483647);
    // Written as a subtraction because 2147483648 does not fit an int, so the lowest value cannot
    // be written as one plain int literal.
    EXPECT_EQ(at(remoteIndex::kGameOverAdRule).fetchVariableInt, -2147483647 - 1);
}

TEST_F(RemoteValuesTest, OnlyTheFirstRecordOfANameIsUpdatedAndRead) {
    FirebaseDataFetcher values;
    // Replaces the whole list with two records of one name and different numbers, so it is visible
    // which of them was changed and which was read.
    values.remoteConfigVariables = {{.variableName = "Gap", .fetchVariableInt = 1},
                                    {.variableName = "Gap", .fetchVariableInt = 2}};
    values.FetchKeysFromFirebase(map({{"Gap", "9"}}));
    EXPECT_EQ(values.remoteConfigVariables[0].fetchVariableInt, 9);
    EXPECT_EQ(values.remoteConfigVariables[1].fetchVariableInt, 2);
    EXPECT_EQ(values.getIntRemoteConfigValue("Gap"), 9);
    // An unknown name gives zero or false, the same as a stored zero, so callers cannot tell the
    // two apart from the result.
    EXPECT_EQ(values.getIntRemoteConfigValue("Nope"), 0);
    EXPECT_FALSE(values.getBoolRemoteConfigValue("Nope"));
}

TEST_F(RemoteValuesTest, AFailureInTheMiddleOfAMapKeepsWhatWasStoredAndStillCompletesOnce) {
    // The throwing key is the middle one of three, which leaves one key stored before the failure
    // and one never reached.
    store.attach(std::make_unique<SaveThatThrows>("EarlyLevelLimit"));
    FirebaseDataFetcher values;
    values.FetchKeysFromFirebase(
        map({{"InterstitialGap", "45"}, {"EarlyLevelLimit", "8"}, {"GameOverAdRule", "3"}}));
    // Completion is raised even though the map was cut short, so listeners waiting for it are not
    // left hanging.
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(at(remoteIndex::kInterstitialGap).fetchVariableInt, 45);
    EXPECT_TRUE(at(remoteIndex::kInterstitialGap).isSynced);
    EXPECT_EQ(at(remoteIndex::kGameOverAdRule).fetchVariableInt, 0);  // after the failure: skipped
    EXPECT_FALSE(Prefs::HasKey("GameOverAdRule"));
    // The text of the exception reaches the log, which shows that it was caught inside the fetch
    // and not let out to the caller.
    EXPECT_TRUE(log.contains("disk gone while saving EarlyLevelLimit"));
}

TEST_F(RemoteValuesTest, ANewStoreStartsFromTheLastStoredValuesThatFitTheirKind) {
    Prefs::SetInt("InterstitialGap", 45);
    Prefs::SetInt("BonusLevels", 1);
    Prefs::SetInt("EarlyLevelAds", 5);              // not a stored truth value
    Prefs::SetString("EarlyLevelLimit", "twelve");  // another type reads as the default
    Prefs::SetString("GameSequenceManager", "{\"Halloween_New_User\":1}");
    // Built only after the preferences are filled, because it reads the saved values while it is
    // being constructed.
    FirebaseDataFetcher values;
    EXPECT_EQ(at(remoteIndex::kInterstitialGap).fetchVariableInt, 45);
    EXPECT_TRUE(at(remoteIndex::kBonusLevels).fetchVariableBoal);
    // A saved truth value must be 0 or 1. The 5 is turned down with a log line and the default,
    // false, stays.
    EXPECT_FALSE(at(remoteIndex::kFastLevelEnd).fetchVariableBoal);
    EXPECT_TRUE(log.containsSubstring("EarlyLevelAds"));
    EXPECT_EQ(at(remoteIndex::kFastLevelEndLimit).fetchVariableInt, 0);
    EXPECT_EQ(values.getJasonRemoteConfigValue("GameSequenceManager"), "{\"Halloween_New_User\":1}");
    // A value of the wrong type is passed over, not overwritten with the default, so the saved
    // text is still there.
    EXPECT_EQ(Prefs::GetString("EarlyLevelLimit"), "twelve");  // nothing stored is lost
}

// The mode is on from the start, so the first map is taken without any setting. The second is
// ignored altogether: the number stays 40 and no completion is raised for it.
TEST_F(RemoteValuesTest, TheStoreTakesTheAdvertControllersValuesOnlyWhileThePluginModeIsOn) {
    FirebaseDataFetcher values;
    AdController::onFirebaseRemoteConfigSuccess().raise(map({{"InterstitialGap", "40"}}));
    EXPECT_EQ(at(remoteIndex::kInterstitialGap).fetchVariableInt, 40);
    values.hasPluginRemoteConfig = false;
    AdController::onFirebaseRemoteConfigSuccess().raise(map({{"InterstitialGap", "50"}}));
    EXPECT_EQ(at(remoteIndex::kInterstitialGap).fetchVariableInt, 40);
    EXPECT_EQ(completed, 1);
}

TEST_F(RemoteValuesTest, TheStoresOwnFetchWaitsChecksSetsDefaultsFetchesAndReportsItsSteps) {
    FirebaseDataFetcher values;
    // With the plugin mode off the store has to fetch for itself, which is the path this test
    // follows from the wait to the reports.
    values.hasPluginRemoteConfig = false;
    remote.setServerValue("InterstitialGap", "20");
    values.StartCall();
    // The two runs bracket the wait: nothing has been checked at 9.9 seconds, and by 10.4 the
    // check and the fetch are both done.
    run(9.9f);
    EXPECT_EQ(analytics.checks(), 0);
    run(0.5f);
    EXPECT_EQ(values.dependencyStatus, platform::DependencyAnswer::Available);
    EXPECT_EQ(remote.fetches(), 1);
    EXPECT_EQ(at(remoteIndex::kInterstitialGap).fetchVariableInt, 20);
    EXPECT_EQ(completed, 1);
    std::vector<std::string> stats;
    for (const auto& e : sentTo("engine")) {
        EXPECT_EQ(e.name, "REMOTE_CONFIG");
        ASSERT_EQ(e.params.size(), 1u);
        stats.push_back(shownParam(e.params[0]));
    }
    // A successful fetch sends two reports in this order, first that it completed and then that
    // its values were unpacked.
    EXPECT_EQ(stats, (std::vector<std::string>{"FETCHING_STATS_REMOTE_CONFIG=\"FETCH_COMPLETED\"",
                                               "FETCHING_STATS_REMOTE_CONFIG=\"FETCH_COMPLETED_UNZIPPED\""}));
    bool localDefault = false;
    // The defaults are looked for among the values of the remote service itself, since the key has
    // no record in the store's list.
    for (const auto& [key, value] : remote.allValues())
        localDefault |= key == "config_test_string" && value.text() == "default local string";
    EXPECT_TRUE(localDefault);

    // A failed fetch of its own is reported and not retried.
    int failed = 0;
    // The handler refers to a local counter, so it is removed at the end of the test before that
    // counter goes out of scope.
    FirebaseDataFetcher::onDataFetchedFailed().add(this, [&failed] { ++failed; });
    remote.setOutcome(platform::FetchOutcome::Throttled);
    values.FetchFireBase();
    run(15.0f);
    EXPECT_EQ(failed, 1);
    // Two is the total for the test, one success and one failure. A retry during the fifteen
    // seconds would have made it three.
    EXPECT_EQ(remote.fetches(), 2);
    EXPECT_EQ(shownParam(sentTo("engine").back().params[0]),
              "FETCHING_STATS_REMOTE_CONFIG=\"FETCH_COMPLETED_UNZIPPING_THROTTLED\"");
    FirebaseDataFetcher::onDataFetchedFailed().remove(this);
}

TEST_F(RemoteValuesTest,
       WhileTheHubDeliversTheStoreNeverFetchesItselfAndAHubWithAnalyticsOffHoldsTheStatistics) {
    FirebaseDataFetcher values;
    values.StartCall();
    // Eleven seconds is past the wait seen in the store's own fetch, so a check that was going to
    // happen would have happened by now.
    run(11.0f);
    EXPECT_EQ(analytics.checks(), 0);
    // Calling the fetch directly does not get round the mode either: it is tested there too, not
    // only in the delayed start.
    values.FetchFireBase();
    step(5);
    EXPECT_EQ(remote.fetches(), 0);

    values.sendAnalytics("FETCH_ERROR");  // no hub at all: sent
    hubWithSwitch(false);
    values.sendAnalytics("FETCH_ERROR");
    // Only the report sent before the hub existed is counted. With a hub whose switch is off, the
    // same call sends nothing.
    EXPECT_EQ(sentTo("engine").size(), 1u);
}
