// The hub's start-up: the start counter, the come-back reward and the subscription offer, the first-start
// grants, the counters and the test buttons.
#include <string>

#include "data/GameConstants.h"
#include "data/GenericVariables.h"
#include "menus/HubSteps.h"
#include "menus/MenuManager.h"
#include "platform/log.h"
#include "services/AdConstants.h"
#include "services/AdController.h"

using hubsteps::setShown;
using platform::Log;

void MenuManager::onEnable() {
    // A copy that lost to the published hub is on its way out.
    if (Instance() != this) return;
    GameConstants::isAdLoadedOnLoadingScreen() = true;
    GameConstants::IncreaseStarGameCount();
    Log::debug("Game Start Count" + std::to_string(GameConstants::getStarGameCount()));
    ShowCoinsRewardMenu();
    coinsMove = false;
    energyMove = false;
    diamondMove = false;
    initializeScreen();
    if (AdController* ads = AdController::instance()) ads->HideBannerAd(BannerAdTypes::BANNER);
}

void MenuManager::start() {
    // The same guard as in onEnable(): a losing copy must not make the first-start grants or touch
    // the saved values.
    if (Instance() != this) return;
    GenericVariables::AddCoins(0);
    GenericVariables::AddEnergy(0);
    GenericVariables::AddDiamonds(0);
    GenericVariables::AddFire(0);
    FirstStart = GameConstants::getFirstStartofGame();
    // The grants are made once. This branch saves "No", so the next start reads "No" and takes the
    // other one. The field changes along with the saved value because ShowCoinsRewardMenu() tests
    // the field.
    if (FirstStart == "Yes") {
        GenericVariables::AddFire(2);
        GenericVariables::AddEnergy(10);
        Log::debug("First Start and Fires are  " + std::to_string(GenericVariables::getFireRemaining()));
        FirstStart = "No";
        GameConstants::setFirstStartofGame("No");
        GameConstants::isCutScene() = true;
    } else {
        // The subscription offer takes the place of the come-back reward: a reward menu already
        // open is hidden at once, and the offer follows after a delay of 0.5, so the two do not
        // lie over each other.
        if (GameConstants::getFirstStartUITutorial() != "Yes" &&
            GameConstants::GetSubscriptionStatus() == "No") {
            setShown(CoinRewardsMenu, false);
            invoke("EnableSubscription_Offer_Menu", 0.5f, &MenuManager::EnableSubscription_Offer_Menu);
        }
        GameConstants::isCutScene() = false;
    }
    const bool testing = AdConstants::isTestingLicenseAvailable();
    // The four grant buttons are children of the CoinsButtons panel, so the panel and the button
    // must both be active before one can be seen.
    for (const ObjectRef* button : {&CoinsButtons, &UnlockNextLevelButton, &UnlockNextLevelButtonSettingMenu,
                                    &Button1000Coins, &Button150Diamonds, &Button20Fires, &Button10Energy})
        setShown(*button, testing);
    invoke("SetIdleAds", 0.5f, &MenuManager::SetIdleAds);
}

// The tests stop at the first that fails, so checkComeBackReward() is asked only once
// displayCoinReward() has agreed. A failed test leaves the menu as it is and does not hide it.
void MenuManager::ShowCoinsRewardMenu() {
    if (FirstStart != "Yes" && GameConstants::getFirstStartUITutorial() != "Yes" &&
        GameConstants::displayCoinReward() && GameConstants::checkComeBackReward())
        setShown(CoinRewardsMenu, true);
}

void MenuManager::initializeScreen() {
    GenericVariables::LoadConsumables();
    GenericVariables::AddCoins(0);
}

// Runs from the deferred call in start() and does not test the conditions again.
void MenuManager::EnableSubscription_Offer_Menu() {
    setShown(SubscriptionMenu, true);
}

void MenuManager::SetIdleAds() {}

#if TOPBIN_DEV_TOOLS
void MenuManager::OnClickCoinTestButton() {
    GenericVariables::AddCoins(20000);
}
void MenuManager::OnClickDiamondTestButton() {
    GenericVariables::AddDiamonds(150);
}
void MenuManager::OnClickFireTestButton() {
    GenericVariables::AddFire(20);
}
void MenuManager::OnClickEnergyTestButton() {
    GenericVariables::AddEnergy(10);
}
#endif
