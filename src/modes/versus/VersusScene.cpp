#include "modes/versus/VersusScene.h"

#include "kick/SwitchCamera.h"
#include "modes/versus/MultiplayerGameOverManager.h"
#include "modes/versus/MultiplayerMatchLogic.h"
#include "platform/transform.h"
#include "platform/world.h"

namespace versusscene {

MatchPieces buildMatch(platform::World& world) {
    MatchPieces p;
    platform::GameObject& back = world.create("BackCamera");
    back.transform().setPosition(glm::vec3(0.0f, 1.5f, 4.0f));
    back.setActive(false);
    platform::GameObject& light = world.create("multiplayerDirectionalLight");
    light.setActive(false);
    auto& cameras = world.create("SwitchCamera").addComponent<SwitchCamera>();
    cameras._cameraBack = &back;
    cameras._isFront = true;

    platform::GameObject& logic = world.create("MultiplayerMatchLogic");
    p.match = &logic.addComponent<MultiplayerMatchLogic>();
    p.match->BackCamera = &back;
    p.match->multiplayerDirectionalLight = &light;
    p.gameOver = &world.create("MultiplayerGameOverManager").addComponent<MultiplayerGameOverManager>();
    return p;
}

}  // namespace versusscene
