/*
 * Builds the objects behind the in-play gift: two box templates with the handler that clones them,
 * and the panel that presents the reward. buildGiftHandler works in the given world and stores the
 * templates in gift and freeGift, which must be set before the handler places a box.
 * buildGiftPanel works under the given root, fills the reward handler's fields, ties its clicks,
 * and finally stores the panel in the hub, where GiftHandlerGameplay looks it up.
 */
#include "levelplay/GiftScene.h"

#include <string>

#include "kick/BallRendererHandler.h"
#include "levelplay/GiftHandlerGameplay.h"
#include "levelplay/InGameGiftRewardHandler.h"
#include "menus/MenuManager.h"
#include "menus/ScreenPalette.h"
#include "platform/particles.h"
#include "platform/physics.h"
#include "platform/renderer.h"
#include "platform/ui/builder.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace ui = platform::ui;
using platform::GameObject;

namespace giftscene {

namespace {

using screenpalette::kDim;
using screenpalette::kPanel;
constexpr int kFootballModels = 64;  // ids 0 to 63, the gift balls among them
constexpr glm::vec3 kBoxSize{0.8f, 0.8f, 0.8f};

GameObject& boxTemplate(platform::World& world, const char* name, const char* tag,
                        const platform::Color& color) {
    GameObject& box = world.createTemplate(name);
    box.setTag(tag);
    auto& trigger = box.addComponent<platform::BoxCollider>();
    trigger.setSize(kBoxSize);
    // The centre is raised by half the height, 0.4, so the trigger spans y 0 to 0.8 and stands on
    // the object's origin; the handler places boxes at y 0.
    trigger.setCenter({0.0f, kBoxSize.y * 0.5f, 0.0f});
    trigger.setIsTrigger(true);
    box.addComponent<platform::Renderer>().setShape(platform::MeshKind::Box, kBoxSize, color);
    return box;
}

using ui::at;

}  // namespace

GiftHandlerGameplay& buildGiftHandler(platform::World& world) {
    auto& handler = world.create("GiftHandlerGameplay").addComponent<GiftHandlerGameplay>();
    handler.gift = &boxTemplate(world, "Gift", "Gift", {0.85f, 0.15f, 0.25f, 1.0f});
    handler.freeGift = &boxTemplate(world, "FreeGiftBox", "FreeGiftBox", {0.2f, 0.8f, 0.3f, 1.0f});
    return handler;
}

void buildGiftPanel(MenuManager& hub, GameObject& root) {
    const std::string name = "MenuManager._InGameGiftRewardPanel";
    GameObject& panel = ui::makePanel(root, name, ui::Place::fill(), false);
    ui::makeImage(panel, name + "Backdrop", ui::Place::fill(), kDim);
    ui::makeImage(panel, name + "Frame", at(0.5f, 0.5f, 0, 0, 900, 1200), kPanel);
    auto& gift = panel.addComponent<InGameGiftRewardHandler>();
    const std::string prefix = "InGameGiftRewardHandler.";

    GameObject& confetti =
        ui::makeElement(panel, prefix + "confetieParticle", at(0.5f, 0.5f, 0, 300, 10, 10));
    gift.confetieParticle = &confetti.addComponent<platform::ParticleSystem>();
    gift.RewardNameText =
        &ui::makeText(panel, prefix + "RewardNameText", at(0.5f, 0.5f, 0, 480, 800, 100), "NEW ITEM", 64);
    GameObject& balls =
        ui::makeElement(panel, prefix + "_3dBallRewardShow", at(0.5f, 0.5f, 0, 120, 400, 400));
    auto& display = balls.addComponent<BallRendererHandler>();
    // Icons are added in id order, so foorball_Renderers[n] is the icon named Football plus n;
    // skipping or inserting one would shift those after it.
    for (int id = 0; id < kFootballModels; ++id)
        display.foorball_Renderers.emplace_back(
            &ui::makeIcon(balls, "Football" + std::to_string(id), "Ball", ui::Place::fill()).gameObject());
    gift._3dBallRewardShow = &balls;
    gift._3dCharacterRewardShow =
        &ui::makeElement(panel, prefix + "_3dCharacterRewardShow", at(0.5f, 0.5f, 0, 120, 400, 500));

    // Ties the click to a method of the reward handler and returns the button's object, which the
    // caller stores where the handler needs it later.
    auto button = [&](const char* field, float y, const char* label,
                      void (InGameGiftRewardHandler::*click)()) {
        auto b = ui::makeButton(panel, prefix + field, at(0.5f, 0.5f, 0, y, 420, 130), label);
        b.button.onClick.add(&gift, click);
        return &b.object;
    };
    gift.RewBtn = button("RewBtn", -300, "Get it (advert)", &InGameGiftRewardHandler::OnClickOnRew);
    // RewBtn and SelectBtn share one position and size, so with both active one would cover the
    // other.
    gift.SelectBtn = button("SelectBtn", -300, "Get it", &InGameGiftRewardHandler::OnClickGetNowButton);
    button("OnClickLaterButton", -460, "Later", &InGameGiftRewardHandler::OnClickLaterButton);
    hub._InGameGiftRewardPanel = &panel;
}

}  // namespace giftscene
