/*
 * Starts the level-end staging for a decided match and opens the matching result screen after a
 * wait. Won and lost share one routine, and a pending flag spans the time from the decision to the
 * opening. That flag is what lets a skip replace the wait without opening a screen twice.
 */
#include "modes/versus/MultiplayerGameOverManager.h"

#include "levelend/LevelEndCelebrationManager.h"
#include "menus/MenuManager.h"
#include "platform/gameobject.h"
#include "platform/log.h"
#include "services/AnalyticsCallingManager.h"

void MultiplayerGameOverManager::awake() {
    registerSingleton(*this, SingletonRule::FirstWins);
}

void MultiplayerGameOverManager::MultiplayerWon() {
    if (LevelEndCelebrationManager* staging = LevelEndCelebrationManager::instance()) staging->GameWon(1.2f);
    MultiplayerWonByUser = true;
    // Set before the routine starts, so the routine's own clearing comes last.
    pending_ = true;
    DelayMultiplayerCompleteCoroutine = startRoutine(MultiplayerWonScreen(kScreenDelay));
}

void MultiplayerGameOverManager::MultiplayerLost() {
    if (LevelEndCelebrationManager* staging = LevelEndCelebrationManager::instance()) staging->GameLost(1.2f);
    MultiplayerWonByUser = false;
    pending_ = true;
    DelayMultiplayerCompleteCoroutine = startRoutine(MultiplayerFailedScreen(kScreenDelay));
}

platform::Routine MultiplayerGameOverManager::MultiplayerWonScreen(float delay) {
    return openScreen(delay, true);
}

platform::Routine MultiplayerGameOverManager::MultiplayerFailedScreen(float delay) {
    return openScreen(delay, false);
}

platform::Routine MultiplayerGameOverManager::openScreen(float delay, bool won) {
    co_await platform::WaitForSeconds{delay};
    // Cleared before the screen opens; a skip arriving from here on does nothing.
    pending_ = false;
    MenuManager::GameOverBoolVideoAd() = true;
    if (AnalyticsCallingManager* analytics = AnalyticsCallingManager::Instance()) {
        if (won)
            analytics->AnalyticsCallingEndWin();
        else
            analytics->AnalyticsCallingEndLose();
    }
    MenuManager* hub = MenuManager::Instance();
    platform::GameObject* screen =
        hub ? (won ? hub->MultiplayerPassedScreen : hub->MultiplayerFailedScreen).get() : nullptr;
    if (screen)
        screen->setActive(true);
    else
        platform::Log::error("MultiplayerGameOverManager: no post-match screen to open");
}

void MultiplayerGameOverManager::StopDelayMultiplayerCoroutine() {
    stopRoutine(DelayMultiplayerCompleteCoroutine);
}

// Stops the waiting routine and starts one with no delay. Two seconds into the six-second wait,
// the screen comes now, and the old routine cannot open it again or send the end event twice four
// seconds later. The stored outcome is not changed here; `won` just picks the screen and the
// event.
void MultiplayerGameOverManager::SkipToScreen(bool won) {
    if (!pending_) return;
    StopDelayMultiplayerCoroutine();
    DelayMultiplayerCompleteCoroutine =
        startRoutine(won ? MultiplayerWonScreen(0.0f) : MultiplayerFailedScreen(0.0f));
}
