#pragma once
// What the local simulated advert services do, as scripts and tests choose it: whether loads fill, how
// the next full-screen show ends, and the revenue each displayed advert reports. Both simulated advert
// services share it, and report every request and callback on `activity` (the runner prints them).
//
// Timing: a load answers kLoadFrames frames later; a full-screen show answers `displayed` on the next
// frame, then covers the application for kShowSeconds of real time and closes by the scripted outcome.
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine.h"
#include "platform/event.h"
#include "platform/services/ad_common.h"
#include "platform/services/callbacks.h"

namespace platform {

enum class AdService { Mediation, Second };
std::string_view adServiceName(AdService service);  // "mediation", "second"

enum class ShowOutcome {
    Watched,     // reward, then closed
    Skipped,     // closed, no reward
    Failed,      // display failure, nothing shown
    LateReward,  // closed, and the reward rewardDelay s of real time later
    Duplicate    // as watched, each callback twice
};

struct ScriptedShow {
    ShowOutcome outcome = ShowOutcome::Watched;
    double rewardDelay = 0.5;
};

struct AdActivity {
    AdService service;
    std::string format;  // "interstitial", "rewarded", "banner", "mrec", "appopen"
    std::string action;  // "load", "loaded", "load_failed", "show", "displayed", "display_failed", "reward",
                         // "hidden", "revenue"
    std::string unit;
};

class AdSimulation {
  public:
    static constexpr int kLoadFrames = 3;
    static constexpr double kShowSeconds = 3.0;

    explicit AdSimulation(Engine& engine) : engine_(engine) {}
    static AdSimulation& of(Engine& engine = Engine::current());

    void setFill(bool fills);  // both services
    void setFill(AdService service, bool fills);
    bool fills(AdService service) const;

    // The next full-screen show of either service; later shows take the later entries, then Watched.
    void queueShow(ScriptedShow show);
    // Currency units for the mediation service, micro-units for the second; nullopt: no paid events.
    void setRevenue(AdService service, std::optional<double> revenue);
    std::optional<double> revenue(AdService service) const;

    bool showing() const { return showing_ > 0; }

    Event<const AdActivity&> activity;

    // For the simulated providers.
    struct Where {
        AdService service;
        std::string format;
        std::string unit;
    };
    void trace(const Where& where, std::string_view action);
    void answerLoad(const CallbackGuard& owner, Where where, std::function<void()> loaded,
                    std::function<void(const AdError&)> failed);
    struct ShowSteps {
        std::function<void()> displayed;
        std::function<void()> paid;    // only while a revenue is set
        std::function<void()> reward;  // null: the advert pays no reward
        std::function<void()> hidden;
        std::function<void(const AdError&)> failed;
        bool coversApp = true;
    };
    // Callbacks of an owner that is gone are skipped, but the application is always uncovered.
    void runShow(const CallbackGuard& owner, Where where, ShowSteps steps);
    // A load that cannot start (no unit, or the service not ready) is answered with its error on the next
    // frame; true when refused.
    bool refuseLoad(const CallbackGuard& owner, const Where& where, bool serviceReady,
                    const std::function<void(const AdError&)>& report);
    // The same for a show of an advert that is not loaded, or while another is on screen.
    bool refuseShow(const CallbackGuard& owner, const Where& where, bool loaded,
                    const std::function<void(const AdError&)>& report);
    // A request that cannot be served: the error on the next frame.
    void refuse(const CallbackGuard& owner, Where where, std::string_view action, AdError error,
                std::function<void(const AdError&)> report);

  private:
    ScriptedShow takeShow();

    Engine& engine_;
    CallbackGuard guard_;
    bool fills_[2] = {true, true};
    std::optional<double> revenue_[2];
    std::deque<ScriptedShow> shows_;
    int showing_ = 0;
};

}  // namespace platform
