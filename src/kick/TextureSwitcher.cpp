/*
 * Cycles the crowd textures from a routine started on enable. The list and the material are
 * checked only there; the loop itself relies on both.
 */
#include "kick/TextureSwitcher.h"

#include "platform/log.h"

void TextureSwitcher::onEnable() {
    if (crowd.empty() || !CrowdMat) {
        platform::Log::error("TextureSwitcher: no crowd textures or material");
        return;
    }
    TexChange = startRoutine(switchTextures());
}

platform::Routine TextureSwitcher::switchTextures() {
    for (;;) {
        co_await platform::WaitForSeconds{CelebrationSpeed};
        // An index outside the list, such as one set from elsewhere, leads back to the first
        // texture.
        if (index >= 0 && index < static_cast<int>(crowd.size())) {
            CrowdMat->setMainTexture(crowd[static_cast<std::size_t>(index)]);
            ++index;
        } else {
            index = 0;
            CrowdMat->setMainTexture(crowd[0]);
        }
    }
}
