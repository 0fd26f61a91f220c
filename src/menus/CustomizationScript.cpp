#include "menus/CustomizationScript.h"

#include "data/GenericVariables.h"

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
