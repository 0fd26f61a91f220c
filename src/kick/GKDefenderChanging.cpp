/*
 * When the seasonal flow value is 1, hides the listed props and shows one picked at random, or
 * none if the picked entry is unset; otherwise the props stay as they were.
 */
#include "kick/GKDefenderChanging.h"

#include <string>

#include "data/GameConstants.h"
#include "platform/clone.h"
#include "platform/log.h"
#include "platform/random.h"

void GKDefenderChanging::remapReferences(const platform::CloneMap& map) {
    map.remap(propObject);
}

void GKDefenderChanging::start() {
    platform::Log::debug("CheckHalloweenStatus" + std::to_string(GameConstants::HalloweenFlow()));
    if (GameConstants::HalloweenFlow() != 1 || propObject.empty()) return;
    for (auto& prop : propObject)
        if (prop) prop->setActive(false);
    const int i = platform::Random::Range(0, static_cast<int>(propObject.size()));
    if (auto& chosen = propObject[static_cast<std::size_t>(i)]) chosen->setActive(true);
}
