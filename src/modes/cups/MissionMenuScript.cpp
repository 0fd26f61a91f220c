/*
 * Locks and unlocks the rows of the missions list, scrolls it to the current mission and starts a
 * chosen one through the hub. Rows count from 0 while mission numbers count from 1, so the
 * scrolling subtracts one.
 */
#include "modes/cups/MissionMenuScript.h"

#include "data/GameConstants.h"
#include "data/GenericVariables.h"
#include "data/Screens.h"
#include "menus/MainMenuScript.h"
#include "menus/MenuManager.h"
#include "platform/animator.h"
#include "platform/log.h"
#include "platform/ui/button.h"

void MissionMenuScript::awake() {
    if (!registerSingleton(*this, SingletonRule::FirstWins)) platform::Log::debug("Instance is not null");
}

MissionMenuScript* MissionMenuScript::ofHub() {
    if (MissionMenuScript* list = instance()) return list;
    const MenuManager* hub = MenuManager::Instance();
    // The size is checked before the slot is read; callers get null when the hub, the pop-up or
    // its list is missing.
    if (!hub || static_cast<int>(hub->popUps.size()) <= screens::MissionsPopUp ||
        !hub->popUps[screens::MissionsPopUp])
        return nullptr;
    return hub->popUps[screens::MissionsPopUp]->getComponent<MissionMenuScript>();
}

void MissionMenuScript::UnlockMissions(int value) {
    for (int i = 0; i < static_cast<int>(missions.size()); ++i) {
        MissionRow& row = missions[static_cast<std::size_t>(i)];
        // With value 2, row 2 is open and row 3 is the first locked one; -1 locks every row.
        if (row.LockImage) row.LockImage->setActive(value < i);
        if (row.PlayButton) {
            row.PlayButton->setInteractable(value >= i);
            if (auto* animator = row.PlayButton->gameObject().getComponent<platform::Animator>())
                animator->setEnabled(value >= i);
        }
    }
    NavigateToUnlockedMission();
}

void MissionMenuScript::NavigateToUnlockedMission() {
    if (!contentMenu) return;
    // Uses the stored mission, not the value given to UnlockMissions. With the default offset,
    // mission 1 gives 0 and mission 3 gives 456 * 2 = 912.
    const float y = static_cast<float>(offsetScroller * (GenericVariables::GetCurrentUnlockedMission() - 1));
    contentMenu->transform().setLocalPosition({0.0f, y, 0.0f});
}

void MissionMenuScript::SetMission(int mission) {
    MenuManager* hub = MenuManager::Instance();
    if (hub && hub->otherModesMenu) hub->otherModesMenu->setActive(false);
    // The number, mission mode and game mode are all set before LoadLevel, so the load finds the
    // new choice in place.
    GameConstants::SetMissionNumber(mission);
    // A number off the list keeps the mode of the last mission played.
    const int stored = GameConstants::GetMissionNumber();
    if (stored >= 1 && stored <= kMissions) GameConstants::SetMissionMode(stored);
    GameConstants::SetGameMode("Missions");
    if (!hub) {
        platform::Log::error("MissionMenuScript.SetMission: MenuManager.Instance is null");
        return;
    }
    hub->LoadLevel();
    // A mission started from gameplay skips the closing step, and with it the home screen's reset.
    if (GameConstants::missionPlayedVia() != GameConstants::MissionPlayedVia::gameplay) MissionCloseClicked();
}

void MissionMenuScript::MissionCloseClicked() {
    if (MainMenuScript* home = MainMenuScript::instance())
        home->UIPlayerPositionReset_SpinLogicEnableDisable(true);
    gameObject().setActive(false);
}

void MissionMenuScript::ClaimMission(int) {}
