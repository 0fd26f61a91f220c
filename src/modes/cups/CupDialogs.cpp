/*
 * Runs the team selection and the cup-won dialog, and holds the helpers the cup dialogs share for
 * setting players, asking for adverts and leaving a cup. Starting a cup puts the mode and stage
 * into GameConstants before the level loads; leaving goes through leaveCup(), which picks the
 * Classic level or the menus by how the cup was entered. A won cup pays through a timed claim: a
 * watched advert may double the amount, then the claim adds the coins and closes the dialog. The
 * Continue button's usable state is the lock that keeps two claims from overlapping.
 */
#include "modes/cups/CupDialogs.h"

#include <string>

#include "data/CupKeys.h"
#include "data/GameConstants.h"
#include "data/GenericVariables.h"
#include "data/PopUpLevelDetailsSetter.h"
#include "levelend/LevelEndCelebrationManager.h"
#include "levelplay/GamePlayManager.h"
#include "menus/CustomizationScript.h"
#include "menus/MenuManager.h"
#include "modes/cups/CupScreens.h"
#include "modes/cups/WorldCupManager.h"
#include "platform/gameobject.h"
#include "platform/log.h"
#include "services/AdController.h"
#include "services/PluginCallBackManager.h"

namespace gc = GameConstants;
using cupscreens::CupPanel;
using platform::Log;

namespace cupscreens {

// The player index is the source for both kicker and keeper. Index 0 dresses them as men, and any
// other value, such as 1, as women.
void restoreOwnPlayers() {
    const int own = gc::GetSelectedPlayerIndex();
    gc::SetSelectedPlayer(own);
    gc::SetSelectedGK(own);
    if (CustomizationScript* dressing = CustomizationScript::instance())
        dressing->_genderStatus = own != 0 ? PlayerGender::FemalePlayer : PlayerGender::MenPlayer;
}

bool womensLeague() {
    const WorldCupManager* cups = WorldCupManager::instance();
    return cups && cups->_leagueState == LeagueState::WomensLeague;
}

// Does nothing outside the Womens League, so the callers need no check of their own. The way back
// relies on GetSelectedPlayerIndex still giving the player's own choice.
void forceWomensPlayers() {
    if (!womensLeague()) return;
    gc::SetSelectedPlayer(1);
    gc::SetSelectedGK(1);
    if (CustomizationScript* dressing = CustomizationScript::instance())
        dressing->_genderStatus = PlayerGender::FemalePlayer;
}

// Must run while the league state still names the Womens League, or the forced players stay.
void restoreAfterWomensLeague() {
    if (womensLeague()) restoreOwnPlayers();
}

void askRewardedAdvert(int code, const char* who) {
    // Stored before the advert is asked for, so the code is in place whenever the reward comes
    // back. The reward handlers in these dialogs set it to -1 again.
    GenericVariables::RewardAdIndex() = code;
    if (AdController* ads = AdController::instance())
        ads->ShowAd(AdType::REWARDED);
    else
        Log::error(std::string(who) + ": AdController.instance is null; no rewarded advert");
}

void leaveCup() {
    // Done ahead of the hub check, so the player's own kicker and keeper return even if the cup
    // cannot be left.
    restoreAfterWomensLeague();
    MenuManager* hub = MenuManager::Instance();
    if (!hub) {
        Log::error("cup dialogs: no menu hub to leave the cup to");
        return;
    }
    gc::SetGameMode("Classic");
    // A cup entered from the menus has no level to go back to, so the rest of the steps are for
    // gameplay entry.
    if (gc::worldCupModePlayedViaState() != gc::WorldCupModePlayedVia::gameplay) {
        hub->SettingsMainButton();
        return;
    }
    if (LevelEndCelebrationManager* staging = LevelEndCelebrationManager::instance())
        staging->DisableLevelEnd();
    hub->settingBackbutton();
    GamePlayManager* gpm = GamePlayManager::instance();
    // The gameplay manager is optional: without it the unlink and the score reset are skipped and
    // the level still loads.
    if (gpm) gpm->EventsUnlink();
    Log::debug("inside DelayContinueButtonClicked RewardKick2 scene is 2 ____ 2 ");
    const int level = gc::GetLevelNumber();
    // The number is written back as it was read: a player who entered from level 12 returns to 12.
    gc::SetLevelNumber(level);
    Log::debug("SetLevelNumber() Value ..... " + std::to_string(level));
    PopUpLevelDetailsSetter().LevelDetailsSetter();
    if (gpm) gpm->ResetScore();
    hub->LoadLevel();
}

}  // namespace cupscreens

void WorldCupTeamSelectionMenu::onEnable() {
    registerSingleton(*this, SingletonRule::FirstWins);
    WorldCupManager* cups = WorldCupManager::instance();
    if (cups) cups->AssignArrays();
    // A label with no matching name is blanked, so no old text stays. With 16 labels and 12 names,
    // labels 12 to 15 become empty.
    for (std::size_t i = 0; i < TeamsNameText.size(); ++i)
        if (TeamsNameText[i])
            TeamsNameText[i]->setText(cups && i < cups->TeamsNamesList.size() ? cups->TeamsNamesList[i] : "");
    showTick(0);
}

// An index outside the list hides all the ticks.
void WorldCupTeamSelectionMenu::showTick(int index) {
    for (std::size_t i = 0; i < TeamTickImages.size(); ++i)
        if (TeamTickImages[i]) TeamTickImages[i]->setActive(static_cast<int>(i) == index);
}

void WorldCupTeamSelectionMenu::onTeamSelection(int index) {
    // Valid teams run from 0 to kTeams - 1. A bad index leaves the stored team and the tick as
    // they were.
    if (index < 0 || index >= WorldCupManager::kTeams) {
        Log::error("WorldCupTeamSelectionMenu: team " + std::to_string(index) + " is not a cup team");
        return;
    }
    gc::setLeaguesTeamSelected(index);
    showTick(index);
}

void WorldCupTeamSelectionMenu::playWorldCupButtonClicked() {
    const WorldCupManager* cups = WorldCupManager::instance();
    MenuManager* hub = MenuManager::Instance();
    // Checked before anything is written, so a start that fails leaves the players, mode and stage
    // unchanged.
    if (!cups || !hub) {
        Log::error("WorldCupTeamSelectionMenu: no cup manager or menu hub to start the cup");
        return;
    }
    cupscreens::forceWomensPlayers();
    gc::SetGameMode("WorldCup");
    gc::setLeaguesStage("GroupStage");
    hub->LoadLevel();
    gameObject().setActive(false);
}

// From the menus just the forced players need undoing; leaveCup() does that itself for a cup
// entered from play.
void WorldCupTeamSelectionMenu::CloseButtonClicked() {
    if (gc::worldCupModePlayedViaState() == gc::WorldCupModePlayedVia::gameplay)
        cupscreens::leaveCup();
    else
        cupscreens::restoreAfterWomensLeague();
    gameObject().setActive(false);
}

void WorldCupWonMenuScript::onEnable() {
    PluginCallBackManager::Score2xRewardAdComplete_().add(this, &WorldCupWonMenuScript::giveRewardScore2x);
    // Each opening shows the base prize.
    numberOfCoins = kPrize;
    // The last claim left both buttons off, and claimable() reads one of them: without this a
    // reopened dialog would refuse to pay.
    for (auto* b : {continueButton.get(), Claim2xButton.get()})
        if (b) b->setInteractable(true);
    if (numberOfCoinsText) numberOfCoinsText->setText(std::to_string(numberOfCoins));
}

// Reached straight from OnClickContinueButton(), which pays nothing, and as the last step of
// claim(), once the coins are added.
void WorldCupWonMenuScript::leave() {
    if (WorldCupManager* cups = WorldCupManager::instance()) cups->resetAllPrevousDetails();
    cupscreens::leaveCup();
    if (MenuManager* hub = MenuManager::Instance())
        for (auto* knockout :
             {hub->WorldCup_KnockoutStagelMenu.get(), hub->ChampionsLeague_KnockoutStagelMenu.get()})
            if (knockout) knockout->setActive(false);
    gameObject().setActive(false);
}

void WorldCupWonMenuScript::onDisable() {
    PluginCallBackManager::Score2xRewardAdComplete_().remove(this);
}

// Both buttons go unusable as a claim starts, so a prize is claimed once per opening.
bool WorldCupWonMenuScript::claimable() const {
    // Reading one button is enough, as claim() switches both together. A dialog without a Continue
    // button counts as claimable.
    return !continueButton || continueButton->interactable();
}

void WorldCupWonMenuScript::OnClickContinueButton() {
    if (claimable()) leave();
}

void WorldCupWonMenuScript::onClickWonContinueButton() {
    if (claimable()) startRoutine(claim());
}

void WorldCupWonMenuScript::onClickWon2xButton() {
    // The dialog stays usable while the advert runs; giveRewardScore2x() continues when the reward
    // arrives.
    if (claimable()) cupscreens::askRewardedAdvert(kDoubleCode, "WorldCupWonMenuScript");
}

void WorldCupWonMenuScript::giveRewardScore2x() {
    // The reward may arrive after a plain claim has started. Doubling then would change the amount
    // that claim() has still to add.
    if (!claimable()) return;
    Log::debug("Give 2x Rewared called from world cup win penal");
    GenericVariables::RewardAdIndex() = -1;
    // The next opening shows the base prize again: only this claim is doubled.
    numberOfCoins *= 2;
    if (numberOfCoinsText) numberOfCoinsText->setText(std::to_string(numberOfCoins));
    startRoutine(claim());
}

// The coins are added 2.5 seconds in (0.5 + 2.0) and the dialog closes at 2.7. The buttons go off
// before the first wait, so a click during the waits fails claimable().
platform::Routine WorldCupWonMenuScript::claim() {
    cupscreens::restoreOwnPlayers();
    for (auto* b : {continueButton.get(), Claim2xButton.get()})
        if (b) b->setInteractable(false);
    co_await platform::WaitForSecondsRealtime{kFlightWait};
    if (MenuManager* hub = MenuManager::Instance()) hub->moveConsumable();
    co_await platform::WaitForSecondsRealtime{kPayWait};
    // Read at this point and not at the start: 500 for a plain claim, 1000 after the advert.
    GenericVariables::AddCoins(numberOfCoins);
    co_await platform::WaitForSecondsRealtime{kCloseWait};
    leave();
}
