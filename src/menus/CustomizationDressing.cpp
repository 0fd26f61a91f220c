// Dressing the characters from the catalogue: faces, kits, balls, head props, the female hair and the
// celebrations, on the menu character (with the screen's ticks and price) or on any character passed in.
#include <string>

#include "data/GameConstants.h"
#include "data/GenericVariables.h"
#include "kick/BallRendererHandler.h"
#include "kick/PlayerAttributeController.h"
#include "levelend/RewardSteps.h"
#include "menus/CustomizationScript.h"
#include "menus/MenuManager.h"
#include "platform/animation_clip.h"
#include "platform/animator.h"
#include "platform/animator_controller.h"
#include "platform/gameobject.h"
#include "platform/log.h"
#include "platform/material.h"
#include "platform/random.h"
#include "platform/renderer.h"
#include "platform/routine.h"
#include "platform/ui/text.h"

using platform::GameObject;
using platform::Log;
using rewardsteps::setShown;

namespace {

// Returns the item at index, or the first one when index is out of range, and writes that 0 back:
// with 48 kits, 48 or -1 becomes 0. Callers can then tick and price the item really worn. An empty
// list gives null and leaves index alone. The pointer lasts as long as the list is not changed.
const CustomisationItem* itemOrFirst(const std::vector<CustomisationItem>& items, int& index) {
    if (items.empty()) return nullptr;
    if (index < 0 || index >= static_cast<int>(items.size())) index = 0;
    return &items[static_cast<std::size_t>(index)];
}

void wear(const platform::Ref<GameObject>& part, const CustomisationItem* item) {
    if (!part || !item) return;
    if (auto* renderer = part->getComponent<platform::Renderer>())
        if (auto material = renderer->material()) material->setMainTexture(item->texture);
}

PlayerAttributeController* partsOf(GameObject* player) {
    return player ? player->getComponent<PlayerAttributeController>() : nullptr;
}

GameObject* menuCharacter() {
    MenuManager* hub = MenuManager::Instance();
    return hub ? hub->SelectedPlayer.get() : nullptr;
}

void writePrice(const platform::Ref<platform::ui::Text>& label, const CustomisationItem* item) {
    if (label && item) label->setText(std::to_string(item->Price));
}

// The clip name that an override replaces; the animator state played is named Celebration.
constexpr const char* kCelebrate = "Celebrate";

}  // namespace

// ---- Faces ----

// The face of the current gender with its head prop and, for a female character, the hair rule; the tick
// of the face when owned. The menu character also takes its hair list into the catalogue.
void CustomizationScript::showFaceOf(GameObject& player, int index, bool menuCharacter) {
    const bool female = _genderStatus == PlayerGender::FemalePlayer;
    const ItemKind kind = female ? ItemKind::femaleSkin : ItemKind::skin;
    int face = index;
    const CustomisationItem* item = itemOrFirst(itemsOf(kind), face);
    if (PlayerAttributeController* parts = partsOf(&player)) {
        wear(parts->UIPlayerSkin, item);
        if (female && menuCharacter) femaleHairs = parts->femaleHairs;
    }
    showTick(kind, face);
    const int prop = GenericVariables::getcurrProp();
    ChangeHeadProp(player, prop);
    // Comes after the prop and passes false, so the saved prop stands and decides whether hair is
    // shown. ChangeSkin for the menu character passes true, which shows the hair whatever the
    // prop.
    if (female) FemalePlayerHairsChange(player, index, prop, false);
}

void CustomizationScript::ChangeSkin(int ind) {
    GameObject* player = menuCharacter();
    const bool female = _genderStatus == PlayerGender::FemalePlayer;
    int face = ind;
    const CustomisationItem* item = itemOrFirst(female ? FemaleSkin : Skins, face);
    if (player) {
        if (_genderStatus != PlayerGender::none) ChangeHeadProp(*player, GenericVariables::getcurrProp());
        // May undo the line above: with true, a prop for which CheckForHeadCoverdProp holds is
        // taken off again and -1 is saved as the current prop.
        if (female) FemalePlayerHairsChange(*player, ind, GenericVariables::getcurrProp(), true);
        if (PlayerAttributeController* parts = partsOf(player)) wear(parts->UIPlayerSkin, item);
    }
    // The face is already on by now, taken from the male list; without a gender the ticks and the
    // price stay as they were.
    if (_genderStatus == PlayerGender::none) {
        Log::error("There is no Gender Selected for skin ");
        return;
    }
    // Both face lists are reset, so a tick from the other gender does not stay, and this comes
    // before showTick so the new tick survives.
    TickImagesReseter(ItemKind::skin);
    TickImagesReseter(ItemKind::femaleSkin);
    writePrice(priceText, item);
    showTick(female ? ItemKind::femaleSkin : ItemKind::skin, face);
}

void CustomizationScript::ChangeSkin(GameObject& player, int index) {
    if (_genderStatus == PlayerGender::none) {
        int face = index;
        if (PlayerAttributeController* parts = partsOf(&player))
            wear(parts->UIPlayerSkin, itemOrFirst(Skins, face));
        Log::error("There is no enum selected for skin ");
        return;
    }
    showFaceOf(player, index, false);
    // showFaceOf corrected a copy of its own, so the price lookup needs the same correction: of 6
    // faces, 9 becomes 0 and the label reads 1500.
    int face = index;
    writePrice(priceText,
               itemOrFirst(itemsOf(_genderStatus == PlayerGender::FemalePlayer ? ItemKind::femaleSkin
                                                                               : ItemKind::skin),
                           face));
}

void CustomizationScript::ChangePalyerSkinForRewardCostume(GameObject& player, int index) {
    if (PlayerAttributeController* parts = partsOf(&player))
        wear(parts->UIPlayerSkin, itemOrFirst(Skins, index));
}

// ---- Kits and balls ----

void CustomizationScript::ChangeBody(GameObject& player, int index) {
    if (PlayerAttributeController* parts = partsOf(&player))
        wear(parts->UIPlayerBody, itemOrFirst(Bodys, index));
}

// Besides the texture it moves the tick and the price. itemOrFirst corrects index first, so kit 50
// of 48 wears, ticks and prices kit 0 at 400.
void CustomizationScript::ChangeBody(int kit) {
    int index = kit;
    const CustomisationItem* item = itemOrFirst(Bodys, index);
    if (PlayerAttributeController* parts = partsOf(menuCharacter())) wear(parts->UIPlayerBody, item);
    TickImagesReseter(ItemKind::body);
    showTick(ItemKind::body, index);
    writePrice(priceText, item);
}

void CustomizationScript::ChangeFootball(int football) {
    if (PlayerAttributeController* parts = partsOf(menuCharacter()); parts && parts->UIFootball)
        if (auto* balls = parts->UIFootball->getComponent<BallRendererHandler>()) {
            // Balls are separate models, not textures: hiding them before showing one keeps two
            // from being seen together.
            balls->DisableFootballs();
            const auto& models = balls->foorball_Renderers;
            // The model list is checked against its own size, which need not match the
            // catalogue's; a number out of range shows model 0.
            const std::size_t n = football >= 0 && football < static_cast<int>(models.size())
                                      ? static_cast<std::size_t>(football)
                                      : 0;
            if (n < models.size()) setShown(models[n], true);
        }
    int index = football;
    const CustomisationItem* item = itemOrFirst(Footballs, index);
    TickImagesReseter(ItemKind::football);
    showTick(ItemKind::football, index);
    writePrice(priceText, item);
}

// ---- Head props and hair ----

void CustomizationScript::ChangeHeadProp(GameObject* player, int index) {
    if (!player) {
        Log::error("ChangeHeadProp: Player is null.");
        return;
    }
    PlayerAttributeController* parts = partsOf(player);
    if (!parts) {
        Log::error("ChangeHeadProp: PlayerAttributeController is missing on Player.");
        return;
    }
    if (parts->PlayerHeadProps.empty()) {
        Log::error("ChangeHeadProp: PlayerHeadProps array is null.");
        return;
    }
    // From here on the head is bare, so an index rejected below leaves no prop on. The three
    // checks above return with the old prop still in place.
    parts->DisablePlayerHeadProps();
    if (index == -1) {
        Log::debug("No Head Prop Selected For Player");
        return;
    }
    const int count = static_cast<int>(parts->PlayerHeadProps.size());
    // No fallback to the first prop here, unlike itemOrFirst: with 22 props, 22 is logged and the
    // head stays bare.
    if (index < 0 || index >= count) {
        Log::error("ChangeHeadProp: index out of range. index = " + std::to_string(index) +
                   ", PlayerHeadProps.Length = " + std::to_string(count));
        return;
    }
    const auto& prop = parts->PlayerHeadProps[static_cast<std::size_t>(index)];
    if (!prop)
        Log::error("ChangeHeadProp: PlayerHeadProps[" + std::to_string(index) + "] is null.");
    else
        prop->setActive(true);
}

void CustomizationScript::ChangeHeadProp(int ind) {
    GameObject* player = menuCharacter();
    PlayerAttributeController* parts = partsOf(player);
    const bool female = _genderStatus == PlayerGender::FemalePlayer;
    const int face = GenericVariables::getcurrSkin();
    if (ind == -1) {
        if (parts) parts->DisablePlayerHeadProps();
        if (female && player) {
            FemalePlayerHairsChange(*player, face);
            // showFaceOf puts the saved prop back on, so -1 has to be saved before this method is
            // called for a female head to stay bare.
            ChangeSkin(*player, face);
        }
        Log::debug("Player Head Props Disable");
        return;
    }
    if (female && parts) {
        parts->DisableFemaleHairs();
        if (CheckForHeadCoverdProp(ind)) {
            ChangeSkin(*player, face);
            // This overload takes the props off, so it has to run before the new prop is put on
            // below.
            FemalePlayerHairsChange(*player, face);
        } else {
            TickImagesReseter(ItemKind::femaleSkin);
        }
    }
    ChangeHeadProp(player, ind);
    TickImagesReseter(ItemKind::headProps);
    int index = ind;
    const CustomisationItem* item = itemOrFirst(HeadProps, index);
    // If itemOrFirst moved index, the prop asked for does not exist in the catalogue, so nothing
    // is ticked: 22 of 22 becomes 0 and differs.
    if (index == ind) showTick(ItemKind::headProps, ind);
    // Written last, since ChangeSkin above may have put the face's price on the shared label.
    writePrice(priceText, item);
}

// Applies the rule between hair ind and prop propIndex. With check set, hair is shown whatever the
// prop, and a prop that CheckForHeadCoverdProp accepts is taken off. With check clear, the prop
// stays and hair is shown if CheckForHeadCoverdProp accepts it. In both cases the old hair is
// hidden first, so two do not show together.
void CustomizationScript::FemalePlayerHairsChange(GameObject& femalePlayer, int ind, int propIndex,
                                                  bool check) {
    Log::debug("---FemalePlayerHairsChange() Hair Index : " + std::to_string(ind));
    Log::debug("---FemalePlayerHairsChange() propIndex Index : " + std::to_string(propIndex));
    Log::debug(std::string("---FemalePlayerHairsChange() check Index : ") + (check ? "True" : "False"));
    PlayerAttributeController* parts = partsOf(&femalePlayer);
    if (!parts) return;
    const bool showsHair = CheckForHeadCoverdProp(propIndex);
    if (check) {
        if (showsHair) {
            // Cleared in the saved data too, or the next ChangeSkin or showFaceOf would read the
            // prop back and put it on again.
            GenericVariables::saveProp(-1);
            TickImagesReseter(ItemKind::headProps);
            parts->DisablePlayerHeadProps();
            Log::debug("---FemalePlayerHairsChange() Disable Props ");
        } else {
            TickImagesReseter(ItemKind::femaleSkin);
        }
        parts->DisableFemaleHairs();
    } else {
        if (propIndex == -1) parts->DisablePlayerHeadProps();
        parts->DisableFemaleHairs();
        if (!showsHair) {
            TickImagesReseter(ItemKind::femaleSkin);
            return;
        }
    }
    const auto& hairs = parts->femaleHairs;
    if (hairs.empty()) return;
    if (ind < 0 || ind >= static_cast<int>(hairs.size())) {
        Log::warning("Invalid hair index: " + std::to_string(ind) + ". Using fallback.");
        ind = 0;
    }
    setShown(hairs[static_cast<std::size_t>(ind)], true);
}

// Ignores the prop rule: props off, hair on, with no tick or saved value changed. ChangeHeadProp
// uses it when it wants no prop or will put one on itself afterwards.
void CustomizationScript::FemalePlayerHairsChange(GameObject& femalePlayer, int ind) {
    PlayerAttributeController* parts = partsOf(&femalePlayer);
    if (!parts) return;
    parts->DisablePlayerHeadProps();
    parts->DisableFemaleHairs();
    const auto& hairs = parts->femaleHairs;
    if (hairs.empty()) return;
    if (ind < 0 || ind >= static_cast<int>(hairs.size())) ind = 0;
    setShown(hairs[static_cast<std::size_t>(ind)], true);
}

void CustomizationScript::ChangeOpponentHeadProp(GameObject& player) {
    // The upper bound is not drawn, as the index draw below relies on, so this gives 0 or 1 and
    // about half the calls leave the character's props as they are.
    if (platform::Random::Range(0, 2) == 0) {
        Log::debug("Not Enabling Head Props");
        return;
    }
    PlayerAttributeController* parts = partsOf(&player);
    if (!parts || parts->PlayerHeadProps.empty()) return;
    const int prop = platform::Random::Range(0, static_cast<int>(parts->PlayerHeadProps.size()));
    parts->DisablePlayerHeadProps();
    setShown(parts->PlayerHeadProps[static_cast<std::size_t>(prop)], true);
}

// Gives the first prop that is on. -1 means none or no parts, the same value ChangeHeadProp takes
// for no prop, so the result can be passed on to it.
int CustomizationScript::getPlayerPropsEnableIndex(GameObject& player) {
    PlayerAttributeController* parts = partsOf(&player);
    if (!parts) return -1;
    for (std::size_t i = 0; i < parts->PlayerHeadProps.size(); ++i)
        if (parts->PlayerHeadProps[i] && parts->PlayerHeadProps[i]->activeSelf()) return static_cast<int>(i);
    return -1;
}

// ---- Celebrations ----

platform::Routine CustomizationScript::AnimatorSetUp() {
    // The character is looked up after the wait, so one put in place during that second is the one
    // used.
    co_await platform::WaitForSeconds{1.0f};
    GameObject* player = menuCharacter();
    animator = player ? player->getComponent<platform::Animator>() : nullptr;
    if (!animator || !animator->controller()) co_return;
    animatorOverrideControllerOrginal =
        std::make_shared<platform::OverrideController>("OrginalAnimator", animator->controller());
    animatorOverrideController =
        std::make_shared<platform::OverrideController>("CelebrationAnimator", animator->controller());
}

// The animator is cached a second after a set-up and is gone with a rebuilt character: until then there is
// nothing to play the celebration on.
void CustomizationScript::ChangeCelebration(int celebration) {
    GameObject* player = menuCharacter();
    PlayerAttributeController* parts = partsOf(player);
    if (!animator || !animatorOverrideController || !player || &animator->gameObject() != player) {
        Log::warning("ChangeCelebration: the menu character's animator is not set up");
        return;
    }
    if (parts) setShown(parts->UIFootball, false);
    int index = celebration;
    const CustomisationItem* item = itemOrFirst(Celebrations, index);
    // The clip is replaced before the controller is set and played, so the state starts with the
    // new dance, from time 0 even when it was already running.
    if (item) animatorOverrideController->setOverride(kCelebrate, item->animationClip);
    animator->setController(animatorOverrideController);
    animator->play("Celebration", -1, 0.0f);
    TickImagesReseter(ItemKind::emote);
    showTick(ItemKind::emote, index);
    if (parts && parts->_PlayerRig) parts->PlayerRigWeightControl(0);
    writePrice(priceText, item);
}

void CustomizationScript::ChangeCelebration(GameObject& player, int ind) {
    auto* target = player.getComponent<platform::Animator>();
    if (!animator || !animator->controller() || !target) {
        Log::warning("ChangeCelebration: the menu character's animator is not set up");
        return;
    }
    // A new override per call, built on the menu character's controller: reusing
    // animatorOverrideController would change the menu character's dance as well.
    auto celebration =
        std::make_shared<platform::OverrideController>("CelebrationAnimator", animator->controller());
    if (const CustomisationItem* item = itemOrFirst(Celebrations, ind))
        celebration->setOverride(kCelebrate, item->animationClip);
    target->setController(celebration);
    target->play("Celebration", -1, 0.0f);
}

// Prepares the dance but plays the idle state, with the ball shown again. It caches the animator
// at once, without AnimatorSetUp's wait; if there is no override controller yet, the character's
// state is left as it is.
void CustomizationScript::ChangeCelebrationWithoutPlaying(int celebration) {
    GameObject* player = menuCharacter();
    animator = player ? player->getComponent<platform::Animator>() : nullptr;
    if (PlayerAttributeController* parts = partsOf(player)) setShown(parts->UIFootball, true);
    int index = celebration;
    const CustomisationItem* item = itemOrFirst(Celebrations, index);
    if (animatorOverrideController && item)
        animatorOverrideController->setOverride(kCelebrate, item->animationClip);
    if (animator && animatorOverrideController) {
        animator->setController(animatorOverrideController);
        animator->play(
            _genderStatus == PlayerGender::MenPlayer ? "Idle_WithFootball" : "Idle_WithFootballFemale", -1,
            0.0f);
    }
    TickImagesReseter(ItemKind::emote);
    showTick(ItemKind::emote, index);
    writePrice(priceText, item);
}

void CustomizationScript::SetIdelAnimationOfPlayer(GameObject& obj, int index) {
    if (PlayerAttributeController* parts = partsOf(&obj); parts && parts->_PlayerRig)
        parts->PlayerRigWeightControl(1);
    if (auto* a = obj.getComponent<platform::Animator>())
        a->play(index != 0 ? "Idle_WithFootballFemale" : "Idle_WithFootball", -1, 0.0f);
}

// The controller stays in place; what changes is the rig weight and the state played, with
// selected player 0 giving Idle_WithFootball and other numbers the female one.
void CustomizationScript::ApplyOrginalAnimator() {
    if (GameObject* player = menuCharacter())
        SetIdelAnimationOfPlayer(*player, GameConstants::GetSelectedPlayer());
}

void CustomizationScript::previewOnMenuCharacter(ItemKind kind, int item) {
    switch (kind) {
        case ItemKind::body:
            ChangeBody(item);
            break;
        // ChangeSkin picks the list by the current gender and not by kind, so the two face kinds
        // share a call.
        case ItemKind::skin:
        case ItemKind::femaleSkin:
            ChangeSkin(item);
            break;
        case ItemKind::football:
            ChangeFootball(item);
            break;
        case ItemKind::emote:
            ChangeCelebration(item);
            break;
        case ItemKind::headProps:
            ChangeHeadProp(item);
            break;
    }
}
