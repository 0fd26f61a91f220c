/*
 * Creates the world objects the versus modes need during play and connects them. buildMatch makes
 * the camera behind the goal, its light, the camera switch, the match logic and the result
 * manager, and returns the last two as plain pointers to components that live on world objects.
 * buildRace makes the race component on its own canvas, gives it its display and the opponent's
 * stand, and hands it the second ball's pieces from the caller.
 */
#include "modes/versus/VersusScene.h"

#include <string>

#include "kick/GameplaySceneSecondBall.h"
#include "kick/SwitchCamera.h"
#include "menus/ScreenPalette.h"
#include "modes/versus/MultiplayerGameOverManager.h"
#include "modes/versus/MultiplayerMatchLogic.h"
#include "modes/versus/QuickShootsMultiplayerManager.h"
#include "platform/camera.h"
#include "platform/transform.h"
#include "platform/ui/builder.h"
#include "platform/ui/image.h"
#include "platform/world.h"

namespace versusscene {

MatchPieces buildMatch(platform::World& world) {
    MatchPieces p;
    platform::GameObject& back = world.create("BackCamera");
    back.transform().setPosition(glm::vec3(0.0f, 1.5f, 4.0f));
    // The position has to be set first, as the view direction is worked out from it. From height
    // 1.5 the camera looks down by half a unit over 14 units of depth.
    back.transform().lookAt(glm::vec3(0.0f, 1.0f, -10.0f));
    // Over the kicker's view while the player keeps goal; under the celebration's.
    back.addComponent<platform::Camera>().setDepth(1.0f);
    back.setActive(false);
    platform::GameObject& light = world.create("multiplayerDirectionalLight");
    light.setActive(false);
    auto& cameras = world.create("SwitchCamera").addComponent<SwitchCamera>();
    cameras._cameraBack = &back;
    // Agrees with the back camera starting inactive; the two have to change together.
    cameras._isFront = true;

    platform::GameObject& logic = world.create("MultiplayerMatchLogic");
    p.match = &logic.addComponent<MultiplayerMatchLogic>();
    p.match->BackCamera = &back;
    p.match->multiplayerDirectionalLight = &light;
    p.gameOver = &world.create("MultiplayerGameOverManager").addComponent<MultiplayerGameOverManager>();
    return p;
}

QuickShootsMultiplayerManager& buildRace(platform::World& world, const kickscene::SecondBallPieces& ball) {
    namespace ui = platform::ui;
    // Lives until the function returns, so every object below is created and every field filled
    // while the batch is open.
    platform::World::Batch batch(world);
    platform::GameObject& canvas = ui::makeCanvas(world, "QuickShootsMultiplayerManager");
    auto& race = canvas.addComponent<QuickShootsMultiplayerManager>();
    const auto name = [](const std::string& field) { return "QuickShootsMultiplayerManager." + field; };
    using ui::at;
    // Hangs from the top edge of the canvas, 520 units down.
    platform::GameObject& hud =
        ui::makePanel(canvas, name("quickShootsHudPanel"), at(0.5f, 1.0f, 0, -520, 900, 160), false);
    race.quickShootsHudPanel = &hud;
    race.playerScore = &ui::makeText(hud, name("playerScore"), at(0.25f, 0.5f, -60, 0, 160, 80), "0", 60);
    race.opponentScore = &ui::makeText(hud, name("opponentScore"), at(0.75f, 0.5f, -60, 0, 160, 80), "0", 60);
    // Index 0 is the player's target at 0.25, index 1 the opponent's at 0.75. Each shares the
    // anchor of its score, which sits at -60, so at +80 the target's centre is 140 units to the
    // right of it.
    for (std::size_t i = 0; i < race.targetScoreText.size(); ++i)
        race.targetScoreText[i] = &ui::makeText(hud, name("targetScoreText." + std::to_string(i)),
                                                at(i == 0 ? 0.25f : 0.75f, 0.5f, 80, 0, 160, 80), "/ 0", 44);
    race.blackShader =
        &ui::makeImage(canvas, name("blackShader"), ui::Place::fill(), screenpalette::kDim, false)
             .gameObject();
    platform::GameObject& stand = world.create("referencePosForOpponent");
    stand.transform().setPosition(glm::vec3(10.0f, 0.0f, -20.0f));
    race.referencePosForOpponent = &stand;
    // The pieces are copied field by field, so the race depends on the objects they refer to and
    // not on the struct passed in.
    race._aiBall = ball.aiBall;
    race._goal = ball.goal;
    race._intersectionPoint = ball.intersectionPoint;
    race._endPoint = ball.endPoint;
    race._ballTargetPrevious = ball.ballTargetPrevious;
    race._demoShootAI = ball.demoShootAI;
    return race;
}

}  // namespace versusscene
