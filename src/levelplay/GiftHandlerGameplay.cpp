/*
 * Decides whether a level gets a gift box, puts it on the pitch and carries the taking of it
 * through to the gift panel. start asks GenerateGiftBox, which picks the free box until its pref
 * reads YES, then the rewarded one when its conditions hold; both go through place, which raises
 * BoxPlaced. FreeGiftBoxCollected opens the panel directly, while GiftClaimShowRewardAd requests
 * an advert and the panel waits for the InGameGift_ event. Prefs hold the collected mark and the
 * level counter, and instantiatedGift holds the current box until DestroyGift.
 */
#include "levelplay/GiftHandlerGameplay.h"

#include "data/GameConstants.h"
#include "data/GenericVariables.h"
#include "menus/MenuManager.h"
#include "platform/log.h"
#include "platform/objects.h"
#include "platform/prefs.h"
#include "platform/random.h"
#include "services/AdController.h"
#include "services/AnalyticsManagerSkorvo.h"
#include "services/FirebaseDataFetcher.h"
#include "services/PluginCallBackManager.h"

using platform::Log;
using platform::Prefs;

namespace {

// A missing remote variable counts as off, so no box is placed without one.
bool giftBoxesOn() {
    const RemoteConfigVariable* v = FirebaseDataFetcher::variableAt(remoteIndex::kFreeGiftBox);
    return v && v->fetchVariableBoal;
}

bool freeGiftCollected() {
    return Prefs::GetString("freeNewUserGiftBox", "NO") == "YES";
}

void showGiftPanel() {
    if (MenuManager* hub = MenuManager::Instance(); hub && hub->_InGameGiftRewardPanel)
        hub->_InGameGiftRewardPanel->setActive(true);
    else
        Log::error("GiftHandlerGameplay: the menu hub has no gift panel to show");
}

void setFreeGift(bool free) {
    if (PluginCallBackManager* dispatch = PluginCallBackManager::instance()) dispatch->IsFreeGift = free;
}

}  // namespace

void GiftHandlerGameplay::awake() {
    registerSingleton(*this, SingletonRule::FirstWins);
}

void GiftHandlerGameplay::start() {
    if (GameConstants::CurrentGameMode() == GameMode::Classic && GameConstants::GetLevelNumber() > 2)
        GenerateGiftBox();
}

void GiftHandlerGameplay::onEnable() {
    PluginCallBackManager::InGameGift_().add(this, &GiftHandlerGameplay::EnableInGameGiftOfferPanel);
}

void GiftHandlerGameplay::onDisable() {
    PluginCallBackManager::InGameGift_().remove(this, &GiftHandlerGameplay::EnableInGameGiftOfferPanel);
}

void GiftHandlerGameplay::GenerateGiftBox() {
    if (GameConstants::GetLevelNumber() < kFirstGiftLevel || !giftBoxesOn() ||
        GameConstants::CurrentGameMode() != GameMode::Classic || freeGiftCheck)
        return;
    // Counts each call that gets past the checks above, even when no box results, and stores the
    // count at once. With a gap of 3, the rewarded box can come at counts 3, 6 and 9.
    const int considered = Prefs::GetInt("gameplayGift", 0) + 1;
    Prefs::SetInt("gameplayGift", considered);
    if (!freeGiftCollected()) {
        place(freeGift, true);
        Log::debug("Free New user Gift Box has been generated");
        setFreeGift(true);
        return;
    }
    const AdController* ads = AdController::instance();
    const int gap = GameConstants::Giftbox_InGameplay_RW_LevelGap();
    // gap > 0 has to stand before considered % gap: && stops at the first false, and a remainder
    // by zero is undefined.
    if (ads && ads->IsRewardedAdAvailable() &&
        GameConstants::GetInGameGiftRewardNumber() < GameConstants::TotalInGameGiftRewards() &&
        GameConstants::GetLevelNumber() == GenericVariables::getTotalLevelsPassed() && gap > 0 &&
        considered % gap == 0) {
        Log::debug("Instantiate Gift");
        place(gift, false);
        setFreeGift(false);
    }
}

void GiftHandlerGameplay::FreeGiftBoxInstatiate() {
    if (GameConstants::GetLevelNumber() < kFirstGiftLevel || !giftBoxesOn() || freeGiftCollected() ||
        freeGiftCheck)
        return;
    // From here on both this method and GenerateGiftBox return early, so this handler places no
    // further box.
    freeGiftCheck = true;
    place(freeGift, true);
    Log::debug("Free New user Gift Box has been generated");
}

void GiftHandlerGameplay::place(const ObjectRef& original, bool free) {
    if (!original) {
        Log::error("GiftHandlerGameplay: no gift box template to place");
        return;
    }
    platform::GameObject& box = platform::instantiate(*original);
    box.transform().setPosition(glm::vec3(0.0f));
    const float x = platform::Random::Range(0, 2) == 0 ? -2.0f : 2.0f;
    box.transform().setPosition({x, 0.0f, -1.0f});
    box.setActive(true);
    instantiatedGift = &box;
    GiftCheck = true;
    BoxPlaced().raise(Placed{free, box.transform().position()});
}

void GiftHandlerGameplay::FreeGiftBoxCollected() {
    Prefs::SetString("freeNewUserGiftBox", "YES");
    showGiftPanel();
}

void GiftHandlerGameplay::GiftClaimShowRewardAd() {
    AnalyticsManagerSkorvo::Instance().GiftBoxReward(GiftBox::UnlockGiftBox_InGameplay_RW_Show);
    // The code is stored before the advert is requested, so it is already in place if the callback
    // comes at once; EnableInGameGiftOfferPanel sets it back to -1.
    GenericVariables::RewardAdIndex() = kRewardedGiftCode;
    if (AdController* ads = AdController::instance())
        ads->ShowAd(AdType::REWARDED);
    else
        Log::error("GiftHandlerGameplay: AdController.instance is null; no rewarded advert");
}

void GiftHandlerGameplay::EnableInGameGiftOfferPanel() {
    // The advert is paid for: a second callback of it must not open the panel again.
    GenericVariables::RewardAdIndex() = -1;
    AnalyticsManagerSkorvo::Instance().GiftBoxReward(GiftBox::UnlockGiftBox_InGameplay_RW_Claim);
    showGiftPanel();
}

void GiftHandlerGameplay::DestroyGift() {
    if (!instantiatedGift) return;
    Log::debug("Gift is destroyed on level end");
    platform::destroy(*instantiatedGift);
    // Cleared so that a second call returns early instead of destroying the same object again.
    instantiatedGift = nullptr;
}
