#include "kick/GameplaySceneKeeper.h"

#include <algorithm>
#include <string>
#include <vector>

#include "kick/BallTarget.h"
#include "kick/GKDefenderChanging.h"
#include "kick/GameplaySceneKick.h"
#include "kick/GkSwipeInputManager.h"
#include "kick/GoalKeeper.h"
#include "kick/GoalKeeperBody.h"
#include "kick/GoalKeeperClone.h"
#include "kick/GoalKeeperHorizontalFly.h"
#include "kick/GoalKeeperLevel.h"
#include "kick/GoalKeeperLookAtBall.h"
#include "kick/GoalKeeperRootMotion.h"
#include "kick/ShootAI.h"
#include "platform/animator.h"
#include "platform/gameobject.h"
#include "platform/math.h"
#include "platform/physics.h"
#include "platform/renderer.h"
#include "platform/scene_builder.h"
#include "platform/world.h"

namespace kickscene {

namespace {

using platform::AnimatorCondition;
using platform::GameObject;
using platform::World;

// Gloves and body soak up most of the ball's pace: a save drops the ball rather than throwing it back.
const platform::PhysicsMaterial kKeeperMaterial{0.8f, 0.0f};
// The goalkeeper's jersey, bright against the grass and the kicker's shirt.
constexpr platform::Color kKeeperKitColor{0.98f, 0.82f, 0.1f, 1.0f};
constexpr float kIdleLength = 2.0f;
constexpr float kStepLength = 0.6f;
// The marker the keeper defends lies this far in front of its body.
constexpr float kCatchAhead = 0.35f;
// The keeper lies after a save this long (in save lengths) before getting up.
constexpr float kGetUpAt = 1.5f;

// The save plays at the pace of the row: the top level of the ladder (row 6) and above at the clip's own
// pace, the rows below it slower, so their keepers arrive late at the ball. The twin keeps the clip's pace:
// it times the dive as for the best keeper.
float saveSpeed(int level) {
    const auto& rows = GoalKeeperLevel::defaultRows();
    if (level < 0 || level >= static_cast<int>(rows.size())) return 1.0f;
    const float pace = rows[static_cast<std::size_t>(level)]._responsive / rows[6]._responsive;
    return std::min(pace * pace, 1.0f);
}

void addStates(platform::AnimatorController& c, int level, bool twin) {
    c.addState("idle", kIdleLength, true);
    c.addState("move left", kStepLength, true);
    c.addState("move right", kStepLength, true);
    const float speed = twin ? 1.0f : saveSpeed(level);
    c.addState("save", kSaveLength, twin).speed = speed;
    c.addState("save center", kSaveLength, false).speed = speed;
    c.addState("Lose", kIdleLength, true);  // the level-end staging's
    c.addFloat("direction", 0.5f);
    c.addFloat("distance", 0.0f);
    c.addFloat("height", 0.0f);
    c.addInt("move", 0);
}

GameObject& addGlove(World& world, GameObject& keeper, const std::string& name, float x) {
    GameObject& glove = child(world, name, keeper, {x, 1.1f, 0.3f});
    auto& sphere = glove.addComponent<platform::SphereCollider>();
    sphere.setRadius(keeperbody::kHandRadius);
    sphere.setMaterial(kKeeperMaterial);
    return glove;
}

}  // namespace

std::shared_ptr<platform::AnimatorController> makeKeeperController(int level) {
    auto c = std::make_shared<platform::AnimatorController>("GoalKeeper_Level" + std::to_string(level));
    addStates(*c, level, false);
    using Mode = AnimatorCondition::Mode;
    for (const char* from : {"idle", "move right"})
        c->addTransition(from, "move left").when("move", Mode::Less, -0.5f);
    for (const char* from : {"idle", "move left"})
        c->addTransition(from, "move right").when("move", Mode::Greater, 0.5f);
    c->addTransition("move left", "idle").when("move", Mode::Greater, -0.5f);
    c->addTransition("move right", "idle").when("move", Mode::Less, 0.5f);
    c->addTransition("save", "idle").exitAt(kGetUpAt);
    c->addTransition("save center", "idle").exitAt(kGetUpAt);
    return c;
}

std::shared_ptr<platform::AnimatorController> makeKeeperTwinController(int level) {
    auto c = std::make_shared<platform::AnimatorController>("GoalKeeperClone_Level" + std::to_string(level));
    addStates(*c, level, true);
    c->layer(0).defaultState = "save";
    return c;
}

KeeperPieces buildGoalKeeper(World& world, const KickScene& kick) {
    KeeperPieces k;

    // The marker the keeper defends, on the plane where its gloves meet the ball, in front of its body.
    k.endPoint = &world.create("EndPoint");
    k.endPoint->transform().setPosition({0.0f, 0.0f, kKeeperZ - kCatchAhead});
    k.endPoint->transform().setRotation(platform::eulerToQuat({90.0f, 0.0f, 0.0f}));
    GameObject& targetObject = kick.ball.ballTarget ? *kick.ball.ballTarget : world.create("BallTarget");
    k.ballTarget = &targetObject.addComponent<BallTarget>();
    k.ballTarget->_ballTarget = &targetObject.transform();
    k.ballTarget->_ballTargetPrevious = &world.create("BallTargetPrevious").transform();
    k.ballTarget->_endPoint = &k.endPoint->transform();
    if (kick.ball.ball) k.ballTarget->_ball = &kick.ball.ball->transform();

    std::vector<std::shared_ptr<platform::AnimatorControllerBase>> controllers, twinControllers;
    for (int i = 0; i < static_cast<int>(GoalKeeperLevel::defaultRows().size()); ++i) {
        controllers.push_back(makeKeeperController(i));
        twinControllers.push_back(makeKeeperTwinController(i));
    }

    // The keeper faces the kicker: its right is world -x.
    k.keeper = &world.create("GoalKeeper");
    GameObject& keeper = *k.keeper;
    keeper.setTag("GoalKeeper");
    keeper.transform().setPosition({0.0f, 0.0f, kKeeperZ});
    keeper.transform().setRotation(platform::eulerToQuat({0.0f, 180.0f, 0.0f}));
    k.animator = &keeper.addComponent<platform::Animator>(controllers[0]);
    auto& body = keeper.addComponent<platform::Rigidbody>();
    body.setIsKinematic(true);
    body.setUseGravity(false);

    k.trunk = &child(world, "Body", keeper, {0.0f, keeperbody::kHeight * 0.5f, 0.0f});
    auto& capsule = k.trunk->addComponent<platform::CapsuleCollider>();
    capsule.setRadius(keeperbody::kBodyRadius);
    capsule.setHeight(keeperbody::kHeight);
    capsule.setDirection(1);
    capsule.setMaterial(kKeeperMaterial);
    auto& kit = k.trunk->addComponent<platform::Renderer>();
    kit.setShape(platform::MeshKind::Capsule,
                 {2.0f * keeperbody::kBodyRadius, keeperbody::kHeight, 2.0f * keeperbody::kBodyRadius});
    auto outfit = std::make_shared<platform::Material>("GoalKeeperKit");
    outfit->setColor(kKeeperKitColor);
    kit.setSharedMaterial(std::move(outfit));
    k.head = &child(world, "Head", *k.trunk, {0.0f, keeperbody::kHeight * 0.5f - 0.15f, 0.0f});
    std::vector<platform::Ref<GameObject>> props;
    for (const char* name : {"HeadPropPumpkin", "HeadPropWitchHat"}) {
        GameObject& prop = child(world, name, *k.head, {0.0f, 0.15f, 0.0f});
        prop.setActive(false);
        props.emplace_back(&prop);
    }
    k.leftGlove = &addGlove(world, keeper, "GloveLeft", -0.25f);
    k.rightGlove = &addGlove(world, keeper, "GloveRight", 0.25f);

    // The hidden timing twin: same states, its gloves mark the save's own reach.
    k.twin = &child(world, "GoalKeeperClone", keeper, glm::vec3(0.0f));
    k.twinAnimator = &k.twin->addComponent<platform::Animator>(twinControllers[0]);
    k.clone = &k.twin->addComponent<GoalKeeperClone>();
    k.clone->_pointLeft = &child(world, "PointLeft", *k.twin, {-0.25f, 1.1f, 0.3f}).transform();
    k.clone->_pointRight = &child(world, "PointRight", *k.twin, {0.25f, 1.1f, 0.3f}).transform();
    auto& twinBody = k.twin->addComponent<GoalKeeperBody>();
    twinBody._animator = k.twinAnimator;
    twinBody._reachOnly = true;
    twinBody._leftHand = k.clone->_pointLeft;
    twinBody._rightHand = k.clone->_pointRight;

    auto& gk = keeper.addComponent<GoalKeeper>();
    k.goalKeeper = &gk;
    gk._animator = k.animator;
    gk._animatorSave = k.twinAnimator;
    gk._ballTarget = &targetObject.transform();
    gk._endPoint = &k.endPoint->transform();
    gk._matGK = kit.sharedMaterial();
    // The gloves reach out over the first half of the save, and only once the ball is near.
    gk.freeHitWeight = platform::AnimationCurve::easeInOut(0.0f, 0.0f, 0.5f, 1.0f);
    gk.distanceWeight = platform::AnimationCurve::easeInOut(3.0f, 1.0f, 9.0f, 0.0f);
    gk.distanceWeight1 = gk.distanceWeight;
    gk.curveLinear = platform::AnimationCurve::linear(0.0f, 0.0f, 1.0f, 1.0f);

    auto& fly = keeper.addComponent<GoalKeeperHorizontalFly>();
    k.fly = &fly;
    fly._curve = platform::AnimationCurve::easeInOut(0.1f, 0.0f, 0.9f, 1.0f);
    fly._postSaveMoveDuration = 0.3f;

    auto& rig = keeper.addComponent<GoalKeeperBody>();
    k.body = &rig;
    rig._animator = k.animator;
    rig._body = &k.trunk->transform();
    rig._leftHand = &k.leftGlove->transform();
    rig._rightHand = &k.rightGlove->transform();

    keeper.addComponent<GoalKeeperLookAtBall>().KeeperHead = k.head;
    keeper.addComponent<GoalKeeperRootMotion>();
    // The versus match logic switches it on while the player keeps goal.
    keeper.addComponent<GkSwipeInputManager>().setEnabled(false);
    keeper.addComponent<GKDefenderChanging>().propObject = props;

    k.levelObject = &world.create("GoalKeeperLevel");
    auto& level = k.levelObject->addComponent<GoalKeeperLevel>();
    k.level = &level;
    level._animator = k.animator;
    level._animatorClone = k.twinAnimator;
    level._animatorControllers = std::move(controllers);
    level._animatorControllerClones = std::move(twinControllers);

    if (ShootAI* shoot = kick.ball.shoot) {
        shoot->_goalKeeper = &keeper.transform();
        shoot->GoalKeeperObject = &keeper;
    }
    return k;
}

}  // namespace kickscene
