/*
 * Drives the simulated remote configuration: a test scripts an outcome or server values, asks for
 * a fetch, steps the engine and looks at how the fetch ended and which values are visible. Fetch
 * answers arrive some frames later through a callback, so nothing may be expected right after the
 * call. The last test covers the parsing of value text on its own, without an engine.
 */
#include "platform/dates.h"
#include "platform/services/simulated_remote_config.h"
#include "service_fixture.h"

using namespace platform;

namespace {

class RemoteConfigTest : public ServiceTest {
  protected:
    // The reference cast throws std::bad_cast if the engine's provider is not the simulated one,
    // so a wrong setup stops the test here.
    SimulatedRemoteConfig& remote = dynamic_cast<SimulatedRemoteConfig&>(RemoteConfig::current(engine));
    std::vector<FetchTaskEnd> ends;
    void fetch() {
        // A cache lifetime of zero keeps the fetch from being answered from earlier values.
        remote.fetch(0.0, [this](FetchTaskEnd end) { ends.push_back(end); });
    }
    std::string value(const std::string& key) const {
        for (const auto& [k, v] : remote.allValues())
            if (k == key) return v.text();
        // A marker for a missing key, which keeps it apart from a key whose text is empty.
        return "(none)";
    }
};

TEST_F(RemoteConfigTest, AFetchEndsByTheOutcomeScriptedWhenItWasAsked) {
    ScopedWallClock wall(*parseDate("2025-01-01 00:00:00"));
    struct Case {
        FetchOutcome outcome;
        FetchTaskEnd end;
        FetchStatus status;
        FetchFailure failure;
    };
    const Case cases[] = {
        {FetchOutcome::Success, FetchTaskEnd::Completed, FetchStatus::Success, FetchFailure::None},
        {FetchOutcome::Fail, FetchTaskEnd::Completed, FetchStatus::Failure, FetchFailure::Error},
        {FetchOutcome::Throttled, FetchTaskEnd::Completed, FetchStatus::Failure, FetchFailure::Throttled},
        {FetchOutcome::Pending, FetchTaskEnd::Completed, FetchStatus::Pending, FetchFailure::None},
        {FetchOutcome::Cancelled, FetchTaskEnd::Cancelled, FetchStatus::Failure, FetchFailure::Error},
    };
    for (const auto& c : cases) {
        ends.clear();
        remote.setOutcome(c.outcome);
        fetch();
        // The outcome is fixed when the fetch is asked, so this change must not reach it; without
        // this line a late lookup would go unnoticed.
        remote.setOutcome(FetchOutcome::Success);  // too late for the fetch already asked
        // One frame short of the answer nothing may have ended; the next single frame brings it.
        frames(SimulatedRemoteConfig::kAnswerFrames - 1);
        EXPECT_TRUE(ends.empty());
        frames(1);
        ASSERT_EQ(ends, (std::vector<FetchTaskEnd>{c.end})) << static_cast<int>(c.outcome);
        EXPECT_EQ(remote.lastFetch().status, c.status);
        // The failure reason is compared only for finished fetches, so the None in the pending row
        // is not checked.
        if (c.status != FetchStatus::Pending) {
            EXPECT_EQ(remote.lastFetch().failure, c.failure);
        }
    }
    // Two more fetches ran after the throttled one and its limit still stands, one hour after the
    // scripted clock.
    EXPECT_EQ(formatDate(remote.lastFetch().throttledUntil), "2025-01-01 01:00:00");
    EXPECT_EQ(formatDate(remote.lastFetch().fetchTime), "2025-01-01 00:00:00");
}

TEST_F(RemoteConfigTest, AFetchThatTimesOutFaultsAfterThirtySecondsOfRealTime) {
    remote.setOutcome(FetchOutcome::Timeout);
    fetch();
    engine.setTimeScale(0.0);  // real time, not game time
    // Runs to half a second before the timeout while game time stands still; the fetch must still
    // be pending then.
    seconds(SimulatedRemoteConfig::kTimeoutSeconds - 0.5);
    EXPECT_TRUE(ends.empty());
    EXPECT_EQ(remote.lastFetch().status, FetchStatus::Pending);
    seconds(0.5);
    EXPECT_EQ(ends, (std::vector<FetchTaskEnd>{FetchTaskEnd::Faulted}));
    EXPECT_EQ(remote.lastFetch().status, FetchStatus::Failure);
}

TEST_F(RemoteConfigTest, ValuesArriveWithASuccessfulFetchOverTheDefaults) {
    bool defaultsTaken = false;
    remote.setDefaults({{"gap", RemoteValue("30")}, {"flag", RemoteValue("false")}},
                       [&] { defaultsTaken = true; });
    frames(1);
    EXPECT_TRUE(defaultsTaken);
    remote.setServerValue("gap", "45");
    remote.setServerValue("new", "x");
    // Server values set above stay unseen until a fetch succeeds, and the failed fetch below does
    // not bring them either.
    EXPECT_EQ(value("gap"), "30");
    remote.setOutcome(FetchOutcome::Fail);
    fetch();
    frames(SimulatedRemoteConfig::kAnswerFrames);
    EXPECT_EQ(value("gap"), "30");
    remote.setOutcome(FetchOutcome::Success);
    fetch();
    frames(SimulatedRemoteConfig::kAnswerFrames);
    EXPECT_EQ(value("gap"), "45");
    // The server has no "flag", so the default shows through, while "new" exists without a
    // default.
    EXPECT_EQ(value("flag"), "false");
    EXPECT_EQ(value("new"), "x");
    std::vector<bool> activated;
    remote.activate([&](bool changed) { activated.push_back(changed); });
    remote.activate([&](bool changed) { activated.push_back(changed); });
    frames(1);
    // The first activation reports a change; the second finds nothing new and reports false.
    EXPECT_EQ(activated, (std::vector<bool>{true, false}));

    // Within its cache lifetime a fetch answers from the cache.
    remote.setServerValue("gap", "60");
    // The last successful fetch is far younger than 3600 seconds, so "gap" stays 45 although the
    // server now says 60.
    remote.fetch(3600.0, [](FetchTaskEnd) {});
    frames(SimulatedRemoteConfig::kAnswerFrames);
    EXPECT_EQ(value("gap"), "45");
}

TEST(RemoteValue, NumbersAndTruthValuesReadOnlyInTheirPlainForm) {
    // Surrounding spaces, a plus sign and an exponent are accepted. A comma, trailing letters, an
    // empty text and a number too large for a double give no value, not a partial one: "12abc" is
    // not 12.
    const std::pair<const char*, std::optional<double>> numbers[] = {
        {"12.7", 12.7},        {" -3 ", -3.0},          {"+7", 7.0},
        {"1e12", 1e12},        {"7,9", std::nullopt},   {"", std::nullopt},
        {"abc", std::nullopt}, {"1e999", std::nullopt}, {"12abc", std::nullopt},
    };
    for (const auto& [text, expected] : numbers)
        EXPECT_EQ(RemoteValue(text).number(), expected) << text;
    // Tested apart from the table because NaN is not equal to itself, so an equality check would
    // fail.
    EXPECT_TRUE(std::isnan(*RemoteValue("nan").number()));
    // The match is exact and case matters: "true" reads as true, "TRUE" as nothing.
    const std::pair<const char*, std::optional<bool>> truths[] = {
        {"true", true},         {"1", true}, {"false", false}, {"0", false}, {"maybe", std::nullopt},
        {"TRUE", std::nullopt},
    };
    for (const auto& [text, expected] : truths)
        EXPECT_EQ(RemoteValue(text).truth(), expected) << text;
}

}  // namespace
