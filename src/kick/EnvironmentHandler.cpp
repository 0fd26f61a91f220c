#include "kick/EnvironmentHandler.h"

#include "platform/clone.h"

void EnvironmentHandler::remapReferences(const platform::CloneMap& map) {
    map.remap(ground_1);
    map.remap(ground_2);
}
