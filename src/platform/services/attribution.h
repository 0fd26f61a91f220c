/*
 * Abstract interface reached per engine through current() and replaced through install(), which
 * takes ownership of the provider. Each send returns its bool directly instead of answering
 * through a callback.
 */
#pragma once
// The attribution service: in-app events with a text map, purchase validation, and advert revenue.
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine.h"
#include "platform/services/sent_events.h"

namespace platform {

struct AdRevenueReport {
    std::string monetizationNetwork;
    std::string mediationNetwork;
    std::string currency;
    double revenue = 0.0;
    TextMap extra;
};

class AttributionService {
  public:
    // Virtual because providers are owned, and so destroyed, through a unique_ptr to this base.
    virtual ~AttributionService() = default;

    static AttributionService& current(Engine& engine = Engine::current());
    static void install(std::unique_ptr<AttributionService> provider, Engine& engine = Engine::current());

    virtual bool trackEvent(std::string_view name, const TextMap& values) = 0;
    // The price is text, unlike the numeric revenue in AdRevenueReport.
    virtual bool validateAndTrackPurchase(std::string_view product, std::string_view price,
                                          std::string_view currency, std::string_view transaction,
                                          const TextMap& extra = {}) = 0;
    virtual bool reportAdRevenue(const AdRevenueReport& report) = 0;
};

}  // namespace platform
