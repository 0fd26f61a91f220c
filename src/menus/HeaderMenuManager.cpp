/*
 * Keeps the header bar alive across scene loads, sizes the header and bottom bars, and handles the
 * buttons of the pop-ups. Most pop-up handlers look up the MenuManager singleton and pass the work
 * to it, skipping that work when it is absent. The handlers that change scene close the pop-ups
 * and arrange the hub before they call loadScene. The current pop-up index and the level-menu flag
 * are kept through statics().
 */
#include "menus/HeaderMenuManager.h"

#include "data/GameConstants.h"
#include "data/GenericVariables.h"
#include "data/Screens.h"
#include "menus/HubSteps.h"
#include "menus/MenuManager.h"
#include "platform/objects.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "services/AnalyticsManagerSkorvo.h"

using hubsteps::setShown;

namespace {

// The width is read back and written unchanged, so only the height moves. A bar without a
// RectTransform is left alone.
void setBarHeight(platform::GameObject& bar, float height) {
    if (auto* rect = bar.getComponent<platform::ui::RectTransform>())
        rect->setSizeDelta({rect->sizeDelta().x, height});
}

}  // namespace

void HeaderMenuManager::awake() {
    // A refused copy returns here, before it could be marked to outlive its scene.
    if (!registerSingleton(*this, SingletonRule::FirstWinsDestroyCopies)) return;
    platform::dontDestroyOnLoad(gameObject());
}

void HeaderMenuManager::start() {
    if (GameConstants::HalloweenFlow() != 1 && barPenal) setBarHeight(*barPenal, 131.0f);
    if (Coins) Coins->setText(std::to_string(GameConstants::getCollectedCoins()));
}

void BottomTabPanelScript::awake() {
    registerSingleton(*this, SingletonRule::FirstWins);
}

void BottomTabPanelScript::onEnable() {
    // With HalloweenFlow at 1 the bar keeps the height it already has; any other value gives 170.
    if (GameConstants::HalloweenFlow() != 1 && bottomBarImage)
        setBarHeight(bottomBarImage->gameObject(), 170.0f);
    EnableNotificationIndicatorOnCustomizationButton();
}

void BottomTabPanelScript::EnableNotificationIndicatorOnCustomizationButton() {
    // Entry 0 is the dot for this button. It is set both ways, so a stored value other than 1
    // hides a dot left on earlier.
    hubsteps::setShownAt(newNotificationArray, 0, GameConstants::GetNewNotificationCustomizationMenu() == 1);
}

void BottomTabPanelScript::HomeButtonAnalytics() {
    AnalyticsManagerSkorvo::Instance().BottomHomeButton();
}
void BottomTabPanelScript::ShopButtonAnalytics() {
    AnalyticsManagerSkorvo::Instance().BottomShopButton();
}
void BottomTabPanelScript::CustomizeButtonAnalytics() {
    AnalyticsManagerSkorvo::Instance().BottomCustomizeButton();
}

void PopUpController::awake() {
    registerSingleton(*this, SingletonRule::FirstWins);
}

void PopUpController::ShowPopUp(int index) {
    setShown(overlay, true);
    // The index is recorded even when popUps has no such entry; setShownAt then shows nothing.
    statics().currInd = index;
    hubsteps::setShownAt(popUps, index, true);
}

// Differs from ShowPopUp in leaving the overlay as it is.
void PopUpController::ShowTournamentsPopUp(int index) {
    statics().currInd = index;
    hubsteps::setShownAt(popUps, index, true);
}

void PopUpController::ShowSettings() {
    MenuManager* hub = MenuManager::Instance();
    if (!hub) return;
    // Open pop-ups are closed before the settings appear. Touch goes off last, and stays as it was
    // when there is no hub.
    hub->DisablePopUps();
    hub->showSettings();
    hubsteps::kickTouchOff();
}

void PopUpController::DisableAll() {
    if (MenuManager* hub = MenuManager::Instance()) hub->DisablePopUps();
}

void PopUpController::LoadLevel() {
    MenuManager* hub = MenuManager::Instance();
    if (!hub) return;
    hub->DisablePopUps();
    hub->setPanels();
    hub->Loading(true);
    hub->setMain(false);
    // The back button is switched on for the level here and off again by SettingsMainButton and
    // LevelSuccessNextButton.
    setShown(hub->SettingsBackButton, true);
    platform::SceneLoader::loadScene(screens::kGameplay.name);
}

void PopUpController::SettingsMainButton() {
    // The futsal flags are cleared ahead of the early return below, so they are reset even when no
    // scene change follows.
    if (GameConstants::CurrentGameMode() == GameMode::Futsal) {
        GenericVariables::IsFutsalModesPlaying() = false;
        GenericVariables::IsFutsalPassCutcamIsPlaying() = false;
    }
    MenuManager* hub = MenuManager::Instance();
    // Scenes with a build index below the gameplay scene's are not left from here.
    if (!hub || platform::SceneLoader::activeSceneIndex() < screens::kGameplay.buildIndex) return;
    hub->DisablePopUps();
    hub->setMain(true);
    setShown(hub->SettingsBackButton, false);
    GameConstants::score() = 0;
    // False on this way back, true in LevelSuccessNextButton, which opens the level menu instead
    // of the main one.
    statics().LevelMenuLoadBool = false;
    platform::SceneLoader::loadScene(screens::kSplash.buildIndex);
}

void PopUpController::LevelSuccessNextButton() {
    MenuManager* hub = MenuManager::Instance();
    if (!hub || platform::SceneLoader::activeSceneIndex() < screens::kGameplay.buildIndex) return;
    hub->DisablePopUps();
    hub->setPanels();
    hub->setLevelMenu(true);
    setShown(hub->SettingsBackButton, false);
    platform::SceneLoader::loadScene(screens::kSplash.buildIndex);
    statics().LevelMenuLoadBool = true;
    GameConstants::score() = 0;
}

void PopUpController::ShopBackPressed() {
    if (MenuManager* hub = MenuManager::Instance()) hub->setShopPanel(false);
}

void PopUpController::NextButtonTournamentTreePanel() {
    // Hides the three entries together, whichever is showing. A list shorter than eight entries is
    // handled by setShownAt, which skips missing indexes.
    for (int i : {5, 6, 7})
        hubsteps::setShownAt(popUps, i, false);
}

void PopUpController::NextClickTournamentLevelPassScreen() {
    if (MenuManager* hub = MenuManager::Instance()) hub->NextClickTournamentLevelPassScreen();
}
