#pragma once
// The local stand-in for remote configuration: it serves what scripts and tests put on it. Each fetch
// ends by the outcome scripted when it was asked: answered kAnswerFrames frames later, or, timed out,
// faulted after kTimeoutSeconds of real time.
#include <string>

#include "platform/services/callbacks.h"
#include "platform/services/remote_config.h"

namespace platform {

enum class FetchOutcome { Success, Fail, Throttled, Pending, Timeout, Cancelled };

class SimulatedRemoteConfig : public RemoteConfig {
  public:
    static constexpr int kAnswerFrames = 3;
    static constexpr double kTimeoutSeconds = 30.0;
    static constexpr double kThrottleSeconds = 3600.0;

    explicit SimulatedRemoteConfig(Engine& engine);

    void setDefaults(const RemoteValues& defaults, std::function<void()> done) override;
    void fetch(double cacheLifetimeSeconds, std::function<void(FetchTaskEnd)> done) override;
    FetchInfo lastFetch() const override { return last_; }
    void activate(std::function<void(bool)> done) override;
    RemoteValues allValues() const override;

    // Scripts: what the server holds (a later successful fetch brings it), and how later fetches end.
    void setServerValue(const std::string& key, const std::string& text);
    void removeServerValue(const std::string& key);
    void setOutcome(FetchOutcome outcome) { outcome_ = outcome; }
    FetchOutcome outcome() const { return outcome_; }
    int fetches() const { return fetches_; }

  private:
    void end(FetchOutcome outcome, const std::function<void(FetchTaskEnd)>& done);

    Engine& engine_;
    CallbackGuard guard_;
    RemoteValues defaults_, server_, fetched_;
    FetchInfo last_;
    double lastSuccessReal_ = -1.0;
    bool activated_ = true;
    FetchOutcome outcome_ = FetchOutcome::Success;
    int fetches_ = 0;
};

}  // namespace platform
