/*
 * Implements the two reward-screen helpers that need game data: one writes the current coin count
 * to a label, the other records a reward code and then requests the advert.
 */
#include "levelend/RewardSteps.h"

#include <string>

#include "data/GameConstants.h"
#include "data/GenericVariables.h"
#include "platform/log.h"
#include "platform/ui/text.h"
#include "services/AdController.h"

namespace rewardsteps {

void showCoinBalance(const platform::Ref<platform::ui::Text>& label) {
    if (label) label->setText(std::to_string(GameConstants::getCollectedCoins()));
}

void askForRewardedAd(int code, const char* who) {
    // Set before the request, and it stays set even when no controller exists.
    GenericVariables::RewardAdIndex() = code;
    if (AdController* ads = AdController::instance())
        ads->ShowAd(AdType::REWARDED);
    else
        platform::Log::error(std::string(who) + ": AdController.instance is null");
}

}  // namespace rewardsteps
