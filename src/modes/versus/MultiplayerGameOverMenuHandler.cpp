#include "modes/versus/MultiplayerGameOverMenuHandler.h"

#include <string>

#include "data/GameConstants.h"
#include "data/GenericVariables.h"
#include "data/PopUpLevelDetailsSetter.h"
#include "data/Screens.h"
#include "kick/GoalKeeper.h"
#include "kick/Shoot.h"
#include "levelend/LevelEndCelebrationManager.h"
#include "levelplay/GamePlayManager.h"
#include "menus/MenuManager.h"
#include "modes/versus/MultiplayerGameOverManager.h"
#include "modes/versus/MultiplayerMatchLogic.h"
#include "modes/versus/MutliplayerVersusScreen.h"
#include "platform/animator.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/objects.h"
#include "platform/random.h"
#include "platform/scene.h"
#include "platform/ui/button.h"
#include "services/AdController.h"

using platform::Log;

namespace {

void show(const platform::Ref<platform::GameObject>& object, bool shown) {
    if (object) object->setActive(shown);
}

void endStaging() {
    if (LevelEndCelebrationManager* staging = LevelEndCelebrationManager::instance())
        staging->DisableLevelEnd();
}

// The steps Continue and Home share before the scene changes.
void leavePlay(MenuManager& hub) {
    hub.settingBackbutton();
    hub.setMain(true);
    show(hub.SettingsBackButton, false);
    if (GamePlayManager* gpm = GamePlayManager::instance()) gpm->ResetScore();
    hub.LevelMenuLoadBool = false;
    MenuManager::ChangeTimeScale(1.0f);
    hub.Loading(true);
}

}  // namespace

void MultiplayerGameOverMenuHandler::awake() {
    registerSingleton(*this, SingletonRule::FirstWinsDestroyCopies);
}

void MultiplayerGameOverMenuHandler::interactable(const ObjectRef& button, bool value) {
    if (auto* b = button ? button->getComponent<platform::ui::Button>() : nullptr) b->setInteractable(value);
}

void MultiplayerGameOverMenuHandler::chat(const std::array<ObjectRef, 2>& texts, const ObjectRef& bubble,
                                          int line) {
    show(texts[0], line == 0);
    show(texts[1], line == 1);
    show(bubble, true);
}

void MultiplayerGameOverMenuHandler::onEnable() {
    femaleCheck = opponentIsFemale("MultiplayerGameOverMenuHandler");
    SetNameScoreDetails();
    interactable(RematchButton, true);
    interactable(ContinueButton, true);
    show(CoinsPanel, true);
    show(HandTutorial, false);
    MultiplayerGameOverManager* over = MultiplayerGameOverManager::instance();
    prizePending_ = over && over->MultiplayerWonByUser;
    if (prizePending_) startRoutine(UserCoinsCollectShow());
    RematchAvailable = platform::Random::Range(1, 3);
    RematchWishDrawn().raise(RematchAvailable == kWish);
    if (RematchAvailable == kWish) {
        show(OpponentChatText[0], true);
        show(OpponentChatText[1], false);
        OpponentWantsRematchCoroutine = startRoutine(OpponentWantsRematch(2.0f));
    } else {
        OpponentLeaveCoroutine = startRoutine(OpponentleftAfterWait(5.0f));
    }
}

void MultiplayerGameOverMenuHandler::onDisable() {
    // A win's prize does not depend on how long the screen stayed up; a game closing down pays nothing.
    if (platform::Engine::current().hasWorld()) payPrize();
}

void MultiplayerGameOverMenuHandler::SetNameScoreDetails() {
    show(PlayerChat, false);
    show(OpponentPlayerChat, false);
    if (PlayerScore) PlayerScore->setText(std::to_string(GameConstants::MultiplayerPlayerScore()));
    if (OpponentScoreScore)
        OpponentScoreScore->setText(std::to_string(GameConstants::MultiplayerOpponentScore()));
    if (OpponentPlayerNameScore) OpponentPlayerNameScore->setText(GameConstants::MultiplayerOpponentName());
}

void MultiplayerGameOverMenuHandler::payPrize() {
    if (!prizePending_) return;
    prizePending_ = false;
    GenericVariables::AddCoins(GameConstants::MultiplayerWonCoins());
}

platform::Routine MultiplayerGameOverMenuHandler::UserCoinsCollectShow() {
    co_await platform::WaitForSeconds{0.5f};
    co_await platform::WaitForSeconds{1.0f};
    // The coins have flown.
    if (MultiplayerGameOverManager* over = MultiplayerGameOverManager::instance())
        over->MultiplayerWonByUser = false;
    co_await platform::WaitForSeconds{kPayAfter - 1.5f};
    payPrize();
}

platform::Routine MultiplayerGameOverMenuHandler::OpponentWantsRematch(float delay) {
    co_await platform::WaitForSeconds{delay};
    show(OpponentPlayerChat, true);
    OpponentLeaveCoroutine = startRoutine(OpponentleftAfterWait(10.0f));
}

platform::Routine MultiplayerGameOverMenuHandler::OpponentleftAfterWait(float delay) {
    co_await platform::WaitForSeconds{delay};
    chat(OpponentChatText, OpponentPlayerChat, 1);
    interactable(RematchButton, false);
    show(HandTutorial, true);
}

void MultiplayerGameOverMenuHandler::RematchButtonClick() {
    if (RematchAvailable == kWish) {
        endStaging();
        stopRoutine(OpponentLeaveCoroutine);
        stopRoutine(OpponentWantsRematchCoroutine);
        startRoutine(DelayRematchButtonClickedRematchIsAvailable());
        return;
    }
    interactable(RematchButton, false);
    stopRoutine(OpponentLeaveCoroutine);
    startRoutine(DelayRematchButtonClickedRematchIsNotAvailable());
}

platform::Routine MultiplayerGameOverMenuHandler::DelayRematchButtonClickedRematchIsAvailable() {
    interactable(ContinueButton, false);
    interactable(RematchButton, false);
    chat(PlayerChatText, PlayerChat, 0);
    co_await platform::WaitForSeconds{1.0f};
    chat(OpponentChatText, OpponentPlayerChat, 0);
    co_await platform::WaitForSeconds{2.0f};
    // The reloaded scene sets its match up once by itself.
    if (MultiplayerMatchLogic* match = MultiplayerMatchLogic::instance()) {
        for (auto* model : {&match->OpponentPlayerObject, &match->OpponentGoalKeeperObject})
            if (*model) platform::destroy(**model);
    }
    if (MenuManager* hub = MenuManager::Instance()) hub->Loading(true);
    Log::debug("Shoot.share.reset();");
    if (Shoot* shoot = Shoot::share()) shoot->reset();
    if (GoalKeeper* keeper = GoalKeeper::share()) keeper->reset();
    platform::SceneLoader::loadScene(screens::kGameplay.name);
    hideScreens();
}

platform::Routine MultiplayerGameOverMenuHandler::DelayRematchButtonClickedRematchIsNotAvailable() {
    chat(PlayerChatText, PlayerChat, 0);
    co_await platform::WaitForSeconds{2.0f};
    chat(OpponentChatText, OpponentPlayerChat, 1);
    co_await platform::WaitForSeconds{1.0f};
    if (auto* animator = CoinsPanel ? CoinsPanel->getComponent<platform::Animator>() : nullptr)
        animator->play("MultiplayerEndCoinBaseAnim2");
    co_await platform::WaitForSeconds{2.0f};
    show(CoinsPanel, false);
    show(HandTutorial, true);
}

void MultiplayerGameOverMenuHandler::ContinueButtonPressed() {
    Log::debug("ContinueButtonPressed");
    startRoutine(DelayContinueButtonPressed());
}

platform::Routine MultiplayerGameOverMenuHandler::DelayContinueButtonPressed() {
    interactable(ContinueButton, false);
    show(HandTutorial, false);
    chat(PlayerChatText, PlayerChat, 1);
    interactable(RematchButton, false);
    co_await platform::WaitForSeconds{1.0f};
    if (AdController* ads = AdController::instance()) ads->ShowAd(AdType::INTERSTITIAL);
    co_await platform::WaitForSeconds{1.5f};
    if (MultiplayerGameOverManager* over = MultiplayerGameOverManager::instance())
        over->MultiplayerWonByUser = false;
    endStaging();
    MenuManager* hub = MenuManager::Instance();
    if (!hub) {
        Log::error("MultiplayerGameOverMenuHandler: no menu hub to continue to");
        co_return;
    }
    leavePlay(*hub);
    hideScreens();
    if (GameConstants::multiplayerModePlayedViaState() == GameConstants::MultiplayerModePlayedVia::gameplay) {
        if (GamePlayManager* gpm = GamePlayManager::instance()) gpm->EventsUnlink();
        GameConstants::SetGameMode("Classic");
        Log::debug("inside DelayContinueButtonClicked RewardKick2 scene is 2 ____ 2 ");
        const int level = GameConstants::GetLevelNumber();
        GameConstants::SetLevelNumber(level);
        Log::debug("SetLevelNumber() Value ..... " + std::to_string(level));
        PopUpLevelDetailsSetter().LevelDetailsSetter();
        if (GamePlayManager* gpm = GamePlayManager::instance()) gpm->ResetScore();
        hub->LoadLevel();
    } else {
        hub->sceneChange();
    }
}

void MultiplayerGameOverMenuHandler::hideScreens() {
    gameObject().setActive(false);
    if (MenuManager* hub = MenuManager::Instance()) {
        show(hub->MultiplayerPassedScreen, false);
        show(hub->MultiplayerFailedScreen, false);
    }
}

void MultiplayerPauseMenu::OnCloseButtonClick() {
    if (MenuManager* hub = MenuManager::Instance()) hub->DisableAll();
}

void MultiplayerPauseMenu::OnHomeButtonClick() {
    if (AdController* ads = AdController::instance()) ads->HideBannerAd(BannerAdTypes::BANNER);
    endStaging();
    MenuManager* hub = MenuManager::Instance();
    if (!hub) return;
    leavePlay(*hub);
    gameObject().setActive(false);
    hub->sceneChange();
}

void SharedPanelLink::onEnable() {
    if (panel) panel->setActive(true);
}

void SharedPanelLink::onDisable() {
    if (panel) panel->setActive(false);
}
