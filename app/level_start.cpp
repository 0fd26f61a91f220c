#include "level_start.h"

#include "data/PopUpLevelDetailsSetter.h"
#include "levelplay/GameplayScene.h"
#include "platform/scene.h"

namespace app {

void startGameplay(GameApp& app) {
    PopUpLevelDetailsSetter setter;
    setter.LevelDetailsSetter();
    app.engine().scenes().loadScene(kGameplaySceneName);
}

}  // namespace app
