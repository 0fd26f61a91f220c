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
// Kits 39 to 47 are the gift-box kits, so the catalogue holds at least 48.
constexpr int kCatalogueKits = 48;
constexpr int kCatalogueFaces = 10;

GameObject& effect(World& world, const std::string& name, GameObject* parent) {
    GameObject& o = world.create(name, parent ? &parent->transform() : nullptr);
    o.addComponent<platform::ParticleSystem>();
    o.setActive(false);
    return o;
}

GameObject& keeper(World& world, const std::string& name, float height) {
    GameObject& root = world.createTemplate(name);
    auto& looks = root.addComponent<PlayerAttributeController>();
    GameObject& skin = world.create("Skin", &root.transform());
    skin.transform().setLocalPosition({0.0f, height - 0.15f, 0.0f});
    auto& face = skin.addComponent<platform::Renderer>();
    face.setShape(platform::MeshKind::Sphere, glm::vec3(0.3f));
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
    figure.motions = {{"idle", Motion::Ready},         {"move left", Motion::Shuffle},
                      {"move right", Motion::Shuffle}, {"save", Motion::Dive},
                      {"save center", Motion::Catch},  {"Lose", Motion::Dejected}};
    world.dontDestroyOnLoad(root);
    return root;
}

GameObject& kickerModel(World& world) {
    GameObject& model = *kickscene::buildKicker(world, kickscene::BallPieces{}).kicker;
    model.setActive(false);
    world.dontDestroyOnLoad(model);
    return model;
}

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
    for (const char* state : {"LeftNetAnim", "RightNetAnim", "MiddleNetAnim"})
        c->addState(state, 1.0f);
    return c;
}

// Pictures for the catalogue's kits and faces where no catalogue has brought its own: each named by its item
// number, from which the window draws the kit's colours and pattern and the face's skin and hair.
void stockCataloguePictures() {
    CustomizationScript* catalogue = CustomizationScript::instance();
    if (!catalogue) return;
    auto fill = [](std::vector<CustomisationItem>& items, int count, const std::string& prefix) {
        if (!items.empty()) return;
        for (int i = 0; i < count; ++i)
            items.push_back({texture(prefix + std::to_string(i)), {}});
    };
    fill(catalogue->Bodys, kCatalogueKits, "Kit");
    fill(catalogue->Skins, kCatalogueFaces, "Face");
    fill(catalogue->FemaleSkin, kCatalogueFaces, "FemaleFace");
}

}  // namespace

void addCharacterTemplates(World& world, MenuManager& hub) {
    hub.Players_CharacterArray = {&kickerModel(world), &kickerModel(world)};
    hub.GK_CharacterArray = {&keeper(world, "GoalKeeperMale", 1.9f),
                             &keeper(world, "GoalKeeperFemale", 1.8f)};
}

GamePlayManager& buildLevelPlay(World& world, const kickscene::KickScene& kick,
                                const kickscene::KickerPieces& kicker, GameObject* canvas) {
    GameObject& level = world.create("GamePlayManager");
    auto& gpm = level.addComponent<GamePlayManager>();
    gpm.Player = kicker.kicker;
    gpm.TargetBall = kicker.kickSpot;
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
    kick.goal.posts->addComponent<platform::Animator>(netController());

    gpm.GKPlayer_Parent = &child(world, "GKPlayer_Parent", *kick.goal.root, {0.0f, 0.0f, 0.5f});

    // One model per football, on the ball.
    GameObject& balls = *kick.ball.render;
    auto& handler = balls.addComponent<BallRendererHandler>();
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
    for (int i = 0; i < kEnvironments; ++i) {
        for (bool winter : {false, true}) {
            const std::string n = (winter ? "WinterStadium" : "Stadium") + std::to_string(i);
            GameObject& stadium = world.createTemplate(n);
            stadium.addComponent<platform::Renderer>().setShape(
                platform::MeshKind::Box, {80.0f, 0.01f, 110.0f}, winter ? kFrostColor : kGrassColor);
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
    GameObject& snow = effect(world, "SnowParticle", gpm.halloweenEnvironmentParent.get());
    gpm._snowParticle = snow.getComponent<platform::ParticleSystem>();
    gpm.SkyboxMats = {std::make_shared<platform::Material>("Skybox", "Skybox/Procedural"),
                      std::make_shared<platform::Material>("SkyboxNight", "Skybox/Procedural")};

    for (int i = 1; i <= kKeeperOutfits; ++i) {
        gpm.GKClothes.push_back(texture("GKClothes" + std::to_string(i)));
        gpm.GKSkin.push_back(texture("GKSkin" + std::to_string(i)));
        gpm.GKFemaleSkin.push_back(texture("GKFemaleSkin" + std::to_string(i)));
    }
    gpm.LevelDetailShowInGameplay = {"Score in the corners for more points"};
    stockCataloguePictures();
    return gpm;
}

}  // namespace levelplayscene
