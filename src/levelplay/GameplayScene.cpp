/*
 * Assembles the gameplay scene by calling the separate builders in dependency order and collecting
 * what they return in one GameplayScene. The kick objects come first, because the keeper, cameras,
 * kicker, level controller and targets are built from them. The HUD follows, since the level
 * controller needs its canvas, and later stages take the controller or the HUD in turn. Moving a
 * call above one whose result it uses would hand it an unset member.
 */
#include "levelplay/GameplayScene.h"

#include "kick/GameplaySceneTargets.h"
#include "levelend/LevelEndScene.h"
#include "levelplay/CutsceneScene.h"
#include "levelplay/GamePlayManager.h"
#include "levelplay/GiftScene.h"
#include "levelplay/HudManager.h"
#include "levelplay/HudScene.h"
#include "levelplay/LevelPlayScene.h"
#include "menus/MenusScene.h"
#include "menus/TutorialScene.h"
#include "modes/cups/CupCutsceneScene.h"
#include "modes/cups/FutsalScene.h"
#include "modes/cups/MissionsPenaltiesHandler.h"
#include "modes/cups/TournamentHandler.h"
#include "modes/cups/WorldCupHandlerGameplay.h"
#include "platform/engine.h"
#include "platform/scene.h"
#include "platform/ui/button.h"
#include "services/ServicesScene.h"

GameplayScene buildGameplayScene(platform::Engine& engine) {
    platform::World& world = engine.world();
    GameplayScene s;
    buildServices(engine);  // the splash builds it in a full start
    // Made before the controller, so the controller finds it awake.
    menusscene::ensureMenuHub(world);
    s.kick = kickscene::buildKickScene(world);
    s.keeper = kickscene::buildGoalKeeper(world, s.kick);
    s.cameras = kickscene::buildCameraRig(world, s.kick.camera, s.kick.ball);
    s.kicker = kickscene::buildKicker(world, s.kick.ball);
    s.hud = &buildHud(world);
    s.level = &levelplayscene::buildLevelPlay(world, s.kick, s.kicker, s.hud->UI_Canvas.get());
    // The keeper models the level controller spawns are worn by the kick core's keeper.
    s.level->GKPlayer_Parent = s.keeper.keeper;
    // Wired only now because the handler needs the finished level controller. A HUD without the
    // fireball object or its button is accepted and simply gets no handler.
    if (s.hud->FireballObject)
        if (auto* fire = s.hud->FireballObject->getComponent<platform::ui::Button>())
            fire->onClick.add(s.level, &GamePlayManager::onFireballClick);
    targetscene::buildTargets(world, s.kick, s.level);
    s.levelEnd = &levelendscene::buildLevelEndStaging(world, *s.level);
    levelendscene::buildRewardKey(world);
    s.versusHud = &buildVersusHud(world);
    s.cutscenes = cutscenescene::buildCutscenes(world, s.kick, *s.hud);
    futsalscene::buildMatch(world, *s.hud);
    tutorialscene::buildGameplayTutorial(world);
    s.gifts = &giftscene::buildGiftHandler(world);
    world.create("TournamentHandler").addComponent<TournamentHandler>();
    world.create("MissionsPenaltiesHandler").addComponent<MissionsPenaltiesHandler>();
    cupcutscenes::build(world);  // before the match, whose start may play a timeline
    world.create("WorldCupHandlerGameplay").addComponent<WorldCupHandlerGameplay>();
    s.versus = versusscene::buildMatch(world);
    // Takes the second ball made by the kick scene, not the one the keeper's cameras and the
    // kicker use.
    s.race = &versusscene::buildRace(world, s.kick.secondBall);
    return s;
}

void registerGameplayScene(platform::SceneManager& scenes) {
    // The returned GameplayScene is discarded here, so nothing in the scene may depend on that
    // struct staying alive.
    scenes.registerScene(kGameplayBuildIndex, kGameplaySceneName,
                         [](platform::Engine& engine) { buildGameplayScene(engine); });
}
