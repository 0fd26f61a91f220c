/*
 * Stands in for four services behind their interfaces, each class holding a reference to the
 * engine whose event log it writes to. That engine must therefore outlive the recorders. Classes
 * that answer later also hold a CallbackGuard, which they pass along with each postponed callback;
 * the purely sending ones need none. Scripted state is set through the non-virtual setters and
 * read back by tests.
 */
#pragma once
// Recording providers for the analytics-like services: every send goes to SentEvents (service
// "analytics", "attribution", "engine", "gameanalytics"); answers are scripted.
#include <map>
#include <string>

#include "platform/services/analytics.h"
#include "platform/services/attribution.h"
#include "platform/services/callbacks.h"
#include "platform/services/engine_analytics.h"
#include "platform/services/game_analytics.h"

namespace platform {

class RecordingAnalytics : public AnalyticsService {
  public:
    // Frames between a dependency check and its answer; a test has to run that many before
    // expecting it.
    static constexpr int kAnswerFrames = 2;

    explicit RecordingAnalytics(Engine& engine);

    void setConsent(const AnalyticsConsent& consent) override;
    void checkDependencies(std::function<void(DependencyAnswer)> answer) override;
    // Only remembers the switch; unlike setConsent, it raises no event.
    void setCrashCollection(bool on) override { crashCollection_ = on; }
    bool logEvent(std::string_view name, const Params& params = {}) override;

    // Scripts: the answer to later checks (Available by default).
    void setDependencyAnswer(DependencyAnswer answer) { answer_ = answer; }
    // A reference to the live member, so it shows later setConsent calls too; copy it to compare
    // before and after.
    const AnalyticsConsent& consent() const { return consent_; }
    bool crashCollection() const { return crashCollection_; }
    // Counts checks when asked, including those whose answer is still waiting.
    int checks() const { return checks_; }
    Event<const AnalyticsConsent&> consentTold;

  private:
    Engine& engine_;
    CallbackGuard guard_;
    AnalyticsConsent consent_;
    DependencyAnswer answer_ = DependencyAnswer::Available;
    bool crashCollection_ = false;
    int checks_ = 0;
};

// Keeps no state of its own: what was tracked is found in SentEvents under "attribution".
class RecordingAttribution : public AttributionService {
  public:
    explicit RecordingAttribution(Engine& engine) : engine_(engine) {}
    bool trackEvent(std::string_view name, const TextMap& values) override;
    bool validateAndTrackPurchase(std::string_view product, std::string_view price, std::string_view currency,
                                  std::string_view transaction, const TextMap& extra = {}) override;
    bool reportAdRevenue(const AdRevenueReport& report) override;

  private:
    Engine& engine_;
};

class RecordingEngineAnalytics : public EngineAnalytics {
  public:
    explicit RecordingEngineAnalytics(Engine& engine) : engine_(engine) {}
    bool customEvent(std::string_view name, const TextMap& values) override;

  private:
    Engine& engine_;
};

class RecordingGameAnalytics : public GameAnalyticsService {
  public:
    // Shared by initialise and loadRemoteValues, so changing it moves both answers.
    static constexpr int kReadyFrames = 2;

    explicit RecordingGameAnalytics(Engine& engine);

    void initialise() override;
    bool isInitialised() const override { return initialised_; }
    bool progressionEvent(ProgressionKind kind, std::string_view episode, std::string_view level) override;
    bool customEvent(std::string_view name, const TextMap& values = {}) override;
    bool adEvent(const GameAdEvent& event) override;
    bool inAppEvent(const GameInAppEvent& event) override;
    void loadRemoteValues() override;
    using GameAnalyticsService::remoteValue;
    // The using declaration above keeps the base class's other remoteValue overloads visible,
    // which this override would otherwise hide.
    std::optional<std::string> remoteValue(std::string_view key) const override;

    // Scripts: the values the service holds.
    void setRemoteValue(std::string key, std::string value) { values_[std::move(key)] = std::move(value); }

  private:
    bool send(std::string_view name, Params params);

    Engine& engine_;
    CallbackGuard guard_;
    // Becomes true in the callback postponed by initialise and is not reset afterwards.
    bool initialised_ = false;
    // The transparent comparator lets remoteValue search with a string_view without building a
    // string.
    std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace platform
