// The missions and the reward kick: their designs, shot results, end checks and result routines.
#include <array>
#include <string>

#include "data/GameConstants.h"
#include "data/GenericVariables.h"
#include "kick/Shoot.h"
#include "levelend/LevelEndCelebrationManager.h"
#include "levelend/RewardShotEndMenu.h"
#include "levelplay/GamePlayManager.h"
#include "levelplay/HudManager.h"
#include "menus/MenuManager.h"
#include "menus/SoundManagerNew.h"
#include "platform/log.h"
#include "services/AnalyticsCallingManager.h"

using platform::Log;
using MissionKind = GameConstants::missionMode;

namespace {

// Runs the missions and the reward kick. MissionDetailsSetter copies a row of kMissions into the
// shared counters of GameConstants; each shot then updates the kicks, goals or score, and the
// completion check compares them with the target. An ending sets its end flag, stages the
// celebration and starts a delayed routine that opens the panel. MissionEndBool and
// RewardShotEndBool let an ending happen once, and resultOpened_ lets one screen open for it.
// timerbool decides whether the clock or the kicks limit the attempt.
constexpr float kStagingDelay = 1.2f;
constexpr int kMissedRewardKickCoins = 25;

// One mission. The row has no number of its own: its place in kMissions decides which mission it
// is.
struct MissionDesign {
    const char* log;
    int kicks;
    // Picks the test in MissionCompleteCheck. Kinds other than goalTarget and scoreTarget are not
    // decided there and end through PenaltyMissionEnded.
    MissionKind kind;
    int target;   // goals, or the score of a score mission
    int seconds;  // 0: untimed
    int keeper;
    int outfit;
    int coins;
    bool penalty;  // shot from the penalty spot
};

// Order matters, because mission m reads row m - 1. Mission 8, for example, is 10 goals in 70
// seconds against keeper level 3 in outfit 3 for 1000 coins. Its 20 kicks do not limit it, since a
// timed mission ends by the clock.
constexpr std::array<MissionDesign, 10> kMissions{{
    {"Scenario Mission 1", 1, MissionKind::goalTarget, 1, 0, 2, 2, 200, false},
    {"Scenario Mission 2", 1, MissionKind::goalTarget, 1, 0, 2, 2, 300, true},
    {"Scenario Mission 3", 5, MissionKind::tournamentGoals, 1, 0, 2, 2, 400, true},
    {"Scenario Mission 4", 2, MissionKind::goalTarget, 1, 0, 2, 2, 500, false},
    {"Scenario Mission 5", 1, MissionKind::goalTarget, 1, 0, 2, 2, 1000, true},
    {"Mission 6", 10, MissionKind::goalTarget, 7, 0, 2, 3, 700, false},
    {"Mission 7", 15, MissionKind::scoreTarget, 350, 0, 3, 2, 800, false},
    {"Mission 8", 20, MissionKind::goalTarget, 10, 70, 3, 3, 1000, false},
    {"Mission 9", 15, MissionKind::scoreTarget, 600, 0, 2, 2, 1100, false},
    {"Mission 10", 1, MissionKind::goalTarget, 5, 7, 1, 3, 1500, false},
}};

// Goes by mission number, not by the kind in the table, so the two must agree. Moving a
// scoreTarget row or adding one means changing this test as well; otherwise its target is stored
// as a goal count.
bool isScoreMission(int mission) {
    return mission == 7 || mission == 9;
}

LevelEndCelebrationManager* staging() {
    LevelEndCelebrationManager* s = LevelEndCelebrationManager::instance();
    if (!s) Log::error("GamePlayManager: LevelEndCelebrationManager.instance is null");
    return s;
}

MenuManager* hub(const char* step) {
    MenuManager* h = MenuManager::Instance();
    if (!h) Log::error(std::string("GamePlayManager.") + step + ": MenuManager.Instance is null");
    return h;
}

void playSound(std::string_view name) {
    if (SoundManagerNew* sound = SoundManagerNew::instance()) sound->playSound(name, false);
}

void analyticsEnd(bool won) {
    if (AnalyticsCallingManager* analytics = AnalyticsCallingManager::Instance()) {
        if (won)
            analytics->AnalyticsCallingEndWin();
        else
            analytics->AnalyticsCallingEndLose();
    }
}

// Cuts off the fraction, so 3.9 prints as 3.
std::string number(float value) {
    return std::to_string(static_cast<int>(value));
}

// A timed level spends no kicks.
void spendKickOnMiss(bool timed) {
    if (timed) return;
    GameConstants::hitsRemaining() -= 1.0f;
    if (HudManager* hud = HudManager::instance()) hud->UpdateKickRemaining("Decrement");
}

}  // namespace

// ---- Designs --------------------------------------------------------------------------------------------

void GamePlayManager::MissionDetailsSetter() {
    const int m = GameConstants::GetMissionNumber();
    // A number outside 1 to 10 leaves the counters, target and keeper exactly as they were.
    if (m < 1 || m > static_cast<int>(kMissions.size())) return;
    const MissionDesign& d = kMissions[static_cast<std::size_t>(m - 1)];
    Log::debug(d.log);
    if (d.penalty) GameConstants::_distanceMode() = GameConstants::DistanceMode::Penalty;
    GameConstants::_MissionModeState() = d.kind;
    GameConstants::hitsRemaining() = static_cast<float>(d.kicks);
    // The target goes to the store that MissionCompleteCheck reads for this kind: the score target
    // for missions 7 and 9, the goal target for the others.
    if (isScoreMission(m)) {
        GameConstants::MissionTargetScore() = d.target;
        if (m == 9) Log::debug("Game Mode: scoreTarget");
    } else {
        GameConstants::setTargetGoals(d.target);
    }
    if (m >= 7 && m <= 9) GameConstants::SetTargetScores(TargetsArray);
    // Turns the clock on for missions 8 and 10. With 0 seconds neither timerbool nor the timer is
    // touched here.
    if (d.seconds > 0) {
        timerbool = true;
        GameConstants::timer() = static_cast<float>(d.seconds);
    }
    // Both routines wait before acting, so the keeper's level and outfit change shortly after the
    // counters are ready.
    startRoutine(GkDifficultySetter(d.keeper));
    startRoutine(DelayChangeGkOutLook(d.outfit));
    GameConstants::MissionPassCoins() = d.coins;
}

// A single kick that needs one goal, worth 50 coins. It writes the same counters as the other
// setters, so whichever runs last decides the attempt.
void GamePlayManager::RewardShot2DetailsSetter() {
    GameConstants::hitsRemaining() = 1.0f;
    GameConstants::setTargetGoals(1);
    EnvironmentNumber() = 4;
    SetEnvironment(4);
    GameConstants::RewardShotPassCoins() = 50;
}

void GamePlayManager::RewardShotDetailsSetter() {
    // Modes other than 1 keep what was set before. In mode 1 all three kicks have to count, since
    // the target equals the number of kicks; a miss still lets the remaining kicks be taken.
    if (GameConstants::GetRewardShotMode() != 1) return;
    GameConstants::hitsRemaining() = 3.0f;
    GameConstants::setTargetGoals(3);
    EnvironmentNumber() = 1;
    SetEnvironment(1);
    GameConstants::RewardShotPassCoins() = 500;
}

// ---- Mission shots --------------------------------------------------------------------------------------

void GamePlayManager::EventShootFinishMission(bool goal, Area area) {
    // The shooting area is closed before the result is handled, whether or not the shot went in.
    if (AreaShoot) AreaShoot->setActive(false);
    if (goal)
        ManageGoalMissions(area);
    else
        ManageGoalMissMissions();
}

void GamePlayManager::ManageGoalMissions(Area areaHit) {
    const int m = GameConstants::GetMissionNumber();
    HudManager* hud = HudManager::instance();
    if (CelebrationParticles) CelebrationParticles->setActive(true);
    // A goal costs a kick in untimed missions other than 5, and in mission 10. Mission 10 starts
    // with 1 kick and may go below zero, which does no harm because its end depends on the clock.
    // Mission 5 needs one goal, so its goal ends it with the kick unspent.
    if (m == 10 || (!timerbool && m != 5)) GameConstants::hitsRemaining() -= 1.0f;

    if (isScoreMission(m)) {
        // Kept in scoreValue as well as added to the total, and set before FloatingScoreTextShow
        // is called.
        scoreValue = static_cast<float>(ZonePoints(areaHit));
        FloatingScoreTextShow();
        GameConstants::score() += scoreValue;
        if (hud) hud->UpdateMissionTargetScore();
    } else {
        GameConstants::goalScored() += 1.0f;
        // Has to follow the increment, because the new time and keeper level are taken from the
        // goal count.
        if (m == 10) GoalTimerCombo();
        if (hud) {
            hud->UpdateMissionTargetGoals();
            hud->UpdateMissionGoalScored();
        }
    }
    GoalScoreFloatingTextShow();
    if (hud) {
        hud->updateScore();
        hud->updateStars();
        hud->UpdateKickRemaining("Decrement");
    }
    // Comes last, so the check sees the kick, goal and score of this shot.
    MissionCompleteCheck();
}

void GamePlayManager::ManageGoalMissMissions() {
    // An untimed miss costs a kick and can end the mission through the check below. In a timed
    // mission it costs no kick.
    spendKickOnMiss(timerbool);
    MissionCompleteCheck();
}

void GamePlayManager::GoalTimerCombo() {
    // The clock is set, not extended: the first goal gives 6 seconds and the fourth gives 9,
    // whatever was left. The keeper rises with the count, so level 4 is asked for after the fourth
    // goal.
    GameConstants::timer() = GameConstants::goalScored() + 5.0f;
    startRoutine(GkDifficultySetter(static_cast<int>(GameConstants::goalScored())));
}

// ---- Mission end ----------------------------------------------------------------------------------------

void GamePlayManager::MissionCompleteCheck() {
    Log::debug(std::string("LEVEL COMPLETE BOOL : ") + (LevelEndBool ? "True" : "False"));
    // A shot that finishes after the ending still reaches this check. Without the return it would
    // stage and announce the result again.
    if (MissionEndBool) return;
    float reached = 0.0f;
    float target = 0.0f;
    switch (GameConstants::_MissionModeState()) {
        case MissionKind::goalTarget:
            reached = GameConstants::goalScored();
            target = static_cast<float>(GameConstants::GetTargetGoals());
            Log::debug("goal scored " + number(reached));
            Log::debug("goal target " + number(target));
            break;
        case MissionKind::scoreTarget:
            reached = GameConstants::score();
            target = static_cast<float>(GameConstants::MissionTargetScore());
            break;
        default:
            // The penalty missions decide their ends themselves.
            return;
    }
    // A count that has somehow gone past zero still ends the mission.
    const bool outOfKicks = !timerbool && GameConstants::hitsRemaining() <= 0.0f;
    // At most one of the two limits can apply, since they need opposite values of timerbool.
    const bool outOfTime = timerbool && GameConstants::timer() <= 0.0f;
    // The target is tested before the limits, so a goal with the last kick wins. In mission 1 that
    // goal leaves 0 kicks and 1 of 1 goals, which is a win.
    if (reached >= target) {
        MissionEndBool = true;
        resultOpened_ = false;
        if (LevelEndCelebrationManager* s = staging()) s->GameWon(kStagingDelay);
        DelayLevelCompleteCoroutine = startRoutine(DelayMissionComplete(WaitGameWon));
        // Announced now, while the panel waits for the routine just started.
        missionEnded(true);
    } else if (outOfKicks || outOfTime) {
        if (outOfTime && GameConstants::_MissionModeState() == MissionKind::scoreTarget) timerbool = false;
        MissionEndBool = true;
        resultOpened_ = false;
        if (LevelEndCelebrationManager* s = staging()) s->GameLost(kStagingDelay);
        DelayLevelCompleteCoroutine = startRoutine(DelayMissionFailed(WaitGameLost));
        missionEnded(false);
    }
}

// For missions whose outcome is decided elsewhere: the caller passes the verdict and no counter is
// compared. It sets the same flags as MissionCompleteCheck, so whichever comes first settles the
// mission. The staging starts after 0.1 seconds and the panel follows at 3.
void GamePlayManager::PenaltyMissionEnded(bool won) {
    if (MissionEndBool) return;
    constexpr float kPenaltyStaging = 0.1f;
    constexpr float kPenaltyPanelDelay = 3.0f;
    MissionEndBool = true;
    resultOpened_ = false;
    if (LevelEndCelebrationManager* s = staging()) {
        if (won)
            s->GameWon(kPenaltyStaging);
        else
            s->GameLost(kPenaltyStaging);
    }
    DelayLevelCompleteCoroutine =
        startRoutine(won ? DelayMissionComplete(kPenaltyPanelDelay) : DelayMissionFailed(kPenaltyPanelDelay));
    missionEnded(won);
}

// Reports the coins of a win and 0 for a loss, even though MissionPassCoins still holds the prize.
void GamePlayManager::missionEnded(bool won) {
    MissionEnded().raise(
        MissionEndInfo{GameConstants::GetMissionNumber(), won, won ? GameConstants::MissionPassCoins() : 0});
}

platform::Routine GamePlayManager::DelayMissionComplete(float timer) {
    co_await platform::WaitForSeconds{timer};
    // The skip restarts this routine on the staging: whichever comes second finds the screen open.
    if (!MissionEndBool || resultOpened_) {
        Log::debug("GamePlayManager.DelayMissionComplete: the result of this mission is already open");
        co_return;
    }
    resultOpened_ = true;
    playSound("LevelWin");
    MenuManager::GameOverBoolVideoAd() = true;
    MissionsCoinsCollected();
    MarkMissionComplete();
    timerbool = false;
    analyticsEnd(true);
}

platform::Routine GamePlayManager::DelayMissionFailed(float timer) {
    // Set again at the start, so a routine started by a skip also counts as an ended mission. The
    // test after the wait then fails only if the flag was cleared meanwhile or the screen is open.
    MissionEndBool = true;
    MenuManager::GameOverBoolVideoAd() = true;
    co_await platform::WaitForSeconds{timer};
    if (!MissionEndBool || resultOpened_) {
        Log::debug("GamePlayManager.DelayMissionFailed: the result of this mission is already open");
        co_return;
    }
    resultOpened_ = true;
    playSound("LevelFail");
    if (MenuManager* h = hub("DelayMissionFailed")) h->ActiveMissionFailPanel();
    analyticsEnd(false);
}

void GamePlayManager::MissionsCoinsCollected() {
    if (MenuManager* h = hub("MissionsCoinsCollected"))
        h->ActiveMissionSuccessPanel(GameConstants::MissionPassCoins());
}

void GamePlayManager::MarkMissionComplete() {
    const int n = GameConstants::GetMissionNumber();
    // Read before the write below: the newest mission won a second time, before its success pop-up
    // unlocks the next one, is a replay.
    const bool passedBefore = GameConstants::IsMissionPassed(n);
    GameConstants::SetMissionPassed(n);
    Log::debug("Total missions completed: " + std::to_string(n));
    // Progress moves on the first win of the newest unlocked mission. If mission 4 is the newest,
    // its first win raises the total, while a second win or a win in mission 2 does not.
    if (n == GenericVariables::GetCurrentUnlockedMission() && !passedBefore)
        GameConstants::IncrementTotalMissionsCompleted();
}

// ---- Reward kick ----------------------------------------------------------------------------------------

void GamePlayManager::EventShootFinishRewardShot2(bool goal, Area) {
    if (AreaShoot) AreaShoot->setActive(false);
    if (goal)
        ManageGoalRewardShot2();
    else
        ManageGoalMissRewardShot2();
}

void GamePlayManager::ManageGoalRewardShot2() {
    if (CelebrationParticles) CelebrationParticles->setActive(true);
    GameConstants::hitsRemaining() -= 1.0f;
    // In mode 1 a goal counts toward the target if it hit the dart board. The flag is cleared at
    // once so that the same hit is not counted for the next kick. A goal beside the board still
    // uses up a kick.
    if (GameConstants::GetRewardShotMode() == 1 && Shoot::DartBoardHitBool()) {
        GameConstants::goalScored() += 1.0f;
        Shoot::DartBoardHitBool() = false;
    }
    GoalScoreFloatingTextShow();
    if (HudManager* hud = HudManager::instance()) {
        hud->UpdateMissionTargetGoals();
        hud->UpdateMissionGoalScored();
        hud->UpdateKickRemaining("Decrement");
    }
    // Runs after the counters change, so a third hit with the last kick is seen as reached and not
    // as out of kicks.
    RewardShotCompleteCheck2();
}

void GamePlayManager::ManageGoalMissRewardShot2() {
    spendKickOnMiss(timerbool);
    RewardShotCompleteCheck2();
}

// Ends the reward kick when the target is reached, the kicks are gone or the clock has run out,
// and does nothing before that. Reaching the target outranks the limits. In a run of three, 2 hits
// with no kicks left takes the consolation path.
void GamePlayManager::RewardShotCompleteCheck2() {
    if (RewardShotEndBool) return;
    const bool reached = GameConstants::goalScored() >= static_cast<float>(GameConstants::GetTargetGoals());
    const bool outOfKicks = !timerbool && GameConstants::hitsRemaining() <= 0.0f;
    const bool outOfTime = timerbool && GameConstants::timer() <= 0.0f;
    if (!reached && !outOfKicks && !outOfTime) return;

    RewardShotEndBool = true;
    resultOpened_ = false;
    // Remembers whether the target was reached. It is true even for a prize of 0, which is staged
    // as a loss.
    rewardKickPrize_ = reached;
    LevelEndCelebrationManager* s = staging();
    if (reached) {
        Log::debug("Reward shot complete check 1");
        // A prize worth nothing is staged as a loss; its screen still opens, with 0.
        const bool worthSomething = GameConstants::RewardShotPassCoins() != 0;
        if (s) {
            if (worthSomething)
                s->GameWon(kStagingDelay);
            else
                s->GameLost(kStagingDelay);
        }
        DelayLevelCompleteCoroutine =
            startRoutine(DelayRewardShotComplete2(worthSomething ? WaitGameWon : WaitGameLost));
    } else {
        Log::debug(outOfKicks ? "Reward shot complete check 2" : "Reward shot complete check 3");
        // A miss is staged as a win too: it pays the consolation.
        if (s) s->GameWon(kStagingDelay);
        DelayLevelCompleteCoroutine = startRoutine(DelayRewardShotFailed2(WaitGameLost));
    }
}

platform::Routine GamePlayManager::DelayRewardShotComplete2(float timer) {
    // Repeated here so that the routine can also be started by itself. After the wait, a cleared
    // flag means the attempt was reset.
    RewardShotEndBool = true;
    co_await platform::WaitForSeconds{timer};
    if (!RewardShotEndBool || resultOpened_) {
        Log::debug(
            "GamePlayManager.DelayRewardShotComplete2: the result of this reward kick is already open");
        co_return;
    }
    resultOpened_ = true;
    playSound("LevelWin");
    MenuManager::GameOverBoolVideoAd() = true;
    RewardShotCoinsCollected2();
    // Stops the clock from limiting whatever is played next, once the prize panel has been asked
    // for.
    timerbool = false;
    analyticsEnd(true);
}

platform::Routine GamePlayManager::DelayRewardShotFailed2(float timer) {
    RewardShotEndBool = true;
    MenuManager::GameOverBoolVideoAd() = true;
    co_await platform::WaitForSeconds{timer};
    if (!RewardShotEndBool || resultOpened_) {
        Log::debug("GamePlayManager.DelayRewardShotFailed2: the result of this reward kick is already open");
        co_return;
    }
    resultOpened_ = true;
    playSound("LevelWin");
    // Replaces the full prize with the consolation and must come before RewardShotCoinsCollected2,
    // which reads this value for the panel. It sits behind the check above, so a routine that
    // wakes too late leaves the prize alone.
    GameConstants::RewardShotPassCoins() = kMissedRewardKickCoins;
    RewardShotEndMenu::reward() = RewardState::coin;
    RewardShotCoinsCollected2();
    // The player hears the winning sound and gets coins, but the attempt is still reported as a
    // loss.
    analyticsEnd(false);
}

// Shared by both outcomes: the amount shown is whatever RewardShotPassCoins holds now, 25 after a
// miss. Without a MenuManager the error is logged and no panel opens.
void GamePlayManager::RewardShotCoinsCollected2() {
    if (MenuManager* h = hub("RewardShotCoinsCollected2"))
        h->ActiveRewardKickCompletePanel(GameConstants::RewardShotPassCoins());
}
