// The end of a Classic level and of a practice run: the staging, the delayed result screens, the stars and
// coins earned, the rating and the next level.
#include <algorithm>
#include <string>

#include "data/FixedTables.h"
#include "data/GameConstants.h"
#include "data/GenericVariables.h"
#include "kick/KickAreaController.h"
#include "levelend/LevelEndCelebrationManager.h"
#include "levelplay/GamePlayManager.h"
#include "levelplay/GiftHandlerGameplay.h"
#include "levelplay/HudManager.h"
#include "menus/MenuManager.h"
#include "menus/SoundManagerNew.h"
#include "menus/TutorialManager.h"
#include "platform/log.h"
#include "services/AnalyticsCallingManager.h"
#include "services/AnalyticsManagerSkorvo.h"

using platform::Log;

namespace {

// Ends Classic levels and practice runs. LevelComplete and LevelFailed mark the level as ended,
// start the staging, announce the result at once and leave the screen to a delayed routine.
// LevelEndBool stops a second ending, and resultOpened_ stops a second screen when a skip starts
// the routine again. Stars and coins come from winReward, which is worked out once for the
// announcement and again when the summary stores them. Practice has its own path through
// PracticeCompleteCheck, guarded by freeStyleCompleted.
constexpr float kStagingDelay = 1.2f;
constexpr float kTrophyWait = 0.5f;
constexpr float kLevelOneWait = 0.6f;

bool isTrophyLevel(int level) {
    const auto& list = GameConstants::TrophiesLevelList;
    return std::find(list.begin(), list.end(), level) != list.end();
}

void playSound(std::string_view name) {
    if (SoundManagerNew* sound = SoundManagerNew::instance()) sound->playSound(name, false);
}

void disableKickArea() {
    if (KickAreaController* area = KickAreaController::instance()) area->DisableKickArea();
}

LevelEndCelebrationManager* staging() {
    LevelEndCelebrationManager* s = LevelEndCelebrationManager::instance();
    if (!s) Log::error("GamePlayManager: LevelEndCelebrationManager.instance is null");
    return s;
}

void showObject(const platform::Ref<platform::GameObject>& object) {
    if (object) object->setActive(true);
}

}  // namespace

// A bonus level reports as 0, so its result and rating are not written under the number of the
// level the player has reached.
int GamePlayManager::PlayedLevelNumber() {
    return GameConstants::Mode() == GameConstants::kBonusLevelType ? 0 : GameConstants::GetLevelNumber();
}

// Tests the highest target first, so the first match is the best one. With targets 100, 200 and
// 300, a score of 250 gives 2 stars and the second coin value. Below the first target the stars,
// coins and bonus already stored are returned. Nothing is changed here, so it can be called more
// than once.
GamePlayManager::StarsAndCoins GamePlayManager::winReward() const {
    const float score = GameConstants::score();
    StarsAndCoins r{StarsCollected, GameConstants::CoinsEarned(), GameConstants::BonusCoinsCount()};
    if (score >= static_cast<float>(TargetsArray[2]))
        r = {3, TargetsStarsArray[2], 0};
    else if (score >= static_cast<float>(TargetsArray[1]))
        r = {2, TargetsStarsArray[1], 0};
    else if (score >= static_cast<float>(TargetsArray[0]))
        r = {1, TargetsStarsArray[0], 0};
    // The testing button pays the full prize whatever the score. A bonus is added only when no
    // target was reached, because the branches above set it to 0.
    if (HudManager::TestingWinButtonPressedBool()) r = {3, TargetsStarsArray[2] + r.bonus, 0};
    return r;
}

// ---- Won and lost ---------------------------------------------------------------------------------------

namespace {
void destroyGift() {
    if (GiftHandlerGameplay* gifts = GiftHandlerGameplay::Instance()) gifts->DestroyGift();
}
}  // namespace

void GamePlayManager::LevelComplete(float timer) {
    // The testing buttons and the developer menu can end a level that has already ended.
    if (LevelEndBool) {
        Log::debug("GamePlayManager.LevelComplete: the level has already ended");
        return;
    }
    LevelStatus = LevelCompleteStatus::win;
    // Set before the routine starts, because DelayLevelComplete gives up after its wait if the
    // level is no longer marked as ended and won. Clearing resultOpened_ allows this ending to
    // open one screen.
    LevelEndBool = true;
    resultOpened_ = false;
    destroyGift();

    const int level = GameConstants::GetLevelNumber();
    // The trophy staging belongs to the first win of the newest level. A replay of an older trophy
    // level no longer equals the total passed and gets the ordinary staging.
    if (isTrophyLevel(level) && level == GenericVariables::getTotalLevelsPassed()) {
        if (LevelEndCelebrationManager* s = staging()) s->TrophyWon(kStagingDelay);
        // Replaces the caller's delay, even when the staging object is missing.
        timer = kTrophyWait;
    } else if (LevelEndCelebrationManager* s = staging()) {
        s->GameWon(kStagingDelay);
    }
    DelayLevelCompleteCoroutine = startRoutine(DelayLevelComplete(timer));
    Log::debug("Progress DelayLevelComplete() Called from Here : ");

    if (level >= 2 && GameConstants::getStartGamePlayTutorial() == "Yes")
        if (TutorialManager* tutorial = TutorialManager::instance()) tutorial->TurnOffLevelTwoTutorial();

    // Listeners hear the reward before the result screen opens. The testing flag must still be set
    // at this point; CoinsCollectedSummaryMenuCalling clears it after working out the same reward
    // for the screen.
    const StarsAndCoins reward = winReward();
    LevelResultDecided().raise(LevelResultInfo{PlayedLevelNumber(), true, reward.stars, reward.coins});
}

// Mirrors LevelComplete with the lose status. The status matters after the wait, since
// DelayLevelFailed opens nothing unless the level still counts as lost.
void GamePlayManager::LevelFailed(float timer) {
    if (LevelEndBool) {
        Log::debug("GamePlayManager.LevelFailed: the level has already ended");
        return;
    }
    LevelStatus = LevelCompleteStatus::lose;
    LevelEndBool = true;
    resultOpened_ = false;
    destroyGift();
    if (LevelEndCelebrationManager* s = staging()) s->GameLost(kStagingDelay);
    DelayLevelCompleteCoroutine = startRoutine(DelayLevelFailed(timer));
    LevelResultDecided().raise(LevelResultInfo{PlayedLevelNumber(), false, 0, 0});
}

void GamePlayManager::StopDelayLevelWonCoroutine() {
    // The handle holds the result routine started last, so this stops the wait after a lost level
    // or a mission as well as after a win.
    if (DelayLevelCompleteCoroutine) stopRoutine(DelayLevelCompleteCoroutine);
}

platform::Routine GamePlayManager::DelayLevelComplete(float timer) {
    // Level 1 overrides the delay it is given: a caller passing 3 seconds still gets 0.6.
    if (GameConstants::GetLevelNumber() == 1) timer = kLevelOneWait;
    co_await platform::WaitForSeconds{timer};
    // A skip restarts this routine on the staging; whichever comes second finds the screen open. One left
    // over from an attempt that has been reset finds no ended level.
    if (!LevelEndBool || resultOpened_ || LevelStatus != LevelCompleteStatus::win) {
        Log::debug("GamePlayManager.DelayLevelComplete: the result of this level is already open");
        co_return;
    }
    // Claimed before anything is opened, so a second copy of this routine that wakes later stops
    // at the check above.
    resultOpened_ = true;
    playSound("LevelWin");
    MenuManager::GameOverBoolVideoAd() = true;

    MenuManager* hub = MenuManager::Instance();
    // The season test uses the total of levels passed, not the level just played.
    if (isTrophyLevel(GenericVariables::getTotalLevelsPassed()) &&
        GameConstants::GetSeasonCompleted() == "Yes") {
        // Written back to "No" so that the season end is shown once and the next win goes straight
        // to the summary.
        GameConstants::SetSeasonCompleted("No");
        // The trophy-season menu hands over to the summary when it closes; without one the summary
        // follows at once.
        if (hub && hub->TrophyUnlockMenu)
            hub->TrophyUnlockMenu->setActive(true);
        else
            CoinsCollectedSummaryMenuCalling();
    } else {
        CoinsCollectedSummaryMenuCalling();
    }
    Log::debug("Level complete");
    if (AnalyticsCallingManager* analytics = AnalyticsCallingManager::Instance())
        analytics->AnalyticsCallingEndWin();
}

platform::Routine GamePlayManager::DelayLevelFailed(float timer) {
    co_await platform::WaitForSeconds{timer};
    // After the wait the level may have been reset, or a skip may have opened the screen already.
    // Either way this copy must not open the fail panel or report the loss again.
    if (!LevelEndBool || resultOpened_ || LevelStatus != LevelCompleteStatus::lose) {
        Log::debug("GamePlayManager.DelayLevelFailed: the result of this level is already open");
        co_return;
    }
    resultOpened_ = true;
    playSound("LevelFail");
    MenuManager::GameOverBoolVideoAd() = true;
    if (MenuManager* hub = MenuManager::Instance()) {
        // The chest room opens the fail panel itself when it is left; without one the panel opens now.
        if (GameConstants::GetCollectedRewardKeys() == 3 && hub->ChestBoxMenu)
            hub->ChestBoxMenu->setActive(true);
        else
            hub->ActiveLevelFailPanel();
    } else {
        Log::error("GamePlayManager.DelayLevelFailed: MenuManager.Instance is null");
    }
    Log::debug("level fail..." + std::to_string(GameConstants::GetLevelNumber()));
    if (AnalyticsCallingManager* analytics = AnalyticsCallingManager::Instance())
        analytics->AnalyticsCallingEndLose();
}

namespace {

// A replay that earns fewer stars keeps the rating already earned.
void saveRating(int level, int stars) {
    GenericVariables::setRating(level, std::max(stars, GenericVariables::getRating(level)));
    Log::debug("GenericVariables.getRating(GameConstants.GetLevelNumber()) +    " +
               std::to_string(GenericVariables::getRating(level)));
}

}  // namespace

// ---- Stars, coins and the next level --------------------------------------------------------------------

void GamePlayManager::CoinsCollectedSummaryMenuCalling() {
    // Must come first: winReward reads the testing flag and the stored stars, coins and bonus that
    // the next lines overwrite. Clearing the flag keeps the testing prize from reaching a later
    // win.
    const StarsAndCoins reward = winReward();
    HudManager::TestingWinButtonPressedBool() = false;
    StarsCollected = reward.stars;
    GameConstants::CoinsEarned() = reward.coins;
    GameConstants::BonusCoinsCount() = reward.bonus;

    MenuManager* hub = MenuManager::Instance();
    // Three collected keys open the chest room on a win too, and the success panel routine is
    // started as well.
    if (GameConstants::GetCollectedRewardKeys() == 3 && hub) showObject(hub->ChestBoxMenu);
    if (hub)
        DelayLevelCompleteCoroutine =
            startRoutine(hub->ActiveLevelSuccessPanel(GameConstants::CoinsEarned()));
    else
        Log::error("GamePlayManager.CoinsCollectedSummaryMenuCalling: MenuManager.Instance is null");

    saveRating(PlayedLevelNumber(), StarsCollected);
}

// A tournament win does not look at the score: it is worth 3 stars, and the rating is saved under
// the same level number rule as other wins.
void GamePlayManager::CoinsStarsCollectedOnTournamentWon() {
    StarsCollected = 3;
    // The tournament designs carry only the first coin value.
    GameConstants::CoinsEarned() = TargetsStarsArray[0];
    saveRating(PlayedLevelNumber(), StarsCollected);
    if (MenuManager* hub = MenuManager::Instance())
        DelayLevelCompleteCoroutine =
            startRoutine(hub->ActiveLevelSuccessPanel(GameConstants::CoinsEarned()));
}

void GamePlayManager::UnlockNextLevel() {
    const int level = GameConstants::GetLevelNumber();
    Log::debug("Progress GetLevelNumber() Value ...." + std::to_string(level));
    // Marked on each win, replays included, unlike the progress below.
    GameConstants::setLevelCleared(level);
    // Progress moves when the newest level is won and more levels remain. With 7 passed out of 10,
    // winning level 7 makes it 8, while winning level 5 again changes nothing. At level 10 of 10
    // the count stays, so it does not run past the last level.
    if (level == GenericVariables::getTotalLevelsPassed() && level < GameConstants::getTotalLevels()) {
        GenericVariables::incrementLevel();
        Log::debug("Progress SetLevelNumber() Value ..... " + std::to_string(level));
        Log::debug("Progress LevelPassed inside LEVELCOMPLETE() ..... " +
                   std::to_string(GenericVariables::getTotalLevelsPassed()));
    }
}

// ---- Practice -------------------------------------------------------------------------------------------

void GamePlayManager::setStarsForPracticeMode() {
    const float score = GameConstants::score();
    if (score >= static_cast<float>(TargetsArray[2]))
        GameConstants::stars() = 3;
    else if (score >= static_cast<float>(TargetsArray[1]))
        GameConstants::stars() = 2;
    else if (score >= static_cast<float>(TargetsArray[0]))
        GameConstants::stars() = 1;
    else
        GameConstants::stars() = 0;
}

// Judges a practice run. With targets 10, 20 and 30, a score of 30 succeeds at once; a score of 20
// goes on while kicks remain and succeeds when they run out. A score of 5 without kicks starts the
// failure routine, which looks again later. Calls after the end just count the stars again.
void GamePlayManager::PracticeCompleteCheck() {
    const float score = GameConstants::score();
    const bool kicksUsed = GameConstants::hitsRemaining() <= 0.0f;
    const bool reachedFirst = score >= static_cast<float>(TargetsArray[0]);
    if (!freeStyleCompleted) {
        if (score >= static_cast<float>(TargetsArray[2]) || (kicksUsed && reachedFirst)) {
            // The count is read once, before the increment, so both reports carry the number of
            // this run.
            const int count = GameConstants::GetKnockDownModeCount();
            AnalyticsManagerSkorvo::Instance().KnockDownModeAnalystics(count, LevelStates::win);
            AnalyticsManagerSkorvo::Instance().KnockDownModeAnalystics(count, LevelStates::ended);
            GameConstants::IncrementKnockDownModeCount();
            startRoutine(practiceSuccess());
            // From here a box that falls late can still raise the stars, but cannot start a second
            // success or count the run twice.
            freeStyleCompleted = true;
        } else {
            // Several checks can arrive after the last kick. One waiting failure is enough, and a
            // second would show the end menu and report the run twice.
            if (kicksUsed && !isRunning(practiceFailure_)) practiceFailure_ = startRoutine(practiceFailure());
            return;
        }
    }
    disableKickArea();
    GameConstants::stars() = 0;
    setStarsForPracticeMode();
}

// The end menu opens 4.5 seconds after the run succeeds: 1 before the staging and 3.5 for it to
// play.
platform::Routine GamePlayManager::practiceSuccess() {
    co_await platform::WaitForSeconds{1.0f};
    if (LevelEndCelebrationManager* s = staging()) s->GameWon(kStagingDelay);
    co_await platform::WaitForSeconds{3.5f};
    if (MenuManager* hub = MenuManager::Instance()) hub->ActivatePracticeEndMenu(true);
}

// Leaves 2.5 seconds between the last kick and the verdict, with the kick area closed after the
// first half second so that no new shot starts during the wait.
platform::Routine GamePlayManager::practiceFailure() {
    co_await platform::WaitForSeconds{0.5f};
    disableKickArea();
    co_await platform::WaitForSeconds{2.0f};
    // A box that fell late may have turned the run into a success.
    if (GameConstants::hitsRemaining() > 0.0f ||
        GameConstants::score() >= static_cast<float>(TargetsArray[0])) {
        PracticeCompleteCheck();
        co_return;
    }
    setStarsForPracticeMode();
    if (LevelEndCelebrationManager* s = staging()) s->GameLost(kStagingDelay);
    // Set as soon as the loss is staged, so that a later PracticeCompleteCheck cannot turn the run
    // into a success during the remaining wait.
    freeStyleCompleted = true;
    disableKickArea();
    co_await platform::WaitForSeconds{2.0f};
    if (MenuManager* hub = MenuManager::Instance()) hub->ActivatePracticeEndMenu(true);
    const int count = GameConstants::GetKnockDownModeCount();
    AnalyticsManagerSkorvo::Instance().KnockDownModeAnalystics(count, LevelStates::lost);
    AnalyticsManagerSkorvo::Instance().KnockDownModeAnalystics(count, LevelStates::ended);
    GameConstants::IncrementKnockDownModeCount();
}
