/*
 * Handles the offer dialog of the reward kick: showing it stops the home screen's kicker from
 * turning, and closing it starts that again, both outside the gameplay scene only. Play records
 * where the kick was started from, sets the reward-shot mode, tells the timers, has the hub load
 * the level and ends in the same close path as a refusal.
 */
#include "levelend/RewardOnGameStartMenu.h"

#include "data/GameConstants.h"
#include "data/Screens.h"
#include "levelend/RewardedTimeManager.h"
#include "levelplay/GamePlayManager.h"
#include "menus/MainMenuScript.h"
#include "menus/MenuManager.h"
#include "platform/gameobject.h"
#include "platform/log.h"
#include "platform/objects.h"

using platform::Log;

namespace {

bool inGameplay() {
    return platform::SceneLoader::activeSceneName() == screens::kGameplay.name;
}

void menuKickerTurning(bool on) {
    if (MainMenuScript* home = MainMenuScript::instance())
        home->UIPlayerPositionReset_SpinLogicEnableDisable(on);
}

}  // namespace

void RewardOnGameStartMenu::followRewardKickCooldown() {
    RewardedTimeManager::RewardKickCooldownOver().add(
        this, [] { RewardKickCloseState() = RewardKickDialogClose::unclosed; });
}

void RewardOnGameStartMenu::onEnable() {
    Log::debug("RewardOnGameStartMenu2");
    if (!inGameplay()) menuKickerTurning(false);
}

void RewardOnGameStartMenu::OnClickPlay() {
    Log::debug("Onclick Play.............");
    using Via = GameConstants::sceneBeforePlayingLuckyShot;
    const bool gameplay = inGameplay();
    // RewardShotEndMenu reads this on Continue to choose between the main menu and the classic
    // level, so it has to be set before the kick starts.
    GameConstants::luckyShotPlayedVia() = gameplay ? Via::gameplay : Via::menus;
    if (gameplay) {
        Log::debug("inside OnClickPlay RewardKick2 scene is 2 ");
        if (GamePlayManager* gpm = GamePlayManager::instance()) gpm->EventsUnlink();
    }
    // The mode must be in place before LoadLevel below; a replay from the result screen sets the
    // same pair.
    GameConstants::SetRewardShotMode(1);
    GameConstants::SetGameMode("RewardShot2");
    if (RewardedTimeManager* timers = RewardedTimeManager::instance())
        timers->GetRewardKick();
    else
        Log::error("RewardOnGameStartMenu.OnClickPlay: RewardedTimeManager.instance is null");
    if (MenuManager* hub = MenuManager::Instance())
        hub->LoadLevel();
    else
        Log::error("RewardOnGameStartMenu.OnClickPlay: MenuManager.Instance is null");
    // Runs even if a manager was missing above, so the time scale is restored and the dialog goes
    // away in those cases too.
    RewardCloseClicked();
}

void RewardOnGameStartMenu::RewardCloseClicked() {
    MenuManager::ChangeTimeScale(1.0f);
    if (!inGameplay()) menuKickerTurning(true);
    RewardKickCloseState() = RewardKickDialogClose::closed;
    gameObject().setActive(false);
}
