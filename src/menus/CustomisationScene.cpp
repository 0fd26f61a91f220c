#include "menus/CustomisationScene.h"

#include <memory>
#include <string>

#include "menus/CustomizationScript.h"
#include "platform/animation_clip.h"
#include "platform/gameobject.h"
#include "platform/material.h"
#include "platform/world.h"

namespace customisationscene {

namespace {

std::shared_ptr<platform::Texture> picture(const std::string& prefix, int i) {
    return std::make_shared<platform::Texture>(prefix + std::to_string(i));
}

// Pictures are named by their item number, from which the window draws the kit's colours and pattern, the
// face's skin and hair and the ball's panels.
void stock(CustomizationScript::Items& items, ItemKind kind, int count, const char* prefix) {
    items.clear();
    for (int i = 0; i < count; ++i) {
        CustomisationItem item;
        item.texture = picture(prefix, i);
        item.Price = priceOf(static_cast<int>(kind), i);
        items.push_back(std::move(item));
    }
}

}  // namespace

int priceOf(int kind, int item) {
    switch (static_cast<ItemKind>(kind)) {
        case ItemKind::body:
            return 400 + 100 * item;
        case ItemKind::skin:
        case ItemKind::femaleSkin:
            return 1500 + 500 * item;
        case ItemKind::football:
            return 300 + 100 * item;
        case ItemKind::emote:
            return 2000 + 250 * item;
        case ItemKind::headProps:
            return 800 + 100 * item;
    }
    return 0;
}

CustomizationScript& ensureCatalogue(platform::World& world, platform::GameObject* parent) {
    if (CustomizationScript* live = CustomizationScript::instance()) return *live;
    platform::GameObject& object =
        world.create("CustomizationScript", parent ? &parent->transform() : nullptr);
    if (!parent) world.dontDestroyOnLoad(object);
    auto& catalogue = object.addComponent<CustomizationScript>();
    stock(catalogue.Bodys, ItemKind::body, kKits, "Kit");
    stock(catalogue.Skins, ItemKind::skin, kFaces, "Face");
    stock(catalogue.FemaleSkin, ItemKind::femaleSkin, kFaces, "FemaleFace");
    stock(catalogue.Footballs, ItemKind::football, kBalls, "FootballPanels");
    stock(catalogue.Celebrations, ItemKind::emote, kCelebrations, "Celebration");
    for (int i = 0; i < kCelebrations; ++i)
        catalogue.Celebrations[static_cast<std::size_t>(i)].animationClip =
            std::make_shared<platform::AnimationClip>("Celebration" + std::to_string(i), 2.0f);
    stock(catalogue.HeadProps, ItemKind::headProps, kHeadProps, "HeadProp");
    for (int i = 0; i < 3; ++i) {
        catalogue.GKSkinTextures.push_back(picture("Face", i));
        catalogue.GKBodyTextures.push_back(picture("KeeperKit", i));
        catalogue.GK_Female_SkinTextures.push_back(picture("FemaleFace", i));
        catalogue.GK_HalloweenSkinTextures.push_back(picture("WinterFace", i));
        catalogue.GK_HalloweenBodyTextures.push_back(picture("WinterKeeperKit", i));
        catalogue.GK_Female_HalloweenSkinTextures.push_back(picture("WinterFemaleFace", i));
    }
    catalogue.femaleHairs.assign(catalogue.FemaleSkin.size(), {});
    return catalogue;
}

}  // namespace customisationscene
