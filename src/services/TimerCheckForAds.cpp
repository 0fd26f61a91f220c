/*
 * Keeps two separate timings: a wall-clock date in the preferences that decides at app start
 * whether the comeback reward arms, and a game-time stamp for the gap between interstitials. The
 * component's awake fixes the span that start then compares against, so it has to run first. The
 * stamp is shared session state, while the length of the gap belongs to the instance and follows
 * the tuning event.
 */
#include "services/TimerCheckForAds.h"

#include <chrono>
#include <string>

#include "data/GameConstants.h"
#include "platform/dates.h"
#include "platform/log.h"
#include "platform/objects.h"
#include "platform/prefs.h"
#include "platform/time.h"

using platform::Log;
using platform::Prefs;

void TimerCheckForAds::awake() {
    if (!registerSingleton(*this, SingletonRule::FirstWinsDestroyCopies)) return;
    platform::dontDestroyOnLoad(gameObject());
    // Later changes of the two session values leave this timer's span as it is.
    timeToWait = std::chrono::hours(comeBackTimer_Hours()) + std::chrono::minutes(comeBackTimer_Min());
    // The lambda holds a bare this, so onDestroy has to remove it under the same key before the
    // object goes.
    adtimer::tuning().waitTimeSet.add(this, [this](float seconds) { waitTime = seconds; });
}

void TimerCheckForAds::onDestroy() {
    adtimer::tuning().waitTimeSet.remove(this);
}

void TimerCheckForAds::start() {
    if (CheckTimerComeBackReward()) {
        Log::debug("Enough time has passed. Proceed with the game.");
        GameConstants::checkComeBackReward() = true;
        UpdateLastPlayTime();
    } else {
        Log::debug("Not enough time has passed. Cannot play the game yet.");
    }
}

bool TimerCheckForAds::CheckTimerComeBackReward() const {
    if (!Prefs::HasKey(kLastPlayTimeKey)) return true;
    const std::string text = Prefs::GetString(kLastPlayTimeKey);
    const auto last = platform::parseDate(text);
    if (!last) {
        // Read as now it would never arm again; as missing it arms and the next write repairs it.
        Log::warning("TimerCheckForAds: stored LastPlayTime '" + text + "' is not a date; read as missing");
        return true;
    }
    // With a span of 1 h 30 min, a date of 10:00 arms from 11:30 on, that minute included.
    return platform::WallClock::now() - *last >= timeToWait;
}

void TimerCheckForAds::UpdateLastPlayTime() {
    Prefs::SetString(kLastPlayTimeKey, platform::formatDate(platform::WallClock::now()));
    Prefs::Save();
}

void TimerCheckForAds::ResetTimerforAdsDelay() {
    startTime() = platform::Time::time();
}

bool TimerCheckForAds::WaitForInterstitial() {
    const float now = platform::Time::time();
    Log::debug("Start time was: " + std::to_string(startTime()));
    Log::debug("Time now is " + std::to_string(now));
    // The comparison is strict: with a stamp of 100 and a gap of 30, 130 still answers true, while
    // 130.5 answers false and becomes the new stamp.
    if (now - startTime() > waitTime) {
        ResetTimerforAdsDelay();
        return false;
    }
    return true;
}
