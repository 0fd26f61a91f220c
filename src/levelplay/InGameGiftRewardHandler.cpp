#include "levelplay/InGameGiftRewardHandler.h"

#include "data/GenericVariables.h"

void InGameGiftRewardHandler::awake() {
    registerSingleton(*this, SingletonRule::FirstWins);
}

void InGameGiftRewardHandler::OnClickGetNowButton() {
    // The gift itself is given once the panel offers one; the reward is settled either way.
    GenericVariables::RewardAdIndex() = -1;
}
