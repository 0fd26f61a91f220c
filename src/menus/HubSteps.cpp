/*
 * Gathers small null-tolerant helpers that the menu classes call instead of repeating their own
 * checks. Helpers that need a singleton look it up on each call and do nothing when it is absent,
 * so callers may use them in any scene. The list helpers share one bounds check in at(), and the
 * remote-value readers fall back to false or 0. The only lasting work is the tween that punchScale
 * starts.
 */
#include "menus/HubSteps.h"

#include <cmath>
#include <numbers>

#include "data/Screens.h"
#include "kick/PlayerScript.h"
#include "kick/Shoot.h"
#include "levelplay/GamePlayManager.h"
#include "menus/SoundManagerNew.h"
#include "platform/animator.h"
#include "platform/scene.h"
#include "platform/tween.h"
#include "services/AdController.h"
#include "services/FirebaseDataFetcher.h"

namespace hubsteps {

void setShown(const ObjectRef& object, bool shown) {
    if (object) object->setActive(shown);
}

platform::GameObject* at(const std::vector<ObjectRef>& list, int index) {
    // The size is cast to int so that a negative index is compared as a negative number. Both
    // out-of-range cases give null, the same answer as an unwired entry.
    if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
    return list[static_cast<std::size_t>(index)].get();
}

void setShownAt(const std::vector<ObjectRef>& list, int index, bool shown) {
    if (platform::GameObject* object = at(list, index)) object->setActive(shown);
}

bool isShown(const ObjectRef& object) {
    // Asks about the whole hierarchy: an object whose own flag is on still counts as hidden under
    // an inactive parent.
    return object && object->activeInHierarchy();
}

bool isShownAt(const std::vector<ObjectRef>& list, int index) {
    platform::GameObject* object = at(list, index);
    return object && object->activeInHierarchy();
}

bool inGameplayScene() {
    return platform::SceneLoader::activeSceneName() == screens::kGameplay.name;
}

void clickSound() {
    if (SoundManagerNew* sound = SoundManagerNew::instance()) sound->ClickSound();
}

void mediumRectangle(bool shown) {
    AdController* ads = AdController::instance();
    if (!ads) return;
    if (shown)
        ads->ShowBannerAd(BannerAdTypes::MREC_ADMOB);
    else
        ads->HideBannerAd(BannerAdTypes::MREC_ADMOB);
}

// True means the flag was written, so a caller can tell whether there is an animation to wait for.
bool setBackPressed(platform::GameObject* popUp, bool pressed) {
    auto* animator = popUp ? popUp->getComponent<platform::Animator>() : nullptr;
    if (!animator) return false;
    animator->setBool("BackPressed", pressed);
    return true;
}

void kickTouchOff() {
    if (Shoot* shoot = Shoot::share()) shoot->disableTouch();
}

void requestInterstitial() {
    if (AdController* ads = AdController::instance()) ads->ShowAd(AdType::INTERSTITIAL);
}

void reloadKickerShot() {
    if (GamePlayManager* level = GamePlayManager::instance(); level && level->Player)
        if (auto* kicker = level->Player->getComponent<PlayerScript>()) kicker->ReloadShootAnim();
}

bool remoteBool(std::size_t position) {
    const RemoteConfigVariable* v = FirebaseDataFetcher::variableAt(position);
    return v && v->fetchVariableBoal;
}

int remoteInt(std::size_t position) {
    const RemoteConfigVariable* v = FirebaseDataFetcher::variableAt(position);
    return v ? v->fetchVariableInt : 0;
}

void punchScale(platform::GameObject& object, float punch, float duration) {
    platform::Transform& t = object.transform();
    // A punch still running ends first, so the new one starts from the resting scale.
    platform::Tweens::kill(object, true);
    // Read after the kill above, because a scale read in mid-swing would become the new resting
    // size.
    const glm::vec3 rest = t.localScale();
    platform::Tweens::value(&object, 0.0f, 1.0f, duration, [&t, rest, punch](float k) {
        // One full sine wave that fades out. With punch 0.2, a quarter of the way through adds 0.2
        // * 1 * 0.75 = 0.15, three quarters through adds 0.2 * -1 * 0.25 = -0.05, and the end adds
        // nothing.
        const float swing = std::sin(k * std::numbers::pi_v<float> * 2.0f) * (1.0f - k);
        t.setLocalScale(rest + glm::vec3(punch * swing));
    }).onComplete([&t, rest] { t.setLocalScale(rest); });
}

}  // namespace hubsteps
