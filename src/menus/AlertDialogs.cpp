/*
 * Runs the two dialogs shown when coins or diamonds run short, with the common steps in one base
 * class. The derived dialogs supply the reward event, the amount and the number passed with the
 * advert request. A click only asks for the advert; the currency is added by giveReward, which
 * then closes the dialog. The reward listener lives from onEnable to onDisable, so a dialog must
 * be enabled to receive its reward.
 */
#include "menus/AlertDialogs.h"

#include <string>

#include "data/GenericVariables.h"
#include "data/Screens.h"
#include "levelend/RewardSteps.h"
#include "menus/HubSteps.h"
#include "menus/MenuManager.h"
#include "menus/SoundManagerNew.h"
#include "menus/UIAnimations.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/ui/button.h"
#include "services/AdController.h"
#include "services/PluginCallBackManager.h"

using hubsteps::clickSound;
using hubsteps::inGameplayScene;
using hubsteps::mediumRectangle;
using platform::Log;
using rewardsteps::askForRewardedAd;
using rewardsteps::setShown;

namespace {

// Makes a button usable again at each showing, whatever state the last one left it in.
void ready(const NotEnoughCurrencyDialog::ButtonRef& button) {
    if (!button) return;
    button->setInteractable(true);
    button->gameObject().setActive(true);
}

}  // namespace

void NotEnoughCurrencyDialog::onEnable() {
    rewardEvent().add(this, &NotEnoughCurrencyDialog::reward);
    if (showsMrec()) mediumRectangle(true);
    ready(otherButton());
    ready(backButton);
}

void NotEnoughCurrencyDialog::onDisable() {
    // Also while the world is taken down, when the advert controller may already be gone.
    if (platform::Engine::current().hasWorld()) mediumRectangle(false);
    rewardEvent().remove(this, &NotEnoughCurrencyDialog::reward);
}

void NotEnoughCurrencyDialog::giveReward(bool diamonds, int amount) {
    GenericVariables::RewardAdIndex() = -1;
    if (diamonds)
        GenericVariables::AddDiamonds(amount);
    else
        GenericVariables::AddCoins(amount);
    // Closing deactivates the object, and onDisable then drops the reward listener.
    ClickCloseButton();
}

void NotEnoughCurrencyDialog::GotoShopClicked() {
    mediumRectangle(false);
    MenuManager* hub = MenuManager::Instance();
    // During play the shop opens as a panel over the scene with time halted at scale 0. Elsewhere
    // time runs at 1, the hub's views are cleared first, and the shop is reached as a tab.
    if (inGameplayScene()) {
        MenuManager::ChangeTimeScale(0.0f);
        gameObject().setActive(false);
        if (hub) hub->setShopPanel(true);
        return;
    }
    MenuManager::ChangeTimeScale(1.0f);
    if (hub) hub->DisableAll();
    gameObject().setActive(false);
    if (UIAnimations* tabs = UIAnimations::instance())
        tabs->MainButton(screens::Shop);
    else
        Log::error("NotEnoughCurrencyDialog: UIAnimations.instance is null");
}

void NotEnoughCurrencyDialog::ClickCloseButton() {
    // Hidden here directly, although onDisable asks for the same when the object goes inactive.
    mediumRectangle(false);
    gameObject().setActive(false);
}

platform::Event<>& AlertDialogManager::rewardEvent() const {
    return PluginCallBackManager::RewardNotEnoughCoins_();
}

// The rectangle advert accompanies the coin dialog outside the gameplay scene only.
bool AlertDialogManager::showsMrec() const {
    return !inGameplayScene();
}

void AlertDialogManager::watchAdClicked() {
    askForRewardedAd(10, "AlertDialogManager");
}

// Unlike watchAdClicked, this path plays the click sound and asks with 16 instead of 10.
void AlertDialogManager::GiveCoinsOnRewardAd() {
    clickSound();
    askForRewardedAd(16, "AlertDialogManager");
}

void AlertDialogManager::giveCoinsReward() {
    giveReward(false, kCoins);
}

platform::Event<>& AlertDialogueDiamonds::rewardEvent() const {
    return PluginCallBackManager::RewardNotEnoughDiamonds_();
}

void AlertDialogueDiamonds::watchAdClicked() {
    askForRewardedAd(17, "AlertDialogueDiamonds");
}

void AlertDialogueDiamonds::GiveDiamondsOnRewardAd() {
    clickSound();
    Log::debug("Reward Add Index " + std::to_string(17));
    askForRewardedAd(17, "AlertDialogueDiamonds");
}

void AlertDialogueDiamonds::giveDiamondsReward() {
    giveReward(true, kDiamonds);
}
