/*
 * Builds the objects a level is played with and hands them to the managers that drive them.
 * buildLevelPlay takes a finished kick scene and its kicker, adds the footballs, effects, texts,
 * stadiums, skies and keeper textures, and stores each in a field of a new GamePlayManager.
 * addCharacterTemplates fills the menu hub with kickers and keepers that outlive a scene change,
 * and addHeadParts dresses both those kickers and the one on the pitch. Many of the lists are read
 * by index, so the order in which the loops append to them is part of the contract.
 */
#include "levelplay/LevelPlayScene.h"

#include <memory>
#include <string>

#include "data/GameConstants.h"
#include "kick/BallRendererHandler.h"
#include "kick/EnvironmentHandler.h"
#include "kick/GameplaySceneKick.h"
#include "kick/GameplaySceneKicker.h"
#include "kick/PlayerAttributeController.h"
#include "levelplay/GamePlayManager.h"
#include "menus/CustomisationScene.h"
#include "menus/CustomizationScript.h"
#include "menus/MenuManager.h"
#include "platform/animator.h"
#include "platform/figure.h"
#include "platform/gameobject.h"
#include "platform/material.h"
#include "platform/objects.h"
#include "platform/particles.h"
#include "platform/renderer.h"
#include "platform/scene_builder.h"
#include "platform/text_mesh.h"
#include "platform/ui/builder.h"
#include "platform/ui/text.h"
#include "platform/world.h"

namespace levelplayscene {

namespace {

using platform::GameObject;
using platform::World;

constexpr platform::Color kGrassColor{0.2f, 0.52f, 0.18f, 1.0f};
constexpr platform::Color kFrostColor{0.62f, 0.74f, 0.64f, 1.0f};
constexpr platform::Color kSnow{0.93f, 0.95f, 0.98f, 1.0f};
// Kits 39 to 47 are the gift-box kits, so the catalogue holds at least 48.
// Where the ball meets the back of the net for each ripple, in the goal's space.
constexpr float kNetSideX = 2.4f;
constexpr float kNetHitY = 1.1f;

GameObject& effect(World& world, const std::string& name, GameObject* parent) {
    GameObject& o = world.create(name, parent ? &parent->transform() : nullptr);
    o.addComponent<platform::ParticleSystem>();
    // Starts hidden, so the effect does not show until something activates its object.
    o.setActive(false);
    return o;
}

// The body fills the height up to 0.3 below the top and the head sphere takes the rest. At 1.9 the
// capsule is 1.6 tall and centred at 0.8, and the head is centred at 1.75, so it spans 1.6 to 1.9.
GameObject& keeper(World& world, const std::string& name, float height) {
    GameObject& root = world.createTemplate(name);
    auto& looks = root.addComponent<PlayerAttributeController>();
    GameObject& skin = world.create("Skin", &root.transform());
    skin.transform().setLocalPosition({0.0f, height - 0.15f, 0.0f});
    auto& face = skin.addComponent<platform::Renderer>();
    face.setShape(platform::MeshKind::Sphere, glm::vec3(0.3f));
    // Face and body each get a material of their own, named after the keeper, so dressing one
    // keeper leaves the other as it is.
    face.setSharedMaterial(std::make_shared<platform::Material>(name + "Skin"));
    GameObject& body = world.create("Body", &root.transform());
    body.transform().setLocalPosition({0.0f, (height - 0.3f) * 0.5f, 0.0f});
    auto& outfit = body.addComponent<platform::Renderer>();
    outfit.setShape(platform::MeshKind::Capsule, {0.5f, height - 0.3f, 0.5f}, {0.1f, 0.7f, 0.2f, 1.0f});
    outfit.setSharedMaterial(std::make_shared<platform::Material>(name + "Body"));
    looks.UIPlayerSkin = &skin;
    looks.UIPlayerBody = &body;
    // Drawn as a keeper in gloves, in the outfit the game dresses the body and face with, posed by the
    // keeper's animator once the look is worn.
    auto& figure = root.addComponent<platform::FigureRenderer>();
    figure.setHeight(height);
    figure.kit.shirt = figure.kit.socks = {0.1f, 0.7f, 0.2f, 1.0f};
    figure.kit.shorts = {0.08f, 0.08f, 0.1f, 1.0f};
    figure.kit.gloves = true;
    figure.kitFrom = body.getComponent<platform::Renderer>();
    figure.faceFrom = skin.getComponent<platform::Renderer>();
    using platform::Motion;
    // Both sideways moves share one shuffle, while a save to the side and a save in the centre are
    // posed differently.
    figure.motions = {{"idle", Motion::Ready},         {"move left", Motion::Shuffle},
                      {"move right", Motion::Shuffle}, {"save", Motion::Dive},
                      {"save center", Motion::Catch},  {"Lose", Motion::Dejected}};
    // The menu hub keeps pointing at this object, so it has to survive the loading of another
    // scene.
    world.dontDestroyOnLoad(root);
    return root;
}

// Uses the kick scene's own builder with empty ball pieces, so only the kicker is of interest
// here. The head parts go on before the model is hidden and kept across scene loads.
GameObject& kickerModel(World& world) {
    GameObject& model = *kickscene::buildKicker(world, kickscene::BallPieces{}).kicker;
    addHeadParts(world, model);
    model.setActive(false);
    world.dontDestroyOnLoad(model);
    return model;
}

// How each environment's stadium looks: 0 the stadium by day, 1 and 2 the beach, 3 the street, 4 the
// stadium at night under floodlights.
struct StadiumLook {
    platform::Color floor, stand, boardA, boardB;
    int tiers;
    bool beach, street, lamps;
};

// The values follow the field order of StadiumLook, ending with tiers, beach, street and lamps, so
// a new field must be added to every case in the same place. The two beaches differ only in the
// second board colour, and any number outside 1 to 4 gives the day stadium.
StadiumLook stadiumLook(int environment) {
    switch (environment) {
        case 1:
        case 2:
            return {{0.86f, 0.77f, 0.54f, 1.0f},
                    {0.62f, 0.46f, 0.3f, 1.0f},
                    {0.95f, 0.55f, 0.1f, 1.0f},
                    environment == 1 ? platform::Color{0.1f, 0.6f, 0.8f, 1.0f}
                                     : platform::Color{0.9f, 0.2f, 0.4f, 1.0f},
                    3,
                    true,
                    false,
                    false};
        case 3:
            return {{0.36f, 0.38f, 0.4f, 1.0f},
                    {0.5f, 0.52f, 0.55f, 1.0f},
                    {0.95f, 0.85f, 0.1f, 1.0f},
                    {0.15f, 0.15f, 0.18f, 1.0f},
                    2,
                    false,
                    true,
                    false};
        case 4:
            return {kGrassColor,
                    {0.22f, 0.24f, 0.3f, 1.0f},
                    {0.1f, 0.25f, 0.8f, 1.0f},
                    {0.95f, 0.95f, 0.95f, 1.0f},
                    5,
                    false,
                    false,
                    true};
        default:
            return {kGrassColor,
                    {0.55f, 0.57f, 0.62f, 1.0f},
                    {0.1f, 0.25f, 0.8f, 1.0f},
                    {0.95f, 0.95f, 0.95f, 1.0f},
                    5,
                    false,
                    false,
                    false};
    }
}

// The position is the box's centre in the parent's space, so a block that stands on the ground is
// placed at half its height. The renderer is returned so that a caller can replace the material.
platform::Renderer& block(World& world, GameObject& parent, const std::string& name, const glm::vec3& at,
                          const glm::vec3& size, const platform::Color& color) {
    GameObject& o = world.create(name, &parent.transform());
    o.transform().setLocalPosition(at);
    auto& r = o.addComponent<platform::Renderer>();
    r.setShape(platform::MeshKind::Box, size, color);
    return r;
}

// A stand of `tiers` steps of seats rising away from the pitch along `away`, its spectators on the risers.
void stand(World& world, GameObject& stadium, const std::string& name, int tiers, const glm::vec3& front,
           const glm::vec3& away, float length, const platform::Color& color, bool snow) {
    constexpr float kStep = 3.0f, kRise = 1.15f;
    // One crowd material serves all tiers of the stand.
    auto crowd = std::make_shared<platform::Material>(name + "Crowd");
    crowd->setMainTexture(std::make_shared<platform::Texture>("Crowd"));
    // Rows run across the direction in which the stand rises: a stand going back along z has its
    // length along x.
    const bool alongX = std::abs(away.z) > 0.5f;
    for (int i = 0; i < tiers; ++i) {
        // Each tier is a full block from the ground up to its own top, not a slab on the one
        // before. Tier 0 is 1.0 high and tier 4 is 1.0 + 4 * 1.15 = 5.6.
        const float top = 1.0f + kRise * static_cast<float>(i);
        // The half step puts the front face of tier 0 exactly at `front`. With the front at z 9,
        // tier 0 is centred at 10.5 and covers 9 to 12, and tier 1 starts at 12.
        const glm::vec3 centre =
            front + away * (kStep * (static_cast<float>(i) + 0.5f)) + glm::vec3(0.0f, top * 0.5f, 0.0f);
        const glm::vec3 size = alongX ? glm::vec3(length, top, kStep) : glm::vec3(kStep, top, length);
        // The seats' face is the crowd; the whole block takes the stand's colour where no one sits.
        platform::Renderer& seats =
            block(world, stadium, name + "Tier" + std::to_string(i), centre, size, color);
        seats.setSharedMaterial(crowd);
        // The snow is a slab 0.1 thick resting on the tier: its centre is lifted by half the
        // tier's height plus half its own.
        if (snow)
            block(world, stadium, name + "Snow" + std::to_string(i),
                  centre + glm::vec3(0.0f, top * 0.5f + 0.05f, 0.0f), glm::vec3(size.x, 0.1f, size.z), kSnow);
    }
}

// One environment's stadium, seasonal or not: its ground, boards behind the goal and stands with their
// crowd (the street's bleachers stand before houses, the beach's before the sea).
GameObject& stadium(World& world, const std::string& name, int environment, bool winter) {
    const StadiumLook look = stadiumLook(environment);
    GameObject& root = world.createTemplate(name);
    // Frost replaces the floor colour in winter for every environment, the beach and the street
    // included.
    root.addComponent<platform::Renderer>().setShape(platform::MeshKind::Box, {80.0f, 0.01f, 110.0f},
                                                     winter ? kFrostColor : look.floor);
    constexpr float kBoardZ = 5.0f, kBoardWidth = 7.0f, kStandZ = 9.0f;
    // Eight boards centred from x -24.5 to 24.5 in steps of 7, each 0.1 narrower than its step to
    // leave a gap. Testing the lowest bit keeps the two colours alternating across zero, as it
    // also works for negative i: -4 takes boardB and -3 takes boardA.
    for (int i = -4; i < 4; ++i)
        block(world, root, "Board", {(static_cast<float>(i) + 0.5f) * kBoardWidth, 0.45f, kBoardZ},
              {kBoardWidth - 0.1f, 0.9f, 0.2f}, (i & 1) ? look.boardA : look.boardB);
    const platform::Color standColor = winter ? glm::mix(look.stand, kSnow, 0.35f) : look.stand;
    stand(world, root, "StandBehind", look.tiers, {0.0f, 0.0f, kStandZ}, {0, 0, 1}, 110.0f, standColor,
          winter);
    // The rear edge of the stand, from which all scenery behind it is placed: 24 with five tiers,
    // 18 with three and 15 with two. The 3.0 has to equal kStep in stand(), or the scenery would
    // cut into the seats or leave a gap.
    const float back = kStandZ + 3.0f * static_cast<float>(look.tiers);
    // The sea is 80 deep and centred 40 past the rear edge, so its near shore begins right where
    // the stand ends.
    if (look.beach)
        block(world, root, "Sea", {0.0f, 0.15f, back + 40.0f}, {400.0f, 0.3f, 80.0f},
              {0.12f, 0.45f, 0.7f, 1.0f});
    if (look.street) {
        constexpr platform::Color kHouses[] = {
            {0.62f, 0.3f, 0.22f, 1.0f}, {0.85f, 0.78f, 0.6f, 1.0f}, {0.45f, 0.5f, 0.58f, 1.0f}};
        // Nine houses from x -48 to 48, 12 apart and 11.5 wide, which leaves half a unit between
        // neighbours.
        for (int i = 0; i < 9; ++i) {
            // The remainder runs 0, 3, 2, 1 and repeats, giving heights of 5, 12.5, 10 and 7.5.
            // Colours repeat every three houses and heights every four, so no two of the nine are
            // alike.
            const float height = 5.0f + 2.5f * static_cast<float>((i * 7) % 4);
            platform::Color house = kHouses[i % 3];
            if (winter) house = glm::mix(house, kSnow, 0.3f);
            block(world, root, "House", {-48.0f + 12.0f * static_cast<float>(i), height * 0.5f, back + 10.0f},
                  {11.5f, height, 8.0f}, house);
        }
    }
    if (look.lamps) {
        // Floodlights over the stand behind the goal, glowing in the dark.
        auto glow = std::make_shared<platform::Material>("Floodlight", "Particles/Additive");
        glow->setColor("_TintColor", {1.0f, 0.95f, 0.75f, 1.0f});
        // Each mast reaches from the ground to 9. Its lamp spans 8.9 to 9.5, overlapping the
        // mast's top, and sits half a unit nearer the pitch so the mast does not cover it.
        for (int i = 0; i < 6; ++i) {
            const float x = -25.0f + 10.0f * static_cast<float>(i);
            block(world, root, "FloodlightMast", {x, 4.5f, back + 0.5f}, {0.3f, 9.0f, 0.3f},
                  {0.3f, 0.3f, 0.32f, 1.0f});
            block(world, root, "Floodlight", {x, 9.2f, back}, {1.6f, 0.6f, 0.2f}, platform::colors::white)
                .setSharedMaterial(glow);
        }
    }
    return root;
}

// Day and night skies: the zenith's colour, the horizon's and the sun's strength.
std::shared_ptr<platform::Material> sky(const std::string& name, const platform::Color& zenith,
                                        const platform::Color& horizon, float sun) {
    auto m = std::make_shared<platform::Material>(name, "Skybox/Procedural");
    m->setColor("_SkyTint", zenith);
    m->setColor("_GroundColor", horizon);
    m->setFloat("_Exposure", sun);
    return m;
}

// The text is left empty here; only the component and its character size are prepared.
GameObject& floatingText(World& world, const std::string& name) {
    GameObject& text = world.createTemplate(name);
    text.addComponent<platform::TextMesh>().setCharacterSize(0.1f);
    return text;
}

std::shared_ptr<platform::Texture> texture(const std::string& name) {
    return std::make_shared<platform::Texture>(name);
}

// The net ripples from the side the ball went in.
std::shared_ptr<platform::AnimatorController> netController() {
    auto c = std::make_shared<platform::AnimatorController>("GoalNet");
    c->addState("Idle", 1.0f, true);
    // These names are repeated in the ripple table that buildLevelPlay gives the net's strands. A
    // state renamed in one place only would leave that side of the net without its bulge.
    for (const char* state : {"LeftNetAnim", "RightNetAnim", "MiddleNetAnim"})
        c->addState(state, 1.0f);
    return c;
}

}  // namespace

// Adds hidden hats and hair to the model's head and lists them with both the attribute controller
// and the figure that draws the model. A model without a controller or a head is left as it is.
// Each call appends a full set, so a model must get its parts once only.
void addHeadParts(World& world, GameObject& model) {
    auto* parts = model.getComponent<PlayerAttributeController>();
    if (!parts || !parts->PlayerHead) return;
    platform::Transform& head = parts->PlayerHead->transform();
    // Hats, caps and crowns by turns, each its own colour; the hair sits behind and above the face.
    constexpr platform::MeshKind kPropShapes[] = {platform::MeshKind::Cylinder, platform::MeshKind::Box,
                                                  platform::MeshKind::Sphere};
    for (int i = 0; i < customisationscene::kHeadProps; ++i) {
        GameObject& prop = world.create("HeadProp_" + std::to_string(i), &head);
        prop.transform().setLocalPosition({0.0f, 0.14f, 0.0f});
        // Runs from 0 to just under 1, shifting the colour from red at the first prop towards
        // light blue at the last. The cast comes before the division, which would otherwise give 0
        // for each prop if the count is an integer.
        const float hue = static_cast<float>(i) / customisationscene::kHeadProps;
        prop.addComponent<platform::Renderer>().setShape(
            kPropShapes[i % 3], {0.26f, 0.1f, 0.26f},
            {0.9f - 0.6f * hue, 0.3f + 0.5f * hue, 0.2f + 0.7f * hue, 1.0f});
        prop.setActive(false);
        // The controller's list and the figure's list are filled in the same pass, so an index
        // means the same prop in both.
        parts->PlayerHeadProps.emplace_back(&prop);
        if (auto* figure = model.getComponent<platform::FigureRenderer>())
            figure->headWear.emplace_back(&prop);
    }
    for (int i = 0; i < customisationscene::kFaces; ++i) {
        GameObject& hair = world.create("Hair_" + std::to_string(i), &head);
        hair.transform().setLocalPosition({0.0f, 0.0f, -0.07f});
        // The hair takes its colour from the face picture with the same number, so hair i matches
        // face i.
        const platform::Face face = platform::faceFromPicture("FemaleFace" + std::to_string(i));
        hair.addComponent<platform::Renderer>().setShape(platform::MeshKind::Capsule, {0.27f, 0.36f, 0.2f},
                                                         face.hair);
        hair.setActive(false);
        parts->femaleHairs.emplace_back(&hair);
        if (auto* figure = model.getComponent<platform::FigureRenderer>())
            figure->hairFrom.emplace_back(&hair);
    }
}

// The two kickers are built alike, while the keepers are male first and female second, at heights
// 1.9 and 1.8. Each call builds four new lasting objects and replaces what the arrays held, so it
// is meant for one call per session.
void addCharacterTemplates(World& world, MenuManager& hub) {
    hub.Players_CharacterArray = {&kickerModel(world), &kickerModel(world)};
    hub.GK_CharacterArray = {&keeper(world, "GoalKeeperMale", 1.9f),
                             &keeper(world, "GoalKeeperFemale", 1.8f)};
}

// The goal's root and posts and the ball with its render object must already be built, as the new
// parts are hung on them. The kicker and the canvas may be null: the level is then built without a
// player or without the on-screen miss text.
GamePlayManager& buildLevelPlay(World& world, const kickscene::KickScene& kick,
                                const kickscene::KickerPieces& kicker, GameObject* canvas) {
    GameObject& level = world.create("GamePlayManager");
    auto& gpm = level.addComponent<GamePlayManager>();
    gpm.Player = kicker.kicker;
    // Head parts are added only if the kicker has none yet, because addHeadParts would append a
    // second set.
    if (auto* parts = kicker.kicker ? kicker.kicker->getComponent<PlayerAttributeController>() : nullptr;
        parts && parts->PlayerHeadProps.empty())
        addHeadParts(world, *kicker.kicker);
    gpm.TargetBall = kicker.kickSpot;
    // The kicker on the pitch counts as the last one spawned, recorded under the selected player's
    // index. Without a kicker the field keeps its default.
    if (kicker.kicker) gpm._lastSpawnedPlayerIndex = GameConstants::GetSelectedPlayer();
    gpm.AreaShoot = kick.camera.kickArea;
    gpm.Football = kick.ball.ball;
    gpm.FootballCore = kick.ball.ball;
    gpm.GamePlaySceneCanvas = canvas;
    // Shown by the design on the wall level types only, and hidden by the level-end staging.
    gpm.wall = kick.wall.root;

    // Goal: the woodwork and net carry the ripple; their colliders go with the frame.
    gpm.GoalPost = kick.goal.posts;
    gpm.GoalColliders = kick.goal.posts;
    auto& ripple = kick.goal.posts->addComponent<platform::Animator>(netController());
    // The net bulges where the ball went in.
    for (auto* strands : kick.goal.posts->getComponentsInChildren<platform::LineRenderer>(true)) {
        strands->rippleFrom = &ripple;
        strands->ripples = {{"LeftNetAnim", {-kNetSideX, kNetHitY, kickscene::kNetDepth}},
                            {"RightNetAnim", {kNetSideX, kNetHitY, kickscene::kNetDepth}},
                            {"MiddleNetAnim", {0.0f, kNetHitY, kickscene::kNetDepth}}};
    }

    // A child of the goal's root, so whatever is placed under it moves along with the goal.
    gpm.GKPlayer_Parent = &child(world, "GKPlayer_Parent", *kick.goal.root, {0.0f, 0.0f, 0.5f});

    // One model per football, on the ball.
    GameObject& balls = *kick.ball.render;
    auto& handler = balls.addComponent<BallRendererHandler>();
    // Models are appended in order, so a football's id is its index in the handler's list. Number
    // 0 starts as the visible one, and each has its own material because each carries a different
    // panel texture.
    for (int i = 0; i < kFootballs; ++i) {
        GameObject& model = child(world, "Football_" + std::to_string(i), balls, glm::vec3(0.0f), i == 0);
        auto& look = model.addComponent<platform::Renderer>();
        look.setShape(platform::MeshKind::Sphere, glm::vec3(0.22f));
        auto leather = std::make_shared<platform::Material>("Football_" + std::to_string(i));
        leather->setMainTexture(texture("FootballPanels" + std::to_string(i)));
        look.setSharedMaterial(std::move(leather));
        handler.foorball_Renderers.emplace_back(&model);
    }
    gpm.FootballRenderer = &balls;

    gpm.CelebrationParticles = &effect(world, "CelebrationParticles", kick.goal.root);
    // Both fire effects hang on the ball itself so that they travel with the shot, while the
    // celebration stays at the goal.
    gpm.FireParticle = &effect(world, "FireParticle", kick.ball.ball);
    gpm.FireParticle2 = &effect(world, "FireParticle2", kick.ball.ball);
    gpm.FireBallTriger = &child(world, "FireBallTriger", *kick.ball.ball, glm::vec3(0.0f), false);

    gpm.FloatingText = &floatingText(world, "FloatingText");
    gpm.FloatingText3 = &floatingText(world, "FloatingText3");
    if (canvas) {
        auto& missed = platform::ui::makeText(
            *canvas, "MissedFloatingTextUI",
            platform::ui::Place{{0.5f, 0.5f}, {0.0f, 200.0f}, {600.0f, 120.0f}}, "Missed", 80, false);
        gpm.MissedFloatingTextUI = &missed;
    }
    gpm.GoalMissTextsGameplayArray = {"Missed", "So close", "Try again"};

    // Stadiums, their skies and the seasonal snow.
    gpm.simpleEnvironmentParent = &world.create("SimpleEnvironment");
    gpm.halloweenEnvironmentParent = &world.create("HalloweenEnvironment");
    gpm.halloweenEnvironmentParent->setActive(false);
    // Each environment adds one normal and one winter stadium, each with a position marker of the
    // same index. The four lists therefore stay parallel, and the environment number finds its
    // entry in any of them.
    for (int i = 0; i < kEnvironments; ++i) {
        for (bool winter : {false, true}) {
            const std::string n = (winter ? "WinterStadium" : "Stadium") + std::to_string(i);
            // The namespace is needed: the new variable hides the function of the same name from
            // its own initialiser onwards.
            GameObject& stadium = levelplayscene::stadium(world, n, i, winter);
            // Only environment 0 gets an EnvironmentHandler with two ground objects, in its normal
            // and its winter form alike.
            if (i == 0) {
                auto& grounds = stadium.addComponent<EnvironmentHandler>();
                grounds.ground_1 = &world.create("ground_1", &stadium.transform());
                grounds.ground_2 = &world.create("ground_2", &stadium.transform());
            }
            GameObject& marker = world.create(n + "_Pos");
            (winter ? gpm._winterEnvironment : gpm._simpleEnvironment).emplace_back(&stadium);
            (winter ? gpm._winterEnvironment_Pos : gpm._simpleEnvironment_Pos)
                .emplace_back(&marker.transform());
        }
    }
    // The snow starts inactive under a parent that is inactive too, so both have to be activated
    // before it can fall.
    GameObject& snow = effect(world, "SnowParticle", gpm.halloweenEnvironmentParent.get());
    gpm._snowParticle = snow.getComponent<platform::ParticleSystem>();
    // Index 0 is the day sky and index 1 the night sky, which is darker and exposed at 0.45
    // instead of 1.
    gpm.SkyboxMats = {sky("Skybox", {0.36f, 0.6f, 0.92f, 1.0f}, {0.8f, 0.88f, 0.96f, 1.0f}, 1.0f),
                      sky("SkyboxNight", {0.02f, 0.03f, 0.1f, 1.0f}, {0.1f, 0.14f, 0.28f, 1.0f}, 0.45f)};

    // The texture names count from 1 and the lists from 0, so GKClothes1 is entry 0. All three
    // lists grow together, which keeps an outfit's clothes and both its skins at the same index.
    for (int i = 1; i <= kKeeperOutfits; ++i) {
        gpm.GKClothes.push_back(texture("GKClothes" + std::to_string(i)));
        gpm.GKSkin.push_back(texture("GKSkin" + std::to_string(i)));
        gpm.GKFemaleSkin.push_back(texture("GKFemaleSkin" + std::to_string(i)));
    }
    gpm.LevelDetailShowInGameplay = {"Score in the corners for more points"};
    return gpm;
}

}  // namespace levelplayscene
