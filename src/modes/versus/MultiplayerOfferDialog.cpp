/*
 * Takes the player from the offer to matchmaking when a play button is pressed. The mode is
 * checked first, then time is set running, a level in progress is left, and the mode is stored
 * before the hub is asked for the matchmaking screen. The shoot-out modes ask a second time from a
 * routine, while the race asks once and also hides the hub's quick-shoot offer. An unknown mode or
 * an absent hub is logged and leaves the dialog open.
 */
#include "modes/versus/MultiplayerOfferDialog.h"

#include <string>

#include "menus/MenuManager.h"
#include "modes/versus/VersusEntry.h"
#include "platform/gameobject.h"
#include "platform/log.h"
#include "services/AnalyticsManagerSkorvo.h"

namespace {

void transition() {
    AnalyticsManagerSkorvo::Instance().Event_Transitions(Event_triggers::MainMenu_FreekickButton_NonTutroial,
                                                         Event_State::Menu_Events);
}

// Runs on the hub, as the dialog hides at once: the screen is asked for again a frame later, which does
// not start it twice.
platform::Routine showScreenAgain(MenuManager* hub, int m) {
    co_await platform::NextFrame{};
    transition();
    platform::Log::debug("inside OnClickPlay MultiplayerOfferDialog scene is 2 -------3  ");
    versusentry::showMatchmaking(*hub, m);
}

}  // namespace

void MultiplayerOfferDialog::PlayButtonClicked(int multiplayer) {
    if (!versusentry::isMode(multiplayer)) {
        platform::Log::error("MultiplayerOfferDialog: no versus mode " + std::to_string(multiplayer));
        return;
    }
    // This comes before the hub is looked up, so time runs again even when the press ends in the
    // error below.
    MenuManager::ChangeTimeScale(1.0f);
    MenuManager* hub = MenuManager::Instance();
    if (!hub) {
        platform::Log::error("MultiplayerOfferDialog: MenuManager.Instance is null");
        return;
    }
    if (versusentry::inGameplay()) versusentry::leaveLevel(*hub);
    versusentry::storeMode(multiplayer);
    if (multiplayer == versusentry::kQuickShoots) {
        if (hub->quickShootOfferDialog) hub->quickShootOfferDialog->setActive(false);
        versusentry::showMatchmaking(*hub, multiplayer);
    } else {
        if (versusentry::inGameplay()) versusentry::leaveLevel(*hub);
        versusentry::showMatchmaking(*hub, multiplayer);
        hub->startRoutine(showScreenAgain(hub, multiplayer));
    }
    transition();
    gameObject().setActive(false);
    hub->DisableAll();
}

void MultiplayerOfferDialog::CloseButtonPressed() {
    resumeAndHide();
}
