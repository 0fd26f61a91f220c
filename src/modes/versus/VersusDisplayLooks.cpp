/*
 * Puts the match's drawn looks on display models. The public functions read outfit numbers from
 * GameConstants, turn them into pictures through the CustomizationScript catalogue, and set those
 * on the model's body and skin parts; hair and head props are left to the catalogue itself. Both
 * keepers share one routine and differ in the numbers passed in. Without a catalogue, the dressing
 * functions leave the model as it is.
 */
#include "modes/versus/VersusDisplayLooks.h"

#include <memory>
#include <string>

#include "data/GameConstants.h"
#include "kick/PlayerAttributeController.h"
#include "menus/CustomizationScript.h"
#include "platform/material.h"
#include "platform/renderer.h"

namespace versuslooks {

namespace {

// A missing part, picture, renderer or material leaves the present look in place, so a partly
// built model can be dressed.
void wear(const platform::Ref<platform::GameObject>& part,
          const std::shared_ptr<platform::Texture>& picture) {
    if (!part || !picture) return;
    if (auto* renderer = part->getComponent<platform::Renderer>())
        if (auto material = renderer->material()) material->setMainTexture(picture);
}

// Returns null for a negative index or one past the end, which lets callers choose a fallback. The
// pointer refers into the list and is valid while the list is unchanged.
template <class List>
const typename List::value_type* itemAt(const List& items, int index) {
    if (index < 0 || index >= static_cast<int>(items.size())) return nullptr;
    return &items[static_cast<std::size_t>(index)];
}

// The catalogue's keeper faces; past its list, the picture the match's keeper wears by outfit number.
std::shared_ptr<platform::Texture> keeperSkin(const CustomizationScript& looks, bool female, int index) {
    if (const auto* picture = itemAt(female ? looks.GK_Female_SkinTextures : looks.GKSkinTextures, index))
        return *picture;
    // Outfit numbers start at 0 and picture names at 1, so index 5 past the end of the male list
    // gives GKSkin6. An empty entry inside the list does not lead here: it is returned as it is,
    // and wear then skips it.
    return std::make_shared<platform::Texture>((female ? "GKFemaleSkin" : "GKSkin") +
                                               std::to_string(index + 1));
}

// The same fallback as for skins, but with one list for both genders.
std::shared_ptr<platform::Texture> keeperBody(const CustomizationScript& looks, int index) {
    if (const auto* picture = itemAt(looks.GKBodyTextures, index)) return *picture;
    return std::make_shared<platform::Texture>("GKClothes" + std::to_string(index + 1));
}

// The skin number also selects the hair, so a female keeper's face and hair stay matched. Hair and
// prop are changed even if the model has no attribute controller.
void dressKeeper(platform::GameObject& keeper, bool female, int body, int skin, int prop) {
    CustomizationScript* looks = CustomizationScript::instance();
    if (!looks) return;
    if (auto* parts = keeper.getComponent<PlayerAttributeController>()) {
        wear(parts->UIPlayerBody, keeperBody(*looks, body));
        wear(parts->UIPlayerSkin, keeperSkin(*looks, female, skin));
    }
    if (female) looks->FemalePlayerHairsChange(keeper, skin, prop, false);
    looks->ChangeHeadProp(keeper, prop);
}

}  // namespace

void dressOpponentKicker(platform::GameObject& model, bool female) {
    CustomizationScript* looks = CustomizationScript::instance();
    if (!looks) return;
    const int face = GameConstants::MultiplayerOpponentSkinNumber();
    const int prop = GameConstants::MultiplayerOppoennetHeadPropNumber();
    looks->ChangeBody(model, GameConstants::MultiplayerOpponentKitNumber());
    // The catalogue's own face change follows the player's gender and prop, not the opponent's.
    if (auto* parts = model.getComponent<PlayerAttributeController>())
        if (const CustomisationItem* item = itemAt(female ? looks->FemaleSkin : looks->Skins, face))
            wear(parts->UIPlayerSkin, item->texture);
    if (female) looks->FemalePlayerHairsChange(model, face, prop, false);
    looks->ChangeHeadProp(model, prop);
}

void dressOpponentKeeper(platform::GameObject& model, bool female) {
    dressKeeper(model, female, GameConstants::MultiplayerOpponentGKBodyNumber(),
                GameConstants::MultiplayerOpponentGKSkinNumber(),
                GameConstants::MultiplayerOppenenGKHeadPropNumber());
}

void dressPlayerKeeper(platform::GameObject& keeper, bool female) {
    dressKeeper(keeper, female, GameConstants::MultiplayerPlayerGKBodyNumber(),
                GameConstants::MultiplayerPlayerGKSkinNumber(),
                GameConstants::MultiplayerPlayerGKHeadPropsNumber());
}

void femaleIdle(platform::GameObject& model) {
    CustomizationScript::SetIdelAnimationOfPlayer(model, 1);
}

}  // namespace versuslooks
