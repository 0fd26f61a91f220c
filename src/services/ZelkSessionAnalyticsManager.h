#pragma once
// Reports how long a session has lasted, at the thresholds switched on, through the analytics hub.
#include <string>

#include "data/SessionSingletons.h"
#include "platform/component.h"
#include "platform/event.h"
#include "platform/routine.h"

enum class SessionThreshold : int {
    Session_1_Minutes = 0,
    Session_2_Minutes,
    Session_3_Minutes,
    Session_4_Minutes,
    Session_5_Minutes,
    Session_10_Minutes,
    Session_15_Minutes,
    Session_20_Minutes,
};

class ZelkSessionAnalyticsManager : public platform::Component {
  public:
    // The latest created instance.
    static ZelkSessionAnalyticsManager* Instance() { return sessionInstance<ZelkSessionAnalyticsManager>(); }

    // Which thresholds are reported.
    bool for1minutes = false, for2minutes = false, for3minutes = false, for4minutes = false,
         for5minutes = false, for10minutes = false, for15inutes = false, for20inutes = false;
    int currentMinutes = 0;  // the last threshold reported

    void awake() override;
    void start() override;

    // The threshold's name to the attribution and analytics services, while the hub has analytics on.
    void SendAnalytics(const std::string& threshold);

    // Raised when a threshold is reached and reported.
    struct SessionState {
        platform::Event<> on1minuteMethod, on2minuteMethod, on3minuteMethod, on4minuteMethod, on5minuteMethod,
            on10minuteMethod, on15minuteMethod, on20minuteMethod;
    };
    static SessionState& events() { return sessionPart<SessionState>(); }

  private:
    platform::Routine countSession();
};
