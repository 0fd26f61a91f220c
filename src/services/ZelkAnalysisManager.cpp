#include "services/ZelkAnalysisManager.h"

void ZelkAnalysisManager::awake() {
    registerSingleton(*this, SingletonRule::FirstWinsDestroyCopies);
}

void ZelkAnalysisManager::AdAnalysis(BannerAdTypes) {}

void ZelkAnalysisManager::AdAnalysis(AdType) {}

void ZelkAnalysisManager::PaidAdAnalytics(const std::string&, const platform::AdInfo&) {}
