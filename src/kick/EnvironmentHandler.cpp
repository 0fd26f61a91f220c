/*
 * Logs when the object is enabled or disabled and remaps its two ground references through the
 * clone map.
 */
#include "kick/EnvironmentHandler.h"

#include "platform/clone.h"
#include "platform/log.h"

void EnvironmentHandler::onEnable() {
    platform::Log::debug("FindEnable");
}

void EnvironmentHandler::onDisable() {
    platform::Log::debug("FindDisableBug");
}

void EnvironmentHandler::remapReferences(const platform::CloneMap& map) {
    map.remap(ground_1);
    map.remap(ground_2);
}
