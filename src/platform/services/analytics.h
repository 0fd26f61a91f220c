#pragma once
// The analytics service: consent, a dependency check before first use, crash collection, and events
// with typed parameters. Sends report whether the service took the event.
#include <functional>
#include <memory>
#include <string_view>

#include "platform/engine.h"
#include "platform/services/sent_events.h"

namespace platform {

struct AnalyticsConsent {
    bool adStorage = false;
    bool analyticsStorage = false;
    bool adUserData = false;
    bool adPersonalization = false;
};

// Failure: the check itself broke down (as a thrown error would).
enum class DependencyAnswer { Available, Unavailable, Failure };

class AnalyticsService {
  public:
    virtual ~AnalyticsService() = default;

    static AnalyticsService& current(Engine& engine = Engine::current());
    static void install(std::unique_ptr<AnalyticsService> provider, Engine& engine = Engine::current());

    virtual void setConsent(const AnalyticsConsent& consent) = 0;
    // Answered through the frame loop.
    virtual void checkDependencies(std::function<void(DependencyAnswer)> answer) = 0;
    virtual void setCrashCollection(bool on) = 0;
    virtual bool logEvent(std::string_view name, const Params& params = {}) = 0;
};

}  // namespace platform
