/*
 * Listens to the AdController events while enabled and turns them into something visible or
 * logged. The reward outcomes show a marker object for a short time through a shared coroutine,
 * the review event may open a rate dialog, and fetched remote values can replace one integer. It
 * all starts from the subscriptions made in onEnable, which onDisable takes back.
 */
#include "services/PluginCallbacksTest.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "platform/log.h"
#include "platform/objects.h"
#include "platform/resources.h"
#include "platform/screen.h"
#include "services/AdConstants.h"
#include "services/AdController.h"

using platform::Log;

PluginCallbacksTest* PluginCallbacksTest::Instance() {
    PluginCallbacksTest* live = instance();
    if (!live)
        Log::error(
            "AdController instance is null. Make sure the instance is initialized before accessing it.");
    return live;
}

void PluginCallbacksTest::awake() {
    // Only the instance that wins the registration is kept across scene loads. Both markers are
    // then hidden, whatever state the scene saved them in.
    if (registerSingleton(*this, SingletonRule::FirstWinsDestroyCopies))
        platform::dontDestroyOnLoad(gameObject());
    if (reward) reward->setActive(false);
    if (noReward) noReward->setActive(false);
}

void PluginCallbacksTest::onEnable() {
    AdController::gaveRewardMethod().add(this, &PluginCallbacksTest::EarnedReward);
    AdController::noRewardedVideoMethod().add(this, &PluginCallbacksTest::NoRewardedVideo);
    AdController::cancelRewardedAdMethod().add(this, &PluginCallbacksTest::CancelRewardedAd);
    AdController::reviewDialogMethod().add(this, &PluginCallbacksTest::promptReviewDialog);
    AdController::onFirebaseRemoteConfigSuccess().add(this, &PluginCallbacksTest::OnRemoteDataFetched);
}

void PluginCallbacksTest::onDisable() {
    // Each add in onEnable has its remove here, so a new subscription needs a line in both
    // methods, or a disabled listener could still be called.
    AdController::gaveRewardMethod().remove(this);
    AdController::noRewardedVideoMethod().remove(this);
    AdController::cancelRewardedAdMethod().remove(this);
    AdController::reviewDialogMethod().remove(this);
    AdController::onFirebaseRemoteConfigSuccess().remove(this);
}

platform::Routine PluginCallbacksTest::showFor(platform::Ref<platform::GameObject> marker) {
    if (!marker) co_return;
    marker->setActive(true);
    co_await platform::WaitForSeconds{kMarkerSeconds};
    // The marker is checked again because it may have been destroyed during the wait.
    if (marker) marker->setActive(false);
}

void PluginCallbacksTest::EarnedReward() {
    Log::debug("========== Earned Reward =================");
    startRoutine(showFor(reward));
}

void PluginCallbacksTest::NoRewardedVideo() {
    Log::debug(
        "=========================================================== No "
        "Rewards===========================================================");
    startRoutine(showFor(noReward));
}

void PluginCallbacksTest::CancelRewardedAd() {
    Log::debug("========== Cancel Reward =================");
}

void PluginCallbacksTest::promptReviewDialog() {
    if (!AdConstants::shouldDisplayRateMenu()) return;
    Log::debug("Rate event called");
    // The orientation is read when the event arrives; anything other than Portrait gets the
    // default dialog.
    const bool portrait = platform::Screen::orientation() == platform::ScreenOrientation::Portrait;
    if (auto* dialog =
            platform::Resources::load<platform::GameObject>(portrait ? kPortraitRateDialog : kRateDialog))
        platform::instantiate(*dialog);
    if (AdController* ads = AdController::instance()) ads->HideBannerAd(BannerAdTypes::MREC_BANNER);
}

void PluginCallbacksTest::OnRemoteDataFetched(const platform::RemoteValues& values) {
    Log::debug("---------- Remote data fetched ----------");
    try {
        for (const auto& [key, value] : values) {
            // A key is taken when it occurs inside dummyRemoteKey, not only when equal: with
            // dummyRemoteKey "level_cap", both "level_cap" and "level" match. With several matches
            // the last one visited stays.
            if (dummyRemoteKey.find(key) == std::string::npos) continue;
            const std::optional<double> n = value.number();
            // A value that is no whole number within int range cannot be truncated to one.
            if (!n || !std::isfinite(*n) || std::trunc(*n) < std::numeric_limits<int>::min() ||
                std::trunc(*n) > std::numeric_limits<int>::max())
                throw std::invalid_argument("the value of " + key + " is not a number within int range");
            // Truncation is towards zero, so 3.9 gives 3 and -3.9 gives -3. A throw above ends the
            // loop: the remaining values are skipped and an earlier assignment is kept.
            dummyDefaultRemoteValue = static_cast<int>(std::trunc(*n));
        }
    } catch (const std::exception& e) {
        Log::error(std::string("Error Occur: ") + e.what());
    }
}
