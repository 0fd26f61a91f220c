/*
 * Dresses and manages the character copies that futsal cutscenes use. A caller copies a kicker or
 * keeper model from the hub, applies one of the looks to it, binds it to a timeline by prefix and
 * later destroys it through the reference it kept. The looks draw on the textures, props and
 * gender held by the CustomizationScript, and do nothing while that has no instance. Selections
 * come from the saved game values, while teammates and opponents get random draws on top.
 */
#include "modes/cups/FutsalLooks.h"

#include <memory>

#include "data/GameConstants.h"
#include "data/GenericVariables.h"
#include "kick/BallRendererHandler.h"
#include "kick/PlayerAttributeController.h"
#include "kick/PlayerScript.h"
#include "menus/CustomizationScript.h"
#include "menus/MenuManager.h"
#include "platform/log.h"
#include "platform/material.h"
#include "platform/objects.h"
#include "platform/random.h"
#include "platform/renderer.h"

namespace futsallooks {

namespace {

using platform::GameObject;
using platform::Log;
using Texture = std::shared_ptr<platform::Texture>;

GameObject* copyOf(const std::vector<ObjectRef>& models, int index, const ObjectRef& parent) {
    // A stored selection may not fit the array, and an array entry may be null; both cases log and
    // give null, so callers must check the result.
    if (index < 0 || index >= static_cast<int>(models.size()) || !models[static_cast<std::size_t>(index)]) {
        Log::error("futsal: no character model " + std::to_string(index));
        return nullptr;
    }
    GameObject& copy = platform::instantiate(*models[static_cast<std::size_t>(index)],
                                             parent ? &parent->transform() : nullptr, true);
    // Activated explicitly, so that the copy shows whatever state the model was left in.
    copy.setActive(true);
    // The timeline places its actors itself.
    if (auto* kicker = copy.getComponent<PlayerScript>()) kicker->isOpponent = true;
    return &copy;
}

// Uniform in [0, count), -1 when empty.
int anyOf(std::size_t count) {
    return count == 0 ? -1 : platform::Random::Range(0, static_cast<int>(count));
}

// Points into the list itself, so the result is good only until the list changes. Null stands for
// an index out of range, which wear() takes as "leave the part as it is".
const Texture* textureAt(const std::vector<Texture>& list, int index) {
    if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
    return &list[static_cast<std::size_t>(index)];
}

// A missing part, texture, renderer or material is skipped quietly, which lets callers pass on
// lookups without checking them.
void wear(const ObjectRef& part, const Texture* texture) {
    if (!part || !texture) return;
    if (auto* renderer = part->getComponent<platform::Renderer>())
        if (auto material = renderer->material()) material->setMainTexture(*texture);
}

// The gender is the player's, read from the catalogue and not from the character, so teammates,
// opponents and keepers follow it too.
bool female(const CustomizationScript& looks) {
    return looks._genderStatus == PlayerGender::FemalePlayer;
}

// The selected face for the player's gender; any gender but female wears the male face, logging when unset.
void selectedFace(CustomizationScript& looks, GameObject& character) {
    const auto& faces = female(looks) ? looks.FemaleSkin : looks.Skins;
    if (!female(looks) && looks._genderStatus != PlayerGender::MenPlayer)
        Log::error("There is no enum selected for skin ");
    // An index outside the list falls back to face 0. That is valid only when the list has
    // entries, hence the check for an empty list before it is used.
    int index = GenericVariables::getcurrSkin();
    if (index < 0 || index >= static_cast<int>(faces.size())) index = 0;
    if (faces.empty()) return;
    if (auto* parts = character.getComponent<PlayerAttributeController>())
        wear(parts->UIPlayerSkin, &faces[static_cast<std::size_t>(index)].texture);
    // The kit is put on after the face, so a character without a PlayerAttributeController still
    // gets its ChangeBody() call, while an empty face list skips it.
    looks.ChangeBody(character, GenericVariables::getcurrBody());
}

void keeperTextures(GameObject& keeper, const Texture* body, const Texture* skin) {
    if (auto* parts = keeper.getComponent<PlayerAttributeController>()) {
        wear(parts->UIPlayerBody, body);
        wear(parts->UIPlayerSkin, skin);
    }
}

// Keeper models may carry no head props: a prop is put on only where there are some.
void keeperHeadProp(CustomizationScript& looks, GameObject& keeper, int prop) {
    auto* parts = keeper.getComponent<PlayerAttributeController>();
    if (parts && !parts->PlayerHeadProps.empty()) looks.ChangeHeadProp(keeper, prop);
}

// Gives a reference to the catalogue's own list, so no textures are copied and pointers from
// textureAt() stay usable after the call.
const std::vector<Texture>& keeperFaces(const CustomizationScript& looks) {
    return female(looks) ? looks.GK_Female_SkinTextures : looks.GKSkinTextures;
}

}  // namespace

GameObject* copyKicker(const ObjectRef& parent) {
    MenuManager* hub = MenuManager::Instance();
    return hub ? copyOf(hub->Players_CharacterArray, GameConstants::GetSelectedPlayer(), parent) : nullptr;
}

GameObject* copyKeeper(const ObjectRef& parent) {
    MenuManager* hub = MenuManager::Instance();
    return hub ? copyOf(hub->GK_CharacterArray, GameConstants::GetSelectedGK(), parent) : nullptr;
}

void ownLooks(GameObject& character) {
    CustomizationScript* looks = CustomizationScript::instance();
    if (!looks) return;
    Log::debug("FutsalMatchHandler() Set Player Texture");
    selectedFace(*looks, character);
    if (female(*looks))
        looks->FemalePlayerHairsChange(character, GenericVariables::getcurrSkin(),
                                       GenericVariables::getcurrProp(), false);
    looks->ChangeHeadProp(character, GenericVariables::getcurrProp());
}

void teammateLooks(GameObject& character) {
    CustomizationScript* looks = CustomizationScript::instance();
    if (!looks) return;
    selectedFace(*looks, character);
    // The range starts at -1 and excludes its upper end: with four props it gives -1 to 3, so one
    // draw in five names no entry of the list.
    const int prop = platform::Random::Range(-1, static_cast<int>(looks->HeadProps.size()));
    looks->ChangeHeadProp(character, prop);
    // The prop drawn above is passed on as well, so that the hair is chosen for the same prop the
    // character wears.
    if (female(*looks))
        looks->FemalePlayerHairsChange(character, anyOf(looks->femaleHairs.size()), prop, false);
}

void opponentLooks(GameObject& character, int kit) {
    CustomizationScript* looks = CustomizationScript::instance();
    if (!looks) return;
    looks->ChangeBody(character, kit);
    // The upper end is excluded, so the face is one of 0 to 5.
    looks->ChangeSkin(character, platform::Random::Range(0, 6));
    if (female(*looks)) {
        // Drawn once and used for both calls below; separate draws could pair the hair with a prop
        // that is not worn.
        const int prop = platform::Random::Range(-1, static_cast<int>(looks->HeadProps.size()));
        looks->ChangeHeadProp(character, prop);
        looks->FemalePlayerHairsChange(character, anyOf(looks->femaleHairs.size()), prop, false);
    } else {
        looks->ChangeOpponentHeadProp(character);
    }
}

void ownKeeperLooks(GameObject& keeper) {
    CustomizationScript* looks = CustomizationScript::instance();
    if (!looks) return;
    // Outside the Halloween flow the keeper's body and face textures are left alone. Within it the
    // third entry of each list is used, and a list with fewer than three leaves that part
    // unchanged.
    if (GameConstants::HalloweenFlow() == 1)
        keeperTextures(keeper, textureAt(looks->GKBodyTextures, 2), textureAt(keeperFaces(*looks), 2));
    // Read from the stored number instead of drawn, so repeated cutscenes show the same prop until
    // that number changes.
    const int prop = GameConstants::MultiplayerPlayerGKHeadPropsNumber();
    keeperHeadProp(*looks, keeper, prop);
    if (female(*looks))
        looks->FemalePlayerHairsChange(keeper, GameConstants::MultiplayerPlayerGKSkinNumber(), prop, false);
}

void opponentKeeperLooks(GameObject& keeper) {
    CustomizationScript* looks = CustomizationScript::instance();
    if (!looks) return;
    // Body and face are drawn separately from the first three entries, so they can be mixed, such
    // as body 0 with face 2. A draw past the end of a short list changes nothing.
    keeperTextures(keeper, textureAt(looks->GKBodyTextures, platform::Random::Range(0, 3)),
                   textureAt(keeperFaces(*looks), platform::Random::Range(0, 3)));
    const int prop = GameConstants::MultiplayerOppenenGKHeadPropNumber();
    keeperHeadProp(*looks, keeper, prop);
    if (female(*looks))
        looks->FemalePlayerHairsChange(keeper, GameConstants::MultiplayerOpponentGKSkinNumber(), prop, false);
}

void passOpponentKeeperLooks(GameObject& keeper) {
    CustomizationScript* looks = CustomizationScript::instance();
    if (!looks) return;
    if (GameConstants::HalloweenFlow() == 1)
        keeperTextures(keeper, textureAt(looks->GKBodyTextures, 2), textureAt(looks->GKSkinTextures, 2));
    else
        keeperTextures(keeper, textureAt(looks->GKBodyTextures, platform::Random::Range(0, 3)), nullptr);
    keeper.setActive(true);
}

void showSelectedFootball(const ObjectRef& ball) {
    if (!ball) return;
    ball->setActive(true);
    auto* balls = ball->getComponent<BallRendererHandler>();
    if (!balls) return;
    // All balls are hidden first, since the one shown by an earlier call would otherwise stay
    // visible beside the new one.
    balls->DisableFootballs();
    const auto& models = balls->foorball_Renderers;
    int n = GenericVariables::getcurrFootball();
    // A stored number outside the list shows ball 0. If the list is empty or that entry is null,
    // no ball is shown.
    if (n < 0 || n >= static_cast<int>(models.size())) n = 0;
    if (!models.empty() && models[static_cast<std::size_t>(n)])
        models[static_cast<std::size_t>(n)]->setActive(true);
}

int drawOpponentKit() {
    CustomizationScript* looks = CustomizationScript::instance();
    const int kits = looks ? static_cast<int>(looks->Bodys.size()) : 0;
    // With a single kit that is also the player's own, the loop below would never end.
    if (kits < 2) return 0;
    const int own = GenericVariables::getcurrBody();
    int kit = 0;
    // Draws again until the kit differs from the player's: with four kits and own kit 1, the
    // result is 0, 2 or 3. An own kit outside the range matches no draw, so the first one stands.
    do {
        kit = platform::Random::Range(0, kits);
    } while (kit == own);
    return kit;
}

void bind(platform::TimelinePlayer& director, std::string_view prefix, GameObject& character) {
    director.bindByPrefix(prefix, character);
}

// Takes the caller's reference so that it can be cleared along with the object; a second call then
// finds null and does nothing.
void destroyOne(ObjectRef& copy) {
    if (copy) platform::destroy(*copy);
    copy = nullptr;
}

// Clears the caller's reference at the end, so listeners on the director have to be removed before
// this call, while it can still be reached.
void stopTimeline(platform::Ref<platform::TimelinePlayer>& director) {
    if (director) {
        director->stop();
        director->gameObject().setActive(false);
    }
    director = nullptr;
}

void destroyAll(std::vector<ObjectRef>& copies) {
    for (ObjectRef& copy : copies)
        destroyOne(copy);
    copies.clear();
}

}  // namespace futsallooks
