#pragma once
// The advert mediation service: one key and a unit identifier per advert, banners and medium rectangles
// placed on the screen, interstitial and rewarded adverts loaded and shown full screen. Every callback
// arrives through the frame loop (ServiceCallbacks), never inside the call that caused it.
//
// A full-screen show covers the application (AppLifecycle::cover) from `displayed` until it closes:
// frames pass no game time meanwhile.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/color.h"
#include "platform/engine.h"
#include "platform/event.h"
#include "platform/services/ad_common.h"

namespace platform {

struct AdInfo {
    std::string unit;
    std::string format;    // "BANNER", "MREC", "INTER", "REWARDED"
    std::string network;   // the network that served it
    double revenue = 0.0;  // in currency units (USD); set on revenuePaid
};

// One advert unit kind's callbacks.
struct AdCallbacks {
    Event<const AdInfo&> loaded;
    Event<const std::string&, const AdError&> loadFailed;  // unit, error
    Event<const AdInfo&> displayed;
    Event<const AdInfo&, const AdError&> displayFailed;
    Event<const AdInfo&> clicked;
    Event<const AdInfo&> hidden;          // a full-screen advert closed
    Event<const AdInfo&> rewardReceived;  // rewarded adverts only
    Event<const AdInfo&> revenuePaid;
};

class AdMediation {
  public:
    virtual ~AdMediation() = default;

    static AdMediation& current(Engine& engine = Engine::current());
    static void install(std::unique_ptr<AdMediation> provider, Engine& engine = Engine::current());

    virtual void setHasUserConsent(bool given) = 0;
    virtual void setDoNotSell(bool doNotSell) = 0;

    // Answers `initialised` once per call.
    virtual void initialise(const std::string& key, const std::vector<std::string>& units) = 0;
    virtual bool isInitialised() const = 0;

    // Banners and medium rectangles load by themselves when created; load() asks again.
    virtual void createBanner(const std::string& unit, AdPosition position) = 0;
    virtual void setBannerWidth(const std::string& unit, float width) = 0;
    virtual void setBannerExtraParameter(const std::string& unit, const std::string& key,
                                         const std::string& value) = 0;
    virtual void setBannerBackgroundColor(const std::string& unit, Color color) = 0;
    virtual void showBanner(const std::string& unit) = 0;
    virtual void hideBanner(const std::string& unit) = 0;
    virtual void loadBanner(const std::string& unit) = 0;

    virtual void createMRec(const std::string& unit, AdPosition position) = 0;
    virtual void showMRec(const std::string& unit) = 0;
    virtual void hideMRec(const std::string& unit) = 0;
    virtual void loadMRec(const std::string& unit) = 0;

    virtual void loadInterstitial(const std::string& unit) = 0;
    virtual bool isInterstitialReady(const std::string& unit) const = 0;
    virtual void showInterstitial(const std::string& unit) = 0;

    virtual void loadRewarded(const std::string& unit) = 0;
    virtual bool isRewardedReady(const std::string& unit) const = 0;
    virtual void showRewarded(const std::string& unit) = 0;

    Event<> initialised;
    AdCallbacks banner;
    AdCallbacks mrec;
    AdCallbacks interstitial;
    AdCallbacks rewarded;
};

}  // namespace platform
