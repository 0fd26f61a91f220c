#pragma once
// Loads and shows the second service's app-open advert: three unit tiers tried in turn, fresh for four
// hours after its load. The first two show attempts of an installation only count.
#include <memory>

#include "data/GameSession.h"
#include "platform/clock.h"
#include "platform/services/second_adverts.h"

class AppOpenAdManager {
  public:
    static constexpr int kTiers = 3;
    static constexpr auto kFreshFor = std::chrono::hours(4);
    static constexpr const char* kFirstSessionsKey = "ShowFirstAppOpenSession";

    // Made on first use, one per game session.
    static AppOpenAdManager& Instance() { return sessionPart<AppOpenAdManager>(); }

    std::shared_ptr<platform::FullScreenAd> ad;
    platform::WallTime loadTime{};
    bool isShowingAd = false;
    bool showFirstOpen = false;  // copied from the launcher
    int tierIndex = 1;           // 1 to 3
    bool ConfigOpenApp = true;   // the launch advert may show
    bool ConfigResumeApp = true;
    bool hasDisplayedFirstAd = false;

    AppOpenAdManager() = default;
    AppOpenAdManager(const AppOpenAdManager&) = delete;
    AppOpenAdManager& operator=(const AppOpenAdManager&) = delete;
    ~AppOpenAdManager();

    bool IsAdAvailable() const;
    void LoadAd() { LoadAOA(); }
    void LoadAOA();
    void ShowAdIfAvailable();

  private:
    void nextTier();
    void onLoaded(std::shared_ptr<platform::FullScreenAd> loaded);
    void forget();
};
