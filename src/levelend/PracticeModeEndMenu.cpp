/*
 * Runs the end screen as a chain of routines that onEnable starts: StarsFiller lights the stars,
 * launches the coin flight and pays the score, then DelayShowButtons brings up the two buttons.
 * They stay hidden until the payment is made, so leaving through them cannot cut it short. Both
 * exits request an interstitial and deactivate the screen.
 */
#include "levelend/PracticeModeEndMenu.h"

#include <string>

#include "data/GameConstants.h"
#include "data/GenericVariables.h"
#include "levelend/RewardSteps.h"
#include "levelplay/GamePlayManager.h"
#include "menus/HubSteps.h"
#include "menus/MenuManager.h"
#include "platform/log.h"
#include "platform/ui/text.h"

using platform::Log;

using rewardsteps::setShown;
using rewardsteps::showCoinBalance;

void PracticeModeEndMenu::onEnable() {
    TurnOffButtons();
    TurnOffAllStars();
    // Cut to a whole number in the same way as the payment in StarsFiller, so both figures agree.
    if (coins) coins->setText(std::to_string(static_cast<int>(GameConstants::score())));
    showCoinBalance(CoinsTxt);
    startRoutine(StarsFiller());
}

void PracticeModeEndMenu::TurnOffButtons() {
    setShown(continueButton, false);
    setShown(mainmenuButton, false);
}

void PracticeModeEndMenu::TurnOffAllStars() {
    for (ObjectRef& star : StarsImage)
        setShown(star, false);
}

platform::Routine PracticeModeEndMenu::StarsFiller() {
    co_await platform::WaitForSeconds{0.8f};
    stars = GameConstants::stars();
    Log::debug("Stars Earned in knock down mode :" + std::to_string(stars));
    // Three stars light up 1.0, 1.2 and 1.4 seconds after the start. A count beyond the size of
    // StarsImage only adds waiting time.
    for (int k = 0; k < stars; ++k) {
        co_await platform::WaitForSeconds{0.2f};
        if (k < static_cast<int>(StarsImage.size())) setShown(StarsImage[static_cast<std::size_t>(k)], true);
    }
    if (MenuManager* hub = MenuManager::Instance()) {
        hub->moveObject("coins", coinImage);
        hub->moveConsumable();
    }
    co_await platform::WaitForSeconds{2.0f};
    // Paid once per showing, before the buttons appear.
    GenericVariables::AddCoins(static_cast<int>(GameConstants::score()));
    showCoinBalance(CoinsTxt);
    startRoutine(DelayShowButtons());
}

platform::Routine PracticeModeEndMenu::DelayShowButtons() {
    setShown(continueButton, true);
    co_await platform::WaitForSeconds{0.5f};
    setShown(mainmenuButton, true);
}

void PracticeModeEndMenu::RestartPracticeMode() {
    hubsteps::requestInterstitial();
    if (MenuManager* hub = MenuManager::Instance())
        hub->StartPracticeMode();
    else
        Log::error("PracticeModeEndMenu: MenuManager.Instance is null");
    if (GamePlayManager* gpm = GamePlayManager::instance()) gpm->ResetScore();
    gameObject().setActive(false);
}

void PracticeModeEndMenu::BackToMainMenu() {
    hubsteps::requestInterstitial();
    if (MenuManager* hub = MenuManager::Instance())
        hub->SettingsMainButton();
    else
        Log::error("PracticeModeEndMenu: MenuManager.Instance is null");
    startRoutine(deactivateMenuAfterDelay());
}

platform::Routine PracticeModeEndMenu::deactivateMenuAfterDelay() {
    // Real time, unlike the waits above, so the screen closes even at time scale 0.
    co_await platform::WaitForSecondsRealtime{0.5f};
    gameObject().setActive(false);
}
