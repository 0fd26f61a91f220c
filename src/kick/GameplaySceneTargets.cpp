/*
 * Builds the templates for the defenders, dummies, targets and pickups of the levels, and hands
 * those the kick needs to its shooter. Small helpers put renderers, colliders and dressed figures
 * on objects; the public builders combine them and set the tags and scripts. buildTargets is the
 * wiring step: it makes the floating text and the broken pieces first, because later templates
 * hold references to them, then fills the shooter's fields and places a few live objects in the
 * scene. Builders it does not call, such as those for hoops, coins and dummies, are there for
 * other callers.
 */
#include "kick/GameplaySceneTargets.h"

#include <array>
#include <memory>

#include "kick/DartboardDestruction.h"
#include "kick/DefenderScript.h"
#include "kick/DestroyDestructedDart.h"
#include "kick/DummyDefender.h"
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
#include "levelend/RewardKickItemsManager.h"
#include "levelplay/BoxScript.h"
#include "levelplay/CoinsScript.h"
#include "levelplay/GamePlayManager.h"
#include "platform/animator.h"
#include "platform/figure.h"
#include "platform/gameobject.h"
#include "platform/math.h"
#include "platform/particles.h"
#include "platform/physics.h"
#include "platform/renderer.h"
#include "platform/scene_builder.h"
#include "platform/text_mesh.h"
#include "platform/world.h"

namespace targetscene {

namespace {

using platform::GameObject;
using platform::MeshKind;
using platform::World;

constexpr platform::Color kDefenderKit{0.1f, 0.2f, 0.8f, 1.0f};
constexpr platform::Color kDummyYellow{0.95f, 0.85f, 0.1f, 1.0f};
constexpr platform::Color kTargetRed{0.9f, 0.15f, 0.1f, 1.0f};
constexpr platform::Color kGold{1.0f, 0.84f, 0.0f, 1.0f};
constexpr platform::Color kWood{0.6f, 0.4f, 0.2f, 1.0f};

// Under the parent when there is one, else a new template.
GameObject& node(World& world, const std::string& name, platform::Transform* parent = nullptr) {
    // The parent decides what is made: a child joins its parent's object tree, while a null parent
    // gives a template root. A root made with create would stand in the scene as a live object.
    return parent ? world.create(name, parent) : world.createTemplate(name);
}

// The size is the full extent along each axis, not a half or a radius; that is why callers pass
// twice the radius for round shapes.
void look(GameObject& o, MeshKind kind, const glm::vec3& size, const platform::Color& color) {
    o.addComponent<platform::Renderer>().setShape(kind, size, color);
}

// Each call adds another collider, so several calls on one object form a compound shape, as in
// buildHoopTemplate. The centre is in the object's own frame, and the returned collider lets the
// caller go on, for instance to set a material.
platform::BoxCollider& box(GameObject& o, const glm::vec3& size, bool trigger = false,
                           const glm::vec3& center = glm::vec3(0.0f)) {
    auto& c = o.addComponent<platform::BoxCollider>();
    c.setSize(size);
    c.setCenter(center);
    c.setIsTrigger(trigger);
    return c;
}

platform::SphereCollider& sphere(GameObject& o, float radius, bool trigger) {
    auto& c = o.addComponent<platform::SphereCollider>();
    c.setRadius(radius);
    c.setIsTrigger(trigger);
    return c;
}

// Drawn as a person in the body's kit (or, for the yellow training dummies, a faceless mannequin), posed by
// whichever animator moves it.
platform::FigureRenderer& dressFigure(GameObject& root, GameObject& body, GameObject& head,
                                      const platform::Color& color) {
    // Expects body and head to have their renderers already: the figure takes its kit and face
    // from them, so look() has to run on both first.
    auto& figure = root.addComponent<platform::FigureRenderer>();
    figure.setHeight(kPersonHeight);
    figure.kit.shirt = figure.kit.socks = color;
    figure.kitFrom = body.getComponent<platform::Renderer>();
    figure.faceFrom = head.getComponent<platform::Renderer>();
    // The colour itself is the switch. Only the exact kDummyYellow gives the mannequin, with one
    // colour for shirt, shorts, socks, boots, skin and no visible hair; a slightly different
    // yellow would be dressed as a person with number 4.
    if (color == kDummyYellow) {
        figure.kit.shorts = figure.kit.boots = color;
        figure.face.skin = color;
        figure.face.hair = platform::colors::clear;
    } else {
        figure.kit.number = 4;
    }
    using platform::Motion;
    // One table serves the three controllers below, so it holds the state names of all of them. A
    // state added to one of those controllers needs an entry here to get its pose. Several states
    // may share a motion: Header and BicycleKick both use Jump.
    figure.motions = {{"Idle", Motion::Stand},      {"Run", Motion::Run},         {"Defend", Motion::Ready},
                      {"Jump", Motion::Jump},       {"SimpleJump", Motion::Jump}, {"Shoot", Motion::Kick},
                      {"Slide", Motion::Catch},     {"Header", Motion::Jump},     {"Volley", Motion::Kick},
                      {"BicycleKick", Motion::Jump}};
    return figure;
}

// A standing figure: a person-sized capsule, a body and a head to aim.
struct Figure {
    GameObject* root = nullptr;
    GameObject* head = nullptr;
};

// With a null parent the figure is a template of its own, otherwise a part of the parent's. The
// collider and the tag are on the root; Body and Head are only drawn.
Figure figure(World& world, const std::string& name, platform::Transform* parent, const std::string& tag,
              const platform::Color& color) {
    Figure f;
    f.root = &node(world, name, parent);
    f.root->setTag(tag);
    auto& capsule = f.root->addComponent<platform::CapsuleCollider>();
    capsule.setRadius(kPersonRadius);
    capsule.setHeight(kPersonHeight);
    // Raised by half its height so that the root's origin lies at the feet: a figure placed at
    // height 0 stands on the ground.
    capsule.setCenter({0.0f, kPersonHeight * 0.5f, 0.0f});
    // The body ends 0.25 below the full height. The head, 0.24 across and centred 0.12 below the
    // top, fills the rest but for a gap of 0.01.
    GameObject& body = child(world, "Body", *f.root, {0.0f, (kPersonHeight - 0.25f) * 0.5f, 0.0f});
    look(body, MeshKind::Capsule, {2.0f * kPersonRadius, kPersonHeight - 0.25f, 2.0f * kPersonRadius}, color);
    f.head = &child(world, "Head", *f.root, {0.0f, kPersonHeight - 0.12f, 0.0f});
    look(*f.head, MeshKind::Sphere, glm::vec3(0.24f), {0.9f, 0.75f, 0.6f, 1.0f});
    dressFigure(*f.root, body, *f.head, color);
    return f;
}

// Built on the first call and then shared by every running defender, so a change to the returned
// controller reaches them all. The transitions start only from Run, one for each move; Defend has
// none leading to it and has to be played by name.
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

// Shared by all wall members. "Jump" names both a state and the bool that leads to it from Idle;
// these are separate entries, and both are needed.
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

// Has neither parameters nor transitions, so a move begins only when code plays Header, Volley or
// BicycleKick by name. All three corner templates share this controller.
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

// A dummy whose slide target rides in the same template: the slide reads the target's position once, when
// it starts, and the layouts pause the slide through the dummy's own object.
GameObject& slidingDummy(World& world, const std::string& name, const glm::vec3& slide, GameObject*& point) {
    // The yellow colour also selects the mannequin look in dressFigure.
    GameObject& dummy = *figure(world, name, nullptr, "Wall", kDummyYellow).root;
    // The caller's pointer is overwritten here, so it may come in as null. As the offset is in the
    // dummy's frame, the target lies the same way and distance from the dummy wherever a layout
    // places it.
    point = &child(world, "MoveTowards", dummy, slide);
    return dummy;
}

}  // namespace

// ---- Figures
// -------------------------------------------------------------------------------------------------

GameObject& buildRunningDefenderTemplate(World& world) {
    // Tagged as a player although it defends; the dummies and wall members carry "Wall" instead.
    // Code that sorts collisions by tag will see the difference.
    Figure f = figure(world, "Defender Running", nullptr, "Player", kDefenderKit);
    GameObject& d = *f.root;
    d.addComponent<platform::Animator>(runningDefenderController());
    d.addComponent<RunningDefenderMovement>();
    d.addComponent<RotateTowards>();
    auto& head = d.addComponent<MovingDefendersHeadAim>();
    // The aim turns the head child alone, so it needs the separate object that figure() returns
    // beside the root.
    head.DefenderHead = f.head;
    return d;
}

// The plain dummy: a solid capsule with neither animator nor movement script, so it stays where
// the layout puts it.
GameObject& buildDummyTemplate(World& world, const std::string& name) {
    return *figure(world, name, nullptr, "Wall", kDummyYellow).root;
}

// Same body and target as the rail dummy below; only the script that receives the target differs,
// and each has its own field for it.
GameObject& buildSlidingDummyTemplate(World& world, const std::string& name, const glm::vec3& slide) {
    GameObject* point = nullptr;
    GameObject& dummy = slidingDummy(world, name, slide, point);
    dummy.addComponent<DummyDefender>().Movepoint1 = point;
    return dummy;
}

GameObject& buildRailDummyTemplate(World& world, const std::string& name, const glm::vec3& slide) {
    GameObject* point = nullptr;
    GameObject& dummy = slidingDummy(world, name, slide, point);
    dummy.addComponent<MovingRailDummy>().MoveTowards = point;
    return dummy;
}

// Works alone as well as in a group: with a null parent the member becomes a template itself. The
// wall script is given the head to aim, while the animator on the root plays the jump.
GameObject& buildWallMember(World& world, const std::string& name, platform::Transform* parent) {
    Figure f = figure(world, name, parent, "Wall", kDefenderKit);
    f.root->addComponent<platform::Animator>(groupMemberController());
    f.root->addComponent<WallScript>().DefenderHeads = f.head;
    return *f.root;
}

// Members are named from "1" upwards and their animators listed in the same order, from the lowest
// x to the highest, so the group script can make them jump together. A count of zero gives an
// empty group.
GameObject& buildDefenderGroupTemplate(World& world, const std::string& name, int count) {
    GameObject& root = world.createTemplate(name);
    auto& group = root.addComponent<DefenderScript>();
    // One body width plus 0.05, so that the capsules of neighbours never touch.
    const float spacing = 2.0f * kPersonRadius + 0.05f;
    for (int i = 0; i < count; ++i) {
        GameObject& member = buildWallMember(world, std::to_string(i + 1), &root.transform());
        // Centres the row on the root: with four members the factors are -1.5, -0.5, 0.5 and 1.5
        // spacings, with three they are -1, 0 and 1.
        member.transform().setLocalPosition(
            {(static_cast<float>(i) - (count - 1) * 0.5f) * spacing, 0.0f, 0.0f});
        group.anim.emplace_back(member.getComponent<platform::Animator>());
    }
    return root;
}

// The root is a bare holder for the player, the diverter, the ring and the trigger, which keep
// their places relative to each other when it is moved. The script sits on the trigger, where the
// ball's entry is noticed, and gets pointers to the other parts.
GameObject& buildCornerPlayerTemplate(World& world, const std::string& name) {
    GameObject& root = world.createTemplate(name);
    Figure player = figure(world, "CornerPlayer", &root.transform(), "Player", kDefenderKit);
    auto& animator = player.root->addComponent<platform::Animator>(cornerPlayerController());
    GameObject& diverter = child(world, "Diverter", root, {0.1f, 1.91f, -2.99f});
    // Solid, unlike the trigger: a ball can bounce off this box, which spans heights 1.71 to 2.11.
    box(diverter, {1.2f, 0.4f, 0.2f});
    GameObject& ring = child(world, "AimRing", root, {3.91f, 1.905f, -2.668f});
    look(ring, MeshKind::Cylinder, {0.3f, 0.02f, 0.3f}, kGold);
    GameObject& trigger = child(world, "CornerTrigger", root, {0.0f, 1.2f, -3.2f});
    // Reaches from the ground to 2.4 and from z -4.2 to -2.2, so it encloses the diverter's z of
    // -2.99 and a ball coming from the kicker's side enters it before it gets there.
    box(trigger, {2.0f, 2.4f, 2.0f}, true);
    auto& c = trigger.addComponent<HeaderPlayerHurdleController>();
    c.HeaderPlayerAnimator = &animator;
    c.ParentObject = &root;
    c.AimRing = &ring;
    c.Diverter = &diverter;
    return root;
}

// ---- Targets and pickups
// -----------------------------------------------------------------------------------

GameObject& buildFloatingTextTemplate(World& world, const std::string& name) {
    GameObject& t = world.createTemplate(name);
    t.addComponent<platform::TextMesh>().setCharacterSize(0.1f);
    t.addComponent<FloatingText>().timer = 1.0f;
    return t;
}

// Every target receives this list as its Circles. It carries an order but no keys, so inserting or
// moving a name changes which template is found at an index.
std::vector<ObjectRef> buildBrokenTargetTemplates(World& world) {
    std::vector<ObjectRef> out;
    for (const char* name : {"DartboardBroken", "DartboardBrokenCorner", "CoinBroken", "DiamondBroken",
                             "FireBroken", "EnergyBroken", "NoneBroken"}) {
        GameObject& broken = world.createTemplate(name);
        broken.addComponent<DestroyDestructedDart>();
        // Two halves, each 0.45 wide and centred 0.25 to the side: they cover 0.025 to 0.475 left
        // and right and leave a crack of 0.05 in the middle.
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
    // The trigger lets the ball pass through instead of bouncing off. At the usual z of -0.3 its
    // depth of 0.3 covers -0.45 to -0.15, just in front of the goal frame's plane at z 0.
    box(board, {1.0f, 1.0f, 0.3f}, true);
    GameObject& disc = child(world, "Disc", board, glm::vec3(0.0f));
    // A cylinder's axis points up; the quarter turn makes its flat face look along z, towards the
    // kicker. Only the disc child is turned, so the root's trigger box keeps its thin side along
    // z.
    disc.transform().setLocalRotation(platform::eulerToQuat({90.0f, 0.0f, 0.0f}));
    look(disc, MeshKind::Cylinder, {1.0f, 0.05f, 1.0f}, kTargetRed);
    board.addComponent<DartboardDestruction>().Circles = broken;
    return board;
}

// The position in the list matches the number in the name for the first eight boards; the left and
// right corner boards follow at 8 and 9. New boards belong at the end, or the numbers and indices
// part.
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

// Apart from their places the items are built alike: the prize is told by the object's name alone,
// so these strings must match what the reward code expects.
GameObject& buildRewardKickItemPanelTemplate(World& world, const std::vector<ObjectRef>& broken) {
    static constexpr std::array<const char*, 10> prizes{"Coin100", "Diamond5", "Fireball2", "Energy3",
                                                        "None",    "Coin500",  "Diamond1",  "Energy1",
                                                        "Coin50",  "Fireball1"};
    GameObject& panel = world.createTemplate("RewardKickItemPanel");
    auto& items = panel.addComponent<RewardKickItemsManager>();
    for (std::size_t i = 0; i < prizes.size(); ++i) {
        // Five columns 1.4 apart in two rows: item 7, "Energy1", has 7 % 5 = 2 and so x = -2.8 +
        // 2.8 = 0 in the lower row at 0.7. The item and its spot use the same x and y, which makes
        // the two lists start out paired by index.
        const float x = -2.8f + 1.4f * static_cast<float>(i % 5);
        const float y = i < 5 ? 1.8f : 0.7f;
        GameObject& item = child(world, prizes[i], panel, {x, y, -0.3f});
        item.setTag("RewardItem");
        // Slightly smaller than the grid's steps, 1.4 across and 1.1 down, so neighbouring
        // triggers leave gaps of 0.2 and 0.1 and one ball centre cannot be inside two prizes.
        box(item, {1.2f, 1.0f, 0.3f}, true);
        look(item, MeshKind::Box, {1.2f, 1.0f, 0.05f}, kGold);
        item.addComponent<DartboardDestruction>().Circles = broken;
        items.RewardItemsConsumbables.emplace_back(&item);
        // The prizes change places among these spots at every reward kick.
        items.PositionsPoints.emplace_back(
            &child(world, "RewardKickItemsManager.PositionsPoints", panel, {x, y, -0.3f}));
    }
    return panel;
}

GameObject& buildBrickWallTemplate(World& world) {
    GameObject& wall = world.createTemplate("BrickWall");
    wall.setTag("Bricks");
    // Half the wall's height of 1.2, so its lower edge is on the ground. The box is solid and the
    // ball has to go over or around it.
    wall.transform().setPosition({0.0f, 0.6f, -4.0f});
    box(wall, {7.4f, 1.2f, 0.4f});
    look(wall, MeshKind::Box, {7.4f, 1.2f, 0.4f}, {0.7f, 0.3f, 0.2f, 1.0f});
    return wall;
}

GameObject& buildPoleGlowTemplate(World& world) {
    GameObject& frame = world.createTemplate("PoleGlow");
    // The centre line of a post: half the goal's inner width plus the post's radius. Likewise h
    // reaches the crossbar's upper edge, so the bar's centre is one radius below it.
    const float x = kickscene::kGoalWidth * 0.5f + kickscene::kPostRadius;
    const float h = kickscene::kGoalHeight + 2.0f * kickscene::kPostRadius;
    struct Piece {
        const char* name;
        glm::vec3 at;
        int axis;
        float length;
        Area zone;
    };
    // The axis picks the capsule's long direction, 1 for the upright posts and 0 for the bar along
    // x. The bar's length of 2x runs from one post's centre line to the other's.
    const std::array<Piece, 3> pieces{
        {{"PoleGlowLeft", {-x, h * 0.5f, 0.0f}, 1, h, Area::Left},
         {"PoleGlowRight", {x, h * 0.5f, 0.0f}, 1, h, Area::Right},
         {"PoleGlowBar", {0.0f, h - kickscene::kPostRadius, 0.0f}, 0, 2.0f * x, Area::Top}}};
    for (const Piece& p : pieces) {
        GameObject& pole = child(world, p.name, frame, p.at);
        pole.setTag("Obstacle");
        auto& capsule = pole.addComponent<platform::CapsuleCollider>();
        // Twice the post's radius, so these capsules enclose the goal's own posts and bar and the
        // ball meets them first. Each then reports its zone through Pole.
        capsule.setRadius(kickscene::kPostRadius * 2.0f);
        capsule.setHeight(p.length);
        capsule.setDirection(p.axis);
        capsule.setMaterial({0.4f, 0.6f});
        pole.addComponent<Pole>()._myPole = p.zone;
    }
    return frame;
}

// A fixed stand with loose boxes piled on it. The stand has no rigid body and so holds its place,
// while each box has one and can be knocked off. The set's origin is at ground level.
GameObject& buildBoxSetTemplate(World& world, const std::string& name, const glm::vec3& at, int count,
                                const ObjectRef& floatingText) {
    GameObject& set = world.createTemplate(name);
    set.transform().setPosition(at);
    constexpr float kStand = 1.0f;
    constexpr float kBox = 0.5f;
    GameObject& stand = child(world, "BoxesBase", set, {0.0f, kStand * 0.5f, 0.0f});
    stand.setTag("BoxesBase");
    box(stand, {1.2f, kStand, 1.2f});
    look(stand, MeshKind::Box, {1.2f, kStand, 1.2f}, {0.4f, 0.4f, 0.4f, 1.0f});
    // Box centres rise by one box size: with the stand's top at 1.0 they are at 1.251, 1.751 and
    // 2.251. The extra 0.001 starts the pile just clear of the stand, so the bodies do not begin
    // inside it and get pushed apart.
    for (int i = 0; i < count; ++i) {
        GameObject& b = child(world, "Box" + std::to_string(i), set,
                              {0.0f, kStand + kBox * (static_cast<float>(i) + 0.5f) + 0.001f, 0.0f});
        b.setTag("Boxes");
        b.addComponent<platform::Rigidbody>().setMass(0.3f);
        box(b, glm::vec3(kBox));
        look(b, MeshKind::Box, glm::vec3(kBox), kWood);
        b.addComponent<BoxScript>().FloatingText = floatingText;
    }
    return set;
}

// Like a box set, and its stand carries the same "BoxesBase" tag, so code that looks for stands
// finds both kinds. The drums are scored by FloatingScore where the boxes use BoxScript.
GameObject& buildDrumSetTemplate(World& world, const std::string& name, const glm::vec3& at,
                                 const ObjectRef& floatingText) {
    GameObject& set = world.createTemplate(name);
    set.transform().setPosition(at);
    constexpr float kStand = 0.8f;
    GameObject& stand = child(world, "DrumsBase", set, {0.0f, kStand * 0.5f, 0.0f});
    stand.setTag("BoxesBase");
    box(stand, {1.6f, kStand, 1.0f});
    // Side by side, not stacked: each drum is 0.5 wide, which leaves 0.3 between them and 0.15 to
    // the stand's edges. Their centres at 0.8 + 0.35 + 0.001 = 1.151 again start them just above
    // the stand.
    for (float side : {-0.4f, 0.4f}) {
        GameObject& drum = child(world, "Drum", set, {side, kStand + 0.35f + 0.001f, 0.0f});
        drum.setTag("Drums");
        drum.addComponent<platform::Rigidbody>().setMass(0.5f);
        box(drum, {0.5f, 0.7f, 0.5f});
        look(drum, MeshKind::Cylinder, {0.5f, 0.7f, 0.5f}, {0.2f, 0.5f, 0.9f, 1.0f});
        auto& score = drum.addComponent<FloatingScore>();
        score.FloatingText = floatingText;
    }
    return set;
}

GameObject& buildCirclesTemplate(World& world, const std::string& name) {
    GameObject& circle = world.createTemplate(name);
    circle.setTag("Circles");
    box(circle, {1.4f, 1.4f, 0.3f}, true);
    look(circle, MeshKind::Cylinder, {1.4f, 0.05f, 1.4f}, kGold);
    return circle;
}

// Tag and trigger are on the ring child, not on the root, so a hit reports "GoalCircle" and never
// the stand, which is drawn but has no collider.
GameObject& buildGoalHoopTemplate(World& world) {
    GameObject& hoop = world.createTemplate("GoalHoop");
    look(child(world, "Stand", hoop, {0.0f, 0.4f, 0.0f}), MeshKind::Cylinder, {0.08f, 0.8f, 0.08f},
         {0.5f, 0.5f, 0.5f, 1.0f});
    GameObject& ring = child(world, "GoalCircle", hoop, {0.0f, 1.4f, 0.0f});
    ring.setTag("GoalCircle");
    box(ring, {1.3f, 1.3f, 0.3f}, true);
    look(ring, MeshKind::Cylinder, {1.3f, 0.05f, 1.3f}, kGold);
    return hoop;
}

GameObject& buildHoopTemplate(World& world) {
    GameObject& hoop = world.createTemplate("Hoop");
    // The fireball knows a hoop by its frame's name.
    GameObject& frame = child(world, "HoopNew", hoop, {0.0f, 1.5f, 0.0f});
    frame.setTag("Hurdles");
    // The four bars leave the middle open for the ball, which a single box could not. Their
    // centres lie (1.2 + 0.15) / 2 = 0.675 from the middle, so the inner faces are at 0.6. The
    // level bars are 1.5 long and cover the corners; the uprights fit between them. All are on the
    // one frame object, so a hit on any bar gives the same name and tag.
    constexpr float kOpening = 1.2f;
    constexpr float kBar = 0.15f;
    const float off = (kOpening + kBar) * 0.5f;
    box(frame, {kOpening + 2.0f * kBar, kBar, kBar}, false, {0.0f, off, 0.0f});
    box(frame, {kOpening + 2.0f * kBar, kBar, kBar}, false, {0.0f, -off, 0.0f});
    box(frame, {kBar, kOpening, kBar}, false, {off, 0.0f, 0.0f});
    box(frame, {kBar, kOpening, kBar}, false, {-off, 0.0f, 0.0f});
    look(frame, MeshKind::Cylinder, {kOpening + 2.0f * kBar, 0.05f, kOpening + 2.0f * kBar}, kTargetRed);
    return hoop;
}

GameObject& buildTrampolineTemplate(World& world) {
    GameObject& t = world.createTemplate("Trampoline");
    GameObject& bed = child(world, "TrampolineBed", t, {0.0f, 0.3f, 0.0f});
    bed.setTag("Trampoline");
    // A solid box, not a trigger, since the ball has to bounce off it; box() returns the collider
    // so that the bed can have its own contact material.
    box(bed, {2.0f, 0.1f, 2.0f}).setMaterial({0.2f, 0.9f});
    look(bed, MeshKind::Box, {2.0f, 0.1f, 2.0f}, {0.1f, 0.1f, 0.1f, 1.0f});
    return t;
}

// The trigger's radius of 0.3 is a little more than the coin's drawn 0.25, so a near miss still
// collects it. Here the coin is the template's root; in a pattern the coins are children.
GameObject& buildCoinTemplate(World& world, const ObjectRef& floatingText) {
    GameObject& coin = world.createTemplate("CoinBonus");
    coin.setTag("Coin");
    sphere(coin, 0.3f, true);
    look(coin, MeshKind::Cylinder, {0.5f, 0.05f, 0.5f}, kGold);
    coin.addComponent<CoinsScript>().FloatingText = floatingText;
    return coin;
}

// The grid is centred sideways and grows upwards: three columns give x of -0.6, 0 and 0.6, two
// rows give heights 0.6 and 1.2. The step equals two trigger radii, so neighbours just touch. Zero
// rows or columns give an empty pattern.
GameObject& buildCoinPatternTemplate(World& world, const std::string& name, int rows, int columns,
                                     const ObjectRef& floatingText) {
    GameObject& pattern = world.createTemplate(name);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            GameObject& coin = child(world, "Coin", pattern,
                                     {(static_cast<float>(c) - (columns - 1) * 0.5f) * 0.6f,
                                      0.6f + 0.6f * static_cast<float>(r), 0.0f});
            coin.setTag("Coin");
            sphere(coin, 0.3f, true);
            look(coin, MeshKind::Cylinder, {0.5f, 0.05f, 0.5f}, kGold);
            coin.addComponent<CoinsScript>().FloatingText = floatingText;
        }
    }
    return pattern;
}

// Only the trigger, tag and shape: there is no script here, so whoever meets the "ExtraBall" tag
// has to handle the pickup.
GameObject& buildExtraBallTemplate(World& world) {
    GameObject& pickup = world.createTemplate("ExtraBall");
    pickup.setTag("ExtraBall");
    sphere(pickup, 0.4f, true);
    look(pickup, MeshKind::Sphere, glm::vec3(0.5f), {0.1f, 0.9f, 0.1f, 1.0f});
    return pickup;
}

GameObject& buildRewardKeyTemplate(World& world) {
    GameObject& key = world.createTemplate("RewardKey");
    key.setTag("RewardKey");
    // Wider and deeper than the drawn key, 0.6 by 0.3 against 0.4 by 0.05, so that a fast ball is
    // more likely to be caught inside it.
    box(key, {0.6f, 0.6f, 0.3f}, true);
    look(key, MeshKind::Box, {0.4f, 0.6f, 0.05f}, kGold);
    return key;
}

// ---- Scene wiring ----------------------------------------------------------------------------------------

void equipFireballTrigger(World& world, GameObject& trigger, GameObject& ball) {
    // Adds components to an object that already exists, so call it once for each trigger; a second
    // call would add another collider and script.
    sphere(trigger, kFireballReach, true);
    GameObject& hit = world.create("HitPartical", &trigger.transform());
    hit.addComponent<platform::ParticleSystem>();
    // The hit effect waits switched off as the trigger's child, so it goes where the trigger goes;
    // the fireball script gets the pointer to it.
    hit.setActive(false);
    auto& fireball = trigger.addComponent<FireballCollision>();
    fireball.Ball = &ball;
    fireball.HitPartical = &hit;
}

// The scene must already have its ground, ball and shooter, which are used without a check. The
// level may be null; the fireball is then left out and its piece in the result stays unset.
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
    // The ends of the moving board's path, at the board's own height and depth so that it slides
    // level. They are live scene objects and are appended to the shooter's list, so run this once
    // for each shooter.
    for (float x : {-2.4f, 2.4f}) {
        GameObject& point = world.create("DartBoardMovingPoint");
        point.transform().setPosition({x, 1.2f, -0.3f});
        shoot.DartBoardMovingPoint.emplace_back(&point);
    }
    shoot.BrickwallArray = {ObjectRef(&buildBrickWallTemplate(world))};
    shoot.PoleGlow = &buildPoleGlowTemplate(world);
    // Boxes and drums use the same two places, so a layout should show one kind at a side, or
    // their stands would overlap.
    shoot.Boxes = {
        ObjectRef(&buildBoxSetTemplate(world, "BoxesLeft", {-2.0f, 0.0f, -6.0f}, 3, p.floatingText)),
        ObjectRef(&buildBoxSetTemplate(world, "BoxesRight", {2.0f, 0.0f, -6.0f}, 3, p.floatingText))};
    shoot.DrumSet = {
        ObjectRef(&buildDrumSetTemplate(world, "DrumsLeft", {-2.0f, 0.0f, -6.0f}, p.floatingText)),
        ObjectRef(&buildDrumSetTemplate(world, "DrumsRight", {2.0f, 0.0f, -6.0f}, p.floatingText))};
    // The three corner players are built the same way and differ only in name; which move each one
    // plays is not set here.
    shoot.Player_HeaderCorner_hurdle = &buildCornerPlayerTemplate(world, "Player_HeaderCorner_hurdle");
    shoot.Player_BicycleKickCorner_hurdle =
        &buildCornerPlayerTemplate(world, "Player_BicycleKickCorner_hurdle");
    shoot.Player_VolleyCorner_hurdle = &buildCornerPlayerTemplate(world, "Player_VolleyCorner_hurdle");
    shoot.RewardKickItemPanel = &buildRewardKickItemPanelTemplate(world, p.brokenTargets);

    GameObject& extra = world.create("ExtraBallScoreMulti");
    auto& pickup = extra.addComponent<ExtraBallScoreMultiScript>();
    pickup.ExtraBallObject = &buildExtraBallTemplate(world);
    for (float x : {-3.0f, 3.0f}) {
        // The sign of x picks both the name and the field that receives the point. setPosition
        // takes world coordinates, so the points lie at x -3 and 3 whatever their parent's place.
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
