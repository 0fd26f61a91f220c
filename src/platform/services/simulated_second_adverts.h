#pragma once
// The local stand-in for the second advert service. Loads, shows and their outcomes follow
// AdSimulation (service Second); initialise answers after kReadyFrames frames.
#include <memory>
#include <string>

#include "platform/services/ad_simulation.h"
#include "platform/services/callbacks.h"
#include "platform/services/second_adverts.h"

namespace platform {

class SimulatedSecondAdService : public SecondAdService {
  public:
    static constexpr int kReadyFrames = 2;

    explicit SimulatedSecondAdService(Engine& engine);

    void setPauseAppWhileShowing(bool pause) override { pausesApp_ = pause; }
    void initialise(std::function<void(bool ok)> done) override;
    bool isInitialised() const override { return initialised_; }
    void loadInterstitial(const std::string& unit, LoadAnswer answer) override;
    void loadAppOpen(const std::string& unit, LoadAnswer answer) override;
    std::shared_ptr<BannerView> createMRecView(const std::string& unit, AdPosition position) override;

    // Scripts: false makes later initialise calls answer done(false).
    void setInitialiseSucceeds(bool succeeds) { initialiseSucceeds_ = succeeds; }
    bool pausesApp() const { return pausesApp_; }

  private:
    void load(const char* format, const std::string& unit, LoadAnswer answer);

    Engine& engine_;
    CallbackGuard guard_;
    bool pausesApp_ = true;
    bool initialised_ = false;
    bool initialiseSucceeds_ = true;
    int served_ = 0;
};

}  // namespace platform
