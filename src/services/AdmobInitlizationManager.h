#pragma once
// Starts the second advert service once per run, a moment after launch, and announces when it is ready.
#include <functional>

#include "data/GenericSingletonClass.h"
#include "platform/event.h"
#include "platform/routine.h"

class AdmobInitlizationManager : public GenericSingletonClass<AdmobInitlizationManager> {
  public:
    static constexpr float kStartDelay = 1.0f;        // game seconds
    static constexpr float kPausedStartDelay = 2.0f;  // real seconds, when play is frozen at launch

    struct SessionState {
        platform::Event<> admobSdkInitializationAddition;  // the service reported ready
        bool started = false;
    };
    static platform::Event<>& admobSdkInitializationAddition() {
        return sessionPart<SessionState>().admobSdkInitializationAddition;
    }

    void start() override;

    // Asks the service to pause the game while it covers it, and starts it. A failure is swallowed.
    static void startService(std::function<void(bool ok)> done);

  private:
    platform::Routine startUp();
};
