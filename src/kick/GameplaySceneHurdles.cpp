// The wall, the obstacle layouts and the obstacle, target and pickup templates of the gameplay scene.
// Solid obstacles carry the tags the ball's contacts react to; targets, circles, coins and pickups are
// triggers. Every visible part has a shape and colour to draw.
#include <memory>
#include <string>

#include "data/HurdlesSetter.h"
#include "kick/Country.h"
#include "kick/GameplaySceneKick.h"
#include "kick/Pole.h"
#include "kick/Shoot.h"
#include "kick/ShootAI.h"
#include "kick/Wall.h"
#include "platform/animator.h"
#include "platform/gameobject.h"
#include "platform/material.h"
#include "platform/math.h"
#include "platform/physics.h"
#include "platform/renderer.h"
#include "platform/resources.h"
#include "platform/world.h"

namespace kickscene {

namespace {

using platform::Color;
using platform::GameObject;
using platform::MeshKind;
using platform::World;

constexpr float kFigureHeight = 1.8f;
constexpr float kFigureRadius = 0.25f;

const platform::PhysicsMaterial kObstacleMaterial{0.5f, 0.4f};
const platform::PhysicsMaterial kFigureMaterial{0.5f, 0.3f};
const platform::PhysicsMaterial kBoxMaterial{0.6f, 0.2f};
const platform::PhysicsMaterial kTrampolineMaterial{0.2f, 0.9f};

constexpr Color kWallShirt{0.85f, 0.1f, 0.1f, 1.0f};
constexpr Color kSkin{0.87f, 0.72f, 0.58f, 1.0f};
constexpr Color kDummy{0.95f, 0.8f, 0.1f, 1.0f};
constexpr Color kDefender{0.1f, 0.2f, 0.8f, 1.0f};
constexpr Color kWood{0.55f, 0.35f, 0.17f, 1.0f};
constexpr Color kRoadBlock{0.95f, 0.45f, 0.1f, 1.0f};
constexpr Color kCone{1.0f, 0.4f, 0.0f, 1.0f};
constexpr Color kCoin{1.0f, 0.92f, 0.016f, 1.0f};
constexpr Color kCircle{0.2f, 0.9f, 1.0f, 0.5f};
constexpr Color kGoalCircle{0.2f, 1.0f, 0.3f, 0.5f};
constexpr Color kFrame{0.9f, 0.9f, 0.9f, 1.0f};
constexpr Color kTrampoline{0.15f, 0.15f, 0.2f, 1.0f};
constexpr Color kPillar{0.6f, 0.6f, 0.65f, 1.0f};
constexpr Color kBox{0.75f, 0.55f, 0.3f, 1.0f};
constexpr Color kStand{0.3f, 0.3f, 0.35f, 1.0f};
constexpr Color kDartboard{0.9f, 0.1f, 0.1f, 1.0f};
constexpr Color kBricks{0.65f, 0.25f, 0.15f, 1.0f};
constexpr Color kDrum{0.2f, 0.5f, 0.3f, 1.0f};
constexpr Color kGlow{1.0f, 1.0f, 0.6f, 1.0f};

GameObject& makeTemplate(World& world, const std::string& name, const std::string& tag = "") {
    GameObject& t = world.createTemplate(name);
    if (!tag.empty()) t.setTag(tag);
    // Copies start hidden, so they wake once placed.
    t.setActive(false);
    return t;
}

GameObject& part(World& world, GameObject& parent, const std::string& name, const glm::vec3& local,
                 const std::string& tag = "") {
    GameObject& o = world.create(name, &parent.transform());
    o.transform().setLocalPosition(local);
    if (!tag.empty()) o.setTag(tag);
    return o;
}

platform::Renderer& look(GameObject& o, MeshKind kind, const glm::vec3& size, const Color& color) {
    auto& r = o.addComponent<platform::Renderer>();
    r.setShape(kind, size, color);
    return r;
}

void solidBox(GameObject& o, const glm::vec3& size, const Color& color,
              const platform::PhysicsMaterial& material = kObstacleMaterial) {
    auto& box = o.addComponent<platform::BoxCollider>();
    box.setSize(size);
    box.setMaterial(material);
    look(o, MeshKind::Box, size, color);
}

void triggerBox(GameObject& o, const glm::vec3& size) {
    auto& box = o.addComponent<platform::BoxCollider>();
    box.setSize(size);
    box.setIsTrigger(true);
}

// A standing figure, feet at the origin: a capsule body with a head on top.
struct Figure {
    GameObject* look = nullptr;  // the visible part
    platform::Renderer* body = nullptr;
    GameObject* head = nullptr;
};

Figure figureLook(World& world, GameObject& parent, const std::string& name, const Color& shirt) {
    Figure f;
    f.look = &part(world, parent, name, glm::vec3(0.0f));
    GameObject& body = part(world, *f.look, "Body", {0.0f, 0.75f, 0.0f});
    f.body = &look(body, MeshKind::Capsule, {2.0f * kFigureRadius, 1.5f, 2.0f * kFigureRadius}, shirt);
    f.head = &part(world, *f.look, "Head", {0.0f, 1.65f, 0.0f});
    look(*f.head, MeshKind::Sphere, glm::vec3(0.25f), kSkin);
    return f;
}

void figureCollider(GameObject& o, const platform::PhysicsMaterial& material = kFigureMaterial) {
    auto& capsule = o.addComponent<platform::CapsuleCollider>();
    capsule.setRadius(kFigureRadius);
    capsule.setHeight(kFigureHeight);
    capsule.setCenter({0.0f, kFigureHeight * 0.5f, 0.0f});
    capsule.setMaterial(material);
}

// Figures that move are carried by a kinematic body so the ball meets them where they are.
void carried(GameObject& o) {
    auto& body = o.addComponent<platform::Rigidbody>();
    body.setIsKinematic(true);
    body.setUseGravity(false);
}

GameObject& figureTemplate(World& world, const std::string& name, const std::string& tag, const Color& shirt,
                           bool moving) {
    GameObject& t = makeTemplate(world, name, tag);
    figureCollider(t);
    figureLook(world, t, "Look", shirt);
    if (moving) carried(t);
    return t;
}

// Members of a small wall stand side by side, 0.6 apart, centred on the template's origin.
GameObject& wallGroupTemplate(World& world, const std::string& name, int members) {
    GameObject& t = makeTemplate(world, name);
    for (int i = 0; i < members; ++i) {
        const float x =
            (static_cast<float>(i) - 0.5f * static_cast<float>(members - 1)) * Wall::kMemberSpacing;
        GameObject& m = part(world, t, std::to_string(i + 1), {x, 0.0f, 0.0f}, "Wall");
        figureCollider(m);
        figureLook(world, m, "Human", kWallShirt);
    }
    return t;
}

GameObject& coinTemplate(World& world, const std::string& name) {
    GameObject& t = makeTemplate(world, name, "Coin");
    auto& sphere = t.addComponent<platform::SphereCollider>();
    sphere.setRadius(0.25f);
    sphere.setIsTrigger(true);
    GameObject& face = part(world, t, "CoinRender", glm::vec3(0.0f));
    face.transform().setLocalRotation(platform::eulerToQuat({90.0f, 0.0f, 0.0f}));
    look(face, MeshKind::Cylinder, {0.5f, 0.05f, 0.5f}, kCoin);
    return t;
}

// A disc the ball passes through, facing the kicker, with its trigger.
void ring(World& world, GameObject& parent, const std::string& name, const glm::vec3& local, float diameter,
          const std::string& tag, const Color& color) {
    GameObject& r = part(world, parent, name, local, tag);
    triggerBox(r, {diameter * 0.8f, diameter * 0.8f, 0.2f});
    GameObject& disc = part(world, r, "Disc", glm::vec3(0.0f));
    disc.transform().setLocalRotation(platform::eulerToQuat({90.0f, 0.0f, 0.0f}));
    look(disc, MeshKind::Cylinder, {diameter, 0.02f, diameter}, color);
}

// A square frame on a post with a pass-through trigger in it; the frame bars are solid.
GameObject& hoopTemplate(World& world, const std::string& name, const std::string& passTag,
                         const Color& color, float centreY, float inner, const std::string& frameName) {
    GameObject& t = makeTemplate(world, name);
    const float bar = 0.08f;
    const float outer = inner + 2.0f * bar;
    GameObject& frame = part(world, t, frameName, {0.0f, centreY, 0.0f}, "Obstacle");
    for (int i = 0; i < 4; ++i) {
        const bool horizontal = i < 2;
        const float sign = (i % 2 == 0) ? 1.0f : -1.0f;
        const glm::vec3 at = horizontal ? glm::vec3(0.0f, sign * (inner + bar) * 0.5f, 0.0f)
                                        : glm::vec3(sign * (inner + bar) * 0.5f, 0.0f, 0.0f);
        GameObject& b = part(world, frame, "Bar", at, "Obstacle");
        solidBox(b, horizontal ? glm::vec3(outer, bar, bar) : glm::vec3(bar, inner, bar), kFrame);
    }
    const float postHeight = centreY - outer * 0.5f;
    if (postHeight > 0.0f) {
        GameObject& post = part(world, t, "Post", {0.0f, postHeight * 0.5f, 0.0f}, "Obstacle");
        solidBox(post, {bar, postHeight, bar}, kFrame);
    }
    ring(world, t, "Pass", {0.0f, centreY, 0.0f}, inner, passTag, color);
    return t;
}

GameObject& logsTemplate(World& world) {
    GameObject& t = makeTemplate(world, "WoodLogs");
    for (int i = 0; i < 3; ++i) {
        const float y = i < 2 ? 0.15f : 0.42f;
        const float z = i == 0 ? -0.16f : (i == 1 ? 0.16f : 0.0f);
        GameObject& log = part(world, t, "Log", {0.0f, y, z}, "Hurdles");
        auto& c = log.addComponent<platform::CapsuleCollider>();
        c.setRadius(0.15f);
        c.setHeight(3.0f);
        c.setDirection(0);
        c.setMaterial(kObstacleMaterial);
        GameObject& shape = part(world, log, "LogRender", glm::vec3(0.0f));
        shape.transform().setLocalRotation(platform::eulerToQuat({0.0f, 0.0f, 90.0f}));
        look(shape, MeshKind::Cylinder, {0.3f, 3.0f, 0.3f}, kWood);
    }
    return t;
}

GameObject& roadBlockTemplate(World& world, const std::string& name, const glm::vec3& size) {
    GameObject& t = makeTemplate(world, name);
    GameObject& b = part(world, t, "Block", {0.0f, size.y * 0.5f, 0.0f}, "RoadBlock");
    solidBox(b, size, kRoadBlock);
    return t;
}

GameObject& conesTemplate(World& world, const std::string& name, int count) {
    GameObject& t = makeTemplate(world, name);
    for (int i = 0; i < count; ++i) {
        const float x = (static_cast<float>(i) - 0.5f * static_cast<float>(count - 1)) * 0.8f;
        GameObject& cone = part(world, t, "Cone", {x, 0.0f, 0.0f}, "Obstacle");
        auto& c = cone.addComponent<platform::CapsuleCollider>();
        c.setRadius(0.15f);
        c.setHeight(0.7f);
        c.setCenter({0.0f, 0.35f, 0.0f});
        c.setMaterial(kObstacleMaterial);
        GameObject& shape = part(world, cone, "ConeRender", {0.0f, 0.35f, 0.0f});
        look(shape, MeshKind::Cylinder, {0.3f, 0.7f, 0.3f}, kCone);
    }
    return t;
}

GameObject& barrelsTemplate(World& world) {
    GameObject& t = makeTemplate(world, "WoodenBarrelVariation1");
    for (int i = 0; i < 3; ++i) {
        GameObject& barrel =
            part(world, t, "Barrel", {(static_cast<float>(i) - 1.0f) * 0.9f, 0.0f, 0.0f}, "WoodBarrel");
        auto& c = barrel.addComponent<platform::CapsuleCollider>();
        c.setRadius(0.4f);
        c.setHeight(1.1f);
        c.setCenter({0.0f, 0.55f, 0.0f});
        c.setMaterial(kObstacleMaterial);
        GameObject& shape = part(world, barrel, "BarrelRender", {0.0f, 0.55f, 0.0f});
        look(shape, MeshKind::Cylinder, {0.8f, 1.1f, 0.8f}, kWood);
    }
    return t;
}

GameObject& trampolineTemplate(World& world) {
    GameObject& t = makeTemplate(world, "TrampolineObj");
    GameObject& bed = part(world, t, "Bed", {0.0f, 0.45f, 0.0f}, "Trampoline");
    // Tilted up towards where it faces, so a ball landing on it is thrown up and on.
    bed.transform().setLocalRotation(platform::eulerToQuat({-20.0f, 0.0f, 0.0f}));
    solidBox(bed, {1.8f, 0.1f, 1.8f}, kTrampoline, kTrampolineMaterial);
    return t;
}

GameObject& pillarTemplate(World& world, const std::string& name, float height, const std::string& tag) {
    GameObject& t = makeTemplate(world, name);
    GameObject& p = part(world, t, "Pillar", glm::vec3(0.0f), tag);
    auto& c = p.addComponent<platform::CapsuleCollider>();
    c.setRadius(0.4f);
    c.setHeight(height);
    c.setCenter({0.0f, height * 0.5f, 0.0f});
    c.setMaterial(kObstacleMaterial);
    GameObject& shape = part(world, p, "PillarRender", {0.0f, height * 0.5f, 0.0f});
    look(shape, MeshKind::Cylinder, {0.8f, height, 0.8f}, kPillar);
    return t;
}

// A rail across the line with a dummy on it; the moving kinds carry the far end of their slide.
GameObject& railDummyTemplate(World& world, const std::string& name, bool moving) {
    GameObject& t = makeTemplate(world, name);
    GameObject& rail = part(world, t, "Rail", {0.0f, 0.03f, 0.0f});
    look(rail, MeshKind::Box, {4.0f, 0.06f, 0.15f}, kStand);
    GameObject& dummy = part(world, t, "Dummy", glm::vec3(0.0f), "Player");
    figureCollider(dummy);
    figureLook(world, dummy, "Look", kDummy);
    if (moving) {
        carried(dummy);
        part(world, t, "RailEnd", {2.0f, 0.0f, 0.0f});
    }
    return t;
}

GameObject& dummyOnBoxesTemplate(World& world) {
    GameObject& t = makeTemplate(world, "DummyDefenderBoxesUnder");
    GameObject& base = part(world, t, "Boxes", {0.0f, 0.3f, 0.0f}, "BoxesBase");
    solidBox(base, {1.0f, 0.6f, 0.6f}, kBox, kBoxMaterial);
    GameObject& dummy = part(world, t, "Dummy", {0.0f, 0.6f, 0.0f}, "Player");
    figureCollider(dummy);
    figureLook(world, dummy, "Look", kDummy);
    return t;
}

// Boxes stacked on a stand; each box falls freely once knocked off.
GameObject& boxSetTemplate(World& world, const std::string& name, const glm::vec3& at, int rows) {
    GameObject& t = makeTemplate(world, name);
    t.transform().setPosition(at);
    const float box = 0.5f;
    const float standHeight = 1.0f;
    const float width = static_cast<float>(rows) * box + 0.4f;
    GameObject& stand = part(world, t, "Stand", {0.0f, standHeight * 0.5f, 0.0f}, "BoxesBase");
    solidBox(stand, {width, standHeight, 0.7f}, kStand);
    for (int row = 0; row < rows; ++row) {
        const int inRow = rows - row;
        for (int i = 0; i < inRow; ++i) {
            const float x = (static_cast<float>(i) - 0.5f * static_cast<float>(inRow - 1)) * (box + 0.02f);
            const float y = standHeight + box * (static_cast<float>(row) + 0.5f);
            GameObject& b = part(world, t, "Box", {x, y, 0.0f}, "Boxes");
            solidBox(b, glm::vec3(box), kBox, kBoxMaterial);
            b.addComponent<platform::Rigidbody>().setMass(0.8f);
        }
    }
    return t;
}

GameObject& coinsVariationTemplate(World& world, const std::string& name, int columns, int rows) {
    GameObject& t = makeTemplate(world, name);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            const float x = (static_cast<float>(c) - 0.5f * static_cast<float>(columns - 1)) * 0.7f;
            GameObject& coin = part(world, t, "Coin", {x, 1.2f + 0.6f * static_cast<float>(r), 0.0f}, "Coin");
            auto& sphere = coin.addComponent<platform::SphereCollider>();
            sphere.setRadius(0.25f);
            sphere.setIsTrigger(true);
            GameObject& face = part(world, coin, "CoinRender", glm::vec3(0.0f));
            face.transform().setLocalRotation(platform::eulerToQuat({90.0f, 0.0f, 0.0f}));
            look(face, MeshKind::Cylinder, {0.5f, 0.05f, 0.5f}, kCoin);
        }
    return t;
}

// A circle near one top corner of the goal; the template's origin is its place beside the post.
GameObject& circleTemplate(World& world, const std::string& name, float towardsGoal) {
    GameObject& t = makeTemplate(world, name);
    ring(world, t, "Circle", {towardsGoal, 0.0f, 0.0f}, 1.0f, "Circles", kCircle);
    return t;
}

// Obstacle sets that stand where the template stands, for the beach and ground level types.
GameObject& standingSet(World& world, const std::string& name) {
    return makeTemplate(world, name);
}

void setFigure(World& world, GameObject& set, const glm::vec3& at, const std::string& tag) {
    GameObject& m = part(world, set, tag == "Wall" ? "1" : "Defender", at, tag);
    figureCollider(m);
    figureLook(world, m, "Look", tag == "Wall" ? kWallShirt : kDefender);
}

void setPillar(World& world, GameObject& set, const glm::vec3& at) {
    GameObject& p = part(world, set, "Pillar", at, "Obstacle");
    auto& c = p.addComponent<platform::CapsuleCollider>();
    c.setRadius(0.4f);
    c.setHeight(3.0f);
    c.setCenter({0.0f, 1.5f, 0.0f});
    c.setMaterial(kObstacleMaterial);
    GameObject& shape = part(world, p, "PillarRender", {0.0f, 1.5f, 0.0f});
    look(shape, MeshKind::Cylinder, {0.8f, 3.0f, 0.8f}, kPillar);
}

void setBlock(World& world, GameObject& set, const glm::vec3& at, const glm::vec3& size) {
    GameObject& b = part(world, set, "Block", at + glm::vec3(0.0f, size.y * 0.5f, 0.0f), "RoadBlock");
    solidBox(b, size, kRoadBlock);
}

void buildSets(World& world, HurdlesSetter& h) {
    GameObject& beach0 = standingSet(world, "BeachHurdles1");
    for (int i = 0; i < 3; ++i)
        setPillar(world, beach0,
                  {8.0f + 1.5f * static_cast<float>(i), 0.0f, -13.0f + 1.5f * static_cast<float>(i)});
    GameObject& beach1 = standingSet(world, "BeachHurdles2");
    setFigure(world, beach1, {-0.8f, 0.0f, -12.5f}, "Wall");
    setFigure(world, beach1, {0.8f, 0.0f, -12.5f}, "Wall");
    GameObject& beach2 = standingSet(world, "BeachHurdles3");
    setBlock(world, beach2, {0.0f, 0.0f, -12.0f}, {2.5f, 1.0f, 0.3f});
    h.BeachHurdlesSet = {&beach0, &beach1, &beach2};

    GameObject& ground0 = standingSet(world, "GroundHurdles1");
    for (int i = 0; i < 3; ++i)
        setFigure(world, ground0, {-9.0f + 0.6f * static_cast<float>(i), 0.0f, -10.0f}, "Wall");
    GameObject& ground1 = standingSet(world, "GroundHurdles2");
    setPillar(world, ground1, {-1.5f, 0.0f, -14.0f});
    setPillar(world, ground1, {1.5f, 0.0f, -14.0f});
    GameObject& ground2 = standingSet(world, "GroundHurdles3");
    setBlock(world, ground2, {0.0f, 0.0f, -11.0f}, {2.5f, 1.2f, 0.3f});
    GameObject& ground3 = standingSet(world, "GroundHurdles4");
    setFigure(world, ground3, {-7.3f, 0.0f, -8.5f}, "Wall");
    setFigure(world, ground3, {-6.7f, 0.0f, -8.5f}, "Wall");
    h.GroundHurdlesSet = {&ground0, &ground1, &ground2, &ground3};
}

// ---- Templates of ball placement -------------------------------------------------------------------

GameObject& dartboardTemplate(World& world, const std::string& name, const glm::vec3& at) {
    GameObject& t = makeTemplate(world, name);
    t.transform().setPosition(at);
    GameObject& board = part(world, t, "Board", glm::vec3(0.0f), "DartBoard");
    triggerBox(board, {0.9f, 0.9f, 0.2f});
    GameObject& disc = part(world, board, "Disc", glm::vec3(0.0f));
    disc.transform().setLocalRotation(platform::eulerToQuat({90.0f, 0.0f, 0.0f}));
    look(disc, MeshKind::Cylinder, {1.0f, 0.05f, 1.0f}, kDartboard);
    return t;
}

// Dartboards hang just in front of the goal mouth, across the zones.
const glm::vec3 kBoardSpots[10] = {{-2.6f, 1.8f, -0.3f}, {2.6f, 1.8f, -0.3f}, {-2.6f, 0.6f, -0.3f},
                                   {2.6f, 0.6f, -0.3f},  {0.0f, 1.9f, -0.3f}, {-1.3f, 1.2f, -0.3f},
                                   {1.3f, 1.2f, -0.3f},  {0.0f, 0.6f, -0.3f}, {-1.3f, 1.9f, -0.3f},
                                   {1.3f, 1.9f, -0.3f}};

GameObject& brickwallTemplate(World& world) {
    // A wall in front of the goal with a gap near each top corner.
    GameObject& t = makeTemplate(world, "Brickwall");
    t.transform().setPosition({0.0f, 0.0f, -1.0f});
    GameObject& low = part(world, t, "Bricks", {0.0f, 0.9f, 0.0f}, "Bricks");
    solidBox(low, {7.6f, 1.8f, 0.3f}, kBricks);
    GameObject& mid = part(world, t, "Bricks", {0.0f, 2.15f, 0.0f}, "Bricks");
    solidBox(mid, {4.6f, 0.7f, 0.3f}, kBricks);
    return t;
}

GameObject& pillarsTemplate(World& world, int i) {
    GameObject& t = makeTemplate(world, "Pillars" + std::to_string(i + 1));
    const int count = 1 + i % 3;
    for (int k = 0; k < count; ++k) {
        const float x = (static_cast<float>(k) - 0.5f * static_cast<float>(count - 1)) * 2.0f +
                        (i >= 5 ? 1.0f : 0.0f) * ((i % 2 == 0) ? -1.0f : 1.0f);
        GameObject& p =
            part(world, t, "Pillar", {x, 0.0f, -9.0f + 0.5f * static_cast<float>(i % 4)}, "Hurdles");
        auto& c = p.addComponent<platform::CapsuleCollider>();
        c.setRadius(0.4f);
        c.setHeight(3.0f);
        c.setCenter({0.0f, 1.5f, 0.0f});
        c.setMaterial(kObstacleMaterial);
        GameObject& shape = part(world, p, "PillarRender", {0.0f, 1.5f, 0.0f});
        look(shape, MeshKind::Cylinder, {0.8f, 3.0f, 0.8f}, kPillar);
    }
    return t;
}

// Drums on a stand far in front of the goal; knocked off, they fall.
GameObject& drumsTemplate(World& world, const std::string& name, float x) {
    GameObject& t = makeTemplate(world, name);
    t.transform().setPosition({x, 0.0f, -4.0f});
    GameObject& stand = part(world, t, "Stand", {0.0f, 0.5f, 0.0f}, "BoxesBase");
    solidBox(stand, {1.6f, 1.0f, 0.8f}, kStand);
    for (int i = 0; i < 2; ++i) {
        GameObject& d = part(world, t, "Drum", {(static_cast<float>(i) - 0.5f) * 0.8f, 1.4f, 0.0f}, "Drums");
        auto& c = d.addComponent<platform::CapsuleCollider>();
        c.setRadius(0.3f);
        c.setHeight(0.8f);
        c.setMaterial(kBoxMaterial);
        d.addComponent<platform::Rigidbody>().setMass(1.0f);
        look(d, MeshKind::Cylinder, {0.6f, 0.8f, 0.6f}, kDrum);
    }
    return t;
}

GameObject& blocksTemplate(World& world, const std::string& name, bool wide) {
    GameObject& t = makeTemplate(world, name);
    for (float x : {-1.2f, 1.2f}) {
        GameObject& b = part(world, t, "Block", {wide ? x * 1.5f : x, 0.75f, -8.0f}, "Obstacle");
        solidBox(b, {1.0f, 1.5f, 0.5f}, kRoadBlock);
    }
    return t;
}

GameObject& poleGlowTemplate(World& world) {
    // A bar across the goal mouth in place of the goal: the target of the hit-the-pole levels.
    GameObject& t = makeTemplate(world, "PoleGlow");
    GameObject& bar = part(world, t, "Bar", {0.0f, kGoalHeight + kPostRadius, 0.0f}, "Obstacle");
    auto& c = bar.addComponent<platform::CapsuleCollider>();
    c.setRadius(0.12f);
    c.setHeight(kGoalWidth);
    c.setDirection(0);
    c.setMaterial(kObstacleMaterial);
    GameObject& shape = part(world, bar, "BarRender", glm::vec3(0.0f));
    shape.transform().setLocalRotation(platform::eulerToQuat({0.0f, 0.0f, 90.0f}));
    look(shape, MeshKind::Cylinder, {0.24f, kGoalWidth, 0.24f}, kGlow);
    for (float sign : {-1.0f, 1.0f}) {
        GameObject& post =
            part(world, t, "Post", {sign * kGoalWidth * 0.5f, kGoalHeight * 0.5f, 0.0f}, "Obstacle");
        auto& pc = post.addComponent<platform::CapsuleCollider>();
        pc.setRadius(0.12f);
        pc.setHeight(kGoalHeight);
        pc.setMaterial(kObstacleMaterial);
        look(post, MeshKind::Cylinder, {0.24f, kGoalHeight, 0.24f}, kGlow);
    }
    return t;
}

// A corner player standing by the near post with the trigger that makes it react.
GameObject& cornerPlayerTemplate(World& world, const std::string& name) {
    GameObject& t = makeTemplate(world, name);
    t.transform().setPosition({-1.5f, 0.0f, -2.0f});
    GameObject& player = part(world, t, "Player", glm::vec3(0.0f), "Player");
    figureCollider(player);
    figureLook(world, player, "Look", kDefender);
    player.addComponent<platform::Animator>();
    GameObject& trigger = part(world, t, "Trigger", {0.0f, 1.2f, -1.0f});
    triggerBox(trigger, {2.0f, 2.4f, 1.0f});
    GameObject& aim = part(world, t, "AimRing", {0.0f, 2.0f, -0.3f});
    look(aim, MeshKind::Cylinder, {0.8f, 0.02f, 0.8f}, kGoalCircle);
    GameObject& diverter = part(world, t, "Diverter", {0.0f, 1.9f, -0.3f}, "Obstacle");
    auto& d = diverter.addComponent<platform::SphereCollider>();
    d.setRadius(0.2f);
    d.setIsTrigger(false);
    return t;
}

void buildPlacementTemplates(World& world, Shoot& s) {
    s.DartboardArray.clear();
    for (int i = 0; i < 10; ++i)
        s.DartboardArray.emplace_back(
            &dartboardTemplate(world, "Dartboard" + std::to_string(i + 1), kBoardSpots[i]));
    s.BrickwallArray = {&brickwallTemplate(world)};
    s.PillarsVariations.clear();
    for (int i = 0; i < 10; ++i)
        s.PillarsVariations.emplace_back(&pillarsTemplate(world, i));
    s.Boxes = {&boxSetTemplate(world, "BoxesA", {-1.5f, 0.0f, -3.0f}, 2),
               &boxSetTemplate(world, "BoxesB", {1.5f, 0.0f, -3.0f}, 2)};
    s.DrumSet = {&drumsTemplate(world, "DrumsA", -1.5f), &drumsTemplate(world, "DrumsB", 1.5f)};
    s.BlocksArray = {&blocksTemplate(world, "Blocks1", false), &blocksTemplate(world, "Blocks2", true)};
    s.PoleGlow = &poleGlowTemplate(world);
    GameObject& moving = dartboardTemplate(world, "DartBoardMoving", {-2.6f, 1.2f, -0.3f});
    s.DartBoardMoving = &moving;
    GameObject& from = world.create("DartBoardMovingPoint1");
    from.transform().setPosition({-2.6f, 1.2f, -0.3f});
    GameObject& to = world.create("DartBoardMovingPoint2");
    to.transform().setPosition({2.6f, 1.2f, -0.3f});
    s.DartBoardMovingPoint = {&from, &to};
    s.Player_HeaderCorner_hurdle = &cornerPlayerTemplate(world, "Player_HeaderCorner_hurdle");
    s.Player_BicycleKickCorner_hurdle = &cornerPlayerTemplate(world, "Player_BicycleKickCorner_hurdle");
    s.Player_VolleyCorner_hurdle = &cornerPlayerTemplate(world, "Player_VolleyCorner_hurdle");
}

void registerKitTextures() {
    auto ensure = [](const std::string& path) {
        if (!platform::Resources::load<platform::Texture>(path))
            platform::Resources::add(path, std::make_shared<platform::Texture>(path));
    };
    for (int c = 0; c <= static_cast<int>(Country::None); ++c)
        ensure("Uniform/UniformFootball_" + std::string(countryName(static_cast<Country>(c))));
    for (int n = 2; n <= 21; ++n)
        ensure("Numbers/number" + std::to_string(n));
}

}  // namespace

WallPieces buildWall(World& world, const GoalPieces& goal) {
    registerKitTextures();
    WallPieces w;
    w.root = &world.create("Wall");
    auto& wall = w.root->addComponent<Wall>();
    w.wall = &wall;
    if (goal.leftPost) wall._poleLeft = &goal.leftPost->transform();
    if (goal.rightPost) wall._poleRight = &goal.rightPost->transform();
    auto number1 = std::make_shared<platform::Material>("WallNumber1");
    auto number2 = std::make_shared<platform::Material>("WallNumber2");
    auto shirt = std::make_shared<platform::Material>("WallShirt");
    shirt->setColor(kWallShirt);
    for (std::size_t i = 0; i < w.members.size(); ++i) {
        GameObject& m = part(world, *w.root, std::to_string(i + 1), glm::vec3(0.0f), "Wall");
        figureCollider(m);
        Figure human = figureLook(world, m, "Human", kWallShirt);
        human.body->setSharedMaterials({number1, number2, shirt});
        Figure dummy = figureLook(world, m, "Dummy", kDummy);
        dummy.look->setActive(false);
        wall._bodiesEditor.emplace_back(&m);
        wall._renderers.emplace_back(human.body);
        wall.humanDefenders.emplace_back(human.look);
        wall.dummyDefenders.emplace_back(dummy.look);
        w.members[i] = &m;
    }
    return w;
}

HurdlePieces buildHurdles(World& world, const GoalPieces& goal, const BallPieces& ball) {
    HurdlePieces p;
    p.root = &world.create("HurdlesSetter");
    auto& h = p.root->addComponent<HurdlesSetter>();
    p.setter = &h;
    if (goal.leftPost) h._poleLeft = &goal.leftPost->transform();
    if (goal.rightPost) h._poleRight = &goal.rightPost->transform();
    h.ParentLevelHurdles = ball.levelHurdles;
    h.football = ball.ball;
    p.marker = &world.create("OrginalInterectionCalculated");
    h.OrginalInterectionCalculated = p.marker;

    h.CoinBonusObject = &coinTemplate(world, "CoinBonus");
    h.WoodLogs = &logsTemplate(world);
    h.WallTwoDef = &wallGroupTemplate(world, "WallTwoDef", 2);
    h.WallThreeDef = &wallGroupTemplate(world, "WallThreeDef", 3);
    h.RoadBlockA = &roadBlockTemplate(world, "RoadBlockA", {2.5f, 1.0f, 0.3f});
    h.RoadBlockB = &roadBlockTemplate(world, "RoadBlockB", {1.5f, 1.3f, 0.3f});
    h.Hoop = &hoopTemplate(world, "Hoop", "Circles", kCircle, 1.3f, 1.2f, "HoopFrame");
    h.GoalHoop = &hoopTemplate(world, "GoalHoop", "GoalCircle", kGoalCircle, 1.5f, 1.4f, "HoopNew");

    GameObject& runner = figureTemplate(world, "Defender Running", "Player", kDefender, true);
    runner.addComponent<platform::Animator>();
    h.RunningDefender = &runner;
    h.DummyDefenderMoving = &figureTemplate(world, "DummyDefenderMoving", "Player", kDummy, true);
    h.DummyDefenderMoving2 = &figureTemplate(world, "DummyDefenderMoving2", "Player", kDummy, true);
    h.DummyDefenderRailStatic = &railDummyTemplate(world, "DummyDefenderRailStatic", false);
    h.DummyDefenderRailMoving1 = &railDummyTemplate(world, "DummyDefenderRailMoving1", true);
    h.DummyDefenderRailMoving2 = &railDummyTemplate(world, "DummyDefenderRailMoving2", true);
    h.DummyDefenderBoxesUnder = &dummyOnBoxesTemplate(world);

    h.ConesVariation1 = &conesTemplate(world, "ConesVariation1", 4);
    h.WoodenBarrelVariation1 = &barrelsTemplate(world);
    h.MoveTowards = &makeTemplate(world, "MoveTowards");
    h.TrampolineObj = &trampolineTemplate(world);

    h.PillarSimpleVariations = {&pillarTemplate(world, "PillarSimple", 3.5f, "Obstacle")};
    h.Circles1 = {&circleTemplate(world, "Circles1", -2.0f)};
    h.Circles2 = {&circleTemplate(world, "Circles2", 2.0f)};
    h.ConesVariations = {&conesTemplate(world, "ConesVariations1", 5)};
    h.CoinsVariations = {&coinsVariationTemplate(world, "CoinsVariations1", 3, 2),
                         &coinsVariationTemplate(world, "CoinsVariations2", 5, 3)};
    // Each set ends up in front of the goal once moved by its level type's offset.
    h.BoxesVariations = {&boxSetTemplate(world, "BoxesVariations1", {-2.0f, 0.0f, -13.0f}, 2),
                         &boxSetTemplate(world, "BoxesVariations2", {-3.5f, 0.0f, -13.0f}, 3),
                         &boxSetTemplate(world, "BoxesVariations3", {0.0f, 0.0f, -5.0f}, 3),
                         &boxSetTemplate(world, "BoxesVariations4", {10.0f, 0.0f, -1.0f}, 4)};
    buildSets(world, h);
    if (ball.shoot) buildPlacementTemplates(world, *ball.shoot);
    return p;
}

}  // namespace kickscene
