/*
 * Runs banner, medium rectangle, interstitial and rewarded adverts through the mediation service,
 * with a second service as alternative or back-fill. Start-up goes from awake to initialisation,
 * and the service's answer then subscribes the handlers and sets up the units. A show request
 * either opens an advert, which later callbacks settle, or goes to back-fill. Rewarded requests
 * end in the gave, cancelled or none-available event. The flags in AdConstants carry the state of
 * a request from the show call to the callback that settles it.
 */
#include "services/AdController.h"

#include <algorithm>
#include <chrono>
#include <vector>

#include "platform/gameobject.h"
#include "platform/log.h"
#include "platform/objects.h"
#include "platform/resources.h"
#include "platform/screen.h"
#include "platform/services/device_info.h"
#include "services/AdConstants.h"
#include "services/AdmobAdController.h"
#include "services/AdsIds.h"
#include "services/DeviceSettingsManager.h"
#include "services/InappReviewManager.h"
#include "services/ZelkAnalysisManager.h"

using platform::AdError;
using platform::AdInfo;
using platform::Log;

namespace {

platform::WallTime now() {
    return platform::WallClock::now();
}

// A clock set back before the last close blocks nothing.
bool gapPassed(platform::WallTime last, int seconds) {
    // With a gap of 30 seconds, 29 seconds after the last close is too early and exactly 30 is
    // enough.
    const platform::WallTime t = now();
    return t < last || t >= last + std::chrono::seconds(seconds);
}

const char* truth(bool b) {
    return b ? "True" : "False";
}

// A listener that fails is reported; the listeners after it still hear the outcome.
void raiseOutcome(platform::Event<>& event, const char* name) {
    event.raiseGuarded([name](std::string_view what) {
        Log::error(std::string("AdController: a listener of ") + name + " failed: " + std::string(what));
    });
}

template <class... A>
void removeAll(platform::Event<A...>& event, const void* owner) {
    event.remove(owner);
}

// Covers all eight events of a unit, more than subscribe uses, so a handler added there later is
// removed here too.
void removeAll(platform::AdCallbacks& c, const void* owner) {
    c.loaded.remove(owner);
    c.loadFailed.remove(owner);
    c.displayed.remove(owner);
    c.displayFailed.remove(owner);
    c.clicked.remove(owner);
    c.hidden.remove(owner);
    c.rewardReceived.remove(owner);
    c.revenuePaid.remove(owner);
}

// Without a live analysis manager the report is dropped and the advert goes on as usual.
void reportImpression(AdType type) {
    if (ZelkAnalysisManager* hub = ZelkAnalysisManager::Instance()) hub->AdAnalysis(type);
}
void reportImpression(BannerAdTypes type) {
    if (ZelkAnalysisManager* hub = ZelkAnalysisManager::Instance()) hub->AdAnalysis(type);
}
void reportRevenue(const char* kind, const AdInfo& info) {
    if (ZelkAnalysisManager* hub = ZelkAnalysisManager::Instance()) hub->PaidAdAnalytics(kind, info);
}

}  // namespace

// Logs when there is no controller but still returns null, so callers must check. The lower-case
// instance() gives the same answer without logging.
AdController* AdController::Instance() {
    AdController* live = instance();
    if (!live)
        Log::error(
            "AdController instance is null. Make sure the instance is initialized before accessing it.");
    return live;
}

platform::AdMediation& AdController::mediation() const {
    return platform::AdMediation::current();
}

// ---- Start-up -------------------------------------------------------------------------------------------

void AdController::awake() {
    // A second controller is destroyed before it touches the service or the session counter.
    if (!registerSingleton(*this, SingletonRule::FirstWinsDestroyCopies)) return;
    if (dontDestroyOnLoad) platform::dontDestroyOnLoad(gameObject());
    mediation().setHasUserConsent(true);
    mediation().setDoNotSell(false);
    auto& session = sessionPart<SessionState>();
    // The flag lives in the session, not in this object, so a controller created again in the same
    // session does not count it twice.
    if (!session.gameSessionCounted) {
        session.gameSessionCounted = true;
        AdConstants::CountGameSession();
    }
    InitializeAds();
}

void AdController::InitializeAds() {
    platform::DeviceInfo::current().setNeverSleep(true);
    // An instance assigned beforehand wins, then one on this object; only if both are absent is a
    // new component added.
    if (!iapInstance) {
        InappReviewManager* review = getComponent<InappReviewManager>();
        iapInstance = review ? review : &gameObject().addComponent<InappReviewManager>();
    }
    // The switches and gaps must be final before any unit is set up.
    auto& session = sessionPart<SessionState>();
    // Applied once per session. The flag is set only when the component is found, so a later
    // controller that has one can still apply its settings.
    if (!session.deviceSettingsApplied)
        if (auto* device = getComponent<DeviceSettingsManager>()) {
            session.deviceSettingsApplied = true;
            device->ApplyDeviceSettings();
        }
    // Subscribed before the service is started, so even an immediate answer is heard, and only
    // once however often this runs.
    if (!readySubscribed_) {
        readySubscribed_ = true;
        mediation().initialised.add(this, &AdController::onSdkInitialized);
    }
    std::vector<std::string> units;
    // Units without an identifier are left out of the start-up request.
    for (const std::string* id :
         {&AdsIds::InterstitialAdUnitId(), &AdsIds::BannerAdUnitId(), &AdsIds::RewardedAdUnitId()})
        if (!id->empty()) units.push_back(*id);
    mediation().initialise(AdsIds::SDKKey(), units);
}

void AdController::onSdkInitialized() {
    // Must be set before the units are set up: their readiness checks all require it and would
    // refuse every load.
    isSdkInitialized = true;
    if (unitsSetUp_) return;  // a repeated start-up's answer
    unitsSetUp_ = true;
    Log::debug("-------- Mediation SDK initialized --------");
    // Comes before the set-up calls, whose loads may answer at once.
    subscribe();
    setUpBanner();
    setUpMRec();
    setUpInterstitial();
    setUpRewarded();
    // Raised last, so listeners find the units already set up.
    adsInitializedMethod().raise();
}

// Every unit's handlers, whether or not the unit is set up now: a unit switched on later still hears
// its own answers.
void AdController::subscribe() {
    auto& m = mediation();
    m.banner.loaded.add(this, &AdController::onBannerLoaded);
    m.banner.loadFailed.add(this, &AdController::onBannerLoadFailed);
    m.banner.revenuePaid.add(this, &AdController::onBannerRevenue);
    m.mrec.loaded.add(this, &AdController::onMRecLoaded);
    m.mrec.loadFailed.add(this, &AdController::onMRecLoadFailed);
    m.mrec.revenuePaid.add(this, &AdController::onMRecRevenue);
    m.interstitial.loaded.add(this, &AdController::onInterstitialLoaded);
    m.interstitial.loadFailed.add(this, &AdController::onInterstitialLoadFailed);
    m.interstitial.displayFailed.add(this, &AdController::onInterstitialDisplayFailed);
    m.interstitial.hidden.add(this, &AdController::onInterstitialHidden);
    m.interstitial.revenuePaid.add(this, &AdController::onInterstitialRevenue);
    m.rewarded.loaded.add(this, &AdController::onRewardedLoaded);
    m.rewarded.loadFailed.add(this, &AdController::onRewardedLoadFailed);
    m.rewarded.displayFailed.add(this, &AdController::onRewardedDisplayFailed);
    m.rewarded.displayed.add(this, &AdController::onRewardedDisplayed);
    m.rewarded.hidden.add(this, &AdController::onRewardedHidden);
    m.rewarded.rewardReceived.add(this, &AdController::onRewardedReward);
    m.rewarded.revenuePaid.add(this, &AdController::onRewardedRevenue);
}

void AdController::unsubscribe() {
    auto& m = mediation();
    removeAll(m.initialised, this);
    removeAll(m.banner, this);
    removeAll(m.mrec, this);
    removeAll(m.interstitial, this);
    removeAll(m.rewarded, this);
}

void AdController::onDestroy() {
    // A duplicate destroyed in awake never subscribed, so it leaves the service untouched.
    if (readySubscribed_) unsubscribe();
}

void AdController::setUpBanner() {
    if (!IsBannerAdReadyToLoad()) return;
    auto& m = mediation();
    const std::string& id = AdsIds::BannerAdUnitId();
    m.createBanner(id, bannerPosition);
    // Set before the show call below, which reaches the service only when the banner exists.
    bannerCreated_ = true;
    // A smart banner takes the full screen width in pixels; otherwise the width is fixed at 320.
    m.setBannerWidth(id, isSmartBanner ? static_cast<float>(platform::Screen::width()) : 320.0f);
    if (isAdaptiveBanner) m.setBannerExtraParameter(id, "adaptive_banner", "true");
    if (shouldHaveBannerBg) m.setBannerBackgroundColor(id, platform::Color{0.0f, 0.0f, 0.0f, 1.0f});
    if (showBannerOnIntialization) ShowBannerAd(BannerAdTypes::BANNER);
}

void AdController::setUpMRec() {
    // Only the identifier is checked here. The advert switches are tested when the rectangle is
    // shown.
    const std::string& id = AdsIds::MRECBannerAdUnitId();
    if (id.empty()) return;
    mediation().createMRec(id, NativeBannerPos);
}

void AdController::setUpInterstitial() {
    if (!IsInterstitialReadyToLoad()) return;
    // The gap is counted from set-up as well, so with the default delay no ordinary interstitial
    // appears in the first 30 seconds.
    currentTime_Interstitial = now();
    LoadInterstitial();
}

void AdController::setUpRewarded() {
    if (!IsRewardedAdReadyToLoad()) return;
    currentTime_Rewarded = now();
    // In load-and-show mode nothing is fetched ahead; the first request starts the load.
    if (!loadAndShowRewardSystem) LoadRewardedAd();
}

// ---- Requests -------------------------------------------------------------------------------------------

void AdController::ShowAd(AdType type) {
    // Recorded before any check, so it names the last request even if no advert was shown.
    lastAdRequested = type;
    const bool adsOn = AdConstants::shouldDisplayAds();
    AdmobAdController* second = AdmobAdController::Instance();
    switch (type) {
        case AdType::STATIC:
            // Static adverts use the same interstitial unit, gap and back-fill, but are not sent
            // to the second service when that one is used exclusively.
            if (adsOn && !callAdmobOnly) ShowInterstitial();
            break;
        case AdType::INTERSTITIAL:
            if (!adsOn) {
                // The player is waiting for a reward outcome here, so with adverts off the request
                // is answered rather than dropped.
                if (AdConstants::isMaxInterReward()) standInCannotShow();
            } else if (callAdmobOnly) {
                if (second)
                    second->showAd(AdType::INTERSTITIAL_ADMOB, true);
                else if (AdConstants::isMaxInterReward())
                    standInCannotShow();
            } else {
                ShowInterstitial();
            }
            break;
        case AdType::REWARDED:
            Log::debug("-------- Rewarded Ad Show Call Show ad function --------");
            [[fallthrough]];
        // Both rewarded kinds share one unit. The stored advert switch is not asked, so rewarded
        // adverts still run when it is off.
        case AdType::REWARDED_INTERSTITIAL:
            if (!callAdmobOnly) ShowRewardedAd();
            break;
        case AdType::INTERSTITIAL_ADMOB:
        case AdType::STATIC_ADMOB:
            // Goes straight to the second service; without it, or with adverts off, nothing is
            // shown.
            if (adsOn && second) second->showAd(type, true);
            break;
        case AdType::REWARDED_INTERSTITIAL_ADMOB:
        case AdType::REWARD_ADMOB:
            // The second service serves no rewarded advert; without it there is none either.
            if (second)
                second->showAd(type, true);
            else
                NoAdAvailable();
            break;
        default:
            break;
    }
}

// Fetches an advert without showing it. The second service's own types fall to the default and
// load nothing from here.
void AdController::LoadAd(AdType type) {
    const bool adsOn = AdConstants::shouldDisplayAds();
    switch (type) {
        case AdType::STATIC:
            if (adsOn && !callAdmobOnly) LoadInterstitial();
            break;
        case AdType::INTERSTITIAL:
            // Nothing is fetched that the stored switch would keep from being shown.
            if (!adsOn) break;
            if (!callAdmobOnly)
                LoadInterstitial();
            else if (AdmobAdController* second = AdmobAdController::Instance())
                second->loadAd(AdType::INTERSTITIAL_ADMOB);
            break;
        case AdType::REWARDED:
        case AdType::REWARDED_INTERSTITIAL:
            if (!callAdmobOnly) LoadRewardedAd();
            break;
        default:
            break;
    }
}

// The unnamed flag has no effect.
void AdController::ShowBannerAd(BannerAdTypes type, bool) {
    if (!AdConstants::shouldDisplayAds()) return;
    AdmobAdController* second = AdmobAdController::Instance();
    switch (type) {
        case BannerAdTypes::BANNER:
        case BannerAdTypes::ADAPTIVE:
            if (callAdmobOnly) break;
            isBannerAdisbeingLoaded = true;
            isBannerAdShowing = true;
            // Before the banner exists the wish is kept; its load shows it.
            if (bannerCreated_) mediation().showBanner(AdsIds::BannerAdUnitId());
            break;
        case BannerAdTypes::MREC_BANNER:
            if (callAdmobOnly) {
                if (second) second->ShowBannerAd(BannerAdTypes::MREC_ADMOB);
            } else if (IsMRecBannerAdReadToLoad()) {
                // Remembered for onMRecLoaded, which shows or hides the rectangle according to
                // this flag.
                isMRECBannerAdShowing = true;
                mediation().showMRec(AdsIds::MRECBannerAdUnitId());
            }
            break;
        case BannerAdTypes::MREC_ADMOB:
            if (second) second->ShowBannerAd(BannerAdTypes::MREC_ADMOB);
            break;
        case BannerAdTypes::BANNER_ADMOB:
        case BannerAdTypes::ADAPTIVE_ADMOB:
            // Plain and adaptive requests are the same banner to the second service.
            if (second) second->ShowBannerAd(BannerAdTypes::BANNER_ADMOB);
            break;
    }
}

// Does not ask whether adverts are on, because switching them off stores the choice first and then
// calls this to remove the banner.
void AdController::HideBannerAd(BannerAdTypes type) {
    AdmobAdController* second = AdmobAdController::Instance();
    switch (type) {
        case BannerAdTypes::BANNER:
        case BannerAdTypes::ADAPTIVE:
            if (callAdmobOnly) break;
            // Withdraws the start-up wish too; otherwise a load still under way would bring the
            // banner back when it finishes.
            showBannerOnIntialization = false;
            isBannerAdShowing = false;
            // Before the banner exists the cleared flags are enough: its load then hides it.
            if (bannerCreated_) mediation().hideBanner(AdsIds::BannerAdUnitId());
            break;
        case BannerAdTypes::MREC_BANNER:
            if (callAdmobOnly) {
                if (second) second->HideBannerAd(BannerAdTypes::MREC_ADMOB);
            } else {
                isMRECBannerAdShowing = false;
                mediation().hideMRec(AdsIds::MRECBannerAdUnitId());
            }
            break;
        case BannerAdTypes::MREC_ADMOB:
            if (second) second->HideBannerAd(BannerAdTypes::MREC_ADMOB);
            break;
        case BannerAdTypes::BANNER_ADMOB:
        case BannerAdTypes::ADAPTIVE_ADMOB:
            if (second) second->HideBannerAd(BannerAdTypes::BANNER_ADMOB);
            break;
    }
}

void AdController::DestroyBannerAd(BannerAdTypes type) {
    // The banner is only hidden, so a later ShowBannerAd can bring it back without creating it
    // again.
    HideBannerAd(type);
}

// ---- Availability ---------------------------------------------------------------------------------------

bool AdController::IsRewardedAdAvailable() const {
    // Leaves out the stored advert switch on purpose of the rewarded rule: only the run-time
    // switch, a ready unit and the gap since the last close count.
    const std::string& id = AdsIds::RewardedAdUnitId();
    return !id.empty() && mediation().isRewardedReady(id) && AdConstants::showRewardedAd() &&
           gapPassed(currentTime_Rewarded, AdConstants::AdDelayReward()) && isSdkInitialized;
}

// Passing false skips only the time gap; the switches and a ready unit are still required.
bool AdController::IsInterstitialAdAvailable(bool applyGap) const {
    const std::string& id = AdsIds::InterstitialAdUnitId();
    return !id.empty() && mediation().isInterstitialReady(id) && AdConstants::shouldDisplayAds() &&
           AdConstants::showInterstitialAd() && isSdkInitialized &&
           (!applyGap || gapPassed(currentTime_Interstitial, AdConstants::adDelay()));
}

bool AdController::IsBannerAdReadyToLoad() const {
    return !AdsIds::BannerAdUnitId().empty() && isSdkInitialized && AdConstants::showBannerAd() &&
           AdConstants::shouldDisplayAds();
}

// Tells whether a load may be requested, not whether an advert can be shown. It is false while a
// load is under way, which keeps LoadInterstitial to one request at a time.
bool AdController::IsInterstitialReadyToLoad() const {
    return !AdsIds::InterstitialAdUnitId().empty() && isSdkInitialized && AdConstants::showInterstitialAd() &&
           AdConstants::shouldDisplayAds() && !isInterstitialAdisbeingLoaded;
}

bool AdController::IsRewardedAdReadyToLoad() const {
    // Also guards against overlapping loads, but ignores the stored advert switch, as rewarded
    // adverts do elsewhere.
    return !AdsIds::RewardedAdUnitId().empty() && isSdkInitialized && AdConstants::showRewardedAd() &&
           !isRewardedAdisbeingLoaded;
}

bool AdController::IsBannerAdAvailable() const {
    return IsBannerAdReadyToLoad() && !isBannerAdisbeingLoaded;
}

bool AdController::IsMRecBannerAdReadToLoad() const {
    return !AdsIds::MRECBannerAdUnitId().empty() && isSdkInitialized && AdConstants::showNativeBannerAd() &&
           AdConstants::shouldDisplayAds();
}

bool AdController::IsMRecBannerAdAvailable() const {
    return IsMRecBannerAdReadToLoad() && !isMRECBannerAdisbeingLoaded;
}

bool AdController::interstitialGapPassed() const {
    return gapPassed(currentTime_Interstitial, AdConstants::adDelay());
}

void AdController::ResetInterstitialTime() {
    // Restarts the gap as if an interstitial had just closed.
    currentTime_Interstitial = now();
}

void AdController::PromptRateMenu(int) {
    if (!AdConstants::shouldDisplayRateMenu()) return;
    // The routine is started on the review component, not on this controller. The integer argument
    // is unused.
    if (InappReviewManager* review = iapInstance.get()) review->startRoutine(review->requireRate());
}

// ---- Interstitial ---------------------------------------------------------------------------------------

void AdController::ShowInterstitial() {
    // Read once before anything is shown or settled, since both paths can clear the shared flag.
    const bool standIn = AdConstants::isMaxInterReward();
    Log::debug("AdDelayCheckonAd " + std::to_string(AdConstants::adDelay()) + " " +
               truth(IsInterstitialAdAvailable(true)));
    // A stand-in for a reward skips the gap: the player asked for it.
    if (IsInterstitialAdAvailable(!standIn)) {
        reportImpression(AdType::INTERSTITIAL);
        AdConstants::resumeFromAds() = true;
        // Set before the service is called, because the close and failure handlers ignore
        // callbacks while it is false.
        interstitialShowing_ = true;
        mediation().showInterstitial(AdsIds::InterstitialAdUnitId());
        Log::debug("-------- Show Interstitial --------");
        return;
    }
    if (standIn) {
        standInCannotShow();
    } else if (AdmobInterstitialBackFillToInter) {
        if (AdmobAdController* second = AdmobAdController::Instance()) second->showAdmobInterstitialAd(true);
    }
    Log::debug("-------- Interstitial Ad is not ready yet --------");
    // Also fetches when only the gap was in the way; a load already running is left alone.
    LoadInterstitial();
}

void AdController::standInCannotShow() {
    // No later interstitial may pay the reward code this one stood in for.
    AdConstants::isMaxInterReward() = false;
    NoAdAvailable();
}

void AdController::LoadInterstitial() {
    if (!IsInterstitialReadyToLoad()) return;
    // Set before the request, so an answer arriving at once clears it and is not overwritten.
    isInterstitialAdisbeingLoaded = true;
    mediation().loadInterstitial(AdsIds::InterstitialAdUnitId());
}

void AdController::onInterstitialLoaded(const AdInfo&) {
    isInterstitialAdisbeingLoaded = false;
    // Success resets the back-off, so the next failure waits the shortest time again.
    interstitialRetryAttempt = 0;
}

void AdController::onInterstitialLoadFailed(const std::string&, const AdError& error) {
    Log::debug("-------- Interstitial failed to load with error code: " + error.code + " --------");
    isInterstitialAdisbeingLoaded = false;
    // The loading flag is already down, or the retried load would refuse to run.
    scheduleRetry("LoadInterstitial", interstitialRetryAttempt, &AdController::LoadInterstitial);
}

void AdController::onInterstitialDisplayFailed(const AdInfo&, const AdError& error) {
    if (!interstitialShowing_) return;  // a repeated callback of a show already settled
    interstitialShowing_ = false;
    Log::debug("-------- Interstitial failed to display with error code: " + error.code + " --------");
    AdConstants::resumeFromAds() = false;
    if (AdConstants::isMaxInterReward()) {
        standInCannotShow();
    } else if (AdmobInterstitialBackFillToInter) {
        if (AdmobAdController* second = AdmobAdController::Instance()) second->showAdmobInterstitialAd(true);
    }
    LoadInterstitial();
}

void AdController::onInterstitialHidden(const AdInfo&) {
    if (!interstitialShowing_) return;
    interstitialShowing_ = false;
    AdConstants::resumeFromAds() = false;
    AdConstants::IsAdWasShowing() = true;
    if (AdConstants::isMaxInterReward()) {
        AdConstants::isMaxInterReward() = false;
        AdConstants::sawRewarded() = true;
        DecideForReward();
    }
    Log::debug("-------- Interstitial dismissed --------");
    // The gap runs from the close, not from the moment the advert opened.
    currentTime_Interstitial = now();
    LoadInterstitial();
}

void AdController::onInterstitialRevenue(const AdInfo& info) {
    AdConstants::IsAdWasShowing() = true;
    reportRevenue("Interstitial", info);
}

// ---- Rewarded -------------------------------------------------------------------------------------------

void AdController::ShowRewardedAd() {
    AdConstants::isMaxInterReward() = false;
    AdConstants::sawRewarded() = false;
    if (IsRewardedAdAvailable()) {
        reportImpression(AdType::REWARDED);
        AdConstants::resumeFromAds() = true;
        Log::debug("-------- Rewarded Ad Show Call --------");
        showRewardedUnit();
        return;
    }
    // Load-and-show mode keeps the player waiting behind an overlay; otherwise a back-fill is
    // tried at once.
    if (loadAndShowRewardSystem) {
        Log::debug("-------- Rewarded Ad is not ready yet loading now --------");
        openLoadingOverlay();
    } else {
        Log::debug("-------- Rewarded Ad is not ready yet --------");
        rewardedBackFill();
    }
    // Comes after the overlay has marked the request as waiting, so a load that answers at once
    // still finds it. If a load is already running, its answer serves the request.
    LoadRewardedAd();
}

void AdController::showRewardedUnit() {
    AdConstants::sawRewarded() = false;
    // A wait left from the previous advert would run out during this one and could settle it too
    // early.
    if (lateRewardWait_) stopRoutine(lateRewardWait_);
    // Set before the service call, as the rewarded handlers act according to this state.
    rewardedShow_ = RewardedShow::Open;
    mediation().showRewarded(AdsIds::RewardedAdUnitId());
}

// Picks one substitute: the mediation interstitial if enabled, else the second service's, else
// none. A chosen substitute that fails does not lead to the next.
void AdController::rewardedBackFill() {
    if (MaxInterstitialBackFill) {
        // Set before the request, which reads it to skip the gap and to answer the reward code on
        // failure.
        AdConstants::isMaxInterReward() = true;
        ShowAd(AdType::INTERSTITIAL);
    } else if (AdmobInterstitialBackFillToReward) {
        if (AdmobAdController* second = AdmobAdController::Instance()) {
            // Tells the second service that its interstitial stands for a reward.
            second->isShowingIntersitialReward = true;
            second->showAdmobInterstitialAd(false);
        } else {
            NoAdAvailable();
        }
    } else {
        NoAdAvailable();
    }
}

void AdController::openLoadingOverlay() {
    if (onDemandPending_) return;  // one overlay for the request already waiting
    // Marked as waiting even if the overlay cannot be loaded, so the finished load still shows its
    // advert.
    onDemandPending_ = true;
    if (platform::GameObject* overlay = platform::Resources::load<platform::GameObject>("InAppLoadingMenu"))
        platform::instantiate(*overlay);
}

void AdController::LoadingOverlayClosed() {
    // When the load has arrived the request is no longer waiting, so the overlay closing
    // afterwards raises no second outcome.
    if (!onDemandPending_) return;
    onDemandPending_ = false;
    NoAdAvailable();
}

void AdController::LoadRewardedAd() {
    if (!IsRewardedAdReadyToLoad()) return;
    isRewardedAdisbeingLoaded = true;
    // A load that never answers must not block the next ones.
    invoke("resetRewardedAdisbeingLoaded", kLoadWatchdogSeconds, &AdController::resetRewardedAdisbeingLoaded);
    mediation().loadRewarded(AdsIds::RewardedAdUnitId());
}

// Only lowers the flag; the next request or retry starts the new load.
void AdController::resetRewardedAdisbeingLoaded() {
    isRewardedAdisbeingLoaded = false;
}

void AdController::onRewardedLoaded(const AdInfo&) {
    // Left running, the timer could lower the flag of a later load and let two overlap.
    cancelInvoke("resetRewardedAdisbeingLoaded");
    isRewardedAdisbeingLoaded = false;
    rewardedRetryAttempt = 0;
    // Only a request still waiting is shown; a load nobody waits for stays ready.
    if (loadAndShowRewardSystem && onDemandPending_) {
        // Cleared before showing, so this request is served once and the closing overlay does not
        // report it as unavailable.
        onDemandPending_ = false;
        AdConstants::resumeFromAds() = true;
        showRewardedUnit();
    }
}

void AdController::onRewardedLoadFailed(const std::string&, const AdError& error) {
    Log::debug("-------- Rewarded ad failed to load with error code: " + error.code + " --------");
    isRewardedAdisbeingLoaded = false;
    cancelInvoke("resetRewardedAdisbeingLoaded");
    // A request waiting behind the overlay stays pending, so a successful retry can still serve
    // it.
    scheduleRetry("LoadRewardedAd", rewardedRetryAttempt, &AdController::LoadRewardedAd);
}

void AdController::onRewardedDisplayFailed(const AdInfo&, const AdError& error) {
    if (rewardedShow_ != RewardedShow::Open) return;
    // Settled before the back-fill runs, so a repeated failure callback cannot start a second one.
    rewardedShow_ = RewardedShow::None;
    AdConstants::resumeFromAds() = false;
    Log::debug("-------- Rewarded ad failed to display with error code: " + error.code + " --------");
    rewardedBackFill();
    if (!loadAndShowRewardSystem) LoadRewardedAd();
}

void AdController::onRewardedDisplayed(const AdInfo&) {
    AdConstants::IsAdWasShowing() = true;
}

void AdController::onRewardedReward(const AdInfo&) {
    // The service may report the reward before or after the close, so the state of the show
    // decides what it means.
    switch (rewardedShow_) {
        case RewardedShow::Open:
            AdConstants::sawRewarded() = true;  // a repeated reward changes nothing
            break;
        case RewardedShow::AwaitingReward:
            // The reward came within the waiting time after the close, so the timer is stopped
            // before it can cancel.
            stopRoutine(lateRewardWait_);
            rewardedShow_ = RewardedShow::None;
            AdConstants::sawRewarded() = true;
            DecideForReward();
            break;
        case RewardedShow::None:
            Log::debug("-------- Rewarded ad reward arrived after its advert was settled; dropped --------");
            break;
    }
}

void AdController::onRewardedHidden(const AdInfo&) {
    if (rewardedShow_ != RewardedShow::Open) return;  // a repeated close
    AdConstants::resumeFromAds() = false;
    currentTime_Rewarded = now();
    AdConstants::IsAdWasShowing() = true;
    // With the reward already noted, the close settles the request. Without it the outcome is held
    // back for a late reward instead of being cancelled at once.
    if (AdConstants::sawRewarded()) {
        rewardedShow_ = RewardedShow::None;
        DecideForReward();
    } else {
        // The state changes before the routine starts, as the routine and the reward handler both
        // test it.
        rewardedShow_ = RewardedShow::AwaitingReward;
        lateRewardWait_ = startRoutine(awaitLateReward());
    }
    // The next advert is fetched while a late reward may still be pending; the load does not touch
    // that state.
    if (!loadAndShowRewardSystem) LoadRewardedAd();
}

platform::Routine AdController::awaitLateReward() {
    co_await platform::WaitForSecondsRealtime{static_cast<float>(kLateRewardSeconds)};
    // A reward or a new advert may have changed the state during the wait, and then the outcome is
    // no longer this routine's to give.
    if (rewardedShow_ != RewardedShow::AwaitingReward) co_return;
    rewardedShow_ = RewardedShow::None;
    // No reward was noted in time, so this raises the cancelled outcome.
    DecideForReward();
}

void AdController::onRewardedRevenue(const AdInfo& info) {
    AdConstants::IsAdWasShowing() = true;
    reportRevenue("Rewarded", info);
}

// ---- Banners --------------------------------------------------------------------------------------------

void AdController::LoadBanner() {
    // Unlike the other loads it checks only this flag, so a retry does not ask the advert switches
    // again.
    if (isBannerAdisbeingLoaded) {
        Log::debug("-------- Load Banner ad call canceled Banner already in loading state --------");
        return;
    }
    isBannerAdisbeingLoaded = true;
    mediation().loadBanner(AdsIds::BannerAdUnitId());
}

void AdController::onBannerLoaded(const AdInfo&) {
    // Counted per load, so a banner that stays hidden is reported as well.
    reportImpression(isAdaptiveBanner ? BannerAdTypes::ADAPTIVE : BannerAdTypes::BANNER);
    isBannerAdisbeingLoaded = false;
    bannerRetryAttempt = 0;
    const std::string& id = AdsIds::BannerAdUnitId();
    // The start-up wish shows the banner once. After that isBannerAdShowing decides, so a refresh
    // does not bring back a banner that a screen has hidden.
    if (showBannerOnIntialization)
        ShowBannerAd(BannerAdTypes::BANNER);
    else if (!isBannerAdShowing)
        mediation().hideBanner(id);
    else
        mediation().showBanner(id);  // a screen asked for it before it existed
    showBannerOnIntialization = false;
}

void AdController::onBannerLoadFailed(const std::string&, const AdError& error) {
    Log::debug("-------- Banner ad failed to load with error code: " + error.code + " --------");
    isBannerAdisbeingLoaded = false;
    // The start-up wish is dropped, but a show already requested stays in isBannerAdShowing, and a
    // successful retry honours it.
    showBannerOnIntialization = false;
    scheduleRetry("LoadBanner", bannerRetryAttempt, &AdController::LoadBanner);
}

void AdController::onBannerRevenue(const AdInfo& info) {
    reportRevenue("Banner", info);
}

void AdController::onMRecLoaded(const AdInfo&) {
    reportImpression(BannerAdTypes::MREC_BANNER);
    isMRECBannerAdisbeingLoaded = false;
    mRecRetryAttempt = 0;
    const std::string& id = AdsIds::MRECBannerAdUnitId();
    // The service's view is matched to the last request, which may have come before the load
    // finished.
    if (isMRECBannerAdShowing)
        mediation().showMRec(id);
    else
        mediation().hideMRec(id);
}

void AdController::onMRecLoadFailed(const std::string&, const AdError& error) {
    Log::debug("-------- MRec ad failed to load with error code: " + error.code + " --------");
    isMRECBannerAdisbeingLoaded = false;
    // The failure is only counted; no retry is scheduled here, unlike the other units.
    ++mRecRetryAttempt;
}

void AdController::onMRecRevenue(const AdInfo& info) {
    reportRevenue("Native", info);
}

// Doubles the wait with each failure: the first retry comes after 2 seconds, then 4, then 8. The
// exponent is capped, so the shift cannot overflow however many failures add up. The counter
// belongs to the caller, whose loaded handler resets it.
void AdController::scheduleRetry(const char* step, int& attempts, void (AdController::*method)()) {
    ++attempts;
    const float delay = static_cast<float>(1 << std::min(kLongestRetryExponent, attempts));
    invoke(step, delay, method);
}

// ---- Outcomes -------------------------------------------------------------------------------------------

void AdController::DecideForReward() {
    Log::debug(std::string("AdConstants.sawRewarded ") + truth(AdConstants::sawRewarded()));
    if (AdConstants::sawRewarded())
        GaveReward();
    else
        CancelReward();
}

void AdController::GaveReward() {
    // Optionally restarts the interstitial gap, so no ordinary interstitial follows directly on a
    // reward.
    if (shouldResetIntersititialTimeOnReward) currentTime_Interstitial = now();
    Log::debug("-------- Gave Reward --------");
    raiseOutcome(gaveRewardMethod(), "gaveRewardMethod");
}

void AdController::CancelReward() {
    Log::debug("-------- Reward Skipped --------");
    raiseOutcome(cancelRewardedAdMethod(), "cancelRewardedAdMethod");
}

// Ends a rewarded request for which no advert could be shown, as opposed to one that was opened
// and closed without its reward.
void AdController::NoAdAvailable() {
    Log::debug("-------- No Rewarded Ad Available --------");
    raiseOutcome(noRewardedVideoMethod(), "noRewardedVideoMethod");
}

void AdController::OnFirebaseCompleteFetching(const platform::RemoteValues& values) {
    // Passes the fetched values on to the listeners; nothing is stored or applied here.
    onFirebaseRemoteConfigSuccess().raise(values);
}

void AdController::UpdateGameSound(bool on) {
    Log::debug(std::string("-------- Game Sound => ") + (on ? "ON" : "OFF") + " --------");
    // The controller changes no sound itself; listeners do that.
    updateGameSoundMethod().raise(on);
}
