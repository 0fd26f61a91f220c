#include "menus/MenuManager.h"

#include <string>

#include "data/GameConstants.h"
#include "data/GenericVariables.h"
#include "data/Screens.h"
#include "kick/PlayerScript.h"
#include "levelend/LevelEndCelebrationManager.h"
#include "levelplay/GamePlayManager.h"
#include "platform/log.h"
#include "platform/objects.h"
#include "platform/time.h"
#include "platform/time_scale.h"
#include "services/AnalyticsCallingManager.h"

using platform::Log;

namespace {

void setShown(const platform::Ref<platform::GameObject>& object, bool shown) {
    if (object) object->setActive(shown);
}

void setShownAt(const std::vector<platform::Ref<platform::GameObject>>& list, std::size_t index, bool shown) {
    if (index < list.size()) setShown(list[index], shown);
}

void reloadKickerShot() {
    if (GamePlayManager* level = GamePlayManager::instance(); level && level->Player)
        if (auto* kicker = level->Player->getComponent<PlayerScript>()) kicker->ReloadShootAnim();
}

}  // namespace

void MenuManager::awake() {
    if (!registerSingleton(*this, SingletonRule::FirstWinsDestroyCopies)) return;
    platform::dontDestroyOnLoad(gameObject());
}

void MenuManager::UpdateCoins(int amount) {
    coinText = std::to_string(amount);
}
void MenuManager::UpdateDiamonds(int amount) {
    diamondText = std::to_string(amount);
}
void MenuManager::UpdateEnergy(int amount) {
    energyText = std::to_string(amount);
}
void MenuManager::UpdateFire(int amount) {
    fireText = std::to_string(amount);
}

// ---- Panels and pop-ups ---------------------------------------------------------------------------------

void MenuManager::setPanels() {
    for (auto& panel : MainPanels)
        setShown(panel, false);
}

void MenuManager::setMain(bool active) {
    Log::debug("Set main Call");
    setShownAt(headers, 1, active);
    setShown(mainBack, active);
}

void MenuManager::setSettingsButton(bool active) {
    setShown(settingsButton, active);
}

void MenuManager::DisablePopUps() {
    for (auto& popUp : popUps)
        setShown(popUp, false);
}

void MenuManager::ShowPopUp(int index) {
    DisablePopUps();
    if (index >= 0) setShownAt(popUps, static_cast<std::size_t>(index), true);
}

platform::Routine MenuManager::disableAllAfterDelay() {
    co_await platform::WaitForSecondsRealtime{0.5f};
    if (platform::Time::timeScale() == 0.0f) ChangeTimeScale(1.0f);
    if (GenericVariables::IsFutsalPassCutcamIsPlaying()) ChangeTimeScale(0.0f);
    DisablePopUps();
}

void MenuManager::DisableAll() {
    pendingHides_.push_back(startRoutine(disableAllAfterDelay()));
}

void MenuManager::CancelPendingDisableAllAndCleanupNow() {
    for (platform::RoutineHandle handle : pendingHides_)
        stopRoutine(handle);
    pendingHides_.clear();
    DisablePopUps();
}

// ---- Time scale, loading and level start ----------------------------------------------------------------

void MenuManager::ChangeTimeScale(float time) {
    GameConstants::defaultTimeScale() = time;
    platform::TimeScale::set(time);
}

platform::Routine MenuManager::StopLoading() {
    co_await platform::WaitForSecondsRealtime{1.0f};
    Log::debug("Time scale " + std::to_string(platform::Time::timeScale()));
    ChangeTimeScale(1.0f);
    if (platform::SceneLoader::activeSceneName() == "Gameplay") reloadKickerShot();
    co_await platform::WaitForSecondsRealtime{1.0f};
    setShown(LoadingScreen, false);
}

void MenuManager::Loading(bool active) {
    setShownAt(headers, 0, true);
    setShown(LoadingScreen, active);
    const bool tutorialPending = GameConstants::getStartGamePlayTutorial() == "Yes";
    if (tutorialPending && GameConstants::GetLevelNumber() <= 3 &&
        platform::SceneLoader::activeSceneName() == screens::kMenus.name)
        setSettingsButton(false);
    else if (!tutorialPending)
        setSettingsButton(true);
    startRoutine(StopLoading());
}

void MenuManager::LoadLevel() {
    Log::debug("Game mode is " + GameConstants::GetGameMode());
    delayLoadLevel();
}

void MenuManager::delayLoadLevel() {
    if (AnalyticsCallingManager* analytics = AnalyticsCallingManager::Instance())
        analytics->AnalyticsCallingLevelStart();

    GamePlayManager* level = GamePlayManager::instance();
    if (GameConstants::UseInPlaceLevelAdvance() && platform::SceneLoader::activeSceneName() == "Gameplay" &&
        level) {
        Log::debug("delayLoadLevel: in-place level advance, skipping scene reload/loading screen");
        CancelPendingDisableAllAndCleanupNow();
        setPanels();
        setMain(false);
        setShown(SettingsBackButton, true);
        setShownAt(headers, 0, true);
        if (GameConstants::getStartGamePlayTutorial() != "Yes") setSettingsButton(true);
        ChangeTimeScale(1.0f);
        if (LevelEndCelebrationManager* staging = LevelEndCelebrationManager::instance())
            staging->DisableLevelEnd();
        level->ResetForNewLevel();
        reloadKickerShot();
        return;
    }
    setPanels();
    setMain(false);
    setShown(SettingsBackButton, true);
    Loading(true);
    platform::SceneLoader::loadScene("Gameplay");
}

void MenuManager::sceneChange() {
    platform::SceneLoader::loadScene(screens::kMenus.name);
}

void MenuManager::MissionHudReseter() {
    if (GamePlayManager* level = GamePlayManager::instance()) {
        level->ResetScore();
        level->MissionDetailsSetter();
    }
}

void MenuManager::RewardShot2HudReseter() {
    if (GamePlayManager* level = GamePlayManager::instance()) {
        level->ResetScore();
        level->RewardShot2DetailsSetter();
    }
}
