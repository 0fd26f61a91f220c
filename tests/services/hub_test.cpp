// The analytics hub: its start-up attempts, its fetches and how it hands what it fetched on.
#include "platform/objects.h"
#include "platform/prefs.h"
#include "services/AdController.h"
#include "services/AnalyticsManagerSkorvo.h"
#include "services/DeviceSettingsManager.h"
#include "services_fixture.h"

using platform::DependencyAnswer;
using platform::FetchOutcome;

namespace {

// Engine time in seconds, used to stamp attempts and to measure from the recorded end of a fetch.
float now() {
    return static_cast<float>(platform::Engine::current().time().time);
}

}  // namespace

TEST_F(ServicesTest, AStartedHubGrantsTheFourConsentsCollectsCrashesAndFetchesOnce) {
    ZelkAnalysisManager& h = startedHub();
    EXPECT_TRUE(h.sendAnalytics);
    const platform::AnalyticsConsent& c = analytics.consent();
    EXPECT_TRUE(c.adStorage && c.analyticsStorage && c.adUserData && c.adPersonalization);
    EXPECT_TRUE(analytics.crashCollection());
    EXPECT_TRUE(log.contains("Checking Dependencies"));
    // A minute would hold several ten-second retries, so a count of one shows that success leaves
    // nothing scheduled.
    run(60.0f);
    EXPECT_EQ(analytics.checks(), 1);
    EXPECT_EQ(remote.fetches(), 1);  // a successful fetch schedules nothing
    // The size is asserted first because the next line indexes the list.
    ASSERT_EQ(evaluated.size(), 1u);
    EXPECT_EQ(evaluated[0].info.status, platform::FetchStatus::Success);
}

TEST_F(ServicesTest, AServiceThatNeverAnswersAvailableIsAskedEveryTenSecondsAndNothingIsSentOrFetched) {
    // Set before the services are built, so the very first check already gets this answer.
    analytics.setDependencyAnswer(DependencyAnswer::Unavailable);
    buildServices(engine);
    std::vector<float> attempts;
    // The event is raised for failed attempts too, so it can count them. Subscribing after the
    // build is early enough to catch the first one.
    hub().OnFirebaseInitialized.add(this, [&attempts] { attempts.push_back(now()); });
    run(45.0f);
    EXPECT_FALSE(hub().sendAnalytics);
    // Attempts at about 0, 10, 20, 30 and 40 s make five within 45 s.
    ASSERT_EQ(attempts.size(), 5u);
    for (std::size_t i = 1; i < attempts.size(); ++i)
        EXPECT_NEAR(attempts[i] - attempts[i - 1], 10.0f, 0.05f);
    EXPECT_EQ(remote.fetches(), 0);
    // Both calls go through the hub's sendAnalytics switch, which is still off, so they must be
    // dropped rather than queued for later.
    AnalyticsManagerSkorvo::Instance().AnalyticsCall_Level2Complete();
    AnalyticsManagerSkorvo::Instance().LevelsAnalytics(1, 7, LevelStates::started);
    EXPECT_TRUE(sentTo("analytics").empty());

    // The sixth attempt succeeds: exactly one fetch follows, however many attempts came before.
    analytics.setDependencyAnswer(DependencyAnswer::Available);
    // This runs to about 85 s. The sixth attempt comes near 50 s, and a hub that kept retrying
    // after success would add more at 60, 70 and 80 s.
    run(40.0f);
    EXPECT_TRUE(hub().sendAnalytics);
    EXPECT_EQ(attempts.size(), 6u);
    EXPECT_EQ(remote.fetches(), 1);
}

// Failure differs from Unavailable: the check itself broke, so the hub gives up. 35 s leaves room
// for three ten-second retries that must not come.
TEST_F(ServicesTest, ACheckThatBreaksDownEndsTheStartUpWithoutARetry) {
    analytics.setDependencyAnswer(DependencyAnswer::Failure);
    buildServices(engine);
    int attempts = 0;
    hub().OnFirebaseInitialized.add(this, [&attempts] { ++attempts; });
    run(35.0f);
    EXPECT_EQ(attempts, 1);
    EXPECT_EQ(analytics.checks(), 1);
    EXPECT_FALSE(hub().sendAnalytics);
    EXPECT_EQ(remote.fetches(), 0);
}

struct FetchCase {
    const char* name;
    FetchOutcome outcome;
    bool configInitialized;  // OnRemoteConfigInitialized raised
    bool retried;            // another fetch 10 s later
};

// Makes GoogleTest print the row's name instead of its raw bytes. It is found by
// argument-dependent lookup, so it must stay in the same namespace as FetchCase.
void PrintTo(const FetchCase& c, std::ostream* os) {
    *os << c.name;
}

class HubFetches : public ServicesTest, public ::testing::WithParamInterface<FetchCase> {};

TEST_P(HubFetches, AFetchEndsWithTheDefaultsOrFreshValuesAndOnlyAFailureRetries) {
    const FetchCase& c = GetParam();
    // The outcome must be in place before the services are built, because the start-up goes on to
    // fetch without being asked.
    remote.setOutcome(c.outcome);
    buildServices(engine);
    int configRaised = 0;
    hub().OnRemoteConfigInitialized.add(this, [&configRaised] { ++configRaised; });
    // A timed-out fetch gets 31 s to end, the others one second. Either way exactly one evaluation
    // must have been recorded before its time is read.
    run(c.outcome == FetchOutcome::Timeout ? 31.0f : 1.0f);
    ASSERT_EQ(evaluated.size(), 1u);
    EXPECT_EQ(configRaised, c.configInitialized ? 1 : 0);
    remote.setOutcome(FetchOutcome::Pending);  // whatever comes next ends quietly
    const float end = evaluatedAt[0];
    // Runs to 9.9 s after the fetch ended, not after now: with an end at 30 s and the clock at 31
    // s it runs 8.9 s. The next 0.3 s then crosses the ten-second retry.
    run(end + 9.9f - now());
    EXPECT_EQ(remote.fetches(), 1);
    run(0.3f);
    EXPECT_EQ(remote.fetches(), c.retried ? 2 : 1);
}

// Failed, throttled and timed-out fetches still raise the event, since play can go on with the
// defaults. Pending alone raises nothing, and like Success it is not retried.
INSTANTIATE_TEST_SUITE_P(Outcomes, HubFetches,
                         ::testing::Values(FetchCase{"Success", FetchOutcome::Success, true, false},
                                           FetchCase{"Fail", FetchOutcome::Fail, true, true},
                                           FetchCase{"Throttled", FetchOutcome::Throttled, true, true},
                                           FetchCase{"Pending", FetchOutcome::Pending, false, false},
                                           FetchCase{"Timeout", FetchOutcome::Timeout, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ServicesTest, OnlyOneFetchIsUnderWayAndAFetchAskedForReplacesThePendingRetry) {
    remote.setOutcome(FetchOutcome::Fail);
    ZelkAnalysisManager& h = startedHub();
    ASSERT_EQ(evaluated.size(), 1u);  // failed: a retry waits
    remote.setOutcome(FetchOutcome::Success);
    // The first call starts a fetch at once and drops the waiting retry. The second finds that
    // fetch under way and only logs, so the total is the failed one plus this one: two.
    h.FetchFireBase();
    h.FetchFireBase();
    EXPECT_TRUE(log.contains("Remote config: a fetch is already under way"));
    step(5);
    EXPECT_EQ(remote.fetches(), 2);
    // 15 s outlasts the ten-second retry of the first failure; had it survived, the count would be
    // three.
    run(15.0f);
    EXPECT_EQ(remote.fetches(), 2);  // the retry of the first failure is gone
}

TEST_F(ServicesTest, AFetchedKeyFeedsEveryRecordWhoseNameContainsIt) {
    // The records come from the device advert settings on the hub's own object.
    ZelkAnalysisManager& h = startedHub();
    auto* device = h.gameObject().getComponent<DeviceSettingsManager>();
    ASSERT_NE(device, nullptr);
    ASSERT_TRUE(h.remote_adsSettings && h.remote_LowEndDevices);
    EXPECT_EQ(h.remote_LowEndDevices->DefaultValue_Json, "{\"Devices\":[\"Vivo 2007\",\"OPPO CPH1853\"]}");
    // Kept so that each case can put the device text back, because a matching fetch overwrites it.
    const std::string applied = device->deviceSettingsJson;
    auto number = std::make_shared<FirebaseRemoteData>();
    number->name = "AdGapNumber";
    // Records in remote_Data are matched by name against fetched keys, so this one takes part just
    // like the two device records.
    h.remote_Data.push_back(number);
    int adsFed = 0, lowFed = 0;
    h.remote_adsSettings->onFetched->add(this, [&adsFed](FirebaseRemoteData&) { ++adsFed; });
    h.remote_LowEndDevices->onFetched->add(this, [&lowFed](FirebaseRemoteData&) { ++lowFed; });

    struct Case {
        const char* key;
        bool ads, low;
    };
    // The key must lie inside the record's name, not the other way round. "Device" is part of both
    // names and feeds both, while "Device_Settings_2" is longer than the name it resembles and
    // feeds neither.
    for (const Case& c : {Case{"Device", true, true}, Case{"Device_Settings", true, false},
                          Case{"LowEndDevices", false, true}, Case{"Settings", true, false},
                          Case{"Device_Settings_2", false, false}, Case{"Other", false, false}}) {
        SCOPED_TRACE(c.key);
        adsFed = lowFed = 0;
        device->deviceSettingsJson = applied;
        remote.setServerValue(c.key, std::string("from ") + c.key);
        h.FetchFireBase();
        step(5);
        // Removed so that the next case's fetch carries its own key alone.
        remote.removeServerValue(c.key);
        EXPECT_EQ(adsFed, c.ads ? 1 : 0);
        EXPECT_EQ(lowFed, c.low ? 1 : 0);
        // A record may still hold an earlier case's text. Each text names its key, so a stale one
        // cannot be taken for this case's value.
        EXPECT_EQ(h.remote_adsSettings->DefaultValue_Json == std::string("from ") + c.key, c.ads);
        EXPECT_EQ(h.remote_LowEndDevices->DefaultValue_Json == std::string("from ") + c.key, c.low);
        // A fetched device-settings text is kept for the next start.
        EXPECT_EQ(device->deviceSettingsJson, c.ads ? std::string("from ") + c.key : applied);
    }

    remote.setServerValue("AdGapNumber", "7.9");
    h.FetchFireBase();
    step(5);
    // The fraction is cut off, not rounded: 7.9 gives 7. The later 1e12 is above the 2147483647 a
    // 32-bit int can hold, so the record keeps 7 and the log mentions the key.
    EXPECT_EQ(number->DefaultValue_Number, 7);
    remote.setServerValue("AdGapNumber", "1e12");
    h.FetchFireBase();
    step(5);
    EXPECT_EQ(number->DefaultValue_Number, 7);
    EXPECT_TRUE(log.containsSubstring("AdGapNumber"));
}

TEST_F(ServicesTest, AnEmptyDeviceSettingsTextLeavesItsRecordOut) {
    ZelkAnalysisManager& h = hubWithSwitch(true);
    h.addDeviceRecords({"", "{\"Devices\":[\"X\"]}", nullptr});
    EXPECT_TRUE(log.contains("Json Devices Formatting Failed"));
    EXPECT_TRUE(log.contains("Defaul Low End Json Settings {\"Devices\":[\"X\"]}"));
    // One record is left, so index 0 is the low-end list and not the device settings.
    ASSERT_EQ(h.remote_Data.size(), 1u);
    EXPECT_EQ(h.remote_Data[0]->name, "LowEndDevices");
}

TEST_F(ServicesTest, TheFetchedValuesReachTheStoreThroughTheAdvertControllerOnly) {
    FirebaseDataFetcher store;
    int completed = 0;
    // The event is static and outlives this test, while the lambda refers to a local counter. That
    // is why the subscription is removed at the end.
    FirebaseDataFetcher::onDataFetchedComplete().add(this, [&completed] { ++completed; });
    remote.setServerValue("InterstitialGap", "45");

    // No advert controller: the hand-over is skipped.
    platform::GameObject& bare = engine.world().create("Services");
    analyticsservices::addTo(bare);
    step(10);
    // Proves that the fetch did finish, so the zero completions and the unchanged gap of 30 come
    // from the skipped hand-over.
    ASSERT_EQ(evaluated.size(), 1u);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(FirebaseDataFetcher::variableAt(remoteIndex::kInterstitialGap)->fetchVariableInt, 30);

    // The controller is added to the live hub's object, and the next fetch finds it there without
    // a restart of the hub.
    bare.addComponent<AdController>();
    hub().FetchFireBase();
    step(5);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(FirebaseDataFetcher::variableAt(remoteIndex::kInterstitialGap)->fetchVariableInt, 45);
    FirebaseDataFetcher::onDataFetchedComplete().remove(this);
}

TEST_F(ServicesTest, WithoutAHubTheSwitchedOperationsLogAndSendNothing) {
    AnalyticsManagerSkorvo& events = AnalyticsManagerSkorvo::Instance();
    // This event asks the hub whether it may send, so with no hub it logs and stops. NewUserBonus
    // below does not ask and is sent.
    events.Reward2xClaimed("RewardMultiplier");
    EXPECT_TRUE(log.contains(
        "ZelkAnalysisManager instance is null. Make sure the instance is initialized before accessing it."));
    EXPECT_TRUE(sentTo("analytics").empty());
    events.NewUserBonus(NewUserBonusState::shown);  // not switched: sent all the same
    EXPECT_EQ(names("analytics"), std::vector<std::string>{"New_User_Reward"});
}

TEST_F(ServicesTest, ASecondHubDestroysItsOwnObject) {
    ZelkAnalysisManager& first = startedHub();
    platform::GameObject& copy = engine.world().create("Services2");
    copy.addComponent<ZelkAnalysisManager>();
    step();
    EXPECT_EQ(ZelkAnalysisManager::Instance(), &first);
    // The whole second object is gone, not just its component, so a second hub must not be put on
    // an object that has to survive.
    EXPECT_EQ(platform::find("Services2"), nullptr);
}
