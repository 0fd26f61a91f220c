/*
 * Takes a fresh reward number from GameConstants on every enable, replacing the last.
 */
#include "kick/GiftBoxReward.h"

#include "data/GameConstants.h"

void GiftBoxReward::onEnable() {
    RewardIndex = GameConstants::GetInGameGiftRewardNumber();
}
