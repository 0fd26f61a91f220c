#pragma once
// The services object as the game builds it, on the simulated mediation service with three configured
// units (no medium rectangle). The wall clock is fixed: tests move it by hand to cross the advert gaps.
// Records the controller's outcomes and every advert request and callback.
#include <gtest/gtest.h>

#include "support/game_test.h"

#include <chrono>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/log.h"
#include "platform/services/ad_simulation.h"
#include "platform/services/settings.h"
#include "platform/services/simulated_ad_mediation.h"
#include "services/AdController.h"
#include "services/ServicesScene.h"

// Three mediation units and no medium rectangle.
inline platform::ServiceSettings adsTestSettings() {
    platform::ServiceSettings s;
    s.mediation = {"key", "inter-1", "banner-1", "rewarded-1", ""};
    return s;
}

class AdsTest : public GameTest {
  protected:
    platform::LogCapture log;
    platform::ScopedWallClock clock{platform::WallTime{std::chrono::hours(24 * 365 * 50)}};
    AdController* ads = nullptr;
    std::vector<std::string> outcomes;           // "reward", "skipped", "none"
    std::vector<platform::AdActivity> activity;  // of the mediation service

    // Before the services: a test may install another provider or configure the controller first.
    void SetUp() override {
        platform::useServiceSettings(adsTestSettings());
        platform::AdSimulation::of().activity.add(this, [this](const platform::AdActivity& a) {
            if (a.service == platform::AdService::Mediation) activity.push_back(a);
        });
        AdController::gaveRewardMethod().add(this, [this] { outcomes.push_back("reward"); });
        AdController::cancelRewardedAdMethod().add(this, [this] { outcomes.push_back("skipped"); });
        AdController::noRewardedVideoMethod().add(this, [this] { outcomes.push_back("none"); });
    }
    void TearDown() override {
        platform::AdSimulation::of().activity.remove(this);
        AdController::gaveRewardMethod().remove(this);
        AdController::cancelRewardedAdMethod().remove(this);
        AdController::noRewardedVideoMethod().remove(this);
    }

    // Builds the services object; configure(controller) runs before the service reports ready.
    template <class F>
    void startServices(F&& configure) {
        buildServices(engine);
        ads = AdController::instance();
        ASSERT_NE(ads, nullptr);
        configure(*ads);
        step(platform::SimulatedAdMediation::kReadyFrames + platform::AdSimulation::kLoadFrames + 1);
    }
    void startServices() {
        startServices([](AdController&) {});
    }

    platform::SimulatedAdMediation& mediation() {
        return static_cast<platform::SimulatedAdMediation&>(platform::AdMediation::current());
    }
    platform::AdSimulation& sim() { return platform::AdSimulation::of(); }
    void advanceClock(double seconds) {
        platform::WallClock::advance(
            std::chrono::duration_cast<platform::WallDuration>(std::chrono::duration<double>(seconds)));
    }
    // A full-screen show: displayed on the next frame, closed kShowSeconds of real time later.
    void runPastShow() { run(static_cast<float>(platform::AdSimulation::kShowSeconds) + 0.1f); }

    int count(const std::string& format, const std::string& action) const {
        int n = 0;
        for (const auto& a : activity)
            n += a.format == format && a.action == action ? 1 : 0;
        return n;
    }
};
