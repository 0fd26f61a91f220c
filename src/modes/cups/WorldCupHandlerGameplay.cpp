/*
 * Plays a cup match as a series of kick pairs and carries its result into the stored cup. A series
 * accepts shots only after BeginSeries; each finished shot schedules the opponent's kick, and
 * NextTurn counts the pair and settles the match after the last one. The stage is kept in
 * GameConstants and read back at each decision, while the scores stay in the members until the
 * next series or round clears them. Delayed steps run as routines whose handles are kept, so that
 * a mode change can stop them before they open a panel or add points.
 */
#include "modes/cups/WorldCupHandlerGameplay.h"

#include <string>

#include "data/CupKeys.h"
#include "kick/GoalDetermine.h"
#include "kick/Shoot.h"
#include "levelend/LevelEndCelebrationManager.h"
#include "levelplay/GamePlayManager.h"
#include "levelplay/HudManager.h"
#include "menus/SoundManagerNew.h"
#include "modes/cups/CupScreens.h"
#include "modes/cups/PenaltySeries.h"
#include "modes/cups/WorldCupCutSceneManager.h"
#include "modes/cups/WorldCupManager.h"
#include "modes/cups/WorldCupStageScreens.h"
#include "platform/gameobject.h"
#include "platform/log.h"
#include "platform/random.h"
#include "services/AdController.h"
#include "services/AnalyticsCallingManager.h"

namespace gc = GameConstants;
using cupscreens::CupPanel;
using platform::Log;

namespace {

// Tags the Kicked and Ended events raised here.
constexpr const char* kMode = "cup";

void showStaging() {
    if (LevelEndCelebrationManager* staging = LevelEndCelebrationManager::instance())
        if (staging->Screen) staging->Screen->setActive(true);
}

// A stage that was never stored counts as the group stage, so a first cup needs no special case.
std::string stage() {
    return gc::getLeaguesStage().value_or("GroupStage");
}

// Points are stored by team index, not by slot in the group, so the total is read and written back
// under the same team.
void addGroupAPoints(int team, int points) {
    gc::setLeaguesGroupATeamsPoints(team, gc::getLeaguesGroupATeamsPoints(team) + points);
}

// Without a manager neither the other teams' points nor the opponent cursor move on; the error is
// logged and the caller carries on.
void simulateMatchday() {
    WorldCupManager* cups = WorldCupManager::instance();
    if (!cups) {
        Log::error("WorldCupHandlerGameplay: WorldCupManager.instance is null; no matchday");
        return;
    }
    cups->simulateMatchday();
}

}  // namespace

using penaltyseries::playSound;
using penaltyseries::setLevelEnded;
using penaltyseries::touchOff;

void WorldCupHandlerGameplay::awake() {
    registerSingleton(*this, SingletonRule::FirstWinsDestroyCopies);
}

// The event reports only later in-place starts, so the mode already current when the scene loads
// is started by hand.
void WorldCupHandlerGameplay::start() {
    GamePlayManager::InPlaceModeStart().add(this, &WorldCupHandlerGameplay::startMode);
    startMode(gc::CurrentGameMode());
}

void WorldCupHandlerGameplay::onDestroy() {
    GamePlayManager::InPlaceModeStart().remove(this, &WorldCupHandlerGameplay::startMode);
    unsubscribe();
}

// Removing first keeps a single registration however often startMode runs; a second one would
// handle the same shot twice.
void WorldCupHandlerGameplay::subscribe() {
    unsubscribe();
    GoalDetermine::EventFinishShoot().add(this, &WorldCupHandlerGameplay::EventShootFinish);
}

void WorldCupHandlerGameplay::unsubscribe() {
    GoalDetermine::EventFinishShoot().remove(this, &WorldCupHandlerGameplay::EventShootFinish);
}

// Clears the count, both scores and the HUD row together, but leaves seriesRunning_ alone:
// resetting the numbers does not open a series.
void WorldCupHandlerGameplay::zeroSeries() {
    Count_penalties = 0;
    PlayerScore = 0;
    AI_Score = 0;
    if (HudManager* hud = HudManager::instance()) hud->GoalTournamentReset_WorldCup();
}

// Covers the three kinds of pending work: the opponent's kick, the end-of-cup routine, which may
// run on another component, and the step between matches.
void WorldCupHandlerGameplay::stopRoutines() {
    cancelInvoke("AiShoot");
    StopDelayTournamentCoroutine();
    if (stepRoutine_) stopRoutine(stepRoutine_);
    stepRoutine_ = {};
}

// Entered in place from another mode, or left for one: nothing of the last cup may still score or end.
void WorldCupHandlerGameplay::startMode(GameMode mode) {
    // Pending work is stopped before the flags are reset, because an end routine that outlived the
    // reset would act on the state of the new start.
    stopRoutines();
    if (WorldCupCutSceneManager* cutscenes = WorldCupCutSceneManager::instance()) cutscenes->Stop();
    unsubscribe();
    zeroSeries();
    seriesRunning_ = false;
    decided_ = Decided::none;
    endOpened_ = false;
    // The clean-up above runs for every mode, so switching to another one also ends the cup's
    // handlers; only the start-up below belongs to the cup.
    if (mode != GameMode::WorldCup) return;
    OnTournamentStart();
    const std::string s = stage();
    if (s == "GroupStage") {
        Log::debug("Tornament Group Stage");
        cupscreens::open(CupPanel::GroupStage);
    } else if (s == "QuarterFinal" || s == "SemiFinal" || s == "Final") {
        Log::debug(s == "QuarterFinal" ? "World cup fail in Quarter Final"
                   : s == "SemiFinal"  ? "World cup fail in Semi Final"
                                       : "World cup fail in Final");
        if (HudManager* hud = HudManager::instance()) hud->setPlayerAndOppoentFlag_Name_WorldCup();
        // A knockout round left unfinished is lost.
        gc::setLeaguesStage("WorldCupFail");
        gc::setLeaguesStartStatus("NotInProgress");
        // Set before the timeline starts, because delayTournamentFailed opens the exit panel only
        // when the cup is decided as lost. It also makes BeginSeries refuse a new series.
        decided_ = Decided::lost;
        playTrophyTimeline(false);
    }
    // Shots are heard from here on but still ignored until BeginSeries sets seriesRunning_.
    subscribe();
    if (AdController* ads = AdController::instance()) ads->ShowBannerAd(BannerAdTypes::BANNER, false);
}

void WorldCupHandlerGameplay::OnTournamentStart() {
    if (GamePlayManager* gpm = GamePlayManager::instance()) gpm->SetEnvironment(4);
    // The flag marks the first match after a start, whatever the stored stage is; betweenMatches
    // clears it for the later ones.
    QuarterFinal = true;
    SemiFinal = false;
    if (HudManager* hud = HudManager::instance()) {
        hud->GoalTournamentReset_WorldCup();
        hud->updateTournamanentRoundName_WorldCup();
    }
}

// Refuses once the cup is won or lost, which also stops a delayed replay from reviving it. The
// stage is copied into round_ so that every event of the series carries the stage it began in.
void WorldCupHandlerGameplay::BeginSeries() {
    if (decided_ != Decided::none) {
        Log::debug("WorldCupHandlerGameplay: the cup has ended; no series starts");
        return;
    }
    zeroSeries();
    round_ = stage();
    seriesRunning_ = true;
}

// ---- A kick pair ----------------------------------------------------------------------------------------

void WorldCupHandlerGameplay::EventShootFinish(bool goal, Area area) {
    // A swipe under the rematch menu or in a replay's wait would settle the match again.
    if (!seriesRunning_ || isInvoking("AiShoot")) {
        Log::debug("WorldCupHandlerGameplay: no series is running; the result is ignored");
        return;
    }
    // The aiming area goes away until the next kick, while the opponent's turn is pending.
    if (GamePlayManager* gpm = GamePlayManager::instance())
        if (gpm->AreaShoot) gpm->AreaShoot->setActive(false);
    if (penaltyseries::stagePlayerKick(goal, area, Count_penalties,
                                       &HudManager::PlayerGoalTournamentUpdate_WorldCup,
                                       &HudManager::PlayerGoalMissTournamentUpdate_WorldCup))
        ++PlayerScore;
    invoke("AiShoot", kAiDelay, &WorldCupHandlerGameplay::AiShoot);
}

// Answers the player's kick with a dice roll. Range excludes its upper bound, so one value of n
// scores: one chance in four in the first match after a start, one in three later. Count_penalties
// still holds the player's index here, which puts both kicks of a pair in the same HUD column;
// NextTurn must therefore come last.
void WorldCupHandlerGameplay::AiShoot() {
    const int n = QuarterFinal ? 4 : 3;
    if (GamePlayManager* gpm = GamePlayManager::instance())
        gpm->startRoutine(gpm->GkDifficultySetter(QuarterFinal ? 3 : 4));
    const bool scored = platform::Random::Range(0, n) == 1;
    HudManager* hud = HudManager::instance();
    if (scored) {
        ++AI_Score;
        if (hud) hud->AIGoalTournamentUpdate_WorldCup(Count_penalties);
    } else if (hud) {
        hud->AIGoalMissTournamentUpdate_WorldCup(Count_penalties);
    }
    penaltyseries::Kicked().raise({kMode, round_.c_str(), Count_penalties, PlayerScore, AI_Score, scored});
    NextTurn();
}

// Closes a kick pair. With maxTurn at 4 the indexes run from 0 to 4: after the fifth pair the
// count becomes 5, which passes the limit and ends the series. A lead that can no longer be caught
// does not end it early.
void WorldCupHandlerGameplay::NextTurn() {
    ++Count_penalties;
    if (Count_penalties <= maxTurn) return;
    // Cleared before the match is settled, since RoundEnd returns at once while a series is
    // running.
    seriesRunning_ = false;
    penaltyseries::Ended().raise(
        {kMode, round_.c_str(), PlayerScore, AI_Score, penaltyseries::resultOf(PlayerScore, AI_Score)});
    // The final skips the pass and fail panels; RoundEnd decides it directly, including a draw or
    // a rematch offer.
    if (stage() == "Final")
        RoundEnd();
    else
        ShowTournamentLevelPassFailScreen();
}

// ---- A match's end --------------------------------------------------------------------------------------

void WorldCupHandlerGameplay::ShowTournamentLevelPassFailScreen() {
    Log::debug("ShowTournamentLevelPassFailScreen() ");
    LevelEndCelebrationManager* staging = LevelEndCelebrationManager::instance();
    // The comparison leaves the scores untouched, because RoundEnd compares them again when the
    // match is settled.
    if (PlayerScore > AI_Score) {
        showStaging();
        if (staging) staging->GameWon(kStagingDelay);
        Log::debug("ShowTournamentLevelPassFailScreen() Player Won ");
        stepRoutine_ = startRoutine(delayTournamentLevelPassedPopUp(kPassedDelay));
    } else if (PlayerScore == AI_Score) {
        Log::debug("ShowTournamentLevelPassFailScreen() Match Draw ");
        // A drawn match gives no points and does not move the opponent cursor; it is replayed
        // until one side leads.
        DrawHappened();
    } else if (stage() == "GroupStage" && gc::getLeagues_CurrentOppositionTeamIndex_GroupStage() < 3) {
        touchOff();
        if (staging) staging->GameLost(kStagingDelay);
        Log::debug("ShowTournamentLevelPassFailScreen() Player Lost ");
        stepRoutine_ = startRoutine(delayTournamentLevelFailPopUp(kGroupLostDelay));
    } else {
        Log::debug("ShowTournamentLevelPassFailScreen() Tournament fail ");
        cupscreens::open(CupPanel::Rematch);
    }
}

// The player's three points are added here because the matchday passes over the player and the
// current opponent in group A. In a knockout round only the panel opens.
platform::Routine WorldCupHandlerGameplay::delayTournamentLevelPassedPopUp(float wait) {
    setLevelEnded();
    touchOff();
    co_await platform::WaitForSeconds{wait};
    cupscreens::open(CupPanel::LevelSuccess);
    if (stage() == "GroupStage") {
        addGroupAPoints(gc::getLeaguesTeamSelected(), 3);
        simulateMatchday();
    }
}

platform::Routine WorldCupHandlerGameplay::delayTournamentLevelFailPopUp(float wait) {
    setLevelEnded();
    touchOff();
    co_await platform::WaitForSeconds{wait};
    WorldCupManager* cups = WorldCupManager::instance();
    // The opponent must be read before simulateMatchday, which moves the cursor to the next one;
    // the other way round the points would go to the wrong team.
    if (cups) addGroupAPoints(cups->currentOpponent(), 3);
    simulateMatchday();
    // The level-fail panel's continue in the group stage settles the match at once.
    RoundEnd();
}

// Prepares the next match: the harder opponent tier applies from now on and the scores return to
// 0-0, so the result must have been used before this call.
void WorldCupHandlerGameplay::betweenMatches() {
    QuarterFinal = false;
    SemiFinal = true;
    zeroSeries();
    if (HudManager* hud = HudManager::instance()) hud->updateTournamanentRoundName_WorldCup();
}

void WorldCupHandlerGameplay::delayGroupStagePopUpShow() {
    cupscreens::open(CupPanel::GroupStage);
    betweenMatches();
}
void WorldCupHandlerGameplay::delayKnockOutStagePopUpShow() {
    cupscreens::open(CupPanel::KnockoutStage);
    betweenMatches();
}
void WorldCupHandlerGameplay::delayKnockOutStageFailedPopUpShow() {
    betweenMatches();
}

// Settles a finished series from its scores and the stored stage. A win moves the cup on, a draw
// starts a replay, and a group loss returns to the tables. A lost quarter-final or semi-final
// changes nothing here, since ShowTournamentLevelPassFailScreen has already offered the rematch.
void WorldCupHandlerGameplay::RoundEnd() {
    if (seriesRunning_) {
        Log::debug("WorldCupHandlerGameplay.RoundEnd: the series is still being played");
        return;
    }
    const std::string s = stage();
    WorldCupManager* cups = WorldCupManager::instance();
    if (PlayerScore > AI_Score) {
        setLevelEnded();
        Log::debug("Level End true");
        showStaging();
        if (s == "GroupStage") {
            delayGroupStagePopUpShow();
        } else if (s == "QuarterFinal") {
            gc::setLeaguesStage("SemiFinal");
            // The other semi-finalists are stored before the knockout screen opens, so the bracket
            // is complete when it is shown.
            if (cups) cups->Random4TeamsWinInRoundof8(gc::getLeaguesTeamSelected());
            delayKnockOutStagePopUpShow();
        } else if (s == "SemiFinal") {
            if (cups) cups->Random2TeamsWinInRoundof4(gc::getLeaguesTeamSelected());
            gc::setLeaguesStage("Final");
            delayKnockOutStagePopUpShow();
        } else if (s == "Final") {
            gc::setLeaguesStage("WorldCupWon");
            TournamentWon();
            gc::setLeaguesStartStatus("NotInProgress");
        }
    } else if (PlayerScore == AI_Score) {
        DrawHappened();
    } else if (s == "GroupStage") {
        delayGroupStagePopUpShow();
    } else if (s == "Final") {
        cupscreens::open(CupPanel::Rematch);
    }
}

void WorldCupHandlerGameplay::DrawHappened() {
    // An earlier pending step is dropped, so two quick draws cannot start two series.
    if (stepRoutine_) stopRoutine(stepRoutine_);
    stepRoutine_ = startRoutine(delayDrawHappened());
}

platform::Routine WorldCupHandlerGameplay::delayDrawHappened() {
    co_await platform::WaitForSeconds{kDrawDelay};
    // The same opponent again from 0-0; results count from the end of this wait.
    BeginSeries();
}

// ---- The cup's end --------------------------------------------------------------------------------------

void WorldCupHandlerGameplay::TournamentWon() {
    // The first decision stands: a cup already won or lost is not decided again.
    if (decided_ != Decided::none) return;
    decided_ = Decided::won;
    endOpened_ = false;
    if (AnalyticsCallingManager* analytics = AnalyticsCallingManager::Instance())
        analytics->AnalyticsCallingEndWin();
    Log::debug("TournamentWon");
    touchOff();
    playTrophyTimeline(true);
}

void WorldCupHandlerGameplay::TournamentFailed() {
    if (decided_ != Decided::none) return;
    Log::debug("TournamentFailed");
    Log::debug("World Cup Stage is" + stage());
    if (AnalyticsCallingManager* analytics = AnalyticsCallingManager::Instance())
        analytics->AnalyticsCallingEndLose();
    touchOff();
    decided_ = Decided::lost;
    endOpened_ = false;
    // Read before the stage is overwritten with "WorldCupFail"; afterwards the final could no
    // longer be told from other rounds.
    const bool final = stage() == "Final";
    gc::setLeaguesStage("WorldCupFail");
    gc::setLeaguesStartStatus("NotInProgress");
    if (final) {
        playTrophyTimeline(false);
        return;
    }
    if (LevelEndCelebrationManager* staging = LevelEndCelebrationManager::instance())
        staging->GameLost(kFailedStagingDelay);
    // Outside the final there is no trophy timeline, so the exit panel is scheduled directly and
    // recorded so that a mode change can stop it.
    recordEndRoutine(*this, startRoutine(delayTournamentFailed(kFailedDelay)));
}

// Each opens its menu once per cup end: a second skip or a late timeline stop opens nothing.
platform::Routine WorldCupHandlerGameplay::delayTournamentWon(float timer) {
    co_await platform::WaitForSeconds{timer};
    // Checked after the wait, because the cup's state can change during it.
    if (decided_ != Decided::won || endOpened_) co_return;
    endOpened_ = true;
    playSound("LevelWin");
    Log::debug("TOurnament won");
    cupscreens::open(CupPanel::Won);
    zeroSeries();
}

platform::Routine WorldCupHandlerGameplay::delayTournamentFailed(float timer) {
    setLevelEnded();
    co_await platform::WaitForSeconds{timer};
    if (decided_ != Decided::lost || endOpened_) co_return;
    endOpened_ = true;
    playSound("LevelFail");
    cupscreens::open(CupPanel::Exit);
    // The defeat text belongs to the knockout screen, so it is set there even though the exit
    // panel is the one opened; a missing screen or label is skipped.
    if (platform::GameObject* knockout = cupscreens::panel(CupPanel::KnockoutStage))
        if (auto* bracket = knockout->getComponent<WorldCupKnockOutStageMenuScript>())
            if (bracket->WorldCupDefeatText) bracket->WorldCupDefeatText->setText("DEFEAT");
}

// The timeline's stop hands over to delayTournamentWon or delayTournamentFailed.
void WorldCupHandlerGameplay::playTrophyTimeline(bool won) {
    WorldCupCutSceneManager* cutscenes = WorldCupCutSceneManager::instance();
    if (!cutscenes) {
        Log::error("WorldCupHandlerGameplay: WorldCupCutSceneManager.instance is null; no trophy timeline");
        // Without a cutscene manager no timeline stop would ever hand over, so the end routine
        // starts here after the same delay and the cup still reaches its last menu.
        recordEndRoutine(*this, startRoutine(won ? delayTournamentWon(kTrophyDelay)
                                                 : delayTournamentFailed(kTrophyDelay)));
        return;
    }
    if (won)
        cutscenes->WorldCupTrophyWon(kTrophyDelay);
    else
        cutscenes->WorldCupTrophyFail(kTrophyDelay);
}

// The owner is kept with the handle because a routine is stopped through the component that
// started it. Only the latest pair is remembered.
void WorldCupHandlerGameplay::recordEndRoutine(platform::Component& owner, platform::RoutineHandle handle) {
    endOwner_ = &owner;
    endRoutine_ = handle;
}

void WorldCupHandlerGameplay::StopDelayTournamentCoroutine() {
    if (endRoutine_ && endOwner_) endOwner_->stopRoutine(endRoutine_);
    endRoutine_ = {};
    endOwner_ = nullptr;
}

void WorldCupHandlerGameplay::Reset() {
    if (Shoot* shoot = Shoot::share()) shoot->reset();
}
