/*
 * Shared steps of the versus screens, from switching single widgets to leaving the match. The
 * small helpers skip empty references, so callers need not test their optional widgets.
 * reloadForRematch starts the gameplay scene again with the shot and the goalkeeper reset, while
 * continueBack clears the result, leaves play through leavePlay and picks the next destination.
 */
#include "modes/versus/VersusScreenParts.h"

#include <string>

#include "data/GameConstants.h"
#include "data/PopUpLevelDetailsSetter.h"
#include "data/Screens.h"
#include "kick/GoalKeeper.h"
#include "kick/Shoot.h"
#include "levelend/LevelEndCelebrationManager.h"
#include "levelplay/GamePlayManager.h"
#include "menus/MenuManager.h"
#include "modes/versus/MultiplayerGameOverManager.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/ui/button.h"

using platform::Log;

namespace versusscreens {

void show(const ObjectRef& object, bool shown) {
    if (object) object->setActive(shown);
}

void interactable(const ObjectRef& button, bool value) {
    if (auto* b = button ? button->getComponent<platform::ui::Button>() : nullptr) b->setInteractable(value);
}

// Any line other than 0 or 1 hides both texts yet still opens the bubble. The texts are switched
// first, so the bubble opens with the right one.
void chat(const std::array<ObjectRef, 2>& texts, const ObjectRef& bubble, int line) {
    show(texts[0], line == 0);
    show(texts[1], line == 1);
    show(bubble, true);
}

void endStaging() {
    if (LevelEndCelebrationManager* staging = LevelEndCelebrationManager::instance())
        staging->DisableLevelEnd();
}

void reloadForRematch() {
    // The loading screen goes up first, so it is already requested when the resets and the scene
    // load begin.
    if (MenuManager* hub = MenuManager::Instance()) hub->Loading(true);
    Log::debug("Shoot.share.reset();");
    if (Shoot* shoot = Shoot::share()) shoot->reset();
    if (GoalKeeper* keeper = GoalKeeper::share()) keeper->reset();
    platform::SceneLoader::loadScene(screens::kGameplay.name);
}

void leavePlay() {
    MenuManager* hub = MenuManager::Instance();
    // Without a hub nothing below happens, and the time scale also stays as it was.
    if (!hub) return;
    hub->settingBackbutton();
    hub->setMain(true);
    show(hub->SettingsBackButton, false);
    if (GamePlayManager* gpm = GamePlayManager::instance()) gpm->ResetScore();
    hub->LevelMenuLoadBool = false;
    MenuManager::ChangeTimeScale(1.0f);
    hub->Loading(true);
}

void continueBack(const std::function<void()>& hide) {
    // The win flag and the staging are cleared before the hub is looked up, so both are done even
    // when there is no hub to go to. In that case hide is never called.
    if (MultiplayerGameOverManager* over = MultiplayerGameOverManager::instance())
        over->MultiplayerWonByUser = false;
    endStaging();
    MenuManager* hub = MenuManager::Instance();
    if (!hub) {
        Log::error("versus post-match screen: no menu hub to continue to");
        return;
    }
    leavePlay();
    hide();
    // A match entered from gameplay returns to a Classic level: the mode is set before the level
    // number is read, and the level details are set up before LoadLevel. Any other entry goes
    // through the hub's sceneChange.
    if (GameConstants::multiplayerModePlayedViaState() == GameConstants::MultiplayerModePlayedVia::gameplay) {
        if (GamePlayManager* gpm = GamePlayManager::instance()) gpm->EventsUnlink();
        GameConstants::SetGameMode("Classic");
        Log::debug("inside DelayContinueButtonClicked RewardKick2 scene is 2 ____ 2 ");
        const int level = GameConstants::GetLevelNumber();
        GameConstants::SetLevelNumber(level);
        Log::debug("SetLevelNumber() Value ..... " + std::to_string(level));
        PopUpLevelDetailsSetter().LevelDetailsSetter();
        if (GamePlayManager* gpm = GamePlayManager::instance()) gpm->ResetScore();
        hub->LoadLevel();
    } else {
        hub->sceneChange();
    }
}

}  // namespace versusscreens
