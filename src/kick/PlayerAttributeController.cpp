#include "kick/PlayerAttributeController.h"

#include "platform/clone.h"

void PlayerAttributeController::remapReferences(const platform::CloneMap& map) {
    map.remap(UIPlayerSkin);
    map.remap(UIPlayerBody);
}
