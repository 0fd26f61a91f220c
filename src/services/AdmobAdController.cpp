#include "services/AdmobAdController.h"

void AdmobAdController::awake() {
    registerSingleton(*this, SingletonRule::LatestWins);
}

void AdmobAdController::showAd(AdType, bool) {}
void AdmobAdController::loadAd(AdType) {}
void AdmobAdController::showAdmobInterstitialAd(bool) {}
void AdmobAdController::ShowBannerAd(BannerAdTypes) {}
void AdmobAdController::HideBannerAd(BannerAdTypes) {}
void AdmobAdController::DestroyBannerAd(BannerAdTypes) {}
