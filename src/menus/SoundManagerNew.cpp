#include "menus/SoundManagerNew.h"

SoundManagerNew::~SoundManagerNew() {
    if (instance == this) instance = nullptr;
}

void SoundManagerNew::awake() {
    if (!instance) instance = this;
}

void SoundManagerNew::playSound(const std::string&, bool) {}
