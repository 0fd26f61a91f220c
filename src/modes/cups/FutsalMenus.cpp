/*
 * Runs the futsal panels of the hub, from the offer through the start menu to the result panel.
 * Playing the offer shows the start menu, which settles the team name and loads a match; the
 * result panel reads the outcome from the match handler, pays its coins and leads to another
 * match, the levels or home. Both ways into a match count it, set the mode string and only then
 * load the level. How the first match was entered is kept in the played-via state, which later
 * decides the exit button the result panel offers.
 */
#include "modes/cups/FutsalMenus.h"

#include "data/GameConstants.h"
#include "data/GenericVariables.h"
#include "levelend/LevelEndCelebrationManager.h"
#include "levelplay/GamePlayManager.h"
#include "menus/HubSteps.h"
#include "menus/MenuManager.h"
#include "modes/cups/FutsalMatchHandler.h"
#include "modes/versus/VersusEntry.h"
#include "platform/log.h"
#include "services/AdController.h"
#include "services/AnalyticsManagerSkorvo.h"

namespace gc = GameConstants;
using platform::Log;

namespace {

void show(const platform::Ref<platform::GameObject>& object, bool shown) {
    if (object) object->setActive(shown);
}

void write(const platform::Ref<platform::ui::Text>& text, const std::string& value) {
    if (text) text->setText(value);
}

// A new match: counted and reported as started.
void countMatch() {
    // The counter goes up before it is read, so the report carries the number of the new match and
    // not of the one before.
    gc::IncrementFutsalModeCount();
    AnalyticsManagerSkorvo::Instance().FutsalModeAnalystics(gc::GetFutsalModeCount(), LevelStates::started);
}

// Callers set the game mode before this call, because the load acts on the mode then in force.
// Without a hub nothing loads and only the error is logged.
void loadLevel() {
    if (MenuManager* hub = MenuManager::Instance())
        hub->LoadLevel();
    else
        Log::error("futsal: MenuManager.Instance is null; no level loads");
}

}  // namespace

// ---- Start menu ------------------------------------------------------------------------------------------

void FutsalMatchStartMenu::awake() {
    input = GenericVariables::GetPlayerTeamName();
    write(TeamNametxt, input);
    if (TextField) {
        TextField->setCharacterLimit(kNameLimit);
        // Typing and the end of an edit are heard separately: the first only refreshes the texts,
        // the second stores the name.
        TextField->onValueChanged.add(this, &FutsalMatchStartMenu::onTyped);
        TextField->onEndEdit.add(this, &FutsalMatchStartMenu::ReadStringInput);
    }
}

// The field shows what is typed.
void FutsalMatchStartMenu::onTyped(const std::string& typed) {
    // Both texts follow the field because they are read in different places: ReadStringInput takes
    // TeamNametxt, OnClickStartMatch takes NewTeamName.
    write(TeamNametxt, typed);
    write(NewTeamName, typed);
}

// Ignores its argument and reads the shown text, which onTyped keeps level with the field. An
// empty text falls back to the stored name, so clearing the field and leaving it never stores an
// empty team name.
void FutsalMatchStartMenu::ReadStringInput(const std::string&) {
    std::string name = TeamNametxt ? TeamNametxt->text() : std::string();
    Log::debug("FutsalMatchStartMenu() typed team name: " + name);
    if (name.empty()) name = GenericVariables::GetPlayerTeamName();
    input = name;
    GenericVariables::SetPlayerTeamName(name);
    Log::debug("FutsalMatchStartMenu() team name stored: " + name);
}

void FutsalMatchStartMenu::OnClickStartMatch() {
    MenuManager::ChangeTimeScale(1.0f);
    // Remembers where the match was started from, which the result panel turns into a Levels or a
    // Home button. From gameplay the running level's events are unlinked first, before another
    // level is loaded over it.
    if (versusentry::inGameplay()) {
        gc::futsalModePlayedViaState() = gc::FutsalModePlayedVia::gameplay;
        if (GamePlayManager* gpm = GamePlayManager::instance()) gpm->EventsUnlink();
    } else {
        gc::futsalModePlayedViaState() = gc::FutsalModePlayedVia::menus;
    }
    countMatch();
    gameObject().setActive(false);
    gc::SetGameMode("Futasl");
    // Stores the typed name even if the field has not reported the end of its edit before the
    // press. NewTeamName is filled by typing alone, so an untouched field leaves the stored name
    // as it is.
    if (NewTeamName && !NewTeamName->text().empty()) GenericVariables::SetPlayerTeamName(NewTeamName->text());
    loadLevel();
}

void FutsalMatchStartMenu::onClickcloseButton() {
    MenuManager::ChangeTimeScale(1.0f);
    gameObject().setActive(false);
}

// ---- Offer -----------------------------------------------------------------------------------------------

void FutsalOfferDialogMenuScript::onClickPlayButton() {
    // Does not call resumeAndHide as the close button does: the time scale is left to the start
    // menu, whose start and close buttons both set it to 1.
    if (MenuManager* hub = MenuManager::Instance()) show(hub->FutsalStartMenu, true);
    gameObject().setActive(false);
    hubsteps::requestInterstitial();
}

void FutsalOfferDialogMenuScript::CloseButtonPressed() {
    resumeAndHide();
}

// ---- Result panel ----------------------------------------------------------------------------------------

void FutsalMatchEndMenuScript::awake() {
    registerSingleton(*this, SingletonRule::FirstWinsDestroyCopies);
}

void FutsalMatchEndMenuScript::onEnable() {
    Log::debug("Show Banner add");
    if (AdController* ads = AdController::instance()) ads->HideBannerAd(BannerAdTypes::BANNER);
    hubsteps::mediumRectangle(true);
    // Written before the payment below, so the old balance stands until coins() shows the new one,
    // 0.4 + 2.0 = 2.4 seconds later.
    write(CoinsTxt, std::to_string(GenericVariables::GetCoins()));
    const FutsalMatchHandler* match = FutsalMatchHandler::instance();
    // Without a match handler the panel falls back to the lost picture, and the payment below is
    // skipped.
    const int result = match ? match->endLevelIndex : FutsalMatchHandler::Lose;
    if (!match) Log::error("FutsalMatchEndMenuScript: FutsalMatchHandler.instance is null");
    // Folds every value other than Win and Draw into 2, so the index stays within 0 to 2 and the
    // cast to Result below is valid.
    const int picture = result == FutsalMatchHandler::Win ? 0 : result == FutsalMatchHandler::Draw ? 1 : 2;
    if (picture < static_cast<int>(EndLevelStated.size()))
        show(EndLevelStated[static_cast<std::size_t>(picture)], true);
    numberOfCoins = FutsalMatchHandler::coinsFor(static_cast<FutsalMatchHandler::Result>(picture));
    write(NumberOfCoinstxt, std::to_string(numberOfCoins));
    // One payment per match end, however often the panel shows.
    if (match && FutsalMatchHandler::MatchEnds() != paidFor_) {
        // Example: after the first match end the count is 1 and paidFor_ still 0, so it pays and
        // stores 1; showing the panel again compares 1 with 1 and adds nothing.
        paidFor_ = FutsalMatchHandler::MatchEnds();
        GenericVariables::AddCoins(numberOfCoins);
    }
    const bool fromPlay = gc::futsalModePlayedViaState() == gc::FutsalModePlayedVia::gameplay;
    show(LevelsButton, fromPlay);
    show(HomeButton, !fromPlay);
    startRoutine(coins());
}

platform::Routine FutsalMatchEndMenuScript::coins() {
    co_await platform::WaitForSeconds{kCoinFlightDelay};
    if (MenuManager* hub = MenuManager::Instance()) {
        hub->moveObject("coins", coinImage);
        hub->moveConsumable();
    }
    co_await platform::WaitForSeconds{kBalanceDelay};
    // Futsal keeps no level score: only the balance is shown again.
    write(CoinsTxt, std::to_string(GenericVariables::GetCoins()));
}

// Hides every picture, because onEnable only switches one on and the last result would otherwise
// stay beside the next.
void FutsalMatchEndMenuScript::onDisable() {
    for (const ObjectRef& picture : EndLevelStated)
        show(picture, false);
    hubsteps::mediumRectangle(false);
}

// Starts another match without touching the played-via state, so the next result panel offers the
// same exit as this one.
void FutsalMatchEndMenuScript::onClickContinueButton() {
    countMatch();
    GenericVariables::IsFutsalModesPlaying() = false;
    GenericVariables::IsFutsalModeCutCamsPlayring() = false;
    gameObject().setActive(false);
    gc::SetGameMode("Futasl");
    loadLevel();
}

void FutsalMatchEndMenuScript::onClickLevelsButton() {
    if (LevelEndCelebrationManager* staging = LevelEndCelebrationManager::instance())
        staging->DisableLevelEnd();
    MenuManager* hub = MenuManager::Instance();
    if (hub) hub->settingBackbutton();
    GamePlayManager* gpm = GamePlayManager::instance();
    // Unlinked while the futsal mode is still set; the mode must be Classic before loadLevel runs
    // below, or another futsal match would be loaded.
    if (gpm) gpm->EventsUnlink();
    gc::SetGameMode("Classic");
    gc::SetLevelNumber(gc::GetLevelNumber());
    if (gpm) gpm->ResetScore();
    loadLevel();
    GenericVariables::IsFutsalModeCutCamsPlayring() = false;
    gameObject().setActive(false);
}

void FutsalMatchEndMenuScript::onClickHomeButton() {
    GenericVariables::IsFutsalModeCutCamsPlayring() = false;
    gameObject().setActive(false);
    if (MenuManager* hub = MenuManager::Instance()) hub->SettingsMainButton();
}
