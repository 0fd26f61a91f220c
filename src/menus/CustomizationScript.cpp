#include "menus/CustomizationScript.h"

CustomizationScript* CustomizationScript::instance = nullptr;

CustomizationScript::CustomizationScript() {
    if (instance == nullptr) instance = this;
}

CustomizationScript::~CustomizationScript() {
    if (instance == this) instance = nullptr;
}

// The models' head props and hairs come with the dressing of the characters.
void CustomizationScript::ChangeHeadProp(platform::GameObject&, int) {}
void CustomizationScript::ChangeGKHeadProp(platform::GameObject&) {}
void CustomizationScript::FemalePlayerHairsChange(platform::GameObject&, int, int, bool) {}
int CustomizationScript::getPlayerPropsEnableIndex(platform::GameObject&) {
    return -1;
}
