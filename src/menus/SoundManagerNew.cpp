#include "menus/SoundManagerNew.h"

#include "platform/objects.h"

void SoundManagerNew::awake() {
    if (instance && instance != this) {
        platform::destroy(gameObject());
        return;
    }
    instance = this;
    platform::dontDestroyOnLoad(gameObject());
}

void SoundManagerNew::onDestroy() {
    if (instance == this) instance = nullptr;
}

void SoundManagerNew::playSound(std::string_view, bool) {}

void SoundManagerNew::playMusic(std::string_view name, bool) {
    musicPlaying = name;
}

void SoundManagerNew::OnOffSound(bool on) {
    soundOn = on;
}

void SoundManagerNew::OnOffMusic(bool on) {
    musicOn = on;
}
