/*
 * Builds the two trophy cutscenes in code and wires them into one manager. For each outcome
 * makeSet creates the bare set, then build puts the moves on the timeline player's object and
 * stores the set's pointers in the manager's fields. Nothing plays here: the roots are inactive
 * and play-on-awake is off, so a set has to be both shown and started later.
 */
#include "modes/cups/CupCutsceneScene.h"

#include <memory>
#include <string>

#include "levelplay/CutsceneMoves.h"
#include "modes/cups/WorldCupCutSceneManager.h"
#include "platform/camera.h"
#include "platform/gameobject.h"
#include "platform/renderer.h"
#include "platform/scene_builder.h"
#include "platform/timeline.h"
#include "platform/ui/builder.h"
#include "platform/world.h"

namespace cupcutscenes {

namespace {

namespace ui = platform::ui;
using platform::GameObject;
using platform::World;
using Move = CutsceneMoves::Move;

// A plain character pointer: build wraps it in std::string before appending a literal, because two
// pointers can't be added.
constexpr const char* kOwner = "WorldCupCutSceneManager.";
constexpr int kCanvasOrder = 5;       // over the display, under the menu hub
constexpr float kCameraDepth = 3.0f;  // over the level-end cameras
constexpr platform::Color kBand{0.0f, 0.0f, 0.0f, 1.0f};
constexpr platform::Color kTrophyGold{0.93f, 0.74f, 0.2f, 1.0f};

// A move finds its target in one of two ways: the camera and the trophy are passed as objects with
// an empty track, the walkers by track name with a null object.
Move move(const std::string& track, GameObject* object, glm::vec3 from, glm::vec3 to, float start, float end,
          glm::vec3 lookAt) {
    Move m = Move::between(from, to, start, end, lookAt);
    m.track = track;
    m.object = object;
    return m;
}

struct Set {
    GameObject* root;
    GameObject* camera;
    platform::TimelinePlayer* director;
};

// One timeline's set in front of the goal, hidden until it plays.
Set makeSet(World& world, const std::string& field, const std::string& timeline, float seconds) {
    GameObject& root = world.create(kOwner + field + "LevelEndTimelineObject");
    // Switched off before the camera and the timeline player are added beneath it.
    root.setActive(false);
    GameObject& camera =
        platform::child(world, kOwner + field + "TimelineMainCamera", root, glm::vec3(0.0f), false);
    camera.addComponent<platform::Camera>().setDepth(kCameraDepth);
    GameObject& directorObject =
        platform::child(world, kOwner + field + "PlayableDirector", root, glm::vec3(0.0f), false);
    auto asset = std::make_shared<platform::TimelineAsset>(timeline, seconds);
    // These two names must match the strings in the walkers' moves in build, which are the only
    // link between a walk and its track.
    asset->addTrack("KickPlayerWalk");
    asset->addTrack("GKPlayerWalk");
    auto& director = directorObject.addComponent<platform::TimelinePlayer>();
    // Showing the root must not start the timeline by itself.
    director.setPlayOnAwake(false);
    director.setAsset(asset);
    return {&root, &camera, &director};
}

}  // namespace

WorldCupCutSceneManager& build(World& world) {
    GameObject& object = world.create("WorldCupCutSceneManager");
    auto& manager = object.addComponent<WorldCupCutSceneManager>();

    // The overlay: bands above and below, as a film's.
    GameObject& canvas = ui::makeCanvas(world, "WorldCupCutSceneCanvas", kCanvasOrder);
    GameObject& screen = ui::makePanel(canvas, std::string(kOwner) + "Screen", ui::Place::fill(), false);
    // The offset of 90 is half the height of 180, which sets each band flush with its screen edge.
    ui::makeImage(screen, std::string(kOwner) + "Screen.Top", ui::at(0.5f, 1, 0, -90, 1080, 180), kBand);
    ui::makeImage(screen, std::string(kOwner) + "Screen.Bottom", ui::at(0.5f, 0, 0, 90, 1080, 180), kBand);
    manager.Screen = &screen;

    // Won: the kicker walks up to the camera, the keeper comes to shake hands, the trophy rises over them.
    const Set won = makeSet(world, "WorldCupWon", "WorldCupTrophyWon", kWonSeconds);
    // The camera looks at the spot where the kicker's walk ends, 1.2 above the ground.
    const glm::vec3 wonEye{0.0f, 1.2f, -3.5f};
    // Under the pitch until it rises.
    GameObject& trophy =
        platform::child(world, std::string(kOwner) + "Trophy", *won.root, {0.0f, -2.0f, -3.5f});
    trophy.addComponent<platform::Renderer>().setShape(platform::MeshKind::Cylinder, {0.35f, 0.6f, 0.35f},
                                                       kTrophyGold);
    // The kicker covers 3 units in the first 3 seconds and the keeper arrives at 3.5, looking at
    // the kicker's end point. The trophy starts as the kicker stops and rises from -1 to 2.4 by
    // 4.5 seconds, which leaves 1.5 seconds before the set ends. The camera moves for the whole
    // length.
    won.director->gameObject().addComponent<CutsceneMoves>().moves = {
        move({}, won.camera, {4.5f, 1.6f, -13.0f}, {0.0f, 1.9f, -11.0f}, 0.0f, kWonSeconds, wonEye),
        move("KickPlayerWalk", nullptr, {0.0f, 0.0f, -6.5f}, {0.0f, 0.0f, -3.5f}, 0.0f, 3.0f,
             {0.0f, 0.0f, -9.0f}),
        move("GKPlayerWalk", nullptr, {3.0f, 0.0f, -1.0f}, {1.1f, 0.0f, -3.4f}, 0.5f, 3.5f,
             {0.0f, 0.0f, -3.5f}),
        move({}, &trophy, {0.0f, -1.0f, -3.9f}, {0.0f, 2.4f, -3.9f}, 3.0f, 4.5f, {0.0f, 2.4f, -11.0f}),
    };
    manager.WorldCupWonLevelEndTimelineObject = won.root;
    manager.WorldCupWonTimelineMainCamera = won.camera;
    manager.WorldCupWonPlayableDirector = won.director;

    // Lost: the kicker walks away towards the empty goal and the camera draws back.
    const Set fail = makeSet(world, "WorldCupFail", "WorldCupTrophyFail", kFailSeconds);
    // The kicker's look-at point lies at z 10, well past the end of the walk at -1.5, so the
    // facing doesn't flip on the way. The keeper's start and end are equal: that move only holds
    // the place and the facing. All three moves last the full length.
    fail.director->gameObject().addComponent<CutsceneMoves>().moves = {
        move({}, fail.camera, {0.0f, 2.0f, -10.5f}, {0.0f, 3.4f, -13.5f}, 0.0f, kFailSeconds,
             {0.0f, 1.0f, -2.0f}),
        move("KickPlayerWalk", nullptr, {0.0f, 0.0f, -4.0f}, {0.0f, 0.0f, -1.5f}, 0.0f, kFailSeconds,
             {0.0f, 0.0f, 10.0f}),
        move("GKPlayerWalk", nullptr, {1.6f, 0.0f, -0.6f}, {1.6f, 0.0f, -0.6f}, 0.0f, kFailSeconds,
             {0.0f, 0.0f, -3.0f}),
    };
    manager.WorldCupFailLevelEndTimelineObject = fail.root;
    manager.WorldCupFailTimelineMainCamera = fail.camera;
    manager.WorldCupFailPlayableDirector = fail.director;
    return manager;
}

}  // namespace cupcutscenes
