#pragma once
// The game-analytics service's remote values and paid-impression revenue, and the placeholders for two
// further analytics services and the empty event operations of AnalyticsManager.
#include <string>
#include <string_view>

#include "data/GenericSingletonClass.h"
#include "platform/component.h"
#include "platform/event.h"
#include "platform/routine.h"
#include "platform/services/settings.h"

class ZelkByteBrewAnalyticsManager : public platform::Component {
  public:
    // Configured by the service settings.
    bool shouldUpdateTimeDelay = platform::serviceSettings().gameAnalytics.shouldUpdateTimeDelay;
    std::string timeDelayKey = platform::serviceSettings().gameAnalytics.timeDelayKey;

    static ZelkByteBrewAnalyticsManager* instance();
    // Raised when the service's remote values were updated.
    static platform::Event<>& remoteConfigByteBrewFetchedComplete();

    // The default until the service is ready, when it has no value for the key, or when its text does not
    // parse as the kind.
    int getRemoteConfigValue(std::string_view key, int fallback) const;
    bool getRemoteConfigValue(std::string_view key, bool fallback) const;
    float getRemoteConfigValue(std::string_view key, float fallback) const;
    std::string getRemoteConfigValue(std::string_view key, const std::string& fallback) const;

    void RewardPaidAdImpression(std::string_view provider, std::string_view adapterName, double revenue);
    void InterstitialPaidAdImpression(std::string_view provider, std::string_view adapterName,
                                      double revenue);
    void updatePluginTimeDelay();
    void setupRemoteConfig();

    void awake() override;
    void onDestroy() override;

  private:
    platform::Routine retrySetup();
    bool subscribedToService_ = false;
    bool subscribedToUpdate_ = false;
};

class ZelkSolarEngineAnalyticsManager : public platform::Component {
  public:
    std::string appId = platform::serviceSettings().gameAnalytics.appId;
    bool isSdkInitialized = false;

    static ZelkSolarEngineAnalyticsManager* instance();
    void InitSolarEngine();
    void onInitCallback(int code);

    void awake() override;

  private:
    platform::Routine retryInit();
};

class ZelkFacebookAnalyticsManager : public platform::Component {};

// Event operations nothing calls; kept so that callers of the analytics vocabulary have a home.
class AnalyticsManager : public GenericSingletonClass<AnalyticsManager> {
  public:
    bool TimeSpentAnalytics = true;
    void MoreGamesQuit() {}
    void MoreGamesCancel() {}
    void MoreGamesMore() {}
    void PrivacyPolicyConsentYes() {}
    void PrivacyPolicyConsentNo() {}
    void PrivacyPolicyDocumentReading() {}
    void HouseAdsNameEvent(std::string_view) {}
    void HouseAds_SpecificGameEvent_Click(std::string_view, std::string_view) {}
    void otherads(std::string_view) {}
    void adsServed(std::string_view) {}
    void currentVersion() {}
    void GameStartStatus() {}
    void InternetConnection(bool) {}
    void characterUnlock(int) {}
    void characterDeath(int, int) {}
    void EventStatus(std::string_view, std::string_view) {}
    void userTimeSpent() {}
    void rewarded_watch(std::string_view, std::string_view, int) {}
    void LevelStatus(std::string_view, int) {}
    void rateus() {}
    void moregames() {}
    void AdsLoadStatus(std::string_view) {}
    void InHouseLoadStatus(std::string_view) {}
    void languageSelect(std::string_view) {}
    void inAppPurchaseAnalytics(std::string_view, std::string_view) {}
    void AutoFire(std::string_view, std::string_view) {}
    void MatchesWon() {}
    void MatchesLoss() {}
    void NeverAskAgainForRemoveAds() {}
    void crossPromotionAnalysis(std::string_view) {}
    void OnApplicationQuit() {}
    void OnApplicationPause(bool) {}
};
