/*
 * Hides both consumable prize sets whenever the panel is enabled and, in the timer state, deals
 * the main set onto the candidate spots. SetPositionOfRewards takes the prizes in list order and
 * asks RandomRanger for a spot index, which then leaves a pool held by the object. Nothing here
 * refills that pool, so a later enabling goes on with the indices that are left.
 */
#include "levelend/RewardKickItemsManager.h"

#include <string>

#include "data/GameConstants.h"
#include "platform/clone.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/transform.h"

using platform::Log;

void RewardKickItemsManager::remapReferences(const platform::CloneMap& map) {
    for (Objects* list : {&RewardItemsConsumbablesLowQuantity, &RewardItemsConsumbables,
                          &RewardItemsCustomizations, &PositionsPoints})
        map.remap(*list);
}

void RewardKickItemsManager::onEnable() {
    disbaleAllItems();
    // In any other state the main prizes stay hidden too, because the call above has just switched
    // them off.
    if (GameConstants::rewardlevelstate() == GameConstants::rewardLevelState::timer) SetPositionOfRewards();
}

void RewardKickItemsManager::disbaleAllItems() {
    for (Objects* list : {&RewardItemsConsumbablesLowQuantity, &RewardItemsConsumbables})
        for (auto& item : *list)
            if (item) item->setActive(false);
}

void RewardKickItemsManager::SetPositionOfRewards() {
    for (auto& item : RewardItemsConsumbables) {
        if (!item) continue;
        const int spot = RandomRanger();
        // Every spot taken, or one the panel does not have: the prizes left stay hidden.
        if (spot < 0 || spot >= static_cast<int>(PositionsPoints.size()) ||
            !PositionsPoints[static_cast<std::size_t>(spot)]) {
            Log::error("RewardKickItemsManager: no spot " + std::to_string(spot) + " for " + item->name());
            return;
        }
        item->setActive(true);
        item->transform().setPosition(
            PositionsPoints[static_cast<std::size_t>(spot)]->transform().position());
    }
}

int RewardKickItemsManager::RandomRanger() {
    if (numbersToChooseFrom.empty()) return -1;
    const int at = platform::Random::Range(0, static_cast<int>(numbersToChooseFrom.size()));
    randomInt = numbersToChooseFrom[static_cast<std::size_t>(at)];
    // Erasing the drawn entry keeps two prizes off one spot: after 3 is drawn from 0 to 9, nine
    // entries remain and 3 cannot come up again.
    numbersToChooseFrom.erase(numbersToChooseFrom.begin() + at);
    return randomInt;
}
