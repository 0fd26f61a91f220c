/*
 * Presents the race's result and lets the player go again. onEnable builds the opponent's model,
 * writes the total and the name, starts the coins and finishes with drawWish. Rematch starts out
 * disabled and becomes usable in onWishShown, and pressing it reloads the gameplay scene after a
 * wait. The opponent's name and looks come from what matchmaking drew earlier.
 */
#include "modes/versus/QuickShootMultiplayerGameOverScreen.h"

#include <string>

#include "data/GameConstants.h"
#include "menus/MenuManager.h"
#include "menus/SoundManagerNew.h"
#include "modes/versus/MutliplayerVersusScreen.h"
#include "modes/versus/QuickShootMultiplayerVersusScreen.h"
#include "modes/versus/QuickShootsMultiplayerManager.h"
#include "modes/versus/VersusDisplayLooks.h"
#include "modes/versus/VersusScreenParts.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/objects.h"

using platform::Log;
using versusscreens::interactable;
using versusscreens::show;

namespace {

// Without a race manager the race counts as lost.
bool raceWon() {
    const QuickShootsMultiplayerManager* race = QuickShootsMultiplayerManager::Instance();
    return race && race->result;
}

}  // namespace

void QuickShootMultiplayerGameOverScreen::onEnable() {
    // Read first, because the gender picks both the model's template and how it is dressed.
    femaleCheck = quickShootOpponentIsFemale("QuickShootMultiplayerGameOverScreen");
    show(opponentPlayer, false);
    show(ContinueButton, true);
    PlaceTexturesMaterialsOnPlayers();
    SetNameScoreDetails();
    interactable(RematchButton, false);
    interactable(ContinueButton, true);
    show(HandTutorial, false);
    drawWish();
}

void QuickShootMultiplayerGameOverScreen::onDisable() {
    // Runs before the world check, so the base class also cleans up when the world is gone.
    VersusPostMatchScreen::onDisable();
    if (!platform::Engine::current().hasWorld()) return;  // the model goes with it
    if (UIOpponentPlayerAtRunTime) platform::destroy(*UIOpponentPlayerAtRunTime);
    UIOpponentPlayerAtRunTime = nullptr;
}

void QuickShootMultiplayerGameOverScreen::PlaceTexturesMaterialsOnPlayers() {
    Log::debug("PlaceTexturesMaterialsOnPlayers");
    MenuManager* hub = MenuManager::Instance();
    if (!hub) return;
    UIPlayer = hub->SelectedPlayer;
    // This method is public and may run twice in one showing, so the earlier model is destroyed
    // before its reference is replaced.
    if (UIOpponentPlayerAtRunTime) platform::destroy(*UIOpponentPlayerAtRunTime);
    // The index follows the matchmaking draw, where 1 is female and 0 male. The model arrives
    // hidden and is shown only once dressed.
    UIOpponentPlayerAtRunTime = versusdraws::displayModel(gameObject(), hub->Players_CharacterArray_Menus,
                                                          femaleCheck ? 1 : 0, opponentPlayer, 10.0f);
    if (UIOpponentPlayerAtRunTime) versuslooks::dressOpponentKicker(*UIOpponentPlayerAtRunTime, femaleCheck);
    show(UIOpponentPlayerAtRunTime, true);
}

void QuickShootMultiplayerGameOverScreen::SetNameScoreDetails() {
    const bool won = raceWon();
    // Only the winner's total is shown, and the cast drops any fraction: 12.9 would read "12". The
    // same flag tells startCoins who won.
    const float total = won ? GameConstants::score() : GameConstants::opponentScore();
    if (PlayerScore) PlayerScore->setText(std::to_string(static_cast<int>(total)));
    startCoins(won);
    show(PlayerChat, false);
    show(OpponentPlayerChat, false);
    if (OpponentPlayerNameScore) OpponentPlayerNameScore->setText(GameConstants::MultiplayerOpponentName());
}

void QuickShootMultiplayerGameOverScreen::onWishShown() {
    show(RematchButton, true);
    interactable(RematchButton, true);
}

void QuickShootMultiplayerGameOverScreen::Rematch() {
    if (SoundManagerNew* sound = SoundManagerNew::instance()) sound->ClickSound();
    startRoutine(RematchPressed());
}

platform::Routine QuickShootMultiplayerGameOverScreen::RematchPressed() {
    // Disabled before the wait, so a second press cannot start another load during the 3 s.
    interactable(RematchButton, false);
    co_await platform::WaitForSeconds{3.0f};
    versusdraws::loadGameplay(gameObject());
}

// The buttons go at once and the panel a second later, so nothing can be pressed while it lingers.
void QuickShootMultiplayerGameOverScreen::DisableQuickShootsCompleteMenu() {
    show(ContinueButton, false);
    show(RematchButton, false);
    startRoutine(DisablePanel());
}

platform::Routine QuickShootMultiplayerGameOverScreen::DisablePanel() {
    co_await platform::WaitForSeconds{1.0f};
    gameObject().setActive(false);
}
