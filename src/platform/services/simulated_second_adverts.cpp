/*
 * Provides the second advert service, whose loads hand the game an advert or view object rather
 * than an identifier. A full-screen load answers with a new object that can be shown once and
 * raises its own events. An mrec view is made at once and loaded by its own load(). Both put their
 * requests to AdSimulation, and differ in lifetime: a full-screen show holds its advert alive,
 * while a pending view load does not.
 */
#include "platform/services/simulated_second_adverts.h"

#include <cmath>

#include "platform/services/provider.h"

namespace platform {

SecondAdService& SecondAdService::current(Engine& engine) {
    return currentProvider<SecondAdService, SimulatedSecondAdService>(engine);
}
void SecondAdService::install(std::unique_ptr<SecondAdService> provider, Engine& engine) {
    installProvider(std::move(provider), engine);
}

// Unknown shares the final return with values outside the enum, so the result is never empty.
std::string_view adPrecisionName(AdPrecision precision) {
    switch (precision) {
        case AdPrecision::Estimated:
            return "Estimated";
        case AdPrecision::PublisherProvided:
            return "PublisherProvided";
        case AdPrecision::Precise:
            return "Precise";
        case AdPrecision::Unknown:
            break;
    }
    return "Unknown";
}

namespace {

// The revenue is taken as micros and rounded to the nearest whole one: 1250.6 becomes 1251. With
// no revenue set the value is 0.
AdValue paidValue(Engine& engine) {
    const double micros = AdSimulation::of(engine).revenue(AdService::Second).value_or(0.0);
    return AdValue{static_cast<std::int64_t>(std::llround(micros)), "USD", AdPrecision::Precise};
}

// The game often drops an advert from inside its own callbacks, so each callback holds it alive.
class SimulatedFullScreenAd : public FullScreenAd,
                              public std::enable_shared_from_this<SimulatedFullScreenAd> {
  public:
    SimulatedFullScreenAd(Engine& engine, const char* format, std::string unit, AdResponse response,
                          bool pausesApp)
        : engine_(engine),
          format_(format),
          unit_(std::move(unit)),
          response_(std::move(response)),
          pausesApp_(pausesApp) {}

    const std::string& unit() const override { return unit_; }
    const AdResponse& response() const override { return response_; }
    // One object serves one show; after that, or after destroy(), the game has to load another.
    bool canShow() const override { return !shown_ && !destroyed_; }
    // Only bars later shows. The closures of a show already under way do not check the flag, so
    // its events still arrive.
    void destroy() override { destroyed_ = true; }

    void show() override {
        auto& sim = AdSimulation::of(engine_);
        const AdSimulation::Where where{AdService::Second, format_, unit_};
        // shared_from_this needs an owning shared_ptr, so these adverts must be made with
        // make_shared, as load() does.
        auto failed = [self = shared_from_this()](const AdError& error) { self->failedToShow.raise(error); };
        if (sim.refuseShow(guard_, where, canShow(), failed)) return;
        // Set before the show runs, so a second show() from a handler is put to the simulation as
        // not ready.
        shown_ = true;
        AdSimulation::ShowSteps steps;
        steps.displayed = [self = shared_from_this()] {
            self->opened.raise();
            self->impression.raise();
        };
        steps.paid = [self = shared_from_this()] { self->paid.raise(paidValue(self->engine_)); };
        steps.hidden = [self = shared_from_this()] { self->closed.raise(); };
        steps.failed = failed;
        steps.coversApp = pausesApp_;
        sim.runShow(guard_, where, std::move(steps));
    }

  private:
    Engine& engine_;
    CallbackGuard guard_;
    // Only the pointer is kept, so the format must outlive the advert; the callers pass string
    // literals.
    const char* format_;
    std::string unit_;
    AdResponse response_;
    bool pausesApp_;
    bool shown_ = false;
    bool destroyed_ = false;
};

// Load callbacks hold this view weakly: one the game has dropped or destroyed gets no more events
// from a pending load.
class SimulatedBannerView : public BannerView, public std::enable_shared_from_this<SimulatedBannerView> {
  public:
    SimulatedBannerView(Engine& engine, std::string unit, bool serviceReady)
        : engine_(engine), unit_(std::move(unit)), serviceReady_(serviceReady) {}

    const std::string& unit() const override { return unit_; }
    bool isLoaded() const override { return loaded_; }
    // The destroyed check matters because show() after destroy() still sets visible_.
    bool isVisible() const override { return visible_ && !destroyed_; }
    void show() override { visible_ = true; }
    void hide() override { visible_ = false; }
    void destroy() override {
        destroyed_ = true;
        visible_ = false;
        loaded_ = false;
    }

    void load() override {
        auto& sim = AdSimulation::of(engine_);
        const AdSimulation::Where where{AdService::Second, "mrec", unit_};
        auto failed = [weak = weak_from_this()](const AdError& error) {
            if (auto self = weak.lock(); self && !self->destroyed_) self->loadFailed.raise(error);
        };
        if (sim.refuseLoad(guard_, where, serviceReady_, failed)) return;
        sim.answerLoad(
            guard_, where,
            [weak = weak_from_this(), where] {
                auto self = weak.lock();
                // The locked pointer also keeps the view alive to the end of this callback, even
                // if a handler drops the last outside reference.
                if (!self || self->destroyed_) return;
                // State is set before the events, so handlers find the view loaded and visible.
                self->loaded_ = true;
                self->visible_ = true;  // a loaded view shows until hidden
                self->loaded.raise();
                self->impression.raise();
                auto& sim = AdSimulation::of(self->engine_);
                // Without a revenue there is no paid event at all, rather than one with a value of
                // 0.
                if (sim.revenue(AdService::Second)) {
                    sim.trace(where, "revenue");
                    self->paid.raise(paidValue(self->engine_));
                }
            },
            failed);
    }

  private:
    Engine& engine_;
    CallbackGuard guard_;
    std::string unit_;
    // Fixed when the view is made; a later initialise does not change it for an existing view.
    bool serviceReady_;
    bool loaded_ = false;
    bool visible_ = false;
    bool destroyed_ = false;
};

}  // namespace

SimulatedSecondAdService::SimulatedSecondAdService(Engine& engine) : engine_(engine) {
    ServiceCallbacks::of(engine);
}

void SimulatedSecondAdService::initialise(std::function<void(bool ok)> done) {
    // Taken at the call, so a script that changes the switch afterwards affects only later calls.
    const bool ok = initialiseSucceeds_;
    ServiceCallbacks::of(engine_).afterFrames(guard_, kReadyFrames, [this, ok, done = std::move(done)] {
        // Set before done runs, so the callback can start loading at once. A failed attempt does
        // not undo an earlier success.
        if (ok) initialised_ = true;
        if (done) done(ok);
    });
}

// Calls answer with a null advert and the error on failure, or with a new advert and a default
// AdError on success.
void SimulatedSecondAdService::load(const char* format, const std::string& unit, LoadAnswer answer) {
    auto& sim = AdSimulation::of(engine_);
    const AdSimulation::Where where{AdService::Second, format, unit};
    auto failed = [answer](const AdError& error) { answer(nullptr, error); };
    if (sim.refuseLoad(guard_, where, initialised_, failed)) return;
    // Numbered after the refusal check but before the outcome is known: refused loads use no
    // number, while a failed one leaves a gap, so the next advert may be "response-2".
    const int number = ++served_;
    sim.answerLoad(
        guard_, where,
        [this, format, unit, number, answer] {
            // pausesApp_ is read when the answer comes, not when the load was asked for.
            AdResponse response{"response-" + std::to_string(number), "SimulatedAdapter", "Simulated Source"};
            answer(std::make_shared<SimulatedFullScreenAd>(engine_, format, unit, std::move(response),
                                                           pausesApp_),
                   AdError{});
        },
        failed);
}

void SimulatedSecondAdService::loadInterstitial(const std::string& unit, LoadAnswer answer) {
    load("interstitial", unit, std::move(answer));
}
void SimulatedSecondAdService::loadAppOpen(const std::string& unit, LoadAnswer answer) {
    load("appopen", unit, std::move(answer));
}

std::shared_ptr<BannerView> SimulatedSecondAdService::createMRecView(const std::string& unit,
                                                                     AdPosition position) {
    (void)position;
    // The view starts unloaded and hidden; the caller has to call load(), unlike mediation's
    // createMRec.
    return std::make_shared<SimulatedBannerView>(engine_, unit, initialised_);
}

}  // namespace platform
