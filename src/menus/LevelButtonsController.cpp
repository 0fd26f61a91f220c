#include "menus/LevelButtonsController.h"

#include "data/GameConstants.h"
#include "data/GenericVariables.h"
#include "data/PopUpLevelDetailsSetter.h"
#include "menus/MenuManager.h"

void LevelButtonsController::awake() {
    registerSingleton(*this, SingletonRule::FirstWins);
}

void LevelButtonsController::start() {
    if (GameConstants::getStarGameCount() == 1) OnClickLevelButton(1);
}

void LevelButtonsController::OnClickLevelButton(int levelno) {
    GameConstants::previousLevelState() = GameConstants::PreviousLevelState::incomplete;
    GameConstants::SetLevelNumber(levelno);
    PopUpLevelDetailsSetter().LevelDetailsSetter();
    selectedlevel() = levelno;
    GameConstants::SetGameMode("Classic");
    if (MenuManager* hub = MenuManager::Instance()) hub->LoadLevel();
}

void LevelButtonsController::OnClickUnlockNextLevelButton() {
    const int frontier = GenericVariables::getTotalLevelsPassed();
    if (frontier < GameConstants::getTotalLevels()) GenericVariables::setTotalLevelsPassed(frontier + 1);
}
