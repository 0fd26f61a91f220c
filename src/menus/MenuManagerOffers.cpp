// The closes of the screens the play display opens over a level (in-app shop, customisation) and of those
// the level start opens (mission scenario, seasonal welcome): each hands the display's buttons back, and a
// close of a screen that paused play resumes it.
#include "data/GameConstants.h"
#include "data/Screens.h"
#include "levelplay/GamePlayManager.h"
#include "levelplay/HudManager.h"
#include "menus/HubSteps.h"
#include "menus/MenuManager.h"
#include "platform/objects.h"

using namespace hubsteps;

namespace {

void buttonsClickable() {
    if (HudManager* hud = HudManager::instance()) hud->InterectableOnOffOnscreenButtons(true);
}

bool inGameplay() {
    return platform::SceneLoader::activeSceneName() == screens::kGameplay.name;
}

}  // namespace

void MenuManager::CloseInAppMenu() {
    setShown(InAppMenu, false);
    if (GamePlayManager* gpm = GamePlayManager::instance()) {
        if (GameConstants::TimerLevelCheck()) {
            GameConstants::TimerLevelCheck() = false;
            gpm->timerbool = true;
        }
        setShown(gpm->AreaShoot, true);
    }
    buttonsClickable();
}

void MenuManager::CloseMissionsScenarioMenu() {
    setShown(MissionsScenarioMenu, false);
    buttonsClickable();
}

void MenuManager::CloseHalloweenWelcomePopUp() {
    setShown(halloweenWelcomPopUp, false);
    buttonsClickable();
}

void MenuManager::CloseCustomisationFromPlay() {
    setShownAt(MainPanels, screens::Customisation, false);
    if (!inGameplay()) return;
    ChangeTimeScale(1.0f);
    setSettingsButton(true);
    buttonsClickable();
}
