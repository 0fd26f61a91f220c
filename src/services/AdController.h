#pragma once
// The advert controller: starts the mediation service, owns its banner, medium-rectangle, interstitial and
// rewarded units, paces full-screen adverts, retries failed loads and announces the outcome of every
// rewarded request on its static events. The reward itself is paid by the reward dispatch, which hears
// gaveRewardMethod; the caller sets the reward code before asking for a rewarded advert.
//
// A rewarded advert pays when it closes after its reward arrived. Services deliver "closed" and "reward"
// in either order, so a close without the reward waits up to kLateRewardSeconds of real time for it; a
// reward later than that is dropped. Repeated callbacks of one show count once.
#include <string>

#include "data/SessionSingletons.h"
#include "platform/clock.h"
#include "platform/component.h"
#include "platform/event.h"
#include "platform/object.h"
#include "platform/routine.h"
#include "platform/services/ad_common.h"
#include "platform/services/ad_mediation.h"
#include "platform/services/remote_config.h"
#include "services/AdTypes.h"

class InappReviewManager;

class AdController : public platform::Component {
  public:
    static constexpr double kLateRewardSeconds = 1.0;
    static constexpr float kLoadWatchdogSeconds = 60.0f;
    static constexpr int kLongestRetryExponent = 6;  // retries back off up to 64 s

    // The live controller; may be absent.
    static AdController* instance() { return sessionInstance<AdController>(); }
    // The same, with an error line when there is none.
    static AdController* Instance();

    // Fresh with every game session.
    struct SessionState {
        platform::Event<> gaveRewardMethod;        // a rewarded request earned its reward
        platform::Event<> cancelRewardedAdMethod;  // a rewarded advert closed without it
        platform::Event<> noRewardedVideoMethod;   // no rewarded advert and no stand-in could be shown
        platform::Event<const platform::RemoteValues&> onFirebaseRemoteConfigSuccess;
        platform::Event<> adsInitializedMethod;  // once, after the units were set up
        platform::Event<> reviewDialogMethod;
        platform::Event<> rewardedAdShowingMethod;
        platform::Event<> rewardedAdShowingFailedMethod;
        platform::Event<bool> updateGameSoundMethod;
        bool gameSessionCounted = false;
        bool deviceSettingsApplied = false;
    };
    static platform::Event<>& gaveRewardMethod() { return sessionPart<SessionState>().gaveRewardMethod; }
    static platform::Event<>& cancelRewardedAdMethod() {
        return sessionPart<SessionState>().cancelRewardedAdMethod;
    }
    static platform::Event<>& noRewardedVideoMethod() {
        return sessionPart<SessionState>().noRewardedVideoMethod;
    }
    static platform::Event<const platform::RemoteValues&>& onFirebaseRemoteConfigSuccess() {
        return sessionPart<SessionState>().onFirebaseRemoteConfigSuccess;
    }
    static platform::Event<>& adsInitializedMethod() {
        return sessionPart<SessionState>().adsInitializedMethod;
    }
    static platform::Event<>& reviewDialogMethod() { return sessionPart<SessionState>().reviewDialogMethod; }
    static platform::Event<>& rewardedAdShowingMethod() {
        return sessionPart<SessionState>().rewardedAdShowingMethod;
    }
    static platform::Event<>& rewardedAdShowingFailedMethod() {
        return sessionPart<SessionState>().rewardedAdShowingFailedMethod;
    }
    static platform::Event<bool>& updateGameSoundMethod() {
        return sessionPart<SessionState>().updateGameSoundMethod;
    }

    // ---- Configuration of the build (all off in this one but dontDestroyOnLoad) ----
    bool isSmartBanner = false;     // the banner is as wide as the screen, not 320
    bool isAdaptiveBanner = false;  // the banner is created adaptive
    bool showBannerOnIntialization = false;
    bool shouldHaveBannerBg = false;  // opaque black behind the banner
    platform::AdPosition bannerPosition = platform::AdPosition::BottomCenter;
    platform::AdPosition NativeBannerPos = platform::AdPosition::Centered;
    bool AdmobInterstitialBackFillToInter =
        false;  // an interstitial the mediation cannot serve: second service
    bool shouldResetIntersititialTimeOnReward = false;
    bool MaxInterstitialBackFill = false;  // with no rewarded advert ready, an interstitial stands in
    bool AdmobInterstitialBackFillToReward = false;  // else the second service's interstitial stands in
    bool loadAndShowRewardSystem = false;            // rewarded adverts load on demand and show once loaded
    bool callAdmobOnly = false;                      // every interstitial goes to the second service
    bool dontDestroyOnLoad = true;

    // ---- Run-time state ----
    bool isSdkInitialized = false;
    int bannerRetryAttempt = 0;
    int mRecRetryAttempt = 0;
    int interstitialRetryAttempt = 0;
    int rewardedRetryAttempt = 0;
    // When the last interstitial, respectively rewarded advert, closed (from the unit's set-up).
    platform::WallTime currentTime_Interstitial{};
    platform::WallTime currentTime_Rewarded{};
    bool isBannerAdShowing = false;  // a screen wants it visible
    bool isMRECBannerAdShowing = false;
    bool isBannerAdisbeingLoaded = false;
    bool isMRECBannerAdisbeingLoaded = false;
    bool isInterstitialAdisbeingLoaded = false;
    bool isRewardedAdisbeingLoaded = false;
    platform::Ref<InappReviewManager> iapInstance;
    AdType lastAdRequested = AdType::NO_AD;  // the kind the last ShowAd asked for

    void awake() override;
    void onDestroy() override;

    // Starts the mediation service. Runs again while the service has not reported ready (the connectivity
    // gate); a repeat subscribes nothing and sets up no unit a second time.
    void InitializeAds();

    void ShowAd(AdType type);
    void LoadAd(AdType type);
    // isFirstCall is not used.
    void ShowBannerAd(BannerAdTypes type, bool isFirstCall = false);
    void HideBannerAd(BannerAdTypes type);
    void DestroyBannerAd(BannerAdTypes type);

    bool IsRewardedAdAvailable() const;
    bool IsInterstitialAdAvailable(bool applyGap) const;
    bool IsBannerAdReadyToLoad() const;
    bool IsInterstitialReadyToLoad() const;
    bool IsRewardedAdReadyToLoad() const;
    bool IsBannerAdAvailable() const;
    bool IsMRecBannerAdReadToLoad() const;
    bool IsMRecBannerAdAvailable() const;

    void ResetInterstitialTime();
    // The gap since the last interstitial closed has passed (a clock set back before it counts as passed).
    bool interstitialGapPassed() const;
    // Offers the store review when the stored rate switch is on; ratePopUp is not used.
    void PromptRateMenu(int ratePopUp);

    // Outcomes.
    void NoAdAvailable();
    void DecideForReward();
    void GaveReward();
    void CancelReward();

    void OnFirebaseCompleteFetching(const platform::RemoteValues& values);
    void UpdateGameSound(bool on);

    // Retry and watchdog steps, run as delayed calls by these names.
    void LoadBanner();
    void LoadInterstitial();
    void LoadRewardedAd();
    void resetRewardedAdisbeingLoaded();

    // An on-demand rewarded request is waiting for its load (the loading overlay is up).
    bool rewardedRequestPending() const { return onDemandPending_; }
    // The loading overlay gave up waiting: the request ends without an advert.
    void LoadingOverlayClosed();

  private:
    enum class RewardedShow { None, Open, AwaitingReward };

    platform::AdMediation& mediation() const;
    void ShowInterstitial();
    void ShowRewardedAd();
    void showRewardedUnit();
    void rewardedBackFill();
    void standInCannotShow();
    void openLoadingOverlay();
    void scheduleRetry(const char* step, int& attempts, void (AdController::*method)());
    platform::Routine awaitLateReward();

    void onSdkInitialized();
    void setUpBanner();
    void setUpMRec();
    void setUpInterstitial();
    void setUpRewarded();
    void subscribe();
    void unsubscribe();

    void onBannerLoaded(const platform::AdInfo& info);
    void onBannerLoadFailed(const std::string& unit, const platform::AdError& error);
    void onBannerRevenue(const platform::AdInfo& info);
    void onMRecLoaded(const platform::AdInfo& info);
    void onMRecLoadFailed(const std::string& unit, const platform::AdError& error);
    void onMRecRevenue(const platform::AdInfo& info);
    void onInterstitialLoaded(const platform::AdInfo& info);
    void onInterstitialLoadFailed(const std::string& unit, const platform::AdError& error);
    void onInterstitialDisplayFailed(const platform::AdInfo& info, const platform::AdError& error);
    void onInterstitialHidden(const platform::AdInfo& info);
    void onInterstitialRevenue(const platform::AdInfo& info);
    void onRewardedLoaded(const platform::AdInfo& info);
    void onRewardedLoadFailed(const std::string& unit, const platform::AdError& error);
    void onRewardedDisplayFailed(const platform::AdInfo& info, const platform::AdError& error);
    void onRewardedDisplayed(const platform::AdInfo& info);
    void onRewardedHidden(const platform::AdInfo& info);
    void onRewardedReward(const platform::AdInfo& info);
    void onRewardedRevenue(const platform::AdInfo& info);

    platform::AdMediation* subscribedTo_ = nullptr;
    bool readySubscribed_ = false;
    bool unitsSetUp_ = false;
    bool bannerCreated_ = false;
    bool interstitialShowing_ = false;
    RewardedShow rewardedShow_ = RewardedShow::None;
    platform::RoutineHandle lateRewardWait_;
    bool onDemandPending_ = false;
};
