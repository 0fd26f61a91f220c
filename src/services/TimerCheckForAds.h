#pragma once
// The comeback-reward timer across app starts, and a game-time stamp for an interstitial gap. The stored
// "LastPlayTime" holds when the comeback reward was last armed, so it arms again that long after.
#include "data/SessionSingletons.h"
#include "services/AdTimerTuning.h"
#include "platform/clock.h"
#include "platform/component.h"

class TimerCheckForAds : public platform::Component {
  public:
    static constexpr const char* kLastPlayTimeKey = "LastPlayTime";

    // Fresh with every game session; the remote sequence may change them before the timer is made.
    struct SessionState {
        float startTime = 0.0f;  // game seconds
    };
    static int& comeBackTimer_Hours() { return adtimer::tuning().comeBackTimer_Hours; }
    static int& comeBackTimer_Min() { return adtimer::tuning().comeBackTimer_Min; }
    static float& startTime() { return sessionPart<SessionState>().startTime; }

    static TimerCheckForAds* instance() { return sessionInstance<TimerCheckForAds>(); }

    float waitTime = 30.0f;  // game seconds of the interstitial gap
    platform::WallDuration timeToWait{};

    void awake() override;
    void start() override;
    void onDestroy() override;

    // True while still inside the gap; once it has passed, restamps and answers false.
    bool WaitForInterstitial();
    static void ResetTimerforAdsDelay();
    // True when the comeback reward may arm: never armed, unreadable, or armed timeToWait ago or more.
    bool CheckTimerComeBackReward() const;
    static void UpdateLastPlayTime();
};
