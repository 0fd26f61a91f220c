#include "levelplay/HudManager.h"

#include "platform/objects.h"

void HudManager::awake() {
    if (instance && instance != this) {
        platform::destroy(gameObject());
        return;
    }
    instance = this;
}

void HudManager::onDestroy() {
    if (instance == this) instance = nullptr;
}

void HudManager::UpdateDistance() {}
void HudManager::ReplayLevelStart() {}
void HudManager::RestoreGameplayHudButtons() {}
void HudManager::InterectableOnOffOnscreenButtons(bool) {}
void HudManager::updateScore() {}
void HudManager::updateStars() {}
void HudManager::StarsHudDisplayReset() {}
void HudManager::UpdateTargetScores() {}
void HudManager::UpdateKickRemaining(std::string_view) {}
void HudManager::UpdateTimer() {}
void HudManager::TimerPanelEnabler() {}
void HudManager::KicksPanelEnabler() {}
void HudManager::EnableDisableSkipLevelButton(bool) {}
void HudManager::UpdateFireballs() {}
void HudManager::UpdateFireballsForTutorial() {}
