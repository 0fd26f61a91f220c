#include "kick/PlayerScript.h"

void PlayerScript::awake() {
    if (!instance) instance = this;
}

void PlayerScript::onDestroy() {
    if (instance == this) instance = nullptr;
}

void PlayerScript::ApplyShootAnim() {
    if (shootDone) return;
    shootDone = true;
}

void PlayerScript::ReloadShootAnim() {
    shootDone = false;
}

void PlayerScript::updatePlayerPosition() {}
