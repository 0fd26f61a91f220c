// The rewarded-outcome and reward-category counters, heard on the advert controller's and the reward
// dispatch's events. Both raise each handler in its own guard, so a failing counter never stops a grant.
#include "services/AdController.h"
#include "services/AnalyticsCallingManager.h"
#include "services/AnalyticsManagerSkorvo.h"
#include "services/PluginCallBackManager.h"

namespace {

using Counter = void (AnalyticsManagerSkorvo::*)();
using Source = platform::Event<>& (*)();

// Ties one event to one counter. The event is held as a function that returns it, so building the
// table touches no event; each is fetched when it is subscribed or removed. The Counter type takes
// no arguments, which also picks the right one of the two RewardShop overloads.
struct Subscription {
    Source event;
    Counter counter;
};

// Five events lead to RewardShop, so the Shop count is their total. FireballRewardAdComplete_ and
// fireRewardAdComplete_ look alike but feed different counters, Fireball and Shop.
const Subscription kSubscriptions[] = {
    {&AdController::cancelRewardedAdMethod, &AnalyticsManagerSkorvo::RewardedSkippedAnalytics},
    {&AdController::rewardedAdShowingFailedMethod, &AnalyticsManagerSkorvo::RewardedFailedToShowAnalytics},
    {&AdController::rewardedAdShowingMethod, &AnalyticsManagerSkorvo::RewardedViewedAnalytics},
    {&AdController::gaveRewardMethod, &AnalyticsManagerSkorvo::RewardedCompletedAnalytics},
    {&PluginCallBackManager::FireballRewardAdComplete_, &AnalyticsManagerSkorvo::RewardFireball},
    {&PluginCallBackManager::Score2xRewardAdComplete_, &AnalyticsManagerSkorvo::RewardClaim2x},
    {&PluginCallBackManager::CostumeRewardAdComplete_, &AnalyticsManagerSkorvo::RewardLevelEnd},
    {&PluginCallBackManager::fireRewardAdComplete_, &AnalyticsManagerSkorvo::RewardShop},
    {&PluginCallBackManager::CoinsRewardAdComplete_, &AnalyticsManagerSkorvo::RewardShop},
    {&PluginCallBackManager::DiamondsRewardAdComplete_, &AnalyticsManagerSkorvo::RewardShop},
    {&PluginCallBackManager::DiamondsRewardAdComplete2_, &AnalyticsManagerSkorvo::RewardShop},
    {&PluginCallBackManager::CoinsRewardAdComplete2_, &AnalyticsManagerSkorvo::RewardShop},
    {&PluginCallBackManager::FortuneWheelRewardAdComplete_, &AnalyticsManagerSkorvo::RewardFortuneWheel},
    {&PluginCallBackManager::SkipLevelRewardAdCompleteInGameplay_, &AnalyticsManagerSkorvo::RewardSkipLevel},
    {&PluginCallBackManager::ChestBoxKeys3xRewardAdComplete_, &AnalyticsManagerSkorvo::RewardChestBox},
    {&PluginCallBackManager::RewardKickRewardAdComplete_, &AnalyticsManagerSkorvo::RewardRewardKick},
    {&PluginCallBackManager::RewardNotEnoughCoins_, &AnalyticsManagerSkorvo::RewardExtraCoins},
};

}  // namespace

void AnalyticsCallingManager::onEnable() {
    for (const Subscription& s : kSubscriptions) {
        s.event().remove(this);  // an owner subscribes once however often it is enabled
        // The counter is copied into the handler, and the analytics instance is looked up when the
        // event fires, not when it is subscribed.
        s.event().add(this, [counter = s.counter] { (AnalyticsManagerSkorvo::Instance().*counter)(); });
    }
}

// Handlers are registered under this object as owner, so removing by owner needs no stored
// handles. It has to walk the same table as onEnable, or a handler would outlive the disabling.
void AnalyticsCallingManager::onDisable() {
    for (const Subscription& s : kSubscriptions)
        s.event().remove(this);
}
