/*
 * Builds the second ball with its goal detection, flight markers and computer shooter, and wires
 * them to each other by pointer. The detection borrows the first ball's goal markers and effects
 * instead of making its own. Six of the objects are left inactive for the race to switch, while
 * the pivot, the turn reset and the demo shooter's object start active. Those six can be had from
 * the pieces just built or by searching the scene, and both ways return them in the same order.
 */
#include "kick/GameplaySceneSecondBall.h"

#include <memory>

#include "kick/AutoResetAfterShootFinish2.h"
#include "kick/BallTarget2.h"
#include "kick/DemoShoot2.h"
#include "kick/GameplaySceneKick.h"
#include "kick/GoalDetermine.h"
#include "kick/GoalDetermine2.h"
#include "kick/MyMultiSelection.h"
#include "kick/ShootAIForBall2.h"
#include "platform/camera.h"
#include "platform/gameobject.h"
#include "platform/material.h"
#include "platform/math.h"
#include "platform/objects.h"
#include "platform/physics.h"
#include "platform/renderer.h"
#include "platform/scene_builder.h"
#include "platform/world.h"

namespace kickscene {

namespace {

using platform::GameObject;
using platform::World;

// Null when the reference is empty, so a goal without some effect can still be shared.
platform::Renderer* rendererOf(const platform::Ref<GameObject>& o) {
    return o ? o->getComponent<platform::Renderer>() : nullptr;
}

// The player's goal box, zones and highlights: both balls score into the same goal.
void shareGoal(GoalDetermine2& det, const GoalDetermine& player) {
    det._pointLeft = player._pointLeft;
    det._pointRight = player._pointRight;
    det._pointUp = player._pointUp;
    det._pointDown = player._pointDown;
    det._pointBack = player._pointBack;
    det._areaTop = player._areaTop;
    det._areaLeft = player._areaLeft;
    det._areaRight = player._areaRight;
    det._areaCornerLeft = player._areaCornerLeft;
    det._areaCornerRight = player._areaCornerRight;
    det.effectTop = player.effectTop;
    det.effectLeft = player.effectLeft;
    det.effectRight = player.effectRight;
    det.effectCornerLeft = player.effectCornerLeft;
    det.effectCornerRight = player.effectCornerRight;
    // The renderers are fetched from the shared effect objects, so both detectors work on the same
    // highlights and a change made by one shows for the other.
    det._effectTop = rendererOf(player.effectTop);
    det._effectLeft = rendererOf(player.effectLeft);
    det._effectRight = rendererOf(player.effectRight);
    det._effectCornerLeft = rendererOf(player.effectCornerLeft);
    det._effectCornerRight = rendererOf(player.effectCornerRight);
}

// The race shows these; until then they stay hidden, so their components wake only when shown.
GameObject& hidden(World& world, const char* name) {
    GameObject& o = world.create(name);
    // Has to come before the caller adds components: on an active object they would wake as soon
    // as they are added, with their fields still unset.
    o.setActive(false);
    return o;
}

}  // namespace

// The flight target is wired in two steps: its markers exist before it, but its ball is made later
// and filled in afterwards.
SecondBallPieces buildSecondBall(World& world, const GoalPieces& goal, const CameraPieces& camera) {
    SecondBallPieces s;

    // Markers of the flight: the end plane on the goal line, its normal towards the net.
    s.ballTargetPrevious = &hidden(world, "ballTargetPrevious");
    s.endPoint = &hidden(world, "endPoint");
    // A quarter turn about x swings the plane's up axis from +y to +z, the direction of the net.
    s.endPoint->transform().setRotation(platform::eulerToQuat({90.0f, 0.0f, 0.0f}));

    s.goal = &hidden(world, "goal");
    auto& det = s.goal->addComponent<GoalDetermine2>();
    s.determine = &det;
    // With no first detector to copy from, the new one keeps its goal points and zones unset.
    if (goal.determine) shareGoal(det, *goal.determine);
    s.successIcon = &child(world, "GoalSuccessIcon2", *s.goal, glm::vec3(0.0f));
    auto& icon = s.successIcon->addComponent<platform::Renderer>();
    icon.setShape(platform::MeshKind::Quad, {1.0f, 1.0f, 0.0f});
    icon.setSharedMaterial(std::make_shared<platform::Material>("GoalSuccessIcon2", "Particles/Additive"));
    det._goalSuccessIcon = s.successIcon;
    // Taken from the icon after its material is set, so the detector and the icon hold the same
    // material and a texture put on it appears on the icon.
    det._matCenter = icon.sharedMaterial();
    det._centerNormal = std::make_shared<platform::Texture>("GoalCenterNormal");
    det._centerCritical = std::make_shared<platform::Texture>("GoalCenterCritical");

    s.intersectionPoint = &hidden(world, "intersectionPoint");
    s.intersectionPoint->transform().setPosition({0.0f, 1.0f, 0.0f});
    auto& target = s.intersectionPoint->addComponent<BallTarget2>();
    s.target = &target;
    target._ballTarget = &s.intersectionPoint->transform();
    target._ballTargetPrevious = &s.ballTargetPrevious->transform();
    target._endPoint = &s.endPoint->transform();

    s.pivot = &world.create("aiBallPivot");
    const BallBody look =
        buildBallBody(world, *s.pivot, {"aiBall", "aiBallRender", "aiBallTrail", "aiBallShadow"}, nullptr);
    s.aiBall = look.ball;
    // This ball comes from buildBallBody and not from hidden(), so it is switched off by hand,
    // again before the selection and the shooter are added.
    s.aiBall->setActive(false);
    s.body = look.body;
    // The shadow goes and comes with the ball.
    s.shadow = look.shadow;
    // The shadow is not among the race's six objects; only as the ball's child is it switched
    // along with them.
    s.shadow->transform().setParent(&s.aiBall->transform());
    target._ball = &s.aiBall->transform();
    s.aiBall->addComponent<MyMultiSelection>();
    auto& shoot = s.aiBall->addComponent<ShootAIForBall2>();
    s.shoot = &shoot;
    shoot._ball = look.body;
    shoot._ballShadow = &s.shadow->transform();
    shoot._effect = look.trailRenderer;
    shoot._ballTarget = &s.intersectionPoint->transform();
    shoot._mainCam = camera.component;
    shoot._ballControlLimit = kBallControlLimit;
    shoot._animationCurve = curveStrengthByDistance();
    shoot._curveLevel = 0.0f;

    s.demoShootAI = &hidden(world, "demoShootAI");
    s.demoShootAI->addComponent<DemoShootAI2>();

    s.turnReset = &world.create("AutoResetAfterShootFinish2");
    s.turnReset->addComponent<AutoResetAfterShootFinish2>();
    s.demoShoot = &world.create("DemoShoot2");
    s.demoShoot->addComponent<DemoShoot2>()._isWallKick = false;

    return s;
}

// The array is filled by position, so two swapped entries would still compile. Keep the order
// equal to that of findSecondBallObjects.
SecondBallObjects raceObjects(const SecondBallPieces& p) {
    return {p.ballTargetPrevious, p.endPoint, p.goal, p.intersectionPoint, p.aiBall, p.demoShootAI};
}

// The searches pass true to include inactive objects, since the six are built hidden and would
// otherwise be missed. The two plain markers carry no component to search for and are reached
// through the flight target.
std::vector<GameObject*> findSecondBallObjects() {
    const BallTarget2* target = platform::findObjectOfType<BallTarget2>(true);
    const GoalDetermine2* det = platform::findObjectOfType<GoalDetermine2>(true);
    const ShootAIForBall2* shoot = platform::findObjectOfType<ShootAIForBall2>(true);
    const DemoShootAI2* demo = platform::findObjectOfType<DemoShootAI2>(true);
    // All or nothing: if one piece is absent the result is empty, so a caller gets either six
    // valid pointers or none.
    if (!target || !det || !shoot || !demo || !target->_ballTargetPrevious || !target->_endPoint) return {};
    return {&target->_ballTargetPrevious->gameObject(),
            &target->_endPoint->gameObject(),
            &det->gameObject(),
            &target->gameObject(),
            &shoot->gameObject(),
            &demo->gameObject()};
}

}  // namespace kickscene
