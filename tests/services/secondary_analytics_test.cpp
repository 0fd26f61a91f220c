// The game-analytics service's managers: app starts, days since the first open, the level events, the
// remote values and the interstitial gap, and the forwarding of the main analytics' level moments.
#include <chrono>
#include <stdexcept>

#include "platform/clock.h"
#include "platform/dates.h"
#include "platform/prefs.h"
#include "platform/services/lifecycle.h"
#include "services/AdConstants.h"
#include "services/AnalyticsManagerSkorvo.h"
#include "services/ByteBrewAnalyticsManager.h"
#include "services/ZelkByteBrewAnalyticsManager.h"
#include "services_fixture.h"

using platform::Prefs;

namespace {

class GameAnalytics : public ServicesTest {
  protected:
    // Bound when the fixture is constructed, so it keeps naming the service of that moment and not
    // one installed later. The cast throws if that service is not the recording one.
    platform::RecordingGameAnalytics& game =
        dynamic_cast<platform::RecordingGameAnalytics&>(platform::GameAnalyticsService::current(engine));

    std::vector<std::string> received() const { return described("gameanalytics"); }
    // Brings the manager and the service to the ready state. The flag is set before any frame
    // runs, and three frames then let the manager notice the service. Each call creates another
    // object, so a test calls it once.
    ByteBrewAnalyticsManager& manager() {
        auto& m = engine.world().create("ByteBrew").addComponent<ByteBrewAnalyticsManager>();
        m.shouldDoInitilization = true;
        game.initialise();
        step(3);
        return m;
    }
    // Dereferences the parse result without a check, so it may only be given text known to be a
    // valid date.
    static platform::WallTime at(const char* text) { return *platform::parseDate(text); }
};

TEST_F(GameAnalytics, DaysCountWholeDaysSinceTheFirstOpen) {
    // Set before the manager exists, because the first start stores the current time as the first
    // open date.
    platform::WallClock::set(at("2025-01-01 00:00:00"));
    manager();
    // The day is reported about five seconds after the start, later than the three frames that
    // manager() runs.
    run(5.2f);
    EXPECT_EQ(received(), (std::vector<std::string>{"Days(Days=\"Day0\")"}));
    EXPECT_EQ(Prefs::GetString("FirstOpenDate"), "2025-01-01 00:00:00");

    struct Case {
        const char* stored;
        const char* now;
        const char* day;
    };
    // Part days are dropped: three days and one hour give Day3, one second short of three days
    // gives Day2. The last row's date has a layout the parser does not accept, and it must stay
    // last, because the stored replacement is checked after the loop.
    for (const Case& c : {Case{"2025-01-01 00:00:00", "2025-01-04 01:00:00", "Day3"},
                          Case{"2025-01-01 00:00:00", "2025-01-03 23:59:59", "Day2"},
                          // The clock was set back: today, never a negative day.
                          Case{"2025-01-05 00:00:00", "2025-01-01 00:00:00", "Day0"},
                          Case{"1/2/2025 3:04:05 PM", "2025-01-09 00:00:00", "Day0"}}) {
        Prefs::SetString("FirstOpenDate", c.stored);
        platform::WallClock::set(at(c.now));
        sent.clear();
        ByteBrewAnalyticsManager::instance()->daysAnalysis();
        EXPECT_EQ(received(), (std::vector<std::string>{std::string("Days(Days=\"") + c.day + "\")"}))
            << c.stored;
    }
    // The unreadable date is replaced by now, with a line saying so.
    EXPECT_EQ(Prefs::GetString("FirstOpenDate"), "2025-01-09 00:00:00");
    EXPECT_TRUE(log.containsSubstring("the stored first open date is unreadable"));
}

TEST_F(GameAnalytics, TheFirstJourneyIsReportedOnlyDuringTheFirstStart) {
    auto& m = manager();
    EXPECT_EQ(Prefs::GetInt("ByteBrewConstant"), 1);
    m.firstJourneyAnalytics("Tutorial_Start");
    // The stored value is 1 during the first start. Any later start is imitated here by writing 2,
    // after which the journey event must be withheld.
    Prefs::SetInt("ByteBrewConstant", 2);
    m.firstJourneyAnalytics("Tutorial_End");
    EXPECT_EQ(names("gameanalytics"), (std::vector<std::string>{"Tutorial_Start"}));
}

TEST_F(GameAnalytics, LevelEventsFollowTheirFixedLayout) {
    manager();
    using S = ByteBrewEventsManager::LevelState;
    struct Case {
        S state;
        std::vector<std::string> sent;
    };
    // The level goes out as text. Started and Failed are each followed by a second event that
    // opens or closes the attempt, while Restarted and End send the analysis event alone.
    for (const Case& c : {Case{S::Restarted, {"LEVEL_ANALYSIS(LEVEL=\"7\",STATUS=\"Restarted\")"}},
                          Case{S::Started, {"LEVEL_ANALYSIS(LEVEL=\"7\",STATUS=\"Started\")", "Started()"}},
                          Case{S::Failed, {"LEVEL_ANALYSIS(LEVEL=\"7\",STATUS=\"Failed\")", "LevelEnded()"}},
                          Case{S::End, {"LEVEL_ANALYSIS(LEVEL=\"7\",STATUS=\"End\")"}}}) {
        sent.clear();
        ByteBrewEventsManager::Instance().LevelEvent(c.state, 7);
        EXPECT_EQ(received(), c.sent);
    }
}

// A failing service never reaches the level start or end that reported to it.
struct ThrowingGameAnalytics : platform::RecordingGameAnalytics {
    using RecordingGameAnalytics::RecordingGameAnalytics;
    // Claims to be ready, so that the level event gets past the readiness check and reaches the
    // call that throws.
    bool isInitialised() const override { return true; }
    bool customEvent(std::string_view, const platform::TextMap&) override {
        throw std::runtime_error("down");
    }
};

TEST_F(GameAnalytics, ALevelEventThatFailsIsLoggedNotPassedOn) {
    // Replaces the service for this engine. No manager is created, since LevelEvent finds the
    // current service itself.
    platform::GameAnalyticsService::install(std::make_unique<ThrowingGameAnalytics>(engine), engine);
    EXPECT_NO_THROW(
        ByteBrewEventsManager::Instance().LevelEvent(ByteBrewEventsManager::LevelState::Started, 3));
    EXPECT_TRUE(log.containsSubstring("the level event was not sent: down"));
}

TEST_F(GameAnalytics, BeforeTheServiceIsReadyNothingIsSent) {
    // Created directly and not through manager(), which would initialise the service and defeat
    // the test.
    auto& m = engine.world().create("ByteBrew").addComponent<ByteBrewAnalyticsManager>();
    m.levelAnalytics(platform::ProgressionKind::Started, 1);
    ByteBrewEventsManager::Instance().LevelEvent(ByteBrewEventsManager::LevelState::Started, 1);
    EXPECT_TRUE(received().empty());
    EXPECT_TRUE(log.contains("<color=orange>GameEventManager: No analytics service enabled</color>"));
}

TEST_F(GameAnalytics, TheForegroundIsReportedOnReturnOnly) {
    manager();
    // Drops whatever the start sent, so that the checks see only the trip to the background and
    // back.
    sent.clear();
    auto& life = platform::AppLifecycle::of(engine);
    life.sendToBackground();
    step(2);
    EXPECT_TRUE(received().empty());
    life.bringToForeground();
    step(2);
    EXPECT_EQ(names("gameanalytics"), (std::vector<std::string>{"user_foreground"}));
}

TEST_F(GameAnalytics, RemoteValuesReadTheirDefaultUntilReadyAndOnBadText) {
    auto& remoteValues = engine.world().create("Remote").addComponent<ZelkByteBrewAnalyticsManager>();
    // No frame has run yet, so the manager is not ready and returns the caller's default.
    EXPECT_EQ(remoteValues.getRemoteConfigValue("gap", 10), 10);
    game.setRemoteValue("gap", "25");
    game.setRemoteValue("flag", "True");
    game.setRemoteValue("bad", "2x");
    step(3);
    EXPECT_EQ(remoteValues.getRemoteConfigValue("gap", 10), 25);
    // "2x" must not be read as 2: the whole text has to be a number, or the default is used.
    EXPECT_EQ(remoteValues.getRemoteConfigValue("bad", 10), 10);
    EXPECT_EQ(remoteValues.getRemoteConfigValue("missing", 10), 10);
    EXPECT_TRUE(remoteValues.getRemoteConfigValue("flag", false));
    // The type of the default decides how the stored text is read: "25" serves as an int and as a
    // float, and a string default gives back even "2x" unchanged.
    EXPECT_FLOAT_EQ(remoteValues.getRemoteConfigValue("gap", 1.5f), 25.0f);
    EXPECT_EQ(remoteValues.getRemoteConfigValue("bad", std::string("d")), "2x");
}

TEST_F(GameAnalytics, TheInterstitialGapFollowsTheRemoteKeyOnlyWhenBothAreSet) {
    struct Case {
        bool update;
        const char* key;
        int gap;
    };
    // The gap stays at 30 if the update is off or the key is empty. With both set it takes the
    // remote 25, and for a key without a remote value it becomes 10 instead of keeping 30.
    for (const Case& c :
         {Case{true, "", 30}, Case{false, "gap", 30}, Case{true, "gap", 25}, Case{true, "none", 10}}) {
        AdConstants::adDelay() = 30;
        game.setRemoteValue("gap", "25");
        platform::GameObject& object = engine.world().create("Remote");
        // Kept inactive until both fields are filled in, so that the component does not start with
        // their initial values.
        object.setActive(false);
        auto& m = object.addComponent<ZelkByteBrewAnalyticsManager>();
        m.shouldUpdateTimeDelay = c.update;
        m.timeDelayKey = c.key;
        object.setActive(true);
        run(6.0f);
        EXPECT_EQ(AdConstants::adDelay(), c.gap) << c.update << " " << c.key;
        // Removes this row's manager, and the step lets that take effect, so that it cannot change
        // the gap in the next row.
        platform::destroy(object);
        step();
    }
}

TEST_F(GameAnalytics, TheMainAnalyticsLevelMomentsArePassedOn) {
    buildServices(engine);
    step(10);
    sent.clear();
    // Of the two numbers only the second, 4, appears in the events. One win gives three of them in
    // a fixed order: the analysis event with "Completed", the end of the level, and a progression
    // marked "Passed".
    AnalyticsManagerSkorvo::Instance().LevelsAnalytics(2, 4, LevelStates::win);
    EXPECT_EQ(received(),
              (std::vector<std::string>{"LEVEL_ANALYSIS(LEVEL=\"4\",STATUS=\"Completed\")", "LevelEnded()",
                                        "progression(kind=\"Passed\",episode=\"missions\",level=\"4\")"}));
}

}  // namespace
