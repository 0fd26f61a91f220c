// The hub's panels, pop-ups, counters, timers, time scale and pause, and the menus it opens for others.
#include "menus/MenuManager.h"

#include <string>

#include "data/GameConstants.h"
#include "data/GenericVariables.h"
#include "data/Screens.h"
#include "kick/CameraRef.h"
#include "levelend/LevelEndScreens.h"
#include "levelplay/GamePlayManager.h"
#include "menus/ButtonFiller.h"
#include "menus/CustomizationScript.h"
#include "menus/HubSteps.h"
#include "modes/cups/FutsalPasCutsceneHandler.h"
#include "platform/camera.h"
#include "platform/log.h"
#include "platform/objects.h"
#include "platform/time.h"
#include "platform/time_scale.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

using platform::Log;
using namespace hubsteps;

namespace {

// A label that is not set is skipped, so callers can pass optional labels unchecked.
void write(const platform::Ref<platform::ui::Text>& text, const std::string& value) {
    if (text) text->setText(value);
}

void showText(const platform::Ref<platform::ui::Text>& text, bool shown) {
    if (text) text->gameObject().setActive(shown);
}

}  // namespace

void MenuManager::awake() {
    // A later copy leaves here, before it could mark its own object to survive scene loads.
    if (!registerSingleton(*this, SingletonRule::FirstWinsDestroyCopies)) return;
    platform::dontDestroyOnLoad(gameObject());
}

// ---- Panels, headers and buttons ------------------------------------------------------------------------

void MenuManager::setPanels() {
    // Only the main panels are touched: headers, the menu background and the pop-ups keep their
    // state.
    for (auto& panel : MainPanels)
        setShown(panel, false);
}

// Shows or hides the menu header and background only; no entry of MainPanels changes here, so the
// panel itself is chosen separately.
void MenuManager::setMain(bool active) {
    Log::debug("Set main Call");
    setShownAt(headers, 1, active);
    setShown(mainBack, active);
}

// The same header and background as setMain, plus the level panel. Other panels stay as they are,
// so a caller that wants this one alone runs setPanels() first.
void MenuManager::setLevelMenu(bool active) {
    setShownAt(headers, 1, active);
    setShown(mainBack, active);
    setShownAt(MainPanels, screens::LevelMenu, active);
}

void MenuManager::setShopPanel(bool active) {
    setShownAt(MainPanels, screens::Shop, active);
}

// Goes through Instance(), so the press acts on the published hub, whichever object receives it.
void MenuManager::ShopBackPressed() {
    if (MenuManager* hub = Instance()) hub->setShopPanel(false);
}

void MenuManager::setFireAddPanel(bool active) {
    setShown(FireAddPanel, active);
}
void MenuManager::setEnergyBar(bool active) {
    setShown(EnergyBarPanel, active);
}
void MenuManager::setSettingsButton(bool active) {
    setShown(settingsButton, active);
}
void MenuManager::setPrivacyPolicyButton(bool active) {
    setShown(privacyPolicyButton, active);
}

void MenuManager::setCamera(bool active) {
    if (cam) cam->gameObject().setActive(active);
}

void MenuManager::CameraChange() {
    // Our canvases draw in screen space over every camera; the gameplay camera is only kept.
    if (CameraRef* ref = CameraRef::instance()) mainCamera = ref->MainCamera;
}

// ---- Pop-ups --------------------------------------------------------------------------------------------

void MenuManager::DisablePopUps() {
    for (auto& popUp : popUps)
        setShown(popUp, false);
}

void MenuManager::ShowPopUp(int index) {
    // The overlay is an entry of popUps too, so it is hidden here as well; screens that need it
    // show it again themselves.
    DisablePopUps();
    setShownAt(popUps, index, true);
}

platform::Routine MenuManager::disableAllAfterDelay() {
    // Real time is needed because the pause sets the time scale to 0, and a scaled wait would then
    // never end.
    co_await platform::WaitForSecondsRealtime{0.5f};
    // Only a full stop is undone: a slowed scale such as 0.5 is kept. This runs before the
    // cutscene check, which may freeze play again.
    if (platform::Time::timeScale() == 0.0f) ChangeTimeScale(1.0f);
    // Only a pass cutscene standing still for its press keeps play frozen: one that was running when the
    // pause came has no button to press.
    if (FutsalPasCutsceneHandler::WaitingForPress()) ChangeTimeScale(0.0f);
    DisablePopUps();
}

// Returns at once; the hiding, and the resume after a pause, happen when the wait ends. Each call
// starts its own wait and keeps its handle, so several can be pending together.
void MenuManager::DisableAll() {
    pendingHides_.push_back(startRoutine(disableAllAfterDelay()));
}

// Stops the waits first, so none can later change the time scale or close a pop-up opened after
// this call. The time scale is left alone: a caller that cancels a resume must restore play
// itself.
void MenuManager::CancelPendingDisableAllAndCleanupNow() {
    for (platform::RoutineHandle handle : pendingHides_)
        stopRoutine(handle);
    pendingHides_.clear();
    DisablePopUps();
}

// Opens the pop-up over whatever is already showing, unlike ShowPopUp, which closes the rest
// first. The back-pressed mark is cleared before the object becomes active.
void MenuManager::ShowTournamentsPopUp(int index) {
    platform::GameObject* popUp = at(popUps, index);
    setBackPressed(popUp, false);
    if (popUp) popUp->setActive(true);
}

// Closing has two stages: the pop-up is marked as pressed now and hidden by DisableAll half a
// second later. That same delayed step lifts the pause set by showSettings.
void MenuManager::settingBackbutton() {
    setBackPressed(at(popUps, screens::SettingsOrPause), true);
    DisableAll();
}

void MenuManager::penaltyPopUpBackbutton() {
    setBackPressed(at(popUps, screens::LevelDetail), true);
    DisableAll();
}

void MenuManager::TournamentPopUpBackbutton() {
    setBackPressed(at(popUps, screens::TournamentPopUp), true);
    DisableAll();
}

void MenuManager::ShowPenaltyPanel(int levelNo) {
    if (GameConstants::getFirstStartUITutorial() == "Yes")
        if (ButtonFiller* filler = ButtonFiller::instance()) filler->TutorialHandTurnOnOFF(false);
    // levelNo fills only this caption. The targets and coins below come from GameConstants, so its
    // current level data must already match the number passed in.
    write(penaltyText, std::to_string(levelNo));
    const auto targets = GameConstants::GetTargetScores();
    const auto coins = GameConstants::GetTargetStars();
    // Three matches the size of the TargetScores and TargetScoresCoins arrays; both lists from
    // GameConstants must supply at least as many entries.
    for (std::size_t i = 0; i < 3; ++i) {
        write(TargetScores[i], std::to_string(targets[i]));
        write(TargetScoresCoins[i], std::to_string(coins[i]));
    }
    setBackPressed(at(popUps, screens::LevelDetail), false);
    setShownAt(popUps, screens::LevelDetail, true);
    setShownAt(popUps, screens::Overlay, true);
}

// The level number is ignored: the text shows the first of the target star values.
void MenuManager::ShowTournamentPanelPopup(int) {
    write(TargetCoinsTournamentText, std::to_string(GameConstants::GetTargetStars()[0]));
    setShownAt(popUps, screens::TournamentPopUp, true);
    setShownAt(popUps, screens::Overlay, true);
}

// ---- Counters, timers and captions ----------------------------------------------------------------------

void MenuManager::UpdateCoins(int amount) {
    write(coinText, std::to_string(amount));
}
void MenuManager::UpdateDiamonds(int amount) {
    write(diamondText, std::to_string(amount));
}
void MenuManager::UpdateEnergy(int amount) {
    write(energyText, std::to_string(amount));
}
void MenuManager::UpdateFire(int amount) {
    write(fireText, std::to_string(amount));
}

// The same text feeds the hub's timer and, while a fortune wheel exists, the wheel's own.
void MenuManager::setTime(const std::string& time) {
    write(timer, time);
    if (FortuneWheelManager* wheel = FortuneWheelManager::Instance()) write(wheel->Timer, time);
}

// The argument affects the claim button's visibility alone; the timer panel is hidden and the turn
// button enabled for either value. The animation is in shake().
void MenuManager::shakeClaimButton(bool active) {
    if (claimButton) claimButton->gameObject().setActive(active);
    setShown(timerPanel, false);
    if (turnButton) turnButton->setInteractable(true);
}

void MenuManager::shake() {
    if (claimButton) punchScale(claimButton->gameObject(), 0.2f, 1.0f);
}

void MenuManager::RewardKicksetTime(const std::string& time) {
    write(RewardKickTimerText, time);
}

void MenuManager::RewardKickClaimButtonEnabler(bool active) {
    setShown(RewardKickClaimButton, active);
    setShown(RewardKickTimer, !active);
    // The start menu opens by itself only over the home panel; elsewhere the claim button just
    // appears in place of the timer.
    if (active && isShownAt(MainPanels, screens::Home)) RewardKickPopUpShow();
}

void MenuManager::RewardKickPopUpShow() {
    // Set before the menu is shown, so code run by its activation already reads the timer state.
    GameConstants::rewardlevelstate() = GameConstants::rewardLevelState::timer;
    setShown(RewardKick_Start_Menu, true);
}

void MenuManager::EnergyReloadSetTime(const std::string& time) {
    write(EnergyReloadTimer, time);
}

void MenuManager::EnergyReloadTimerEnabler(bool active) {
    showText(EnergyReloadTimer, active);
}

// Reads the stored number at the moment of the call, so it must run before that number is
// advanced.
void MenuManager::SetLevelSuccessNumber() {
    write(levelSuccessNumber, std::to_string(GameConstants::GetLevelNumber()));
}

void MenuManager::SetLevelFailNumber() {
    write(levelFailNumber, std::to_string(GameConstants::GetLevelNumber()));
}

// ---- Time scale and pause -------------------------------------------------------------------------------

void MenuManager::ChangeTimeScale(float time) {
    // The stored and engine values are written together; setting the engine's scale directly would
    // leave defaultTimeScale() out of date.
    GameConstants::defaultTimeScale() = time;
    platform::TimeScale::set(time);
}

namespace {

// A level is actually running, so the pause pop-up stops play.
bool levelRunning(GameMode mode, const GamePlayManager* level) {
    // A missing level controller counts as ended, which also keeps the cases below from reading
    // through null.
    const bool ended = !level || level->LevelEndBool;
    switch (mode) {
        case GameMode::Classic:
            // From level 4 on, only the end flag matters. Earlier levels also need the cutscene
            // and the start tutorial to be over: with the tutorial at "Yes", level 3 gives false
            // and level 4 gives true.
            if (GameConstants::GetLevelNumber() >= 4) return !ended;
            return !GameConstants::CutsceneIsOn() && GameConstants::getStartGamePlayTutorial() != "Yes" &&
                   !ended;
        // Missions, reward shots and practice each use their own end flag instead of LevelEndBool.
        case GameMode::Missions:
            return level && !level->MissionEndBool;
        case GameMode::RewardShot2:
            return level && !level->RewardShotEndBool;
        case GameMode::PracticeMode:
            return level && !level->freeStyleCompleted;
        case GameMode::WorldCup:
            return !ended;
        // Counts as running even without a level controller.
        case GameMode::Futsal:
            return true;
        default:
            return false;
    }
}

// These modes reach the default case of levelRunning, so showSettings opens the pop-up for them
// without stopping time.
bool versusMode(GameMode mode) {
    return mode == GameMode::Multiplayer1 || mode == GameMode::Multiplayer2 ||
           mode == GameMode::QuickShootsMultiplayer;
}

}  // namespace

void MenuManager::showSettings() {
    const std::string& scene = platform::SceneLoader::activeSceneName();
    const GameMode mode = GameConstants::CurrentGameMode();
    // In the menus there is no play to stop, and the home button has nowhere to lead.
    if (scene == screens::kMenus.name) {
        setShown(SettingsHomeButton, false);
    } else if (scene == screens::kGameplay.name && levelRunning(mode, GamePlayManager::instance())) {
        GenericVariables::IsFutsalModesPlaying() = false;
        // Undone by settingBackbutton, whose delayed hide sets the scale back to 1.
        ChangeTimeScale(0.0f);
        setPrivacyPolicyButton(false);
        setShown(SettingsHomeButton, true);
        kickTouchOff();
        setPanels();
    } else if (versusMode(mode)) {
        setPrivacyPolicyButton(false);
        setShown(SettingsHomeButton, true);
        kickTouchOff();
    } else {
        // No pop-up opens here, for example in a classic level that has already ended; the
        // interstitial is still requested.
        requestInterstitial();
        return;
    }
    setShownAt(popUps, screens::Overlay, true);
    setBackPressed(at(popUps, screens::SettingsOrPause), false);
    setShownAt(popUps, screens::SettingsOrPause, true);
    requestInterstitial();
}

// ---- Menus opened for other subsystems ------------------------------------------------------------------

void MenuManager::InstantiatePlayer(int ind) {
    // The previous models go first, since the references to them are overwritten below.
    if (SelectedPlayer) platform::destroy(*SelectedPlayer);
    if (SelectedGK) platform::destroy(*SelectedGK);
    // Index 0 is male and any other is female, the same split addMenuCharacters uses for the idle
    // pose.
    if (CustomizationScript* looks = CustomizationScript::instance())
        looks->_genderStatus = ind != 0 ? PlayerGender::FemalePlayer : PlayerGender::MenPlayer;
    // One index selects both kicker and keeper. It is stored before the lookups below, which read
    // it back through the getters.
    GameConstants::SetSelectedPlayer(ind);
    GameConstants::SetSelectedGK(ind);
    if (platform::GameObject* kicker = at(Players_CharacterArray_Menus, GameConstants::GetSelectedPlayer()))
        SelectedPlayer = &platform::instantiate(*kicker);
    if (platform::GameObject* keeper = at(GK_CharacterArray_Menus, GameConstants::GetSelectedGK())) {
        platform::GameObject& model = platform::instantiate(*keeper, &transform());
        model.setActive(false);
        SelectedGK = &model;
    }
}

void MenuManager::EnableChallengesOfferDialog(bool state) {
    setShown(ChallengesOfferDialog, state);
}
void MenuManager::EnableInRangeCustomisationItemMenu(bool state) {
    setShown(CustomisationItemBuyMenu, state);
}
void MenuManager::ActivatePracticeEndMenu(bool state) {
    setShown(practiceModeEndMenu, state);
}
void MenuManager::ShowItemOnRewardAdMenu() {
    setShown(ItemsOnRewardAdMenu, true);
}
void MenuManager::CloseItemOnRewardAdMenu() {
    setShown(ItemsOnRewardAdMenu, false);
}

void MenuManager::EnableTrophyMenu() {
    // Opening the menu counts as having seen the notification, so its stored value is cleared.
    GameConstants::SetTrophyMenuNotification(0);
    setShown(TrophyMenu, true);
}

void MenuManager::OnClickMultiplayerButton() {
    // The comparison is exact, including the capital L; any other stored text leads to the unlock
    // dialogue.
    if (GameConstants::getMultiplayerUnlockStatus() == "UnLocked")
        setShown(MultiplayerModeMenu, true);
    else
        setShown(MultiplayerUnlockDialogueMenu, true);
}

void MenuManager::LanguageButtonClick() {
    setShown(LanguagePanel, true);
}

void MenuManager::MissionPlayedViaMenus() {
    GameConstants::missionPlayedVia() = GameConstants::MissionPlayedVia::menus;
}

void MenuManager::EnergyBought(int price) {
    // Energy is granted only when RemoveDiamonds reports success; otherwise the diamonds alert
    // opens and nothing is added. The pack is fixed at 10 whatever the price.
    if (GenericVariables::RemoveDiamonds(price))
        GenericVariables::AddEnergy(10);
    else
        setShown(AlertDialogueDiamonds, true);
}

void MenuManager::FireBought(int price, int amount) {
    // Follows the same pay-first order as EnergyBought, but the caller sets the amount, so price
    // and amount must be kept matched there.
    if (GenericVariables::RemoveDiamonds(price))
        GenericVariables::AddFire(amount);
    else
        setShown(AlertDialogueDiamonds, true);
}
