// The wall, the obstacle layouts and the obstacle, target and pickup templates of the gameplay scene.
// Solid obstacles carry the tags the ball's contacts react to; targets, circles, coins and pickups are
// triggers. Every visible part has a shape and colour to draw.
#include <memory>
#include <string>

#include "data/HurdlesSetter.h"
#include "kick/Country.h"
#include "kick/GameplaySceneKick.h"
#include "kick/GameplaySceneTargets.h"
#include "kick/Pole.h"
#include "kick/Shoot.h"
#include "kick/ShootAI.h"
#include "kick/Wall.h"
#include "platform/figure.h"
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

const platform::PhysicsMaterial kObstacleMaterial{0.5f, 0.4f};

constexpr Color kWood{0.55f, 0.35f, 0.17f, 1.0f};
constexpr Color kRoadBlock{0.95f, 0.45f, 0.1f, 1.0f};
constexpr Color kCone{1.0f, 0.4f, 0.0f, 1.0f};
constexpr Color kCircle{0.2f, 0.9f, 1.0f, 0.5f};
constexpr Color kFrame{0.9f, 0.9f, 0.9f, 1.0f};
constexpr Color kPillar{0.6f, 0.6f, 0.65f, 1.0f};
constexpr Color kBox{0.75f, 0.55f, 0.3f, 1.0f};
constexpr Color kDummy{0.95f, 0.85f, 0.1f, 1.0f};

// Only the root is switched off here. The parts that the builders below hang under it are not
// hidden one by one, so switching on the root of a copy is enough to show them.
GameObject& makeTemplate(World& world, const std::string& name) {
    GameObject& t = world.createTemplate(name);
    // Copies start hidden, so they wake once placed.
    t.setActive(false);
    return t;
}

// Creates a child at a position relative to its parent. An empty tag leaves the new object's tag
// untouched, which suits parts that are only drawn.
GameObject& part(World& world, GameObject& parent, const std::string& name, const glm::vec3& local,
                 const std::string& tag = "") {
    GameObject& o = world.create(name, &parent.transform());
    o.transform().setLocalPosition(local);
    if (!tag.empty()) o.setTag(tag);
    return o;
}

// Adds only the drawn shape; anything the ball should hit needs a collider from the caller.
platform::Renderer& look(GameObject& o, MeshKind kind, const glm::vec3& size, const Color& color) {
    auto& r = o.addComponent<platform::Renderer>();
    r.setShape(kind, size, color);
    return r;
}

// Collider and drawn box share one size and are centred on the object, so a box that stands on the
// ground must be placed at half its height by the caller.
void solidBox(GameObject& o, const glm::vec3& size, const Color& color) {
    auto& box = o.addComponent<platform::BoxCollider>();
    box.setSize(size);
    box.setMaterial(kObstacleMaterial);
    look(o, MeshKind::Box, size, color);
}

// An upright solid post, feet at the object's origin.
void solidPost(World& world, GameObject& o, float radius, float height, const Color& color) {
    auto& c = o.addComponent<platform::CapsuleCollider>();
    c.setRadius(radius);
    c.setHeight(height);
    c.setCenter({0.0f, height * 0.5f, 0.0f});
    c.setMaterial(kObstacleMaterial);
    // The cylinder is drawn around its own middle, so it sits on a child raised by half the
    // height, while the collider stays on the tagged object and is raised through its centre
    // instead.
    GameObject& shape = part(world, o, o.name() + "Render", {0.0f, height * 0.5f, 0.0f});
    look(shape, MeshKind::Cylinder, {2.0f * radius, height, 2.0f * radius}, color);
}

// A disc the ball passes through, facing the kicker, with its trigger.
void ring(World& world, GameObject& parent, const std::string& name, const glm::vec3& local, float diameter,
          const std::string& tag, const Color& color) {
    GameObject& r = part(world, parent, name, local, tag);
    auto& box = r.addComponent<platform::BoxCollider>();
    // The trigger is narrower than the disc: a diameter of 1.2 gives a square of 0.96, so a ball
    // that only brushes the rim may not count.
    box.setSize({diameter * 0.8f, diameter * 0.8f, 0.2f});
    box.setIsTrigger(true);
    GameObject& disc = part(world, r, "Disc", glm::vec3(0.0f));
    // A cylinder stands along y; turning it 90 degrees about x points its flat face along z. The
    // turn is made on a child so that the trigger box keeps its own axes.
    disc.transform().setLocalRotation(platform::eulerToQuat({90.0f, 0.0f, 0.0f}));
    look(disc, MeshKind::Cylinder, {diameter, 0.02f, diameter}, color);
}

// A square frame on a post; the ball that flies through the opening passes a scoring circle.
GameObject& hoopTemplate(World& world) {
    GameObject& t = makeTemplate(world, "Hoop");
    const float centreY = 1.3f;
    const float inner = 1.2f;
    const float bar = 0.08f;
    // With these numbers the frame measures 1.2 + 0.16 = 1.36 on the outside.
    const float outer = inner + 2.0f * bar;
    // The fireball knows a hoop by its frame's name.
    GameObject& frame = part(world, t, "HoopNew", {0.0f, centreY, 0.0f}, "Hurdles");
    for (int i = 0; i < 4; ++i) {
        // The first two passes make the top and bottom bars, the last two the sides.
        const bool horizontal = i < 2;
        const float sign = (i % 2 == 0) ? 1.0f : -1.0f;
        // Each bar's middle lies (1.2 + 0.08) / 2 = 0.64 from the centre, so its inner edge falls
        // exactly on the opening's edge at 0.6.
        const glm::vec3 at = horizontal ? glm::vec3(0.0f, sign * (inner + bar) * 0.5f, 0.0f)
                                        : glm::vec3(sign * (inner + bar) * 0.5f, 0.0f, 0.0f);
        GameObject& b = part(world, frame, "Bar", at, "Hurdles");
        // The horizontal bars span the full outer width and cover the corners; the side bars are
        // only as long as the opening, so the bars meet without overlapping.
        solidBox(b, horizontal ? glm::vec3(outer, bar, bar) : glm::vec3(bar, inner, bar), kFrame);
    }
    // The post ends at the frame's lower edge: 1.3 - 0.68 = 0.62. Changing centreY or the bar
    // width moves both together.
    const float postHeight = centreY - outer * 0.5f;
    GameObject& post = part(world, t, "Post", {0.0f, postHeight * 0.5f, 0.0f}, "Hurdles");
    solidBox(post, {bar, postHeight, bar}, kFrame);
    ring(world, t, "Pass", {0.0f, centreY, 0.0f}, inner, "Circles", kCircle);
    return t;
}

// A circle by a top corner of the goal; the template's origin is its place beside the post, outside it.
GameObject& circleTemplate(World& world, const std::string& name, float towardsGoal) {
    GameObject& t = makeTemplate(world, name);
    ring(world, t, "Circle", {towardsGoal, 0.0f, 0.0f}, 1.0f, "Circles", kCircle);
    return t;
}

GameObject& logsTemplate(World& world) {
    GameObject& t = makeTemplate(world, "WoodLogs");
    for (int i = 0; i < 3; ++i) {
        // Two logs lie on the ground, their centres one radius up, and the third rests in the gap
        // between them. The centres of the upper and a lower log are about 0.31 apart, just over
        // the 0.3 diameter, so the colliders do not overlap.
        const float y = i < 2 ? 0.15f : 0.42f;
        const float z = i == 0 ? -0.16f : (i == 1 ? 0.16f : 0.0f);
        GameObject& log = part(world, t, "Log", {0.0f, y, z}, "Hurdles");
        auto& c = log.addComponent<platform::CapsuleCollider>();
        c.setRadius(0.15f);
        c.setHeight(3.0f);
        // Direction 0 lays the capsule along x; the drawn cylinder is turned 90 degrees about z
        // below to match it.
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
    // Raised by half its height, so the template's origin is at ground level under the middle of
    // the block.
    GameObject& b = part(world, t, "Block", {0.0f, size.y * 0.5f, 0.0f}, "RoadBlock");
    solidBox(b, size, kRoadBlock);
    return t;
}

GameObject& conesTemplate(World& world, const std::string& name, int count) {
    GameObject& t = makeTemplate(world, name);
    for (int i = 0; i < count; ++i) {
        // Spreads the cones evenly about the origin, 0.8 apart: four stand at -1.2, -0.4, 0.4 and
        // 1.2, five run from -1.6 to 1.6. A single cone would stand at 0.
        const float x = (static_cast<float>(i) - 0.5f * static_cast<float>(count - 1)) * 0.8f;
        GameObject& cone = part(world, t, "Cone", {x, 0.0f, 0.0f}, "Obstacle");
        solidPost(world, cone, 0.15f, 0.7f, kCone);
    }
    return t;
}

GameObject& barrelsTemplate(World& world) {
    GameObject& t = makeTemplate(world, "WoodenBarrelVariation1");
    for (int i = 0; i < 3; ++i) {
        // The barrels stand at -0.9, 0 and 0.9; with a radius of 0.4 a gap of 0.1 remains between
        // neighbours.
        GameObject& barrel =
            part(world, t, "Barrel", {(static_cast<float>(i) - 1.0f) * 0.9f, 0.0f, 0.0f}, "WoodBarrel");
        solidPost(world, barrel, 0.4f, 1.1f, kWood);
    }
    return t;
}

GameObject& pillarTemplate(World& world, const std::string& name, float height) {
    GameObject& t = makeTemplate(world, name);
    GameObject& p = part(world, t, "Pillar", glm::vec3(0.0f), "Obstacle");
    solidPost(world, p, 0.4f, height, kPillar);
    return t;
}

// A faceless yellow training mannequin, feet at the object's origin.
void addMannequin(GameObject& o) {
    // Only draws the figure and adds no collider, so a caller that wants the dummy to be solid
    // must add one. One colour for kit and skin, with clear hair, gives the plain look.
    auto& mannequin = o.addComponent<platform::FigureRenderer>();
    mannequin.setHeight(targetscene::kPersonHeight);
    mannequin.kit.shirt = mannequin.kit.shorts = mannequin.kit.socks = mannequin.kit.boots = kDummy;
    mannequin.face.skin = kDummy;
    mannequin.face.hair = platform::colors::clear;
}

// A training dummy standing on a box.
GameObject& dummyOnBoxesTemplate(World& world) {
    GameObject& t = makeTemplate(world, "DummyDefenderBoxesUnder");
    // The box is 0.6 high and centred at 0.3, so its top is at 0.6, where the dummy's feet are
    // placed. Change these together or the dummy floats or sinks.
    GameObject& base = part(world, t, "Boxes", {0.0f, 0.3f, 0.0f}, "BoxesBase");
    solidBox(base, {1.0f, 0.6f, 0.6f}, kBox);
    GameObject& dummy = part(world, t, "Dummy", {0.0f, 0.6f, 0.0f}, "Wall");
    auto& capsule = dummy.addComponent<platform::CapsuleCollider>();
    capsule.setRadius(targetscene::kPersonRadius);
    capsule.setHeight(targetscene::kPersonHeight);
    // The capsule is centred on its object by default, so it is raised by half the height to stand
    // on the feet.
    capsule.setCenter({0.0f, targetscene::kPersonHeight * 0.5f, 0.0f});
    addMannequin(dummy);
    return t;
}

// ---- Obstacle sets that stand where their template stands (beach and ground level types) ------------

void setPillar(World& world, GameObject& set, const glm::vec3& at, const std::string& tag = "Obstacle") {
    // The tag decides how the ball's contacts treat the pillar: the ground and beach sets use the
    // default, the placement pillars pass their own.
    GameObject& p = part(world, set, "Pillar", at, tag);
    solidPost(world, p, 0.4f, 3.0f, kPillar);
}

void setBlock(World& world, GameObject& set, const glm::vec3& at, const glm::vec3& size) {
    // The given point is on the ground; half the block's height is added here, so callers pass y
    // as 0.
    GameObject& b = part(world, set, "Block", at + glm::vec3(0.0f, size.y * 0.5f, 0.0f), "RoadBlock");
    solidBox(b, size, kRoadBlock);
}

// The first member stands at the given point and the others follow towards +x, one member spacing
// apart. They are named from 1 upwards.
void setMembers(World& world, GameObject& set, const glm::vec3& first, int count) {
    for (int i = 0; i < count; ++i) {
        GameObject& m = targetscene::buildWallMember(world, std::to_string(i + 1), &set.transform());
        m.transform().setLocalPosition(first +
                                       glm::vec3(Wall::kMemberSpacing * static_cast<float>(i), 0.0f, 0.0f));
    }
}

// The positions are written into the parts, not the template roots, so each set keeps its layout
// relative to wherever its root is placed. A set's place in the list is the number in its name
// less one.
void buildSets(World& world, HurdlesSetter& h) {
    GameObject& beach0 = makeTemplate(world, "BeachHurdles1");
    // The three pillars form a diagonal: (8, -13), (9.5, -11.5) and (11, -10) in x and z.
    for (int i = 0; i < 3; ++i)
        setPillar(world, beach0,
                  {8.0f + 1.5f * static_cast<float>(i), 0.0f, -13.0f + 1.5f * static_cast<float>(i)});
    GameObject& beach1 = makeTemplate(world, "BeachHurdles2");
    setMembers(world, beach1, {-0.3f, 0.0f, -12.5f}, 2);
    GameObject& beach2 = makeTemplate(world, "BeachHurdles3");
    setBlock(world, beach2, {0.0f, 0.0f, -12.0f}, {2.5f, 1.0f, 0.3f});
    h.BeachHurdlesSet = {&beach0, &beach1, &beach2};

    GameObject& ground0 = makeTemplate(world, "GroundHurdles1");
    setMembers(world, ground0, {-9.0f, 0.0f, -10.0f}, 3);
    GameObject& ground1 = makeTemplate(world, "GroundHurdles2");
    setPillar(world, ground1, {-1.5f, 0.0f, -14.0f});
    setPillar(world, ground1, {1.5f, 0.0f, -14.0f});
    GameObject& ground2 = makeTemplate(world, "GroundHurdles3");
    setBlock(world, ground2, {0.0f, 0.0f, -11.0f}, {2.5f, 1.2f, 0.3f});
    GameObject& ground3 = makeTemplate(world, "GroundHurdles4");
    setMembers(world, ground3, {-7.3f, 0.0f, -8.5f}, 2);
    h.GroundHurdlesSet = {&ground0, &ground1, &ground2, &ground3};
}

// ---- Templates of ball placement not built with the targets ----------------------------------------

// Pillars between the ball and the goal, in ten arrangements.
GameObject& pillarsTemplate(World& world, int i) {
    // The index alone fixes the arrangement: the count cycles through 1, 2, 3, the depth through
    // four steps from -9 to -7.5, and from index 5 on the row is shifted sideways, odd indices to
    // +1 and even ones to -1. Index 7 gives two pillars at x = 0 and x = 2, at z = -7.5.
    GameObject& t = makeTemplate(world, "Pillars" + std::to_string(i + 1));
    const int count = 1 + i % 3;
    const float shift = i >= 5 ? ((i % 2 == 0) ? -1.0f : 1.0f) : 0.0f;
    for (int k = 0; k < count; ++k) {
        // Centres the row on the shift with 2 between neighbours, so a lone pillar stands exactly
        // at the shift.
        const float x = (static_cast<float>(k) - 0.5f * static_cast<float>(count - 1)) * 2.0f + shift;
        setPillar(world, t, {x, 0.0f, -9.0f + 0.5f * static_cast<float>(i % 4)}, "Hurdles");
    }
    return t;
}

GameObject& blocksTemplate(World& world, const std::string& name, bool wide) {
    GameObject& t = makeTemplate(world, name);
    for (float x : {-1.2f, 1.2f}) {
        // The blocks are 1 wide. At 1.2 to either side they leave an opening of 1.4; the wide form
        // puts them at 1.8 and leaves 2.6. The height of 0.75 is half the block's 1.5.
        GameObject& b = part(world, t, "Block", {wide ? x * 1.5f : x, 0.75f, -8.0f}, "Obstacle");
        solidBox(b, {1.0f, 1.5f, 0.5f}, kRoadBlock);
    }
    return t;
}

void buildPlacementTemplates(World& world, Shoot& s) {
    // The variations are appended one by one, so earlier entries must go first; the blocks are
    // assigned as a whole and need no clearing.
    s.PillarsVariations.clear();
    for (int i = 0; i < 10; ++i)
        s.PillarsVariations.emplace_back(&pillarsTemplate(world, i));
    s.BlocksArray = {&blocksTemplate(world, "Blocks1", false), &blocksTemplate(world, "Blocks2", true)};
}

void registerKitTextures() {
    // Adds a texture under the path only when none can be loaded there, so one that is already
    // available is kept.
    auto ensure = [](const std::string& path) {
        if (!platform::Resources::load<platform::Texture>(path))
            platform::Resources::add(path, std::make_shared<platform::Texture>(path));
    };
    // The bound is inclusive, so the entry for None gets a texture as well.
    for (int c = 0; c <= static_cast<int>(Country::None); ++c)
        ensure("Uniform/UniformFootball_" + std::string(countryName(static_cast<Country>(c))));
    for (int n = 2; n <= 21; ++n)
        ensure("Numbers/number" + std::to_string(n));
}

}  // namespace

// Builds the wall root and fills the Wall component's lists while creating the members. A goal
// without one of its posts leaves that pole reference unset.
WallPieces buildWall(World& world, const GoalPieces& goal) {
    registerKitTextures();
    WallPieces w;
    w.root = &world.create("Wall");
    auto& wall = w.root->addComponent<Wall>();
    w.wall = &wall;
    if (goal.leftPost) wall._poleLeft = &goal.leftPost->transform();
    if (goal.rightPost) wall._poleRight = &goal.rightPost->transform();
    // One set of three materials is made for the whole wall and handed to every member's renderer,
    // so a change to one of them reaches all the players.
    auto number1 = std::make_shared<platform::Material>("WallNumber1");
    auto number2 = std::make_shared<platform::Material>("WallNumber2");
    auto shirt = std::make_shared<platform::Material>("WallShirt");
    for (std::size_t i = 0; i < w.members.size(); ++i) {
        GameObject& m = targetscene::buildWallMember(world, std::to_string(i + 1), &w.root->transform());
        platform::Transform* body = m.transform().find("Body");
        // A member without a body or renderer adds nothing to _renderers and humanDefenders but
        // still adds to the other lists. Equal indices therefore mean the same member only while
        // each one has both.
        auto* renderer = body ? body->gameObject().getComponent<platform::Renderer>() : nullptr;
        if (renderer) {
            renderer->setSharedMaterials({number1, number2, shirt});
            if (auto* figure = m.getComponent<platform::FigureRenderer>()) {
                // These slots index the material list set just above: 2 is the shirt and 0 the
                // first number material. Reordering that list means changing them too.
                figure->kitSlot = 2;
                figure->numberSlot = 0;
            }
            wall._renderers.emplace_back(renderer);
            wall.humanDefenders.emplace_back(&body->gameObject());
        }
        // The training dummy that stands in for the player in the dummy levels.
        GameObject& dummy = part(world, m, "Dummy", glm::vec3(0.0f));
        addMannequin(dummy);
        // The dummy stands on the same spot as the human body, so it starts hidden to keep the two
        // from being drawn inside each other.
        dummy.setActive(false);
        wall.dummyDefenders.emplace_back(&dummy);
        wall._bodiesEditor.emplace_back(&m);
        w.members[i] = &m;
    }
    return w;
}

// Creates the setter object, gives it the posts, the ball and the level's hurdle parent, then
// fills its template fields. The returned pieces point to the setter, its root and the marker.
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
    // A single points text serves the coin, the coin patterns and the box sets below, so a change
    // to it shows in all of them.
    const targetscene::ObjectRef text(&targetscene::buildFloatingTextTemplate(world, "FloatingTextHurdles"));

    h.CoinBonusObject = &targetscene::buildCoinTemplate(world, text);
    h.WoodLogs = &logsTemplate(world);
    h.WallTwoDef = &targetscene::buildDefenderGroupTemplate(world, "WallTwoDef", 2);
    h.WallThreeDef = &targetscene::buildDefenderGroupTemplate(world, "WallThreeDef", 3);
    h.RoadBlockA = &roadBlockTemplate(world, "RoadBlockA", {2.5f, 1.0f, 0.3f});
    h.RoadBlockB = &roadBlockTemplate(world, "RoadBlockB", {1.5f, 1.3f, 0.3f});
    h.Hoop = &hoopTemplate(world);
    h.GoalHoop = &targetscene::buildGoalHoopTemplate(world);

    h.RunningDefender = &targetscene::buildRunningDefenderTemplate(world);
    h.DummyDefenderMoving = &targetscene::buildDummyTemplate(world, "DummyDefenderMoving");
    h.DummyDefenderMoving2 = &targetscene::buildDummyTemplate(world, "DummyDefenderMoving2");
    h.DummyDefenderRailStatic = &targetscene::buildDummyTemplate(world, "DummyDefenderRailStatic");
    // The two rail dummies are built alike except for the sign of the x offset, 2.5 against -2.5.
    h.DummyDefenderRailMoving1 =
        &targetscene::buildRailDummyTemplate(world, "DummyDefenderRailMoving1", {2.5f, 0.0f, 0.0f});
    h.DummyDefenderRailMoving2 =
        &targetscene::buildRailDummyTemplate(world, "DummyDefenderRailMoving2", {-2.5f, 0.0f, 0.0f});
    h.DummyDefenderBoxesUnder = &dummyOnBoxesTemplate(world);

    h.ConesVariation1 = &conesTemplate(world, "ConesVariation1", 4);
    h.WoodenBarrelVariation1 = &barrelsTemplate(world);
    // This template has no parts of its own: a copy is an empty object with only a position.
    h.MoveTowards = &makeTemplate(world, "MoveTowards");
    h.TrampolineObj = &targetscene::buildTrampolineTemplate(world);

    h.PillarSimpleVariations = {&pillarTemplate(world, "PillarSimple", 3.5f)};
    // The two circle templates mirror each other: the ring lies 2 to the -x side of the origin in
    // the first and 2 to the +x side in the second.
    h.Circles1 = {&circleTemplate(world, "Circles1", -2.0f)};
    h.Circles2 = {&circleTemplate(world, "Circles2", 2.0f)};
    h.ConesVariations = {&conesTemplate(world, "ConesVariations1", 5)};
    h.CoinsVariations = {&targetscene::buildCoinPatternTemplate(world, "CoinsVariations1", 2, 3, text),
                         &targetscene::buildCoinPatternTemplate(world, "CoinsVariations2", 3, 5, text)};
    // Each set ends up in front of the goal once moved by its level type's offset.
    h.BoxesVariations = {
        &targetscene::buildBoxSetTemplate(world, "BoxesVariations1", {-2.0f, 0.0f, -13.0f}, 2, text),
        &targetscene::buildBoxSetTemplate(world, "BoxesVariations2", {-3.5f, 0.0f, -13.0f}, 3, text),
        &targetscene::buildBoxSetTemplate(world, "BoxesVariations3", {0.0f, 0.0f, -5.0f}, 3, text),
        &targetscene::buildBoxSetTemplate(world, "BoxesVariations4", {10.0f, 0.0f, -1.0f}, 4, text)};
    buildSets(world, h);
    // These templates belong to the shooter rather than the setter, so they are built only when
    // the ball pieces include one.
    if (ball.shoot) buildPlacementTemplates(world, *ball.shoot);
    return p;
}

}  // namespace kickscene
