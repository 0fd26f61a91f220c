// The catalogue's side of the rewards: which items are still to be won, and dressing the models in them.
#include "data/GenericVariables.h"
#include "menus/CustomizationScript.h"

int CustomizationScript::Unlock_1st_Locked_Ball() const {
    for (int ball = 38; ball <= 52; ++ball)
        if (GenericVariables::checkUnlockedFootballWithStatus(ball) != 2) return ball;
    return -1;
}

int CustomizationScript::Unlock_1st_Locked_Kit() const {
    for (int kit = 0; kit < static_cast<int>(Bodys.size()); ++kit)
        if (GenericVariables::checkUnlockedBodyWithStatus(kit) != 2) return kit;
    return -1;
}

// The models wear the stored selections when they are next dressed.
void CustomizationScript::ChangeBody(int) {}
void CustomizationScript::ChangePalyerSkinForRewardCostume(platform::GameObject&) {}
void CustomizationScript::ChangeFootball(int) {}
void CustomizationScript::ChangeCelebration(platform::GameObject&, int) {}
void CustomizationScript::ChangeCelebration(int) {}
void CustomizationScript::SettingUpCharacter() {}
void CustomizationScript::KitsLockingUnlocking() {}
void CustomizationScript::SetBodyTickImage(int) {}
