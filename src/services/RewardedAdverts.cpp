/*
 * Records the reward code in shared state before requesting the advert; without a controller the
 * code stays set and an error is logged.
 */
#include "services/RewardedAdverts.h"

#include <string>

#include "data/GenericVariables.h"
#include "platform/log.h"
#include "services/AdController.h"

void askRewardedAdvert(int code, std::string_view screen) {
    GenericVariables::RewardAdIndex() = code;
    if (AdController* ads = AdController::instance())
        ads->ShowAd(AdType::REWARDED);
    else
        platform::Log::error(std::string(screen) + ": AdController.instance is null");
}
