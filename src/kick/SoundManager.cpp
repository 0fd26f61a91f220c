#include "kick/SoundManager.h"

SoundManager::~SoundManager() {
    if (share == this) share = nullptr;
}

void SoundManager::awake() {
    share = this;
}

platform::GameObject* SoundManager::playSoundSFX(SOUND_NAME) {
    return nullptr;
}
