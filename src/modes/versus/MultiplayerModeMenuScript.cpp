/*
 * Runs the panel where a versus mode is picked, by a tap or automatically when the panel opens.
 * Either way the pick goes through OnClickMultiplayerMode, which notes where the player came from,
 * stores the mode, opens matchmaking and hides the panel. The home screen's turntable is stopped
 * while the panel is open and started again by a pick or by the close button.
 */
#include "modes/versus/MultiplayerModeMenuScript.h"

#include <string>

#include "levelplay/GamePlayManager.h"
#include "menus/HubSteps.h"
#include "menus/MainMenuScript.h"
#include "menus/MenuManager.h"
#include "menus/SoundManagerNew.h"
#include "menus/UITutorialManager.h"
#include "menus/spinLogic.h"
#include "modes/versus/VersusEntry.h"
#include "platform/gameobject.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "services/AnalyticsManagerSkorvo.h"
#include "services/FirebaseDataFetcher.h"

namespace {

void homeTurntable(bool on) {
    if (MainMenuScript* home = MainMenuScript::instance())
        home->UIPlayerPositionReset_SpinLogicEnableDisable(on);
}

// The analytics trigger of a pick: the tutorial's when its overlay points at the picker.
void sendPick(int m) {
    constexpr Event_triggers kTutorial[] = {Event_triggers::MainMenu_FreekickButton_Tutorial,
                                            Event_triggers::MainMenu_PenaltyButton_Tutorial,
                                            Event_triggers::MainMenu_ShootRacing_Tutroial};
    constexpr Event_triggers kPlain[] = {Event_triggers::MainMenu_FreekickButton_NonTutroial,
                                         Event_triggers::MainMenu_PenaltyButton_NonTutroial,
                                         Event_triggers::MainMenu_ShootRacing_NonTutroial};
    // The overlay's state is read before it is hidden, because it also decides which of the two
    // trigger tables is used.
    UITutorialManager* tutorial = UITutorialManager::instance();
    const bool overlay = tutorial && hubsteps::isShown(tutorial->BlackShaderMultiplayerPenaltyTutorial);
    if (overlay) tutorial->MultiplayerPenaltyTutorialEnabler(false);
    // Modes count from 1, so mode 1 reads entry 0. A mode of 0 would wrap to a huge index, so the
    // caller must check the mode first, as OnClickMultiplayerMode does.
    const auto i = static_cast<std::size_t>(m - 1);
    AnalyticsManagerSkorvo::Instance().Event_Transitions(overlay ? kTutorial[i] : kPlain[i],
                                                         Event_State::Menu_Events);
}

}  // namespace

void MultiplayerModeMenuScript::onEnable() {
    homeTurntable(false);
    if (MultiplayerModeMenuAnimator) MultiplayerModeMenuAnimator->setEnabled(true);
    // The animator runs for kOpeningTime, then ResetScroll switches it off. onEnable turns it on
    // again at the next opening.
    invoke("ResetScroll", kOpeningTime, &MultiplayerModeMenuScript::ResetScroll);
    GamePlayManager* gpm = GamePlayManager::instance();
    // The automatic pick needs both the remote switch and a pending request in
    // isPlayMultiplayerMode. Otherwise the panel waits for a tap.
    if (!hubsteps::remoteBool(remoteIndex::kAutoVersusInvite) || !gpm || !gpm->isPlayMultiplayerMode) return;
    // Moves on by one mode per automatic pick: a stored 0 picks mode 1, a stored 1 picks mode 2 if
    // that is a mode. A number that is no mode falls back to free kicks.
    const int picks = platform::Prefs::GetInt("PlayerCurrenMultiplayerMode", 0) + 1;
    platform::Prefs::SetInt("PlayerCurrenMultiplayerMode", picks);
    platform::Log::debug("WhyEnterHere");
    OnClickMultiplayerMode(versusentry::isMode(picks) ? picks : versusentry::kFreeKicks);
}

void MultiplayerModeMenuScript::OnClickMultiplayerMode(int multiplayerMode) {
    const int m = multiplayerMode;
    if (!versusentry::isMode(m)) {
        platform::Log::error("MultiplayerModeMenuScript: no versus mode " + std::to_string(m));
        return;
    }
    if (SoundManagerNew* sound = SoundManagerNew::instance()) sound->ClickSound();
    GamePlayManager* gpm = GamePlayManager::instance();
    // Must be worked out before isPlayMultiplayerMode is cleared below. The result also decides
    // about the interstitial at the end.
    const bool fromGameplay = versusentry::inGameplay() || (gpm && gpm->isPlayMultiplayerMode);
    GameConstants::multiplayerModePlayedViaState() = fromGameplay
                                                         ? GameConstants::MultiplayerModePlayedVia::gameplay
                                                         : GameConstants::MultiplayerModePlayedVia::menus;
    MenuManager* hub = MenuManager::Instance();
    if (hub) hub->setPanels();
    versusentry::storeMode(m);
    sendPick(m);
    homeTurntable(true);
    if (hub) versusentry::showMatchmaking(*hub, m);
    // Hides the panel without destroying it, so the remaining steps still run on a live object.
    gameObject().setActive(false);
    if (hub) hub->IsClickisPlayMultiplayerMode = true;
    if (gpm) {
        gpm->isPlayMultiplayerMode = false;
        gpm->autoPlayMultiplayerMode = 1;
    }
    // Requested only for picks made from the menus; a player coming from gameplay goes on without
    // this request.
    if (!fromGameplay) hubsteps::requestInterstitial();
}

void MultiplayerModeMenuScript::ResetScroll() {
    if (MultiplayerModeMenuAnimator) MultiplayerModeMenuAnimator->setEnabled(false);
}

void MultiplayerModeMenuScript::OnClickMultiplayerModeCloseButton() {
    // Closing without a pick restarts the turntable directly on the selected player's model; with
    // no hub or no selected player the panel just closes.
    if (MenuManager* hub = MenuManager::Instance(); hub && hub->SelectedPlayer)
        if (auto* turntable = hub->SelectedPlayer->getComponent<spinLogic>()) turntable->setEnabled(true);
    gameObject().setActive(false);
}
