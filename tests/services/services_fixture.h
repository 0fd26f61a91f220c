#pragma once
// The analytics classes on the game's own services object, over the recording analytics providers and the
// simulated remote configuration of the test's engine.
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "platform/gameobject.h"
#include "platform/log.h"
#include "platform/services/recording_analytics.h"
#include "platform/services/sent_events.h"
#include "platform/services/simulated_remote_config.h"
#include "platform/world.h"
#include "services/AnalyticsServices.h"
#include "services/FirebaseDataFetcher.h"
#include "services/ServicesScene.h"
#include "services/ZelkAnalysisManager.h"
#include "support/game_test.h"

class ServicesTest : public GameTest {
  protected:
    platform::LogCapture log;
    platform::SentEvents& sent = platform::SentEvents::of(engine);
    platform::RecordingAnalytics& analytics =
        dynamic_cast<platform::RecordingAnalytics&>(platform::AnalyticsService::current(engine));
    platform::SimulatedRemoteConfig& remote =
        dynamic_cast<platform::SimulatedRemoteConfig&>(platform::RemoteConfig::current(engine));
    std::vector<ZelkAnalysisManager::FetchReport> evaluated;
    std::vector<float> evaluatedAt;  // game seconds

    void SetUp() override {
        ZelkAnalysisManager::FetchEvaluated().add(this, [this](const ZelkAnalysisManager::FetchReport& r) {
            evaluated.push_back(r);
            evaluatedAt.push_back(static_cast<float>(engine.time().time));
        });
    }

    void TearDown() override { ZelkAnalysisManager::FetchEvaluated().remove(this); }

    ZelkAnalysisManager& hub() { return *ZelkAnalysisManager::Instance(); }
    // The services object as the scenes build it, started and through its first fetch.
    ZelkAnalysisManager& startedHub() {
        buildServices(engine);
        step(10);
        return hub();
    }
    // A hub that is never started: its switch is set by hand.
    ZelkAnalysisManager& hubWithSwitch(bool on) {
        auto& h = engine.world().create("Hub").addComponent<ZelkAnalysisManager>();
        h.sendAnalytics = on;
        return h;
    }
    std::vector<platform::SentEvent> sentTo(const char* service) const { return sent.from(service); }
    // What a service received, one "name(params)" an event.
    std::vector<std::string> described(const char* service) const;
    std::vector<std::string> names(const char* service) const {
        std::vector<std::string> out;
        for (const auto& e : sent.from(service))
            out.push_back(e.name);
        return out;
    }
};

// A parameter as the event carries it, for comparing.
inline std::string shownParam(const platform::Param& p) {
    return std::visit(
        [&](const auto& v) {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::string>)
                return p.name + "=\"" + v + "\"";
            else
                return p.name + "=" + std::to_string(v);
        },
        p.value);
}

inline std::string shownParams(const platform::Params& params) {
    std::string out;
    for (const auto& p : params)
        out += (out.empty() ? "" : ",") + shownParam(p);
    return out;
}

inline std::vector<std::string> ServicesTest::described(const char* service) const {
    std::vector<std::string> out;
    for (const auto& e : sent.from(service))
        out.push_back(e.name + "(" + shownParams(e.params) + ")");
    return out;
}
