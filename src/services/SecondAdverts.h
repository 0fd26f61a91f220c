#pragma once
// What the second advert service's components share: their place on the services object, the load
// back-off and the analytics of their adverts.
#include "platform/services/second_adverts.h"
#include "services/AdTypes.h"

namespace platform {
class GameObject;
}  // namespace platform

namespace secondadverts {

// The service's start-up, its interstitial and medium-rectangle controller and the app-open launcher.
void addTo(platform::GameObject& services);

// 2^min(6, attempts) seconds.
float retryDelay(int attempts);

void reportImpression(AdType type);
void reportImpression(BannerAdTypes type);
// A full-screen advert's paid event, with who served it; a view has no response of its own.
void reportRevenue(AdType type, const platform::AdResponse& response, const platform::AdValue& value);
void reportRevenue(BannerAdTypes type, const platform::AdValue& value);

void unsubscribe(platform::FullScreenAd& ad, const void* owner);
void unsubscribe(platform::BannerView& view, const void* owner);

}  // namespace secondadverts
