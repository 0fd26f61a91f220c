/*
 * Each press flips the flag first, so that the "on" image and the sound manager, when one lives,
 * both receive the new state.
 */
#include "menus/HubSteps.h"
#include "menus/MenuManager.h"
#include "menus/SoundManagerNew.h"

void MenuManager::SoundOnOffButton() {
    SoundBool() = !SoundBool();
    hubsteps::setShown(SoundOnImage, SoundBool());
    if (SoundManagerNew* sound = SoundManagerNew::instance()) sound->OnOffSound(SoundBool());
}

void MenuManager::MusicOnOffButton() {
    MusicBool() = !MusicBool();
    hubsteps::setShown(MusicOnImage, MusicBool());
    if (SoundManagerNew* sound = SoundManagerNew::instance()) sound->OnOffMusic(MusicBool());
}
