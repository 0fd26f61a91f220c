#include "menus/CustomizationScript.h"

#include "data/GenericVariables.h"
#include "kick/PlayerAttributeController.h"
#include "platform/gameobject.h"
#include "platform/log.h"
#include "platform/material.h"
#include "platform/random.h"
#include "platform/renderer.h"

namespace {

const CustomisationItem* itemOrFirst(const std::vector<CustomisationItem>& items, int index) {
    if (items.empty()) return nullptr;
    if (index < 0 || index >= static_cast<int>(items.size())) index = 0;
    return &items[static_cast<std::size_t>(index)];
}

void dress(const platform::Ref<platform::GameObject>& part, const CustomisationItem* item) {
    if (!part || !item) return;
    if (auto* renderer = part->getComponent<platform::Renderer>())
        if (auto material = renderer->material()) material->setMainTexture(item->texture);
}

}  // namespace

CustomizationScript::CustomizationScript() {
    registerSingleton(*this, SingletonRule::FirstWins);
}

CustomizationScript::~CustomizationScript() {
    releaseSingleton(*this);
}

// The models' head props and hairs come with the dressing of the characters.
void CustomizationScript::ChangeHeadProp(platform::GameObject&, int) {}
void CustomizationScript::ChangeGKHeadProp(platform::GameObject&) {}
void CustomizationScript::FemalePlayerHairsChange(platform::GameObject&, int, int, bool) {}
int CustomizationScript::getPlayerPropsEnableIndex(platform::GameObject&) {
    return -1;
}

bool CustomizationScript::SpecialBallForRewardAvaliable() const {
    for (int ball = 38; ball <= 52; ++ball)
        if (GenericVariables::checkUnlockedFootballWithStatus(ball) == 0) return true;
    return false;
}

void CustomizationScript::ChangeBody(platform::GameObject& player, int index) {
    if (auto* parts = player.getComponent<PlayerAttributeController>())
        dress(parts->UIPlayerBody, itemOrFirst(Bodys, index));
}

void CustomizationScript::ChangeSkin(platform::GameObject& player, int index) {
    const bool female = _genderStatus == PlayerGender::FemalePlayer;
    if (auto* parts = player.getComponent<PlayerAttributeController>())
        dress(parts->UIPlayerSkin, itemOrFirst(female ? FemaleSkin : Skins, index));
    const int prop = GenericVariables::getcurrProp();
    ChangeHeadProp(player, prop);
    if (female) FemalePlayerHairsChange(player, index, prop, false);
}

void CustomizationScript::ChangeOpponentHeadProp(platform::GameObject& player) {
    if (platform::Random::Range(0, 2) == 0) {
        platform::Log::debug("Not Enabling Head Props");
        return;
    }
    auto* parts = player.getComponent<PlayerAttributeController>();
    if (!parts) return;
    parts->DisablePlayerHeadProps();
    const int count = static_cast<int>(parts->PlayerHeadProps.size());
    if (count == 0) return;
    if (auto& prop = parts->PlayerHeadProps[static_cast<std::size_t>(platform::Random::Range(0, count))])
        prop->setActive(true);
}
