#include "kick/BallRendererHandler.h"

#include "platform/clone.h"

void BallRendererHandler::DisableFootballs() {
    for (auto& ball : foorball_Renderers)
        if (ball) ball->setActive(false);
}

void BallRendererHandler::remapReferences(const platform::CloneMap& map) {
    map.remap(foorball_Renderers);
}
