#include "services/AdController.h"

#include "platform/gameobject.h"
#include "platform/log.h"
#include "platform/objects.h"

void AdController::awake() {
    if (!registerSingleton(*this, SingletonRule::FirstWinsDestroyCopies)) return;
    if (dontDestroyOnLoad) platform::dontDestroyOnLoad(gameObject());
}

void AdController::ShowBannerAd(BannerAdTypes type, bool) {
    if (type == BannerAdTypes::BANNER || type == BannerAdTypes::ADAPTIVE) isBannerAdShowing = true;
    if (type == BannerAdTypes::MREC_BANNER || type == BannerAdTypes::MREC_ADMOB) isMRECBannerAdShowing = true;
}

void AdController::HideBannerAd(BannerAdTypes type) {
    if (type == BannerAdTypes::BANNER || type == BannerAdTypes::ADAPTIVE) isBannerAdShowing = false;
    if (type == BannerAdTypes::MREC_BANNER || type == BannerAdTypes::MREC_ADMOB)
        isMRECBannerAdShowing = false;
}

void AdController::ShowAd(AdType type) {
    if (type == AdType::REWARDED)
        platform::Log::debug("-------- Rewarded Ad Show Call Show ad function --------");
    lastAdRequested = type;
}
