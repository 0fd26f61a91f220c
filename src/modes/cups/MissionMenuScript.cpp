#include "modes/cups/MissionMenuScript.h"

#include "data/GameConstants.h"
#include "menus/MenuManager.h"
#include "platform/animator.h"
#include "platform/log.h"
#include "platform/ui/button.h"

void MissionMenuScript::awake() {
    registerSingleton(*this, SingletonRule::FirstWins);
}

void MissionMenuScript::UnlockMissions(int value) {
    for (int i = 0; i < static_cast<int>(missions.size()); ++i) {
        MissionRow& row = missions[static_cast<std::size_t>(i)];
        if (row.LockImage) row.LockImage->setActive(value < i);
        if (row.PlayButton) {
            row.PlayButton->setInteractable(value >= i);
            if (auto* animator = row.PlayButton->gameObject().getComponent<platform::Animator>())
                animator->setEnabled(value >= i);
        }
    }
}

void MissionMenuScript::SetMission(int mission) {
    GameConstants::SetMissionNumber(mission);
    GameConstants::SetMissionMode(mission);
    GameConstants::SetGameMode("Missions");
    if (MenuManager* hub = MenuManager::Instance())
        hub->LoadLevel();
    else
        platform::Log::error("MissionMenuScript.SetMission: MenuManager.Instance is null");
}
