/*
 * Counts the seconds of a session and reports the thresholds that are switched on. Starting the
 * component launches one coroutine, which walks a table of thresholds in step with a one-second
 * tick. For each one reached it sends the name to the attribution and analytics services, stores
 * the minutes and raises the matching session event. Without an analytics hub shortly after the
 * start, nothing is counted.
 */
#include "services/ZelkSessionAnalyticsManager.h"

#include <array>
#include <exception>

#include "platform/log.h"
#include "services/AnalyticsSend.h"
#include "services/ZelkAnalysisManager.h"

void ZelkSessionAnalyticsManager::awake() {
    registerSingleton(*this, SingletonRule::LatestWins);
}

void ZelkSessionAnalyticsManager::start() {
    startRoutine(countSession());
}

platform::Routine ZelkSessionAnalyticsManager::countSession() {
    struct Threshold {
        int seconds;
        bool ZelkSessionAnalyticsManager::*on;
        const char* name;
        platform::Event<> SessionState::*raised;
    };
    // Must stay in ascending order of seconds: the loop below compares only the next entry, so one
    // out of order would block those after it.
    static constexpr std::array<Threshold, 8> kThresholds = {{
        {60, &ZelkSessionAnalyticsManager::for1minutes, "Session_1_Minutes", &SessionState::on1minuteMethod},
        {120, &ZelkSessionAnalyticsManager::for2minutes, "Session_2_Minutes", &SessionState::on2minuteMethod},
        {180, &ZelkSessionAnalyticsManager::for3minutes, "Session_3_Minutes", &SessionState::on3minuteMethod},
        {240, &ZelkSessionAnalyticsManager::for4minutes, "Session_4_Minutes", &SessionState::on4minuteMethod},
        {300, &ZelkSessionAnalyticsManager::for5minutes, "Session_5_Minutes", &SessionState::on5minuteMethod},
        {600, &ZelkSessionAnalyticsManager::for10minutes, "Session_10_Minutes",
         &SessionState::on10minuteMethod},
        {900, &ZelkSessionAnalyticsManager::for15inutes, "Session_15_Minutes",
         &SessionState::on15minuteMethod},
        {1200, &ZelkSessionAnalyticsManager::for20inutes, "Session_20_Minutes",
         &SessionState::on20minuteMethod},
    }};
    co_await platform::WaitForSecondsRealtime{0.5f};
    currentMinutes = 0;
    // The hub is looked for once, half a second in; if it is absent then, the count ends for this
    // component.
    if (!ZelkAnalysisManager::Instance()) co_return;
    std::size_t next = 0;
    for (int second = 0; second <= 1200; ++second) {
        co_await platform::WaitForSecondsRealtime{1.0f};
        if (next >= kThresholds.size() || second != kThresholds[next].seconds) continue;
        // The index moves on before the switch is tested, so a threshold that is off does not hold
        // up the later ones. The switch is read at this moment and may be changed until then.
        const Threshold& t = kThresholds[next++];
        if (!(this->*t.on)) continue;
        SendAnalytics(t.name);
        // Set, and the event raised, even if SendAnalytics returned early because the hub has
        // analytics off. For 900 seconds this stores 15.
        currentMinutes = t.seconds / 60;
        platform::Event<>& raised = events().*t.raised;
        if (raised.hasSubscribers()) raised.raise();
    }
}

void ZelkSessionAnalyticsManager::SendAnalytics(const std::string& threshold) {
    try {
        const ZelkAnalysisManager* hub = ZelkAnalysisManager::Instance();
        if (!hub || !hub->sendAnalytics) return;
        analyticssend::attribution("SESSION", {{"SESSION", threshold}});
        analyticssend::event(threshold);
    } catch (const std::exception& e) {
        platform::Log::debug(e.what());
    }
}
