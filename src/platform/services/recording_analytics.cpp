/*
 * Turns each analytics call into a service name, an event name and a Params list, and hands them
 * to the engine's SentEvents. The bool a send returns comes straight from SentEvents::record, so a
 * service switched to failing there makes the send return false. Answers to questions, such as the
 * dependency check, readiness and remote values, do not pass through that log; they are postponed
 * by a fixed number of frames through ServiceCallbacks. The static functions at the top connect
 * each interface to its recording class.
 */
#include "platform/services/recording_analytics.h"

#include "platform/services/provider.h"

namespace platform {

AnalyticsService& AnalyticsService::current(Engine& engine) {
    return currentProvider<AnalyticsService, RecordingAnalytics>(engine);
}
void AnalyticsService::install(std::unique_ptr<AnalyticsService> provider, Engine& engine) {
    installProvider(std::move(provider), engine);
}
AttributionService& AttributionService::current(Engine& engine) {
    return currentProvider<AttributionService, RecordingAttribution>(engine);
}
void AttributionService::install(std::unique_ptr<AttributionService> provider, Engine& engine) {
    installProvider(std::move(provider), engine);
}
EngineAnalytics& EngineAnalytics::current(Engine& engine) {
    return currentProvider<EngineAnalytics, RecordingEngineAnalytics>(engine);
}
void EngineAnalytics::install(std::unique_ptr<EngineAnalytics> provider, Engine& engine) {
    installProvider(std::move(provider), engine);
}
GameAnalyticsService& GameAnalyticsService::current(Engine& engine) {
    return currentProvider<GameAnalyticsService, RecordingGameAnalytics>(engine);
}
void GameAnalyticsService::install(std::unique_ptr<GameAnalyticsService> provider, Engine& engine) {
    installProvider(std::move(provider), engine);
}

// The last enumerator breaks out to the final return, so every path returns a name and a value
// outside the enum reads as "Restart". The switch has no default, which lets a compiler warn when
// a new kind is not handled. The text ends up in recorded events, so changing it changes what
// readers of the log must match.
std::string_view progressionKindName(ProgressionKind kind) {
    switch (kind) {
        case ProgressionKind::Started:
            return "Started";
        case ProgressionKind::Completed:
            return "Completed";
        case ProgressionKind::Failed:
            return "Failed";
        case ProgressionKind::Ended:
            return "Ended";
        case ProgressionKind::Passed:
            return "Passed";
        case ProgressionKind::Restart:
            break;
    }
    return "Restart";
}

// Built like progressionKindName: a value outside the enum reads as "Banner".
std::string_view gameAdKindName(GameAdKind kind) {
    switch (kind) {
        case GameAdKind::Interstitial:
            return "Interstitial";
        case GameAdKind::Reward:
            return "Reward";
        case GameAdKind::Banner:
            break;
    }
    return "Banner";
}

RecordingAnalytics::RecordingAnalytics(Engine& engine) : engine_(engine) {
    ServiceCallbacks::of(engine);
}

void RecordingAnalytics::setConsent(const AnalyticsConsent& consent) {
    // Stored before the event is raised, so a handler that calls consent() sees the new choice.
    consent_ = consent;
    consentTold.raise(consent_);
}

// Counts the check at once but answers only after kAnswerFrames frames, so callers must not expect
// the answer before this returns. An empty answer function is accepted and still counted.
void RecordingAnalytics::checkDependencies(std::function<void(DependencyAnswer)> answer) {
    ++checks_;
    // Copied into the callback, so a setDependencyAnswer call made while this check waits affects
    // later checks only.
    const DependencyAnswer fixed = answer_;  // as scripted when asked
    ServiceCallbacks::of(engine_).afterFrames(guard_, kAnswerFrames, [fixed, answer = std::move(answer)] {
        if (answer) answer(fixed);
    });
}

bool RecordingAnalytics::logEvent(std::string_view name, const Params& params) {
    return SentEvents::of(engine_).record("analytics", name, params);
}

bool RecordingAttribution::trackEvent(std::string_view name, const TextMap& values) {
    return SentEvents::of(engine_).record("attribution", name, textParams(values));
}

// Records the purchase under the fixed name "purchase". True means that the record was taken; it
// says nothing about the price or transaction, which are stored as given.
bool RecordingAttribution::validateAndTrackPurchase(std::string_view product, std::string_view price,
                                                    std::string_view currency, std::string_view transaction,
                                                    const TextMap& extra) {
    Params params{{"product", std::string(product)},
                  {"price", std::string(price)},
                  {"currency", std::string(currency)},
                  {"transaction", std::string(transaction)}};
    // Extras follow the fixed fields. Params is a list, not a map, so an extra named "price" does
    // not replace the first one: both stay, the fixed one in front. Moving is fine here because
    // textParams returns a fresh list that lives until the loop ends.
    for (auto& p : textParams(extra))
        params.push_back(std::move(p));
    return SentEvents::of(engine_).record("attribution", "purchase", std::move(params));
}

bool RecordingAttribution::reportAdRevenue(const AdRevenueReport& report) {
    // Revenue keeps its own type in the variant while the other fields are text, so a reader has
    // to ask for the matching alternative.
    Params params{{"monetization_network", report.monetizationNetwork},
                  {"mediation_network", report.mediationNetwork},
                  {"currency", report.currency},
                  {"revenue", report.revenue}};
    for (auto& p : textParams(report.extra))
        params.push_back(std::move(p));
    return SentEvents::of(engine_).record("attribution", "ad_revenue", std::move(params));
}

bool RecordingEngineAnalytics::customEvent(std::string_view name, const TextMap& values) {
    return SentEvents::of(engine_).record("engine", name, textParams(values));
}

RecordingGameAnalytics::RecordingGameAnalytics(Engine& engine) : engine_(engine) {
    ServiceCallbacks::of(engine);
}

// isInitialised() stays false until kReadyFrames frames have passed. Calling again only postpones
// another assignment of the same true.
void RecordingGameAnalytics::initialise() {
    ServiceCallbacks::of(engine_).afterFrames(guard_, kReadyFrames, [this] { initialised_ = true; });
}

// The common exit for this class's events, which fixes the service name. It does not look at
// initialised_, so events sent before readiness are recorded as well.
bool RecordingGameAnalytics::send(std::string_view name, Params params) {
    return SentEvents::of(engine_).record("gameanalytics", name, std::move(params));
}

bool RecordingGameAnalytics::progressionEvent(ProgressionKind kind, std::string_view episode,
                                              std::string_view level) {
    return send("progression", {{"kind", std::string(progressionKindName(kind))},
                                {"episode", std::string(episode)},
                                {"level", std::string(level)}});
}

bool RecordingGameAnalytics::customEvent(std::string_view name, const TextMap& values) {
    // The caller's name becomes the event name directly, so a custom event called "ad" would be
    // counted together with those from adEvent.
    return send(name, textParams(values));
}

bool RecordingGameAnalytics::adEvent(const GameAdEvent& event) {
    Params params{{"kind", std::string(gameAdKindName(event.kind))}};
    // Leaves out empty texts, so a missing parameter means the advert carried no such value. An
    // event with only a placement gives two parameters: kind and placement.
    auto add = [&](const char* name, const std::string& value) {
        if (!value.empty()) params.push_back({name, value});
    };
    add("placement", event.placement);
    add("id", event.adId);
    add("mediation", event.mediation);
    add("provider", event.provider);
    add("adapter", event.adapter);
    // Tests presence, not amount: a revenue of 0 that was supplied is still recorded.
    if (event.revenue) params.push_back({"revenue", *event.revenue});
    return send("ad", std::move(params));
}

bool RecordingGameAnalytics::inAppEvent(const GameInAppEvent& event) {
    // Unlike adEvent, this keeps empty fields, so the five parameters are present in every in-app
    // event. The cast selects the double alternative of ParamValue, so readers find the amount as
    // a double even when it is whole.
    return send("inapp", {{"store", event.store},
                          {"currency", event.currency},
                          {"amount", static_cast<double>(event.amount)},
                          {"product", event.product},
                          {"category", event.category}});
}

void RecordingGameAnalytics::loadRemoteValues() {
    // Only the event is postponed. The values themselves are readable as soon as setRemoteValue
    // stores them, with or without a load.
    ServiceCallbacks::of(engine_).afterFrames(guard_, kReadyFrames, [this] { remoteValuesUpdated.raise(); });
}

// Returns a copy, and keeps a key that was never set (nullopt) apart from one set to empty text.
std::optional<std::string> RecordingGameAnalytics::remoteValue(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

}  // namespace platform
