/*
 * Runs the race's matchmaking as a timed sequence. onEnable starts one routine for the reel and
 * one for the opponent, whose reveal leads to the load of the gameplay scene. Here the kicker is
 * drawn and dressed before the first wait and kept hidden until the reveal, while the shoot-outs'
 * screen draws the looks only at that point. The gender stays in femaleCheck for the result
 * screen, and the other draws go into GameConstants.
 */
#include "modes/versus/QuickShootMultiplayerVersusScreen.h"

#include <string>

#include "data/GameConstants.h"
#include "menus/MenuManager.h"
#include "modes/versus/MutliplayerVersusScreen.h"
#include "modes/versus/SlotMachine.h"
#include "modes/versus/VersusDisplayLooks.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/objects.h"
#include "platform/random.h"

namespace {

void show(const platform::Ref<platform::GameObject>& object, bool shown) {
    if (object) object->setActive(shown);
}

}  // namespace

// Reads this screen's own flag, not the one the shoot-outs' screen keeps, so a race has to ask
// here and not through opponentIsFemale.
bool quickShootOpponentIsFemale(const char* who) {
    const QuickShootMultiplayerVersusScreen* screen = QuickShootMultiplayerVersusScreen::Instance();
    return versusdraws::femaleOrMale(screen ? &screen->femaleCheck : nullptr, who);
}

void QuickShootMultiplayerVersusScreen::awake() {
    registerSingleton(*this, SingletonRule::FirstWins);
}

void QuickShootMultiplayerVersusScreen::onEnable() {
    // Only the placeholder is hidden; its position and rotation still place the model made in
    // EnableOpponentPlayer.
    show(opponentPlayer, false);
    SetMyPlayerPosition();
    startRoutine(DelayVerticalScroll());
    startRoutine(EnableOpponentPlayer());
    ChangeConnectionText(0);
}

void QuickShootMultiplayerVersusScreen::onDisable() {
    if (!platform::Engine::current().hasWorld()) return;  // the model goes with it
    if (UIOpponentPlayerAtRunTime) platform::destroy(*UIOpponentPlayerAtRunTime);
    // Cleared so that a later showing without a hub does not reveal or dress a destroyed model.
    UIOpponentPlayerAtRunTime = nullptr;
}

void QuickShootMultiplayerVersusScreen::SetMyPlayerPosition() {
    // Only the reference is taken; the hub's model is neither moved nor given a new parent here.
    if (MenuManager* hub = MenuManager::Instance()) myPlayer = hub->SelectedPlayer;
}

// Indexes start at 0, unlike the shoot-outs' version, which counts from 1. Each call sets every
// text, so the order of calls does not matter, and an index outside the list, such as -1, hides
// them all.
void QuickShootMultiplayerVersusScreen::ChangeConnectionText(int index) {
    for (std::size_t i = 0; i < connectionTexts.size(); ++i)
        show(connectionTexts[i], static_cast<int>(i) == index);
}

void QuickShootMultiplayerVersusScreen::OpponentNameSetter() {
    versusdraws::opponentName(opponentNameText);
}

// Only the kicker's prop is drawn, as the race has no keeper.
void QuickShootMultiplayerVersusScreen::RandomCheckOfHeadPropsforOpponent() {
    GameConstants::MultiplayerOppoennetHeadPropNumber() = versusdraws::headProp();
}

void QuickShootMultiplayerVersusScreen::ActiveStateOpponentPlayer(bool state) {
    show(opponentPlayer, state);
}

platform::Routine QuickShootMultiplayerVersusScreen::DelayVerticalScroll() {
    platform::Log::debug("Scroller for quickshootversus screen");
    co_await platform::WaitForSeconds{1.0f};
    if (SlotMachineQuickShoot* reel = SlotMachineQuickShoot::instance()) {
        reel->EnableCanSpin();
        reel->OnSpin();
    }
}

platform::Routine QuickShootMultiplayerVersusScreen::EnableOpponentPlayer() {
    const int g = platform::Random::Range(0, 2);
    femaleCheck = g != 0;
    if (MenuManager* hub = MenuManager::Instance())
        UIOpponentPlayerAtRunTime = versusdraws::displayModel(gameObject(), hub->Players_CharacterArray_Menus,
                                                              g, opponentPlayer, 10.0f);
    // The prop, kit and face must be drawn before dressOpponentKicker, which is handed only the
    // model and the gender.
    RandomCheckOfHeadPropsforOpponent();
    versusdraws::kitAndFace();
    if (UIOpponentPlayerAtRunTime) {
        versuslooks::dressOpponentKicker(*UIOpponentPlayerAtRunTime, femaleCheck);
        if (femaleCheck) versuslooks::femaleIdle(*UIOpponentPlayerAtRunTime);
    }
    // The name comes at 5 s, the second text at 6 s and the reveal at 7.5 s, with 3 s more before
    // the load.
    co_await platform::WaitForSeconds{5.0f};
    OpponentNameSetter();
    co_await platform::WaitForSeconds{1.0f};
    ChangeConnectionText(1);
    co_await platform::WaitForSeconds{1.5f};
    show(UIOpponentPlayerAtRunTime, true);
    show(opponentPlayerShadow, true);
    ChangeConnectionText(2);
    // The event is the one the shoot-outs' screen owns, so a listener hears both kinds of
    // matchmaking through one subscription.
    MutliplayerVersusScreen::OpponentRevealed().raise(MutliplayerVersusScreen::OpponentInfo{femaleCheck});
    startRoutine(DelayLoadQuickShootsMultiplayer());
}

platform::Routine QuickShootMultiplayerVersusScreen::DelayLoadQuickShootsMultiplayer() {
    co_await platform::WaitForSeconds{3.0f};
    versusdraws::loadGameplay(gameObject());
}
