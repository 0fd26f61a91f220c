/*
 * Starts levels and leaves the start-up scenes by telling the engine's scene list what to load.
 * Both level starts run the catalogue first, while the old scene is still up, then load and clear
 * the score.
 */
#include "level_start.h"

#include "data/PopUpLevelDetailsSetter.h"
#include "data/Screens.h"
#include "levelplay/GamePlayManager.h"
#include "levelplay/GameplayScene.h"
#include "menus/MenuManager.h"
#include "platform/scene.h"

namespace app {

void startGameplay(GameApp& app) {
    PopUpLevelDetailsSetter setter;
    setter.LevelDetailsSetter();
    app.engine().scenes().loadScene(kGameplaySceneName);
    // As every screen that starts a level does: the attempt begins from a clear score.
    if (GamePlayManager* level = GamePlayManager::instance()) level->ResetScore();
}

bool finishStartUp(GameApp& app) {
    auto& scenes = app.engine().scenes();
    // Scenes are compared by build index, so once the menus or a later scene is active nothing is
    // loaded.
    if (scenes.activeSceneIndex() >= screens::kMenus.buildIndex) return false;
    scenes.loadScene(screens::kMenus.buildIndex);
    return true;
}

void startStoredLevel(GameApp& app) {
    PopUpLevelDetailsSetter setter;
    setter.LevelDetailsSetter();
    if (GamePlayManager* controller = GamePlayManager::instance()) controller->ResetScore();
    if (MenuManager* hub = MenuManager::Instance()) {
        hub->LoadLevel();
    } else {
        app.engine().scenes().loadScene(kGameplaySceneName);
        // The load may bring up a manager that did not exist for the reset above.
        if (GamePlayManager* level = GamePlayManager::instance()) level->ResetScore();
    }
}

}  // namespace app
