/*
 * Builds the pitch, goal, ball, main camera and sound player of the kick scene and wires their
 * components to one another. buildKickScene runs the builders in dependency order: the ball's shot
 * controller takes handles from the finished goal, and later builders take the goal, ball or
 * camera. The returned structs hold raw pointers to objects made through the World, so they are
 * usable only while those objects exist. Positions share one frame: the goal line lies at z = 0,
 * the ground's top at y = 0, the net at positive z and the kicker's side at negative z.
 */
#include "kick/GameplaySceneKick.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "data/GameConstants.h"
#include "kick/AutoResetAfterShootFinish.h"
#include "kick/CameraManager.h"
#include "kick/DemoShoot.h"
#include "kick/GoalDetermine.h"
#include "kick/KickAreaController.h"
#include "kick/MyMultiSelection.h"
#include "kick/Pole.h"
#include "kick/ShootAI.h"
#include "kick/SimpleSoundLogic.h"
#include "kick/SoundManager.h"
#include "platform/audio.h"
#include "platform/camera.h"
#include "platform/gameobject.h"
#include "platform/material.h"
#include "platform/math.h"
#include "platform/physics.h"
#include "platform/renderer.h"
#include "platform/resources.h"
#include "platform/scene_builder.h"
#include "platform/world.h"

namespace kickscene {

namespace {

using platform::GameObject;
using platform::World;

// Half the goal mouth, 3.66, measured to the inner faces of the posts. Posts, net, zones and pitch
// markings derive from it, so a new goal width moves them together.
constexpr float kHalfWidth = kGoalWidth * 0.5f;
constexpr float kNetThickness = 0.1f;
// Used both as an offset under the ball pivot and as a world z for the shadow and the camera. The
// two agree only while the pivot stays at the world origin.
constexpr float kBallSpotZ = -22.0f;
// Height of the ball's centre. With a radius of 0.11 its underside starts 0.05 above the ground.
constexpr float kBallSpotY = 0.16f;
// Length given to the clips that buildSoundPlayer registers; a clip already in the registry keeps
// its own.
constexpr float kClipSeconds = 1.0f;

const platform::PhysicsMaterial kGroundMaterial{0.6f, 0.3f};
const platform::PhysicsMaterial kWoodworkMaterial{0.4f, 0.6f};
// The net swallows the ball instead of throwing it back.
const platform::PhysicsMaterial kNetMaterial{1.0f, 0.0f};
const platform::PhysicsMaterial kBallMaterial{0.5f, 0.5f};

constexpr platform::Color kWoodwork{0.97f, 0.97f, 0.97f, 1.0f};
constexpr platform::Color kNetColor{0.78f, 0.78f, 0.78f, 0.7f};  // greyer than the woodwork
constexpr platform::Color kHighlightColor{1.0f, 0.85f, 0.2f, 0.45f};

// The box is centred on the object, so callers place the object at the middle of the volume, not
// at a corner or a face.
void addBox(GameObject& o, const glm::vec3& size, const platform::PhysicsMaterial& material) {
    auto& box = o.addComponent<platform::BoxCollider>();
    box.setSize(size);
    box.setMaterial(material);
}

// The axis is 0 for x, 1 for y and 2 for z, and the position is the middle of the pole, local to
// the parent. The zone is stored on the Pole component, so a bar that crosses several zones has to
// be built from several poles.
Pole& addPole(World& world, GameObject& parent, const std::string& name, const glm::vec3& position, int axis,
              float length, Area zone) {
    GameObject& o = child(world, name, parent, position);
    auto& capsule = o.addComponent<platform::CapsuleCollider>();
    capsule.setRadius(kPostRadius);
    capsule.setHeight(length);
    capsule.setDirection(axis);
    capsule.setMaterial(kWoodworkMaterial);
    auto& pole = o.addComponent<Pole>();
    pole._myPole = zone;
    // The woodwork as drawn: a cylinder along the collider's axis.
    GameObject& look = child(world, name + "Render", o, glm::vec3(0.0f));
    // The cylinder mesh stands along y, so an upright pole needs no turn. A quarter turn about z
    // lays it along x, and one about x lays it along z, matching the capsule's direction. The turn
    // goes on the drawn child alone, leaving the collider's object unrotated.
    if (axis == 0) look.transform().setLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1)));
    if (axis == 2) look.transform().setLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0)));
    look.addComponent<platform::Renderer>().setShape(
        platform::MeshKind::Cylinder, {2.0f * kPostRadius, length, 2.0f * kPostRadius}, kWoodwork);
    return pole;
}

// Strands of net across a face of the object, in its own space: the face spans ±halfU along u and ±halfV
// along v, and bulges towards `out` when the net takes the ball. One polyline snakes along the rows and
// then the columns.
void addNetStrands(GameObject& o, const glm::vec3& u, const glm::vec3& v, float halfU, float halfV,
                   const glm::vec3& out) {
    constexpr float kMesh = 0.25f;
    // Rounds the face to whole meshes, so the real spacing only comes near 0.25. A side net 2.56
    // high and 2.0 deep gets 10 rows of 0.256 and 8 columns of 0.25. The minimum of one keeps the
    // divisions below from dividing by zero on a tiny face.
    const int rows = std::max(1, static_cast<int>(std::lround(2.0f * halfV / kMesh)));
    const int columns = std::max(1, static_cast<int>(std::lround(2.0f * halfU / kMesh)));
    auto at = [&](float a, float b) { return u * a + v * b; };
    std::vector<glm::vec3> points;
    float side = -halfU;
    // Each pass adds one full row and flips the side, so the next row starts on the edge where
    // this one ended and the link between them runs along the border. Running to rows inclusive
    // puts a strand on both borders: 10 rows give 11 strands and 22 points.
    for (int r = 0; r <= rows; ++r) {
        const float b = -halfV + 2.0f * halfV * static_cast<float>(r) / static_cast<float>(rows);
        points.push_back(at(side, b));
        side = -side;
        points.push_back(at(side, b));
    }
    // The last row ends at the top edge, on whichever side the flips left. The columns start from
    // that same corner, which keeps the polyline unbroken without a diagonal across the face.
    float end = halfV;
    for (int c = 0; c <= columns; ++c) {
        // Walks from the current side to the opposite one, whichever that is. With side = +1 and
        // halfU = 1 it goes from 1 down to -1; with side = -1 it goes from -1 up to 1.
        const float a = side - (side > 0 ? 1.0f : -1.0f) * 2.0f * halfU * static_cast<float>(c) /
                                   static_cast<float>(columns);
        points.push_back(at(a, end));
        end = -end;
        points.push_back(at(a, end));
    }
    auto& net = o.addComponent<platform::LineRenderer>();
    // The points were computed around the object's own centre, so they must be read in local
    // space; as world positions they would gather at the origin.
    net.useWorldSpace = false;
    net.startWidth = net.endWidth = 0.015f;
    net.setShapeColor(kNetColor);
    net.setPositions(std::move(points));
    net.rippleDirection = out;
}

// A box marker whose world bounds span [lo, hi].
platform::Renderer& addMarker(World& world, GameObject& parent, const std::string& name, const glm::vec3& lo,
                              const glm::vec3& hi) {
    // The corners are given in the parent's space. They equal world bounds only while the parent
    // chain is unrotated, unscaled and at the origin, as the goal's objects are built here.
    GameObject& o = child(world, name, parent, (lo + hi) * 0.5f);
    o.transform().setLocalScale(hi - lo);
    auto& r = o.addComponent<platform::Renderer>();
    // A unit box around the object's centre, which the scale above stretches to hi - lo. The
    // bounds are set by hand because a plain marker gets no shape to take them from.
    r.setLocalBounds({glm::vec3(0.0f), glm::vec3(1.0f)});
    r.setEnabled(false);  // a zone, not something to draw
    return r;
}

// A glow over a scoring zone, shown while it flashes.
GameObject& addHighlight(World& world, GameObject& parent, const std::string& name, const glm::vec3& lo,
                         const glm::vec3& hi) {
    platform::Renderer& r = addMarker(world, parent, name, lo, hi);
    // A unit box is enough, since the marker's scale already holds the zone's size; a full-size
    // shape would be scaled twice.
    r.setShape(platform::MeshKind::Box, glm::vec3(1.0f), kHighlightColor);
    r.setEnabled(true);
    // The renderer that addMarker switched off is on again, and visibility now hangs on the
    // object's active state. Activating the object is therefore enough to show the glow.
    r.gameObject().setActive(false);
    return r.gameObject();
}

// Grass in mown bands across the pitch, white markings on it: goal line, goal area, penalty area and
// spot, touchlines. The ground's top face is y = 0; each layer sits a few millimetres above the last,
// over the stadium's own floor.
void addPitch(World& world, GameObject& ground) {
    const platform::Color grass{0.2f, 0.52f, 0.18f, 1.0f};
    // Lighter mown bands over whatever the stadium lays on the ground (grass, frost, sand).
    const platform::Color mown{1.0f, 1.0f, 0.85f, 0.1f};
    const platform::Color white{0.95f, 0.95f, 0.95f, 1.0f};
    // The ground's centre lies at y = -0.5, so this offset brings the pitch's own origin to y = 0.
    // The heights of the layers below count from there.
    GameObject& pitch = child(world, "Pitch", ground, {0.0f, 0.5f, 0.0f});
    pitch.addComponent<platform::Renderer>().setShape(platform::MeshKind::Plane, {200.0f, 0.0f, 200.0f},
                                                      grass);
    constexpr float kBand = 4.0f;
    // Odd steps only, so each mown band is followed by an equally wide strip of plain grass. The
    // first is centred at z = -6 and covers -4 to -8; the seventh and last covers -52 to -56.
    for (int i = 1; i < 14; i += 2) {
        GameObject& band =
            child(world, "PitchBand", pitch, {0.0f, 0.012f, -kBand * (static_cast<float>(i) + 0.5f)});
        band.addComponent<platform::Renderer>().setShape(platform::MeshKind::Plane, {68.0f, 0.0f, kBand},
                                                         mown);
    }
    constexpr float kLine = 0.12f;
    constexpr float kLineY = 0.02f;
    // Works for lines along x or z only: the box is never rotated, so slanted ends would fill the
    // whole rectangle between them. The zero extent is raised to the line width, so the goal line
    // becomes 68 by 0.12. At y = 0.02 and 0.004 thick, its underside at 0.018 clears the bands at
    // 0.012.
    auto line = [&](const char* name, glm::vec2 from, glm::vec2 to) {  // (x, z) ends
        const glm::vec2 mid = (from + to) * 0.5f;
        const glm::vec2 d = glm::abs(to - from);
        GameObject& o = child(world, name, pitch, {mid.x, kLineY, mid.y});
        o.addComponent<platform::Renderer>().setShape(
            platform::MeshKind::Box, {std::max(d.x, kLine), 0.004f, std::max(d.y, kLine)}, white);
    };
    constexpr float kHalfPitch = 34.0f;
    constexpr float kLength = 60.0f;
    line("GoalLine", {-kHalfPitch, 0.0f}, {kHalfPitch, 0.0f});
    line("TouchLineLeft", {-kHalfPitch, 0.0f}, {-kHalfPitch, -kLength});
    line("TouchLineRight", {kHalfPitch, 0.0f}, {kHalfPitch, -kLength});
    // Both areas are measured from the inside of the posts: half widths are 3.66 + 5.5 = 9.16 and
    // 3.66 + 16.5 = 20.16. Their fourth side is the goal line, already drawn.
    for (auto [name, halfWidth, depth] : {std::tuple{"GoalArea", kHalfWidth + 5.5f, 5.5f},
                                          std::tuple{"PenaltyArea", kHalfWidth + 16.5f, 16.5f}}) {
        const std::string n = name;
        line((n + "Left").c_str(), {-halfWidth, 0.0f}, {-halfWidth, -depth});
        line((n + "Right").c_str(), {halfWidth, 0.0f}, {halfWidth, -depth});
        line((n + "Front").c_str(), {-halfWidth, -depth}, {halfWidth, -depth});
    }
    // The penalty arc: the part of the circle round the spot that lies outside the penalty area.
    constexpr float kSpotZ = -11.0f, kArcRadius = 9.15f, kAreaDepth = 16.5f;
    // The front of the penalty area lies 16.5 - 11 = 5.5 from the spot, so the circle crosses it
    // where the cosine is 5.5 / 9.15. That gives about 0.926 radians, or 53 degrees, to either
    // side.
    const float reach = std::acos((kAreaDepth + kSpotZ) / kArcRadius);  // half the arc, from straight out
    constexpr int kArcPieces = 16;
    for (int i = 0; i < kArcPieces; ++i) {
        // The half step takes the middle of each piece, so the 16 pieces fill the arc from -reach
        // to +reach without passing the area's front line by half a piece.
        const float a = -reach + 2.0f * reach * (static_cast<float>(i) + 0.5f) / kArcPieces;
        GameObject& piece = child(world, "PenaltyArc", pitch,
                                  {kArcRadius * std::sin(a), kLineY, kSpotZ - kArcRadius * std::cos(a)});
        // Turns the box's long x side onto the circle's tangent, which is (cos a, sin a) in x and
        // z. A positive turn about y swings x towards negative z, hence the minus sign.
        piece.transform().setLocalRotation(glm::angleAxis(-a, glm::vec3(0, 1, 0)));
        // Each piece is as long as its share of the arc, about 1.06, plus 0.02 so that neighbours
        // overlap and no gaps show at the bends.
        piece.addComponent<platform::Renderer>().setShape(
            platform::MeshKind::Box, {2.0f * reach * kArcRadius / kArcPieces + 0.02f, 0.004f, kLine}, white);
    }
    GameObject& spot = child(world, "PenaltySpot", pitch, {0.0f, kLineY, kSpotZ});
    spot.addComponent<platform::Renderer>().setShape(platform::MeshKind::Cylinder, {0.22f, 0.004f, 0.22f},
                                                     white);
}

}  // namespace

GameObject& buildGround(World& world) {
    GameObject& ground = world.create("Ground");
    ground.setTag("ground");
    // The collider is one unit thick, so its centre at -0.5 puts the top face at y = 0, the height
    // that the pitch, goal and ball spot count on.
    ground.transform().setPosition({0.0f, -0.5f, 0.0f});
    addBox(ground, {200.0f, 1.0f, 200.0f}, kGroundMaterial);
    addPitch(world, ground);
    return ground;
}

// The order inside matters: the woodwork comes first because goal detection takes the transforms
// of both posts, and the markers come after the object that hides and shows them together.
GoalPieces buildGoal(World& world) {
    GoalPieces g;
    g.root = &world.create("Goal");

    // Woodwork: post centres stand a radius outside the goal mouth, the bar a radius above it.
    g.posts = &child(world, "GoalPost", *g.root, glm::vec3(0.0f));
    // Works out to a post centre at 3.72 and a length of 2.56. The posts then reach from the
    // ground to the top of the bar, whose centre at 2.5 spans 2.44 to 2.56.
    const float postX = kHalfWidth + kPostRadius;
    const float postLength = kGoalHeight + 2.0f * kPostRadius;
    g.leftPost =
        &addPole(world, *g.posts, "PoleLeft", {-postX, postLength * 0.5f, 0.0f}, 1, postLength, Area::Left);
    g.rightPost =
        &addPole(world, *g.posts, "PoleRight", {postX, postLength * 0.5f, 0.0f}, 1, postLength, Area::Right);
    const float barY = kGoalHeight + kPostRadius;
    const float outer = postX + kPostRadius;
    // The bar is split at the side zone borders, so each piece carries the zone beneath it. A
    // corner piece runs from 2.16 to the post's outer face at 3.78, is 1.62 long and has its
    // centre at 2.97. The middle piece covers the remaining 4.32.
    const float sideLength = outer - kSideZoneX;
    g.crossbar[0] = &addPole(world, *g.posts, "CrossbarLeft", {-(kSideZoneX + sideLength * 0.5f), barY, 0.0f},
                             0, sideLength, Area::CornerLeft);
    g.crossbar[1] =
        &addPole(world, *g.posts, "CrossbarMiddle", {0.0f, barY, 0.0f}, 0, 2.0f * kSideZoneX, Area::Top);
    g.crossbar[2] = &addPole(world, *g.posts, "CrossbarRight", {kSideZoneX + sideLength * 0.5f, barY, 0.0f},
                             0, sideLength, Area::CornerRight);

    // Net: its inner faces keep the ball's centre within the goal box that goal detection tests.
    const float netHeight = kGoalHeight + 2.0f * kPostRadius;
    // Centre of a side net: 3.66 + 0.11 + 0.05 = 3.82. Its inner face stands at 3.77, so a ball
    // resting against it has its centre at exactly 3.66, the edge of the goal box. Leaving out the
    // ball's radius would stop the centre short of that edge.
    const float sideX = kHalfWidth + kBallRadius + kNetThickness * 0.5f;
    for (float sign : {-1.0f, 1.0f}) {
        GameObject& side = child(world, sign < 0 ? "NetLeft" : "NetRight", *g.posts,
                                 {sign * sideX, netHeight * 0.5f, kNetDepth * 0.5f});
        side.setTag("Net");
        addBox(side, {kNetThickness, netHeight, kNetDepth}, kNetMaterial);
        addNetStrands(side, {0, 0, 1}, {0, 1, 0}, kNetDepth * 0.5f, netHeight * 0.5f, {sign, 0, 0});
    }
    // The same reckoning in depth: the inner face stands at 2.11, which stops the ball's centre at
    // 2.0, where PointBack lies. The box is wide enough to reach the outer faces of both side
    // nets.
    GameObject& back = child(world, "NetBack", *g.posts,
                             {0.0f, netHeight * 0.5f, kNetDepth + kBallRadius + kNetThickness * 0.5f});
    back.setTag("Net");
    addBox(back, {2.0f * sideX + kNetThickness, netHeight, kNetThickness}, kNetMaterial);
    addNetStrands(back, {1, 0, 0}, {0, 1, 0}, sideX, netHeight * 0.5f, {0, 0, 1});
    // Rests on the level of the bar's top, 2.56, and runs from the goal line to the back net's
    // inner face. Its strands lie in x and z and bulge upwards.
    GameObject& roof = child(world, "NetRoof", *g.posts,
                             {0.0f, netHeight + kNetThickness * 0.5f, (kNetDepth + kBallRadius) * 0.5f});
    roof.setTag("Net");
    addBox(roof, {2.0f * sideX + kNetThickness, kNetThickness, kNetDepth + kBallRadius}, kNetMaterial);
    addNetStrands(roof, {1, 0, 0}, {0, 0, 1}, sideX, (kNetDepth + kBallRadius) * 0.5f, {0, 1, 0});

    // Goal detection: reference points and zone markers match the ball pivot at the goal centre.
    g.determineObject = &child(world, "GoalDetermine", *g.root, glm::vec3(0.0f));
    GameObject& d = *g.determineObject;
    auto& det = d.addComponent<GoalDetermine>();
    g.determine = &det;
    det._pointLeft = &child(world, "PointLeft", d, {-kHalfWidth, 0.0f, 0.0f}).transform();
    det._pointRight = &child(world, "PointRight", d, {kHalfWidth, 0.0f, 0.0f}).transform();
    det._pointUp = &child(world, "PointUp", d, {0.0f, kGoalHeight, 0.0f}).transform();
    det._pointDown = &child(world, "PointDown", d, glm::vec3(0.0f)).transform();
    det._pointBack = &child(world, "PointBack", d, {0.0f, 0.0f, kNetDepth}).transform();
    det._poleLeft = &g.leftPost->transform();
    det._poleRight = &g.rightPost->transform();
    // The levels that take the goal away hide these, never the object that reports the shot's result.
    g.determineVisuals = &child(world, "GoalDetermineComponents", d, glm::vec3(0.0f));
    GameObject& v = *g.determineVisuals;

    // Markers reach a little before the line and through the net depth, so the frame that first finds the
    // ball past the line finds it inside its zone.
    const float z0 = -0.1f;
    const float z1 = kNetDepth + 0.1f;
    const float s = kSideZoneX;
    const float t = kTopZoneY;
    const float w = kHalfWidth;
    const float h = kGoalHeight;
    // Five zones frame the goal mouth and share their borders: x at 2.16 to either side and y at
    // 1.64. The low middle part gets no marker. A change to one border has to be made in its
    // neighbours too, or the zones overlap or leave a gap.
    det._areaTop = &addMarker(world, v, "AreaTop", {-s, t, z0}, {s, h, z1});
    det._areaLeft = &addMarker(world, v, "AreaLeft", {-w, 0.0f, z0}, {-s, t, z1});
    det._areaRight = &addMarker(world, v, "AreaRight", {s, 0.0f, z0}, {w, t, z1});
    det._areaCornerLeft = &addMarker(world, v, "AreaCornerLeft", {-w, t, z0}, {-s, h, z1});
    det._areaCornerRight = &addMarker(world, v, "AreaCornerRight", {s, t, z0}, {w, h, z1});
    // Same outlines as the zones above, but only 0.02 deep at the goal line, so they show as a
    // pane across the mouth and not as a block filling the net.
    det.effectTop = &addHighlight(world, v, "EffectTop", {-s, t, 0.0f}, {s, h, 0.02f});
    det.effectLeft = &addHighlight(world, v, "EffectLeft", {-w, 0.0f, 0.0f}, {-s, t, 0.02f});
    det.effectRight = &addHighlight(world, v, "EffectRight", {s, 0.0f, 0.0f}, {w, t, 0.02f});
    det.effectCornerLeft = &addHighlight(world, v, "EffectCornerLeft", {-w, t, 0.0f}, {-s, h, 0.02f});
    det.effectCornerRight = &addHighlight(world, v, "EffectCornerRight", {s, t, 0.0f}, {w, h, 0.02f});

    GameObject& icon = child(world, "GoalSuccessIcon", v, {0.0f, kGoalHeight * 0.5f, 0.0f});
    auto& iconRenderer = icon.addComponent<platform::Renderer>();
    iconRenderer.setShape(platform::MeshKind::Quad, {1.0f, 1.0f, 0.0f});
    iconRenderer.setSharedMaterial(
        std::make_shared<platform::Material>("GoalSuccessIcon", "Particles/Additive"));
    det._goalSuccessIcon = &icon;
    // This is the icon's shared material and not a copy, so a texture set on it through goal
    // detection appears on the icon. It must be read after the material has been assigned above.
    det._matCenter = iconRenderer.sharedMaterial();
    det._centerNormal = std::make_shared<platform::Texture>("GoalCenterNormal");
    det._centerCritical = std::make_shared<platform::Texture>("GoalCenterCritical");
    g.successIcon = &icon;
    return g;
}

// Sets up only what the balls have in common. Tags, shot control and other roles are left to the
// caller, as buildBall does for the main ball. A null shadowParent puts the shadow at the top
// level.
BallBody buildBallBody(World& world, GameObject& pivot, const BallNames& names, GameObject* shadowParent) {
    BallBody b;
    b.ball = &child(world, names.ball, pivot, {0.0f, kBallSpotY, kBallSpotZ});
    GameObject& ball = *b.ball;
    auto& body = ball.addComponent<platform::Rigidbody>();
    body.setMass(kBallMass);
    // It covers more than its diameter in one physics step.
    body.setCollisionDetectionMode(platform::CollisionDetectionMode::Continuous);
    b.body = &body;
    auto& sphere = ball.addComponent<platform::SphereCollider>();
    sphere.setRadius(kBallRadius);
    sphere.setMaterial(kBallMaterial);

    b.render = &child(world, names.render, ball, glm::vec3(0.0f));
    auto& look = b.render->addComponent<platform::Renderer>();
    look.setShape(platform::MeshKind::Sphere, glm::vec3(2.0f * kBallRadius));
    // Its panels show the spin.
    auto leather = std::make_shared<platform::Material>("Football");
    leather->setMainTexture(std::make_shared<platform::Texture>("FootballPanels"));
    look.setSharedMaterial(std::move(leather));
    b.trail = &child(world, names.trail, ball, glm::vec3(0.0f));
    auto& trail = b.trail->addComponent<platform::TrailRenderer>();
    // With a lifetime of zero the trail leaves nothing behind, so the resting ball shows none
    // until something raises the time.
    trail.setTime(0.0f);
    trail.startWidth = 0.16f;
    trail.endWidth = 0.0f;
    trail.setShapeColor({1.0f, 1.0f, 1.0f, 0.55f});
    b.trailRenderer = &trail;
    // The shadow is not a child of the ball, because it would then roll and rise with it.
    // Something has to move it along; for the main ball, ShootAI is given its transform.
    b.shadow = &world.create(names.shadow, shadowParent ? &shadowParent->transform() : nullptr);
    // A world position, set after parenting, so the parent's own offset does not shift it. The
    // height of 0.015 lies just above the mown bands at 0.012, which would otherwise cover it.
    b.shadow->transform().setPosition({0.0f, 0.015f, kBallSpotZ});
    b.shadow->addComponent<platform::Renderer>().setShape(platform::MeshKind::Shadow,
                                                          {3.0f * kBallRadius, 0.0f, 3.0f * kBallRadius},
                                                          {0.0f, 0.0f, 0.0f, 0.55f});
    return b;
}

platform::AnimationCurve curveStrengthByDistance() {
    // For a ball on the default spot, 22 units out, the distance fraction is (22 - 16.5) / 15.5,
    // about 0.35, and the straight line gives the same 0.35 as curve strength.
    return platform::AnimationCurve::linear(0.0f, 0.0f, 1.0f, 1.0f);
}

BallPieces buildBall(World& world, const GoalPieces& goal) {
    BallPieces b;
    b.pivot = &world.create("BallPivot");
    b.levelHurdles = &world.create("LevelHurdles");
    b.ballTarget = &world.create("BallTarget");
    b.ballTarget->transform().setPosition({0.0f, 1.0f, 0.0f});

    const BallBody look =
        buildBallBody(world, *b.pivot, {"Football", "BallRender", "Trail", "BallShadow"}, nullptr);
    b.ball = look.ball;
    GameObject& ball = *b.ball;
    // Tagged here and not in buildBallBody, so that another ball built from the same body does not
    // take on the tag as well.
    ball.setTag("Ball");
    b.body = look.body;
    b.render = look.render;
    b.trail = look.trail;
    b.shadow = look.shadow;
    platform::Rigidbody& body = *look.body;
    platform::TrailRenderer& trail = *look.trailRenderer;

    // The computer's path markers, when it kicks this ball.
    ball.addComponent<MyMultiSelection>();
    // The shot controller gets its references directly, so the goal, the shadow, the target and
    // the hurdle parent must exist before this point.
    auto& shoot = ball.addComponent<ShootAI>();
    shoot._ball = &body;
    shoot._ballShadow = &b.shadow->transform();
    shoot._effect = &trail;
    shoot._ballTarget = &b.ballTarget->transform();
    shoot.BallRenderObject = b.render;
    shoot.ParentLevelHurdles = b.levelHurdles;
    shoot.GoalPost = goal.posts;
    shoot.GoalDetermineComponents = goal.determineVisuals;
    shoot.GameplaySceneName = "Gameplay";
    shoot._ballControlLimit = kBallControlLimit;
    shoot._animationCurve = curveStrengthByDistance();
    // Makes four slots but leaves them unfilled; code that reads them has to expect default
    // values.
    shoot.HurdleInstance.resize(4);
    b.shoot = &shoot;
    return b;
}

CameraPieces buildMainCamera(World& world) {
    CameraPieces c;
    c.camera = &world.create("Main Camera");
    GameObject& cam = *c.camera;
    cam.setTag("MainCamera");
    // Starts eight units behind the ball spot, at z = -30, looking at a point one unit up in the
    // goal mouth.
    cam.transform().setPosition({0.0f, 2.0f, kBallSpotZ - 8.0f});
    cam.transform().lookAt(glm::vec3(0.0f, 1.0f, 0.0f));
    c.component = &cam.addComponent<platform::Camera>();
    auto& manager = cam.addComponent<CameraManager>();
    manager._cameraMainComponent = c.component;

    // The swipe starts on this panel across the lower part of the view, from the bottom edge to a little
    // above the ball as the camera manager frames it (8.94 units behind, 1.7 high, 6 degrees down).
    c.kickArea = &child(world, "kickArea", cam, {0.0f, -0.5f, 3.0f});
    // In camera space the panel covers heights from -0.95 to -0.05 at a depth of 3, and the ball
    // in the framing above appears about 0.2 below the view axis, so inside it. As a child of the
    // camera it keeps its place on screen.
    auto& area = c.kickArea->addComponent<platform::BoxCollider>();
    area.setSize({2.2f, 0.9f, 0.05f});
    // A trigger can be hit by a touch ray yet stops no body, so the ball does not bounce off the
    // panel.
    area.setIsTrigger(true);
    c.kickArea->addComponent<KickAreaController>();
    return c;
}

GameObject& buildTurnReset(World& world) {
    GameObject& core = world.create("KickCore");
    core.addComponent<AutoResetAfterShootFinish>();
    core.addComponent<DemoShoot>();
    return core;
}

GameObject& buildSoundPlayer(World& world) {
    // Every effect's clip, named as the sound manager looks it up.
    for (int i = 0; i < static_cast<int>(SOUND_NAME::None); ++i) {
        const std::string path(soundPath(static_cast<SOUND_NAME>(i)));
        // Keeps a clip that is already registered, so building the scene again neither replaces it
        // nor adds a second one.
        if (!platform::Resources::registry().contains(path))
            platform::Resources::add(
                path, std::make_shared<platform::AudioClip>(path.substr(path.find('/') + 1), kClipSeconds));
    }
    GameObject& player = world.create("SoundManager");
    auto& sounds = player.addComponent<SoundManager>();
    // The player's stored sound switch.
    sounds.isSFXOn = sounds.isBGMusicOn = GameConstants::GetSound() != 0;
    player.addComponent<SimpleSoundLogic>();
    return player;
}

// The goal must come before the ball, wall, hurdles and second ball, the ball before the hurdles,
// and the camera before the second ball, because each call reads handles that the earlier ones
// filled in. Moved ahead of its source, a builder would receive null pointers.
KickScene buildKickScene(World& world) {
    KickScene s;
    s.ground = &buildGround(world);
    s.turnReset = &buildTurnReset(world);
    s.sounds = &buildSoundPlayer(world);
    s.goal = buildGoal(world);
    s.ball = buildBall(world, s.goal);
    s.camera = buildMainCamera(world);
    s.wall = buildWall(world, s.goal);
    s.hurdles = buildHurdles(world, s.goal, s.ball);
    s.secondBall = buildSecondBall(world, s.goal, s.camera);
    return s;
}

}  // namespace kickscene
