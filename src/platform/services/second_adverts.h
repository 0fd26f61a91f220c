#pragma once
// The second advert service, driven directly (no mediation): full-screen interstitial and app-open
// adverts loaded per unit into advert objects, and medium-rectangle views. Every answer and event arrives
// through the frame loop. A full-screen show covers the application until the advert closes.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine.h"
#include "platform/event.h"
#include "platform/services/ad_common.h"

namespace platform {

enum class AdPrecision { Unknown, Estimated, PublisherProvided, Precise };
std::string_view adPrecisionName(AdPrecision precision);  // "Unknown", "Estimated", ...

struct AdValue {
    std::int64_t micros = 0;  // millionths of the currency unit
    std::string currency;
    AdPrecision precision = AdPrecision::Unknown;
};

// Who served an advert.
struct AdResponse {
    std::string responseId;
    std::string adapterClassName;
    std::string sourceInstanceName;
};

class FullScreenAd {
  public:
    virtual ~FullScreenAd() = default;
    virtual const std::string& unit() const = 0;
    virtual const AdResponse& response() const = 0;
    // Loaded, not yet shown and not destroyed.
    virtual bool canShow() const = 0;
    virtual void show() = 0;
    virtual void destroy() = 0;

    Event<const AdValue&> paid;
    Event<> impression;
    Event<> clicked;
    Event<> opened;
    Event<> closed;
    Event<const AdError&> failedToShow;
};

class BannerView {
  public:
    virtual ~BannerView() = default;
    virtual const std::string& unit() const = 0;
    virtual void load() = 0;
    virtual void show() = 0;
    virtual void hide() = 0;
    virtual void destroy() = 0;
    virtual bool isLoaded() const = 0;
    virtual bool isVisible() const = 0;

    Event<> loaded;
    Event<const AdError&> loadFailed;
    Event<> opened;
    Event<> impression;
    Event<> clicked;
    Event<const AdValue&> paid;
};

class SecondAdService {
  public:
    virtual ~SecondAdService() = default;

    static SecondAdService& current(Engine& engine = Engine::current());
    static void install(std::unique_ptr<SecondAdService> provider, Engine& engine = Engine::current());

    // Whether a full-screen advert pauses the application while it covers it (on by default).
    virtual void setPauseAppWhileShowing(bool pause) = 0;
    // Answers done(true) once ready, or done(false).
    virtual void initialise(std::function<void(bool ok)> done) = 0;
    virtual bool isInitialised() const = 0;

    // The answer carries the advert, or null and the error.
    using LoadAnswer = std::function<void(std::shared_ptr<FullScreenAd> ad, const AdError& error)>;
    virtual void loadInterstitial(const std::string& unit, LoadAnswer answer) = 0;
    virtual void loadAppOpen(const std::string& unit, LoadAnswer answer) = 0;

    // A medium rectangle at a screen position; it loads when asked.
    virtual std::shared_ptr<BannerView> createMRecView(const std::string& unit, AdPosition position) = 0;
};

}  // namespace platform
