#include "menus/CustomizationScript.h"

CustomizationScript* CustomizationScript::instance = nullptr;

CustomizationScript::CustomizationScript() {
    if (instance == nullptr) instance = this;
}

CustomizationScript::~CustomizationScript() {
    if (instance == this) instance = nullptr;
}
