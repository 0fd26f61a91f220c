#include "kick/GameplaySceneTargets.h"

#include <array>
#include <functional>
#include <memory>

#include "data/HurdlesSetter.h"
#include "kick/DartboardDestruction.h"
#include "kick/DefenderScript.h"
#include "kick/DestroyDestructedDart.h"
#include "kick/ExtraBallScoreMultiScript.h"
#include "kick/FireballCollision.h"
#include "kick/FloatingScore.h"
#include "kick/FloatingText.h"
#include "kick/GameplaySceneKick.h"
#include "kick/GroundScript.h"
#include "kick/HeaderPlayerHurdleController.h"
#include "kick/MovingDefendersHeadAim.h"
#include "kick/MovingRailDummy.h"
#include "kick/Pole.h"
#include "kick/RotateTowards.h"
#include "kick/RunningDefenderMovement.h"
#include "kick/ShootAI.h"
#include "kick/WallScript.h"
#include "levelplay/BoxScript.h"
#include "levelplay/CoinsScript.h"
#include "levelplay/GamePlayManager.h"
#include "platform/animator.h"
#include "platform/gameobject.h"
#include "platform/log.h"
#include "platform/math.h"
#include "platform/particles.h"
#include "platform/physics.h"
#include "platform/renderer.h"
#include "platform/text_mesh.h"
#include "platform/world.h"

namespace targetscene {

namespace {

using platform::GameObject;
using platform::MeshKind;
using platform::World;

constexpr platform::Color kTargetRed{0.9f, 0.15f, 0.1f, 1.0f};
constexpr platform::Color kGold{1.0f, 0.84f, 0.0f, 1.0f};
constexpr platform::Color kPickupGreen{0.1f, 0.9f, 0.1f, 1.0f};

GameObject& child(World& world, const std::string& name, GameObject& parent, const glm::vec3& at) {
    GameObject& o = world.create(name, &parent.transform());
    o.transform().setLocalPosition(at);
    return o;
}

void look(GameObject& o, MeshKind kind, const glm::vec3& size, const platform::Color& color) {
    o.addComponent<platform::Renderer>().setShape(kind, size, color);
}

void triggerBox(GameObject& o, const glm::vec3& size) {
    auto& c = o.addComponent<platform::BoxCollider>();
    c.setSize(size);
    c.setIsTrigger(true);
}

// ---- Finding the parts of the obstacle templates
// -----------------------------------------------------------

GameObject* childNamed(const GameObject* parent, const char* name) {
    if (!parent) return nullptr;
    platform::Transform* t = parent->transform().find(name);
    return t ? &t->gameObject() : nullptr;
}

void forEachTagged(GameObject& root, const char* tag, const std::function<void(GameObject&)>& fn) {
    if (root.compareTag(tag)) fn(root);
    for (platform::Transform* c : root.transform().children())
        forEachTagged(c->gameObject(), tag, fn);
}

void missing(const std::string& what) {
    platform::Log::error("targetscene: " + what + " is missing");
}

// ---- Animations of the figures
// ------------------------------------------------------------------------------

std::shared_ptr<platform::AnimatorController> runningDefenderController() {
    static const auto c = [] {
        auto a = std::make_shared<platform::AnimatorController>("RunningDefender");
        a->addState("Run", 0.8f, true);
        a->addState("Defend", 1.0f, true);
        for (const char* s : {"Jump", "Shoot", "Slide", "SimpleJump"})
            a->addState(s, 1.0f);
        for (const char* b : {"nearkeeper", "nearplayer", "jump", "shoot", "slide", "simplejump"})
            a->addBool(b);
        a->addFloat("runnngtodef");
        a->addFloat("backruntodef");
        a->addTransition("Run", "Jump").when("jump");
        a->addTransition("Run", "Shoot").when("shoot");
        a->addTransition("Run", "Slide").when("slide");
        a->addTransition("Run", "SimpleJump").when("simplejump");
        return a;
    }();
    return c;
}

std::shared_ptr<platform::AnimatorController> groupMemberController() {
    static const auto c = [] {
        auto a = std::make_shared<platform::AnimatorController>("DefenderGroup");
        a->addState("Idle", 1.0f, true);
        a->addState("Jump", 0.9f);
        a->addBool("Jump");
        a->addTransition("Idle", "Jump").when("Jump");
        return a;
    }();
    return c;
}

std::shared_ptr<platform::AnimatorController> cornerPlayerController() {
    static const auto c = [] {
        auto a = std::make_shared<platform::AnimatorController>("CornerPlayer");
        a->addState("Idle", 1.0f, true);
        for (const char* s : {"Header", "Volley", "BicycleKick"})
            a->addState(s, 1.2f);
        return a;
    }();
    return c;
}

platform::Animator& animatorOn(GameObject& o, std::shared_ptr<platform::AnimatorController> controller) {
    if (auto* a = o.getComponent<platform::Animator>()) {
        a->setController(std::move(controller));
        return *a;
    }
    return o.addComponent<platform::Animator>(std::move(controller));
}

// ---- Behaviour of the obstacle templates
// ---------------------------------------------------------------------

// A figure's head: the "Head" of its look.
GameObject* headOf(GameObject& figure, const char* lookName) {
    return childNamed(childNamed(&figure, lookName), "Head");
}

void equipRunningDefender(GameObject* runner) {
    if (!runner) return missing("running defender template");
    animatorOn(*runner, runningDefenderController());
    runner->addComponent<RunningDefenderMovement>();
    runner->addComponent<RotateTowards>();
    runner->addComponent<MovingDefendersHeadAim>().DefenderHead = headOf(*runner, "Look");
}

void equipDefenderGroup(GameObject* group) {
    if (!group) return missing("defender group template");
    auto& jumpers = group->addComponent<DefenderScript>();
    for (platform::Transform* c : group->transform().children()) {
        GameObject& member = c->gameObject();
        if (!member.compareTag("Wall")) continue;
        jumpers.anim.emplace_back(&animatorOn(member, groupMemberController()));
        member.addComponent<WallScript>().DefenderHeads = headOf(member, "Human");
    }
}

// The whole rail piece slides, so that the layouts' pause at the shot, which holds the tweens of the objects
// they placed, holds it too.
void equipRailDummy(GameObject* rail) {
    GameObject* end = childNamed(rail, "RailEnd");
    if (!rail || !end) return missing("moving rail dummy or its rail end");
    rail->addComponent<MovingRailDummy>().MoveTowards = end;
}

void equipCoins(GameObject* coins, const ObjectRef& text) {
    if (!coins) return missing("coin template");
    forEachTagged(*coins, "Coin", [&](GameObject& c) { c.addComponent<CoinsScript>().FloatingText = text; });
}

void equipBoxes(GameObject* set, const ObjectRef& text) {
    if (!set) return missing("box set template");
    forEachTagged(*set, "Boxes", [&](GameObject& b) { b.addComponent<BoxScript>().FloatingText = text; });
}

void equipDrums(GameObject* set, const ObjectRef& text) {
    if (!set) return missing("drum set template");
    forEachTagged(*set, "Drums", [&](GameObject& d) { d.addComponent<FloatingScore>().FloatingText = text; });
}

// The posts that stand in for the goal report their hits as the goal's woodwork does.
void equipPoleGlow(GameObject* frame) {
    if (!frame) return missing("glowing posts template");
    for (platform::Transform* c : frame->transform().children()) {
        GameObject& piece = c->gameObject();
        if (!piece.getComponent<platform::Collider>()) continue;
        const float x = c->localPosition().x;
        piece.addComponent<Pole>()._myPole =
            piece.name() == "Bar" ? Area::Top : (x < 0.0f ? Area::Left : Area::Right);
    }
}

void equipCornerPlayer(GameObject* corner) {
    GameObject* player = childNamed(corner, "Player");
    GameObject* trigger = childNamed(corner, "Trigger");
    if (!player || !trigger) return missing("corner player or its trigger");
    auto& c = trigger->addComponent<HeaderPlayerHurdleController>();
    c.HeaderPlayerAnimator = &animatorOn(*player, cornerPlayerController());
    c.ParentObject = corner;
    c.AimRing = childNamed(corner, "AimRing");
    c.Diverter = childNamed(corner, "Diverter");
}

void equipObstacleTemplates(const kickscene::KickScene& kick, const ObjectRef& text) {
    Shoot& shoot = *kick.ball.shoot;
    for (const ObjectRef& set : shoot.Boxes)
        equipBoxes(set.get(), text);
    for (const ObjectRef& set : shoot.DrumSet)
        equipDrums(set.get(), text);
    equipPoleGlow(shoot.PoleGlow.get());
    for (const ObjectRef* corner : {&shoot.Player_HeaderCorner_hurdle, &shoot.Player_BicycleKickCorner_hurdle,
                                    &shoot.Player_VolleyCorner_hurdle})
        equipCornerPlayer(corner->get());

    for (GameObject* member : kick.wall.members)
        if (member) member->addComponent<WallScript>().DefenderHeads = headOf(*member, "Human");

    HurdlesSetter* h = kick.hurdles.setter;
    if (!h) return missing("obstacle layouts");
    equipRunningDefender(h->RunningDefender.get());
    equipDefenderGroup(h->WallTwoDef.get());
    equipDefenderGroup(h->WallThreeDef.get());
    equipRailDummy(h->DummyDefenderRailMoving1.get());
    equipRailDummy(h->DummyDefenderRailMoving2.get());
    equipCoins(h->CoinBonusObject.get(), text);
    for (const ObjectRef& coins : h->CoinsVariations)
        equipCoins(coins.get(), text);
    for (const ObjectRef& set : h->BoxesVariations)
        equipBoxes(set.get(), text);
}

}  // namespace

// ---- Targets and pickups
// -----------------------------------------------------------------------------------

GameObject& buildFloatingTextTemplate(World& world, const std::string& name) {
    GameObject& t = world.createTemplate(name);
    t.addComponent<platform::TextMesh>().setCharacterSize(0.1f);
    t.addComponent<FloatingText>().timer = 1.0f;
    return t;
}

std::vector<ObjectRef> buildBrokenTargetTemplates(World& world) {
    std::vector<ObjectRef> out;
    for (const char* name : {"DartboardBroken", "DartboardBrokenCorner", "CoinBroken", "DiamondBroken",
                             "FireBroken", "EnergyBroken", "NoneBroken"}) {
        GameObject& broken = world.createTemplate(name);
        broken.addComponent<DestroyDestructedDart>();
        for (float side : {-1.0f, 1.0f})
            look(child(world, "Piece", broken, {side * 0.25f, 0.0f, 0.0f}), MeshKind::Box,
                 {0.45f, 0.9f, 0.05f}, kTargetRed);
        out.emplace_back(&broken);
    }
    return out;
}

GameObject& buildDartboardTemplate(World& world, const std::string& name, const glm::vec3& at,
                                   const std::vector<ObjectRef>& broken) {
    // The target is its own trigger, so that it breaks where it stands among the level's objects.
    GameObject& board = world.createTemplate(name);
    board.setTag("DartBoard");
    board.transform().setPosition(at);
    triggerBox(board, {1.0f, 1.0f, 0.3f});
    GameObject& disc = child(world, "Disc", board, glm::vec3(0.0f));
    disc.transform().setLocalRotation(platform::eulerToQuat({90.0f, 0.0f, 0.0f}));
    look(disc, MeshKind::Cylinder, {1.0f, 0.05f, 1.0f}, kTargetRed);
    board.addComponent<DartboardDestruction>().Circles = broken;
    return board;
}

std::vector<ObjectRef> buildDartboardTemplates(World& world, const std::vector<ObjectRef>& broken) {
    struct Spot {
        const char* name;
        glm::vec2 at;
    };
    static constexpr std::array<Spot, 10> spots{{{"Dartboard0", {0.0f, 1.2f}},
                                                 {"Dartboard1", {-2.4f, 1.5f}},
                                                 {"Dartboard2", {2.4f, 1.5f}},
                                                 {"Dartboard3", {-2.4f, 0.7f}},
                                                 {"Dartboard4", {2.4f, 0.7f}},
                                                 {"Dartboard5", {-1.2f, 1.8f}},
                                                 {"Dartboard6", {1.2f, 1.8f}},
                                                 {"Dartboard7", {0.0f, 0.6f}},
                                                 {"DartboardCornerLeft", {-3.0f, 1.9f}},
                                                 {"DartboardCornerRight", {3.0f, 1.9f}}}};
    std::vector<ObjectRef> out;
    for (const Spot& s : spots)
        out.emplace_back(&buildDartboardTemplate(world, s.name, {s.at.x, s.at.y, -0.3f}, broken));
    return out;
}

GameObject& buildRewardKickItemPanelTemplate(World& world, const std::vector<ObjectRef>& broken) {
    static constexpr std::array<const char*, 10> prizes{"Coin100", "Diamond5", "Fireball2", "Energy3",
                                                        "None",    "Coin500",  "Diamond1",  "Energy1",
                                                        "Coin50",  "Fireball1"};
    GameObject& panel = world.createTemplate("RewardKickItemPanel");
    for (std::size_t i = 0; i < prizes.size(); ++i) {
        const float x = -2.8f + 1.4f * static_cast<float>(i % 5);
        const float y = i < 5 ? 1.8f : 0.7f;
        GameObject& item = child(world, prizes[i], panel, {x, y, -0.3f});
        item.setTag("RewardItem");
        triggerBox(item, {1.2f, 1.0f, 0.3f});
        look(item, MeshKind::Box, {1.2f, 1.0f, 0.05f}, kGold);
        item.addComponent<DartboardDestruction>().Circles = broken;
    }
    return panel;
}

GameObject& buildExtraBallTemplate(World& world) {
    GameObject& pickup = world.createTemplate("ExtraBall");
    pickup.setTag("ExtraBall");
    auto& sphere = pickup.addComponent<platform::SphereCollider>();
    sphere.setRadius(0.4f);
    sphere.setIsTrigger(true);
    look(pickup, MeshKind::Sphere, glm::vec3(0.5f), kPickupGreen);
    return pickup;
}

// ---- Scene wiring ----------------------------------------------------------------------------------------

void equipFireballTrigger(World& world, GameObject& trigger, GameObject& ball) {
    auto& reach = trigger.addComponent<platform::SphereCollider>();
    reach.setRadius(kFireballReach);
    reach.setIsTrigger(true);
    GameObject& hit = world.create("HitPartical", &trigger.transform());
    hit.addComponent<platform::ParticleSystem>();
    hit.setActive(false);
    auto& fireball = trigger.addComponent<FireballCollision>();
    fireball.Ball = &ball;
    fireball.HitPartical = &hit;
}

TargetPieces buildTargets(World& world, const kickscene::KickScene& kick, GamePlayManager* level) {
    TargetPieces p;
    p.floatingText = &buildFloatingTextTemplate(world, "FloatingTextKick");
    p.brokenTargets = buildBrokenTargetTemplates(world);
    kick.ground->addComponent<GroundScript>();

    ShootAI& shoot = *kick.ball.shoot;
    shoot.FloatingText = p.floatingText;
    shoot.DartboardArray = buildDartboardTemplates(world, p.brokenTargets);
    shoot.DartBoardMoving =
        &buildDartboardTemplate(world, "DartBoardMoving", {0.0f, 1.2f, -0.3f}, p.brokenTargets);
    shoot.RewardKickItemPanel = &buildRewardKickItemPanelTemplate(world, p.brokenTargets);
    equipObstacleTemplates(kick, p.floatingText);

    GameObject& extra = world.create("ExtraBallScoreMulti");
    auto& pickup = extra.addComponent<ExtraBallScoreMultiScript>();
    pickup.ExtraBallObject = &buildExtraBallTemplate(world);
    for (float x : {-3.0f, 3.0f}) {
        GameObject& point = world.create(x < 0.0f ? "PointMove1" : "PointMove2", &extra.transform());
        point.transform().setPosition({x, 1.2f, -6.0f});
        (x < 0.0f ? pickup.PointMove1 : pickup.PointMove2) = &point;
    }
    p.extraBall = &extra;

    if (level && level->FireBallTriger) {
        equipFireballTrigger(world, *level->FireBallTriger, *kick.ball.ball);
        p.fireballTrigger = level->FireBallTriger;
    }
    return p;
}

}  // namespace targetscene
