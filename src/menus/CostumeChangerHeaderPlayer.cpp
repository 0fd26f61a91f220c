/*
 * Paints one face and one kit onto the character's parts in a single pass at start, reading the
 * shared CustomizationScript and the saved kit number, and does nothing when the script or the
 * part holder is absent.
 */
#include "menus/CostumeChangerHeaderPlayer.h"

#include "data/GenericVariables.h"
#include "kick/PlayerAttributeController.h"
#include "menus/CustomizationScript.h"
#include "platform/gameobject.h"
#include "platform/material.h"
#include "platform/renderer.h"

namespace {

void wear(const platform::Ref<platform::GameObject>& part, const CustomisationItem* item) {
    if (!part || !item) return;
    if (auto* renderer = part->getComponent<platform::Renderer>())
        if (auto material = renderer->material()) material->setMainTexture(item->texture);
}

const CustomisationItem* at(const CustomizationScript::Items& items, int index) {
    return index >= 0 && index < static_cast<int>(items.size()) ? &items[static_cast<std::size_t>(index)]
                                                                : nullptr;
}

}  // namespace

void CostumeChangerHeaderPlayer::start() {
    const CustomizationScript* looks = CustomizationScript::instance();
    auto* parts = gameObject().getComponent<PlayerAttributeController>();
    if (!looks || !parts) return;
    if (looks->_genderStatus == PlayerGender::FemalePlayer)
        wear(parts->UIPlayerSkin, at(looks->FemaleSkin, 2));
    else if (looks->_genderStatus == PlayerGender::MenPlayer)
        wear(parts->UIPlayerSkin, at(looks->Skins, 2));
    int kit = GenericVariables::getcurrBody();
    // A saved kit number outside Bodys falls back to kit 0: with 10 kits, 12 or -1 becomes 0. If
    // Bodys is empty, at gives null again and wear leaves the part as it was.
    if (!at(looks->Bodys, kit)) kit = 0;
    wear(parts->UIPlayerBody, at(looks->Bodys, kit));
}
