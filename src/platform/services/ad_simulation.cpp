/*
 * Plays out advert loads and full-screen shows locally, turning each request into traced, delayed
 * callbacks. Neither answerLoad nor runShow checks readiness itself, so refuseLoad or refuseShow
 * has to come first and return false. Answers go through ServiceCallbacks and never run inside the
 * request, while the request's own trace is raised at once. Both services share the queue of
 * scripted shows and the showing_ count that keeps shows from overlapping.
 */
#include "platform/services/ad_simulation.h"

#include <utility>

#include "platform/services/lifecycle.h"

namespace platform {

namespace {
// Slot in fills_ and revenue_; a third AdService value would share slot 1 with Second.
int index(AdService service) {
    return service == AdService::Mediation ? 0 : 1;
}
}  // namespace

std::string_view adServiceName(AdService service) {
    return service == AdService::Mediation ? "mediation" : "second";
}

AdSimulation& AdSimulation::of(Engine& engine) {
    if (auto* sim = engine.service<AdSimulation>()) return *sim;
    return engine.addService(std::make_unique<AdSimulation>(engine));
}

void AdSimulation::setFill(bool fills) {
    fills_[0] = fills_[1] = fills;
}
void AdSimulation::setFill(AdService service, bool fills) {
    fills_[index(service)] = fills;
}
bool AdSimulation::fills(AdService service) const {
    return fills_[index(service)];
}

void AdSimulation::queueShow(ScriptedShow show) {
    shows_.push_back(show);
}
ScriptedShow AdSimulation::takeShow() {
    if (shows_.empty()) return {};
    ScriptedShow next = shows_.front();
    shows_.pop_front();
    return next;
}

void AdSimulation::setRevenue(AdService service, std::optional<double> revenue) {
    revenue_[index(service)] = revenue;
}
std::optional<double> AdSimulation::revenue(AdService service) const {
    return revenue_[index(service)];
}

void AdSimulation::trace(const Where& where, std::string_view action) {
    activity.raise(AdActivity{where.service, where.format, std::string(action), where.unit});
}

void AdSimulation::answerLoad(const CallbackGuard& owner, Where where, std::function<void()> loaded,
                              std::function<void(const AdError&)> failed) {
    trace(where, "load");
    const bool filled = fills(where.service);  // fixed when asked
    // Posted under the owner's guard, so neither trace nor callback happens once the owner is
    // gone. Asked for in frame 10, the answer is due in frame 13, or later if the application is
    // paused then.
    ServiceCallbacks::of(engine_).afterFrames(
        owner, kLoadFrames,
        [this, where = std::move(where), filled, loaded = std::move(loaded), failed = std::move(failed)] {
            if (filled) {
                trace(where, "loaded");
                loaded();
            } else {
                trace(where, "load_failed");
                failed(AdError{"NoFill", "No advert to show"});
            }
        });
}

// A missing unit takes precedence over an uninitialised service. The load is traced here because a
// refused request never reaches answerLoad, which does its own tracing.
bool AdSimulation::refuseLoad(const CallbackGuard& owner, const Where& where, bool serviceReady,
                              const std::function<void(const AdError&)>& report) {
    if (!where.unit.empty() && serviceReady) return false;
    trace(where, "load");
    refuse(owner, where, "load_failed",
           where.unit.empty() ? AdError{"InvalidUnit", "No advert unit given"}
                              : AdError{"NotInitialised", "The service is not initialised"},
           report);
    return true;
}

// With nothing loaded the error is NotReady even while another advert is showing. A refusal takes
// no scripted entry, so the next accepted show still gets it.
bool AdSimulation::refuseShow(const CallbackGuard& owner, const Where& where, bool loaded,
                              const std::function<void(const AdError&)>& report) {
    if (loaded && !showing()) return false;
    trace(where, "show");
    refuse(owner, where, "display_failed",
           loaded ? AdError{"AlreadyShowing", "Another advert is on screen"}
                  : AdError{"NotReady", "No advert is loaded"},
           report);
    return true;
}

void AdSimulation::refuse(const CallbackGuard& owner, Where where, std::string_view action, AdError error,
                          std::function<void(const AdError&)> report) {
    ServiceCallbacks::of(engine_).afterFrames(owner, 1,
                                              [this, where = std::move(where), action = std::string(action),
                                               error = std::move(error), report = std::move(report)] {
                                                  trace(where, action);
                                                  report(error);
                                              });
}

void AdSimulation::runShow(const CallbackGuard& owner, Where where, ShowSteps steps) {
    trace(where, "show");
    // Taken at the request: a show scripted to fail uses up its entry but leaves showing_
    // unchanged.
    const ScriptedShow show = takeShow();
    if (show.outcome == ShowOutcome::Failed) {
        refuse(owner, std::move(where), "display_failed",
               AdError{"DisplayFailed", "The advert could not be displayed"}, std::move(steps.failed));
        return;
    }
    const int times = show.outcome == ShowOutcome::Duplicate ? 2 : 1;
    const auto paid = revenue(where.service).has_value();
    auto shared = std::make_shared<ShowSteps>(std::move(steps));
    auto alive = owner.token();
    auto& queue = ServiceCallbacks::of(engine_);
    ++showing_;  // a second show before this one displays is refused too
    // Posted under guard_ rather than the owner's guard: the queue would drop the step along with
    // the owner, leaving showing_ above zero and every later show refused. The owner's token is
    // checked by hand instead.
    queue.afterFrames(guard_, 1, [this, where, shared, alive, times, paid, show, &queue] {
        if (alive.expired()) {
            --showing_;
            return;
        }
        for (int i = 0; i < times; ++i) {
            trace(where, "displayed");
            shared->displayed();
            if (paid && shared->paid) {
                trace(where, "revenue");
                shared->paid();
            }
        }
        // From here the close always comes, whoever asked for the show.
        if (shared->coversApp) AppLifecycle::of(engine_).cover();
        // Once cover() has paused the engine, Wait would hold this step back behind the very pause
        // it ends, hence Deliver.
        queue.afterRealSeconds(
            guard_, kShowSeconds,
            [this, where, shared, alive, times, show, &queue] {
                // Lowered before the callbacks run, so a reward or hidden handler can ask for
                // another show without being refused as AlreadyShowing.
                --showing_;
                if (shared->coversApp) AppLifecycle::of(engine_).uncover();
                if (alive.expired()) return;
                auto reward = [this, where, shared, times] {
                    if (!shared->reward) return;
                    for (int i = 0; i < times; ++i) {
                        trace(where, "reward");
                        shared->reward();
                    }
                };
                if (show.outcome != ShowOutcome::Skipped && show.outcome != ShowOutcome::LateReward) reward();
                for (int i = 0; i < times; ++i) {
                    trace(where, "hidden");
                    shared->hidden();
                }
                // With the default delay of 0.5 s the reward comes about 3.5 s after display, and
                // later still if the application is paused by then.
                if (show.outcome == ShowOutcome::LateReward)
                    queue.afterRealSeconds(guard_, show.rewardDelay, [alive, reward] {
                        if (!alive.expired()) reward();
                    });
            },
            ServiceCallbacks::WhenPaused::Deliver);
    });
}

}  // namespace platform
