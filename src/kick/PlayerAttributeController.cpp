/*
 * Switches groups of model parts off and passes a weight to the animation rig. Hiding skips empty
 * references, so a list with unfilled slots can be hidden with the same call.
 */
#include "kick/PlayerAttributeController.h"

#include <string>

#include "platform/clone.h"
#include "platform/log.h"

using platform::Log;

namespace {
void hideAll(const std::vector<PlayerAttributeController::ObjectRef>& objects) {
    for (const auto& object : objects)
        if (object) object->setActive(false);
}
}  // namespace

void PlayerAttributeController::awake() {
    registerSingleton(*this, SingletonRule::FirstWins);
}

void PlayerAttributeController::onEnable() {
    Log::debug("LevelEndCutscene");
}

void PlayerAttributeController::remapReferences(const platform::CloneMap& map) {
    for (ObjectRef* r : {&UIPlayerSkin, &UIPlayerBody, &UIFootball, &PlayerHand, &PlayerHead})
        map.remap(*r);
    map.remap(PlayerHeadProps);
    map.remap(femaleHairs);
    map.remap(_PlayerRig);
}

void PlayerAttributeController::DisablePlayerHeadProps() {
    hideAll(PlayerHeadProps);
}

void PlayerAttributeController::DisableFemaleHairs() {
    hideAll(femaleHairs);
}

// The weight is a whole number, so 0 and 1 reach the rig as 0.0 and 1.0 with no step between; a
// missing rig is logged and nothing is set.
void PlayerAttributeController::PlayerRigWeightControl(int weight) {
    Log::debug("Player Weight : " + std::to_string(weight));
    if (platform::Rig* rig = _PlayerRig.get())
        rig->setWeight(static_cast<float>(weight));
    else
        Log::error("PlayerAttributeController: _PlayerRig is null");
}
