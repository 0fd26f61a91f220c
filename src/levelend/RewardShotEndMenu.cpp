/*
 * Runs the reward kick's result screen: it shows the prize, pays it after a flight animation, and
 * then lets the player go on or replay the kick for a rewarded advert. Enabling the screen starts
 * the payout routine, which reveals the Continue button as its last step. The watched state is
 * shared with the replay, so a second advert is not offered until Continue has reset it. Continue
 * leads to the main menu or back to the classic level, depending on where the kick was started.
 * The balance display at the end re-reads the stored values each frame.
 */
#include "levelend/RewardShotEndMenu.h"

#include <string>

#include "data/GameConstants.h"
#include "data/GenericVariables.h"
#include "levelend/LevelEndCelebrationManager.h"
#include "levelend/RewardKickEndMenuHudHandler.h"
#include "levelend/RewardSteps.h"
#include "levelplay/GamePlayManager.h"
#include "menus/MenuManager.h"
#include "platform/log.h"
#include "platform/objects.h"
#include "platform/prefs.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "services/AdController.h"
#include "services/PluginCallBackManager.h"

using platform::Log;

namespace {

using rewardsteps::setShown;

constexpr int kReplayCode = 9;

void leaveStaging() {
    if (LevelEndCelebrationManager* staging = LevelEndCelebrationManager::instance())
        staging->DisableLevelEnd();
}

void resetScore() {
    if (GamePlayManager* gpm = GamePlayManager::instance()) gpm->ResetScore();
}

bool inGameplay() {
    return platform::SceneLoader::activeSceneIndex() >= 2;
}

}  // namespace

// An index beyond the sprite list leaves the current picture in place: with three sprites, a call
// with 3 changes nothing.
void RewardShotEndMenu::showPicture(std::size_t index) {
    if (!RewardImage || index >= RewardImageSprites.size()) return;
    if (auto* image = RewardImage->getComponent<platform::ui::Image>())
        image->setSprite(RewardImageSprites[index]);
}

void RewardShotEndMenu::onEnable() {
    if (AdController* ads = AdController::instance()) {
        ads->HideBannerAd(BannerAdTypes::BANNER);
        ads->ShowBannerAd(BannerAdTypes::MREC_ADMOB);
    }
    showPicture(0);
    // Paired with the removal in onDisable. Without that removal, showing the screen again would
    // register the handler a second time.
    PluginCallBackManager::RewardKickRewardAdComplete_().add(this,
                                                             &RewardShotEndMenu::RewardkickAfterAdWatch);

    for (ObjectRef* panel : {&EnergyPenal, &diamondPenal, &FirePenal, &CoinPenal})
        setShown(*panel, false);
    // The picture numbers are not the enum's order: fire uses sprite 3 and energy sprite 2, while
    // kFlights further down lists fire before energy. The sprite index therefore cannot be taken
    // from the enum value.
    switch (reward()) {
        case RewardState::coin:
            showPicture(0);
            setShown(CoinPenal, true);
            break;
        case RewardState::diamond:
            showPicture(1);
            setShown(diamondPenal, true);
            break;
        case RewardState::fire:
            showPicture(3);
            setShown(FirePenal, true);
            break;
        case RewardState::energy:
            showPicture(2);
            setShown(EnergyPenal, true);
            break;
    }
    // Raised before the payout routine starts, so listeners learn the kind and amount while the
    // balance does not yet include them.
    Opened().raise(reward(), GameConstants::RewardShotPassCoins());
    RewardShotComplete();
    WatchAdButtonEnabler();
}

void RewardShotEndMenu::onDisable() {
    if (AdController* ads = AdController::instance()) ads->HideBannerAd(BannerAdTypes::MREC_ADMOB);
    PluginCallBackManager::RewardKickRewardAdComplete_().remove(this,
                                                                &RewardShotEndMenu::RewardkickAfterAdWatch);
    showPicture(0);
}

// Continue stays hidden until the routine has paid, so the player cannot leave through it before
// the prize is booked.
void RewardShotEndMenu::RewardShotComplete() {
    setShown(ContinueButton, false);
    startRoutine(DelayRewardShotComplete());
}

void RewardShotEndMenu::WatchAdButtonEnabler() {
    setShown(WatchAdButton, adstate() == WatchAdState::notwatched);
}

platform::Routine RewardShotEndMenu::DelayRewardShotComplete() {
    // The menus scene never shows this screen: nothing is paid there.
    if (!inGameplay()) co_return;
    MenuManager::ChangeTimeScale(1.0f);
    // Kind and amount are read once, before the waits, so the flight and the payment agree even if
    // the shared values change in between.
    const int amount = GameConstants::RewardShotPassCoins();
    const RewardState kind = reward();
    // With no coins won there is nothing to fly or pay, and Continue appears after 0.5 + 0.8 = 1.3
    // s. Otherwise it takes 2.0 + 0.8 = 2.8 s. A zero amount of another kind still goes the long
    // way.
    if (kind == RewardState::coin && amount == 0) {
        co_await platform::WaitForSeconds{0.5f};
    } else {
        static constexpr const char* kFlights[] = {"coins", "diamond", "fire", "energy"};
        // A missing hub costs the animation only; the wait and the payment below still happen.
        if (MenuManager* hub = MenuManager::Instance()) {
            hub->moveObject(kFlights[static_cast<int>(kind)], RewardImage);
            hub->moveConsumable();
        }
        co_await platform::WaitForSeconds{2.0f};
        switch (kind) {
            case RewardState::coin:
                GenericVariables::AddCoins(amount);
                break;
            case RewardState::diamond:
                GenericVariables::AddDiamonds(amount);
                break;
            case RewardState::fire:
                GenericVariables::AddFire(amount);
                break;
            case RewardState::energy:
                GenericVariables::AddEnergy(amount);
                break;
        }
    }
    co_await platform::WaitForSeconds{0.8f};
    setShown(ContinueButton, true);
}

// ---- Replay ---------------------------------------------------------------------------------------------

void RewardShotEndMenu::watchAdClicked() {
    rewardsteps::askForRewardedAd(kReplayCode, "RewardShotEndMenu");
}

// Runs when the advert has been completed and starts the kick again. The watched state is set
// first, so the next result screen hides the advert button, and the mode is set before LoadLevel.
void RewardShotEndMenu::RewardkickAfterAdWatch() {
    adstate() = WatchAdState::watched;
    WatchAdButtonEnabler();
    GenericVariables::RewardAdIndex() = -1;
    GameConstants::SetRewardShotMode(1);
    GameConstants::SetGameMode("RewardShot2");
    leaveStaging();
    MenuManager* hub = MenuManager::Instance();
    if (hub) {
        hub->DisableAll();
        hub->Loading(true);
    }
    resetScore();
    if (hub) hub->LoadLevel();
    // Switching the screen off runs onDisable, which takes down its banner and unregisters this
    // handler.
    gameObject().setActive(false);
}

// ---- Continue -------------------------------------------------------------------------------------------

void RewardShotEndMenu::ContinueButtonClicked() {
    startRoutine(DelayContinueButtonClicked());
}

platform::Routine RewardShotEndMenu::DelayContinueButtonClicked() {
    // Reset ahead of the hub check, so the next reward kick offers its advert again even when this
    // routine stops early.
    adstate() = WatchAdState::notwatched;
    MenuManager* hub = MenuManager::Instance();
    if (!hub) {
        Log::error("RewardShotEndMenu: MenuManager.Instance is null");
        co_return;
    }
    if (GameConstants::luckyShotPlayedVia() == GameConstants::sceneBeforePlayingLuckyShot::menus) {
        // Read once, before the hub is touched, so that the staging and the score are treated by
        // the same answer.
        const bool gameplay = inGameplay();
        if (gameplay) leaveStaging();
        hub->settingBackbutton();
        hub->LevelMenuLoadBool = false;
        setShown(hub->SettingsBackButton, false);
        hub->setMain(true);
        hub->Loading(true);
        if (gameplay) resetScore();
        hub->sceneChange();
    } else {
        Log::debug("inside DelayContinueButtonClicked RewardKick2 scene is 2 ____ 1");
        if (GamePlayManager* gpm = GamePlayManager::instance()) gpm->EventsUnlink();
        // Undoes the mode the offer dialog set. It comes before the level details are refreshed
        // and the level is loaded, so both run in classic mode.
        GameConstants::SetGameMode("Classic");
        Log::debug("inside DelayContinueButtonClicked RewardKick2 scene is 2 ____ 2 ");
        PopUpLevelDetails.LevelDetailsSetter();
        resetScore();
        Log::debug("Level number is ................................. " +
                   std::to_string(GameConstants::GetLevelNumber()));
        hub->LoadLevel();
    }
    // Keeps this screen up for another 0.3 s after the hub was told to change scene or load the
    // level.
    co_await platform::WaitForSeconds{0.3f};
    gameObject().setActive(false);
}

// ---- Balances -------------------------------------------------------------------------------------------

void RewardKickEndMenuHudHandler::updateAll() {
    auto write = [](const platform::Ref<platform::ui::Text>& text, int value) {
        if (text) text->setText(std::to_string(value));
    };
    write(CoinsTxt, GenericVariables::GetCoins());
    write(DiamondTxt, platform::Prefs::GetInt(GenericVariables::diamondStr));
    write(EnergyTxt, GenericVariables::GetEnergy());
    write(FireTxt, GenericVariables::getFireRemaining());
}
