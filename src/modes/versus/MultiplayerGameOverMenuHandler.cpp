/*
 * Fills the versus result screen each time it opens: models of both sides, names, scores, the
 * opponent's avatar and, after a win, the coins. The player's own models are borrowed from the
 * hub, while the opponent's are created for this screen and destroyed when it closes. The
 * overrides for continue, rematch and refusal add this screen's clean-up to the shared post-match
 * flow. The pause menu and a small link that switches a panel along with its owner sit here too.
 */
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
#include "menus/CustomizationScript.h"
#include "menus/MenuManager.h"
#include "modes/versus/MultiplayerGameOverManager.h"
#include "modes/versus/MultiplayerMatchLogic.h"
#include "modes/versus/MutliplayerVersusScreen.h"
#include "modes/versus/VersusDisplayLooks.h"
#include "modes/versus/VersusScreenParts.h"
#include "platform/animator.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/objects.h"
#include "platform/random.h"
#include "platform/scene.h"
#include "platform/transform.h"
#include "platform/ui/button.h"
#include "services/AdController.h"

using platform::Log;

using versusscreens::chat;
using versusscreens::endStaging;
using versusscreens::interactable;
using versusscreens::show;

void MultiplayerGameOverMenuHandler::awake() {
    registerSingleton(*this, SingletonRule::FirstWinsDestroyCopies);
}

void MultiplayerGameOverMenuHandler::onEnable() {
    // Has to come before the models are placed, because it selects which opponent models are built
    // and how they are dressed.
    femaleCheck = opponentIsFemale("MultiplayerGameOverMenuHandler");
    PlaceTexturesMaterialsOnPlayers();
    SetNameScoreDetails();
    SetOpponentAvatar();
    interactable(RematchButton, true);
    interactable(ContinueButton, true);
    show(CoinsPanel, true);
    show(HandTutorial, false);
    const MultiplayerGameOverManager* over = MultiplayerGameOverManager::instance();
    // Coins start for a recorded win; with no manager in the scene the match counts as not won.
    startCoins(over && over->MultiplayerWonByUser);
    drawWish();
}

void MultiplayerGameOverMenuHandler::onDisable() {
    VersusPostMatchScreen::onDisable();
    if (!platform::Engine::current().hasWorld()) return;  // the models go with it
    // Only the opponent's run-time models are destroyed. The player's belong to the hub and must
    // outlive this screen. Clearing the fields keeps the next opening from destroying the same
    // models again.
    for (ObjectRef* model : {&UIOpponentPlayerAtRunTime, &UIOpponentGKAtRunTime}) {
        if (*model) platform::destroy(**model);
        *model = nullptr;
    }
}

void MultiplayerGameOverMenuHandler::PlaceTexturesMaterialsOnPlayers() {
    Log::debug("PlaceTexturesMaterialsOnPlayers");
    MenuManager* hub = MenuManager::Instance();
    if (!hub) return;
    CustomizationScript* looks = CustomizationScript::instance();
    // Without the customization script the player is treated as male, and the head prop is then
    // skipped as well, since it needs that script.
    const bool femalePlayer = looks && looks->_genderStatus != PlayerGender::MenPlayer;
    UIPlayer = hub->SelectedPlayer;
    if (UIPlayer) {
        versusdraws::standPlayerModel(gameObject(), *UIPlayer, UIOpponentPlayer, 3.5f, 150.0f);
        if (looks && !femalePlayer) looks->ChangeHeadProp(*UIPlayer, GenericVariables::getcurrProp());
    }
    UIPlayerGK = hub->SelectedGK;
    if (UIPlayerGK) {
        versusdraws::standPlayerModel(gameObject(), *UIPlayerGK, UIOpponentGK, 3.0f, 170.0f);
        versuslooks::dressPlayerKeeper(*UIPlayerGK, femalePlayer);
        if (femalePlayer) versuslooks::femaleIdle(*UIPlayerGK);
    }
    // The placed opponent objects are hidden, yet they are still handed to displayModel below
    // along with the hub's model arrays.
    show(UIOpponentPlayer, false);
    show(UIOpponentGK, false);

    // Index into both of the hub's model arrays: 1 for a female opponent, 0 otherwise.
    const int g = femaleCheck ? 1 : 0;
    // Normally empty after onDisable. If this runs twice while the screen is open, the earlier
    // pair goes before its fields are overwritten, or it would stay in the scene with nothing
    // pointing to it.
    for (ObjectRef* model : {&UIOpponentPlayerAtRunTime, &UIOpponentGKAtRunTime})
        if (*model) platform::destroy(**model);
    UIOpponentPlayerAtRunTime =
        versusdraws::displayModel(gameObject(), hub->Players_CharacterArray_Menus, g, UIOpponentPlayer, 3.5f);
    UIOpponentGKAtRunTime =
        versusdraws::displayModel(gameObject(), hub->GK_CharacterArray_Menus, g, UIOpponentGK, 3.0f);
    if (platform::GameObject* kicker = UIOpponentPlayerAtRunTime.get()) {
        versuslooks::dressOpponentKicker(*kicker, femaleCheck);
        if (femaleCheck) versuslooks::femaleIdle(*kicker);
        // Switched on last, so the model is already dressed when it appears.
        kicker->setActive(true);
    }
    if (platform::GameObject* keeper = UIOpponentGKAtRunTime.get()) {
        versuslooks::dressOpponentKeeper(*keeper, femaleCheck);
        if (femaleCheck) versuslooks::femaleIdle(*keeper);
        keeper->setActive(true);
    }
}

void MultiplayerGameOverMenuHandler::SetOpponentAvatar() {
    const int index = GameConstants::MultiplayerOpponentAvatarNumber();
    // With five avatars, 0 to 4 pass; -1 or 5 logs a warning and the screen opens without an
    // avatar.
    if (index < 0 || index >= static_cast<int>(OpponentAvatarArray.size())) {
        Log::warning("MultiplayerGameOverMenuHandler: no avatar " + std::to_string(index));
        return;
    }
    show(OpponentAvatarArray[static_cast<std::size_t>(index)], true);
}

void MultiplayerGameOverMenuHandler::beforeContinueBack() {
    // Hides the whole array and not just the current number, so no avatar is left over if the
    // opponent has changed since the screen opened.
    for (const ObjectRef& avatar : OpponentAvatarArray)
        show(avatar, false);
}

void MultiplayerGameOverMenuHandler::SetNameScoreDetails() {
    // Chat bubbles from the last use of the screen are put away before the new scores go in.
    show(PlayerChat, false);
    show(OpponentPlayerChat, false);
    if (PlayerScore) PlayerScore->setText(std::to_string(GameConstants::MultiplayerPlayerScore()));
    if (OpponentScoreScore)
        OpponentScoreScore->setText(std::to_string(GameConstants::MultiplayerOpponentScore()));
    if (OpponentPlayerNameScore) OpponentPlayerNameScore->setText(GameConstants::MultiplayerOpponentName());
}

void MultiplayerGameOverMenuHandler::beforeRematchLoad() {
    // The reloaded scene sets its match up once by itself.
    if (MultiplayerMatchLogic* match = MultiplayerMatchLogic::instance()) {
        for (auto* model : {&match->OpponentPlayerObject, &match->OpponentGoalKeeperObject})
            if (*model) platform::destroy(**model);
    }
}

// Comes in two steps: with `end` false the panel plays its animation, and with `end` true it is
// hidden. The panel or its animator may be missing.
void MultiplayerGameOverMenuHandler::onRefusalCoins(bool end) {
    if (end) {
        show(CoinsPanel, false);
        return;
    }
    if (auto* animator = CoinsPanel ? CoinsPanel->getComponent<platform::Animator>() : nullptr)
        animator->play("MultiplayerEndCoinBaseAnim2");
}

// Either outcome screen may be the open one, so both are hidden along with this object.
void MultiplayerGameOverMenuHandler::hideScreen() {
    gameObject().setActive(false);
    if (MenuManager* hub = MenuManager::Instance()) {
        show(hub->MultiplayerPassedScreen, false);
        show(hub->MultiplayerFailedScreen, false);
    }
}

void MultiplayerPauseMenu::OnCloseButtonClick() {
    if (MenuManager* hub = MenuManager::Instance()) hub->DisableAll();
}

// The banner and the staging go even without a hub, but the menu then stays open because there is
// no scene change to make. With a hub, play is left and the menu hidden before sceneChange, which
// comes last.
void MultiplayerPauseMenu::OnHomeButtonClick() {
    if (AdController* ads = AdController::instance()) ads->HideBannerAd(BannerAdTypes::BANNER);
    endStaging();
    MenuManager* hub = MenuManager::Instance();
    if (!hub) return;
    versusscreens::leavePlay();
    gameObject().setActive(false);
    hub->sceneChange();
}

// The panel follows this component on and off, so it can sit outside the component's own object
// and still open and close with it.
void SharedPanelLink::onEnable() {
    if (panel) panel->setActive(true);
}

void SharedPanelLink::onDisable() {
    if (panel) panel->setActive(false);
}
