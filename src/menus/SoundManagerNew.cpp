#include "menus/SoundManagerNew.h"

#include "menus/VibrationsManager.h"
#include "platform/objects.h"

void SoundManagerNew::awake() {
    if (!registerSingleton(*this, SingletonRule::FirstWinsDestroyCopies)) return;
    platform::dontDestroyOnLoad(gameObject());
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

void SoundManagerNew::ClickSound() {
    playSound("Click", false);
    if (VibrationsManager* haptics = VibrationsManager::Instance()) haptics->LightImpact();
}
