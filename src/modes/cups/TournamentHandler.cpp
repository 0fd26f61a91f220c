/*
 * Runs a Classic tournament level as three penalty rounds and then stages its ending. A shot
 * passes through `EventShootFinish`, `AiShoot` and `NextTurn`; after the last pair a final goes to
 * `RoundEnd`, an earlier round to the pass, draw or fail branch. A passed round keeps its flag and
 * scores until `RoundEnd` is called to move on. `roundRunning_` decides whether kicks count,
 * `decided_` lets an attempt end once, and `endOpened_` lets its result open once.
 */
#include "modes/cups/TournamentHandler.h"

#include <algorithm>
#include <string>

#include "data/FixedTables.h"
#include "data/GameConstants.h"
#include "data/GenericVariables.h"
#include "data/Screens.h"
#include "kick/GoalDetermine.h"
#include "kick/Shoot.h"
#include "levelend/LevelEndCelebrationManager.h"
#include "levelplay/GamePlayManager.h"
#include "levelplay/HudManager.h"
#include "menus/MenuManager.h"
#include "menus/SoundManagerNew.h"
#include "modes/cups/PenaltySeries.h"
#include "modes/cups/TournamentLevelPassedMenu.h"
#include "platform/log.h"
#include "platform/objects.h"
#include "platform/random.h"
#include "services/AnalyticsCallingManager.h"

using platform::Log;

namespace {

constexpr const char* kMode = "tournament";

bool isTrophyLevel(int level) {
    const auto& list = GameConstants::TrophiesLevelList;
    return std::find(list.begin(), list.end(), level) != list.end();
}

}  // namespace

using penaltyseries::playSound;
using penaltyseries::setLevelEnded;
using penaltyseries::touchOff;

void TournamentHandler::awake() {
    registerSingleton(*this, SingletonRule::FirstWinsDestroyCopies);
}

void TournamentHandler::start() {
    // On other levels or in other modes the handler stays idle, with no shot subscription.
    if (GameConstants::Mode() != GameConstants::kTournamentLevelType ||
        GameConstants::CurrentGameMode() != GameMode::Classic)
        return;
    OnTournamentStart();
    EnsureShootFinishSubscribed();
}

void TournamentHandler::onDestroy() {
    EnsureShootFinishUnsubscribed();
}

// Clears the counters and the display but not `roundRunning_`; callers set that themselves when
// kicks may count again.
void TournamentHandler::zeroRound() {
    Count_penalties = 0;
    PlayerScore = 0;
    AI_Score = 0;
    if (HudManager* hud = HudManager::instance()) hud->GoalTournamentReset();
}

void TournamentHandler::OnTournamentStart() {
    // A retry after a lost final must not carry the final's flag into the new quarter-final.
    SemiFinal = false;
    Final = false;
    QuarterFinal = true;
    zeroRound();
    // Both waits left from the previous attempt are cancelled here: an old draw restart would zero
    // the new round in mid-play, and an old end would open a result over it.
    stopDraw();
    StopDelayTournamentCoroutine();
    decided_ = Decided::none;
    endOpened_ = false;
    roundRunning_ = true;
    if (HudManager* hud = HudManager::instance()) hud->updateTournamanentRoundName();
    if (MenuManager* hub = MenuManager::Instance()) hub->ShowTournamentsPopUp(screens::TournamentTreeFirst);
}

void TournamentHandler::EnsureShootFinishSubscribed() {
    // Removing first makes repeated calls harmless; a double subscription would score each kick
    // twice.
    GoalDetermine::EventFinishShoot().remove(this, &TournamentHandler::EventShootFinish);
    GoalDetermine::EventFinishShoot().add(this, &TournamentHandler::EventShootFinish);
}

void TournamentHandler::EnsureShootFinishUnsubscribed() {
    GoalDetermine::EventFinishShoot().remove(this, &TournamentHandler::EventShootFinish);
}

const char* TournamentHandler::roundName() const {
    if (QuarterFinal) return "QuarterFinal";
    if (SemiFinal) return "SemiFinal";
    if (Final) return "Final";
    return "None";
}

// ---- A kick pair ----------------------------------------------------------------------------------------

void TournamentHandler::EventShootFinish(bool goal, Area area) {
    // A kick after the fifth pair (under the round-passed pop-up, in the wait after a loss or a draw) would
    // settle the round again.
    if (!roundRunning_) {
        Log::debug("TournamentHandler: no round is running; the result is ignored");
        return;
    }
    if (penaltyseries::stagePlayerKick(goal, area, Count_penalties, &HudManager::PlayerGoalTournamentUpdate,
                                       &HudManager::PlayerGoalMissTournamentUpdate))
        ++PlayerScore;
    AiShoot();
}

void TournamentHandler::AiShoot() {
    // The opponent scores on a drawn 1, and the range shrinks from 4 to 3 to 2, so its goals grow
    // likelier towards the final. With no round flag set `n` is 0: no opponent kick is drawn or
    // reported, but the pair still counts.
    const int n = QuarterFinal ? 4 : SemiFinal ? 3 : Final ? 2 : 0;
    if (n > 0) {
        const bool scored = platform::Random::Range(0, n) == 1;
        HudManager* hud = HudManager::instance();
        if (scored) {
            ++AI_Score;
            if (hud) hud->AIGoalTournamentUpdate(Count_penalties);
        } else if (hud) {
            hud->AIGoalMissTournamentUpdate(Count_penalties);
        }
        // Raised before `NextTurn` advances the counter, so listeners see the pair just played.
        penaltyseries::Kicked().raise({kMode, roundName(), Count_penalties, PlayerScore, AI_Score, scored});
    }
    if (HudManager* hud = HudManager::instance()) hud->updateTournamentScores();
    NextTurn();
}

void TournamentHandler::NextTurn() {
    ++Count_penalties;
    // The counter starts at 0, so the pair numbered `maxTurn` is still played and the round ends
    // after it.
    if (Count_penalties <= maxTurn) return;
    // Must be cleared before `RoundEnd`, which turns back while a round is running; otherwise a
    // final would get no result.
    roundRunning_ = false;
    penaltyseries::Ended().raise(
        {kMode, roundName(), PlayerScore, AI_Score, penaltyseries::resultOf(PlayerScore, AI_Score)});
    if (Final)
        RoundEnd();
    else
        ShowTournamentLevelPassFailScreen();
}

// ---- Rounds ---------------------------------------------------------------------------------------------

void TournamentHandler::showOverlay() {
    if (LevelEndCelebrationManager* staging = LevelEndCelebrationManager::instance())
        if (staging->Screen) staging->Screen->setActive(true);
}

void TournamentHandler::ShowTournamentLevelPassFailScreen() {
    // A win just shows the pass pop-up. Scores and round flag stay as they are, because `RoundEnd`
    // reads them to pick the next round.
    if (PlayerScore > AI_Score) {
        showOverlay();
        startRoutine(roundPassedRoutine());
    } else if (PlayerScore == AI_Score) {
        DrawHappened();
    } else {
        showOverlay();
        setLevelEnded();
        TournamentFailed();
    }
}

platform::Routine TournamentHandler::roundPassedRoutine() {
    touchOff();
    co_await platform::WaitForSeconds{kRoundPassedDelay};
    if (MenuManager* hub = MenuManager::Instance()) hub->ShowTournamentsPopUp(screens::TournamentLevelPass);
    if (TournamentLevelPassedMenu* captions = TournamentLevelPassedMenu::instance()) {
        // The flags are read after the wait and still name the round just won. A final does not
        // come this way, so two captions are enough.
        if (QuarterFinal)
            captions->showStage(0);
        else if (SemiFinal)
            captions->showStage(1);
    }
}

platform::Routine TournamentHandler::nextRoundRoutine(int popUp) {
    touchOff();
    co_await platform::WaitForSeconds{kNextRoundDelay};
    if (MenuManager* hub = MenuManager::Instance()) hub->ShowTournamentsPopUp(popUp);
}

// `from` and `to` refer to the round flags themselves, so the caller's members change. The round
// name is refreshed last, once the flags name the new round.
void TournamentHandler::nextRound(int popUp, bool& from, bool& to) {
    stopDraw();
    startRoutine(nextRoundRoutine(popUp));
    from = false;
    to = true;
    zeroRound();
    // Set without waiting for the delayed pop-up. It also makes a repeated `RoundEnd` call turn
    // back.
    roundRunning_ = true;
    if (HudManager* hud = HudManager::instance()) hud->updateTournamanentRoundName();
}

void TournamentHandler::RoundEnd() {
    // Guards against a second call after a round was passed. The first call moves on and zeroes
    // the scores; without this check the second would read 0-0 as a draw.
    if (roundRunning_) {
        Log::debug("TournamentHandler.RoundEnd: the round is still being played");
        return;
    }
    if (PlayerScore > AI_Score) {
        showOverlay();
        if (QuarterFinal) {
            Log::debug("delaySemiFinalPopUpShow");
            nextRound(screens::TournamentTreeFirst + 1, QuarterFinal, SemiFinal);
        } else if (SemiFinal) {
            Log::debug("delayFinalPopUpShow");
            nextRound(screens::TournamentTreeLast, SemiFinal, Final);
        } else if (Final) {
            Log::debug("Final");
            setLevelEnded();
            TournamentWon();
        }
    } else if (PlayerScore < AI_Score) {
        setLevelEnded();
        TournamentFailed();
    } else {
        DrawHappened();
    }
}

platform::Routine TournamentHandler::drawRoutine() {
    co_await platform::WaitForSeconds{kDrawDelay};
    // The level may have ended in the meantime; its result stays as it was.
    if (decided_ != Decided::none) co_return;
    // The round flags are untouched, so a draw replays the same round from 0-0.
    zeroRound();
    roundRunning_ = true;
}

void TournamentHandler::DrawHappened() {
    // Any restart still waiting is dropped first, so at most one is pending and `drawRoutine_`
    // refers to it.
    stopDraw();
    drawRoutine_ = startRoutine(drawRoutine());
}

void TournamentHandler::stopDraw() {
    if (drawRoutine_) stopRoutine(drawRoutine_);
    drawRoutine_ = {};
}

// ---- The level's end ------------------------------------------------------------------------------------

bool TournamentHandler::claimEnd(Decided how) {
    // The first verdict stands: once a loss is claimed, a later `TournamentWon` returns before any
    // analytics, staging or result event. `OnTournamentStart` clears the verdict for the next
    // attempt.
    if (decided_ != Decided::none) {
        Log::debug("TournamentHandler: this attempt has already ended");
        return false;
    }
    decided_ = how;
    endOpened_ = false;
    roundRunning_ = false;
    touchOff();
    return true;
}

void TournamentHandler::TournamentFailed() {
    if (!claimEnd(Decided::lost)) return;
    if (AnalyticsCallingManager* analytics = AnalyticsCallingManager::Instance())
        analytics->AnalyticsCallingEndLose();
    if (LevelEndCelebrationManager* staging = LevelEndCelebrationManager::instance())
        staging->GameLost(kStagingDelay);
    // Just the panel waits for the delay; the result event below is raised at once.
    endRoutine_ = startRoutine(delayTournamentFailed(kEndDelay));
    GamePlayManager::LevelResultDecided().raise({GamePlayManager::PlayedLevelNumber(), false, 0, 0});
}

void TournamentHandler::TournamentWon() {
    if (!claimEnd(Decided::won)) return;
    if (AnalyticsCallingManager* analytics = AnalyticsCallingManager::Instance())
        analytics->AnalyticsCallingEndWin();
    const int level = GameConstants::GetLevelNumber();
    LevelEndCelebrationManager* staging = LevelEndCelebrationManager::instance();
    // The trophy staging needs a level on the trophy list that also equals the number of levels
    // passed. A trophy level 10 replayed with 25 levels passed gets the ordinary win and its
    // shorter list of steps.
    if (isTrophyLevel(level) && level == GenericVariables::getTotalLevelsPassed()) {
        if (staging) staging->TrophyWon(kStagingDelay);
        endRoutine_ = startRoutine(delayTournamentWon(kTrophyEndDelay));
    } else {
        if (staging) staging->GameWon(kStagingDelay);
        endRoutine_ = startRoutine(delayTournamentWon(kEndDelay));
    }
    const GamePlayManager* gpm = GamePlayManager::instance();
    GamePlayManager::LevelResultDecided().raise(
        {GamePlayManager::PlayedLevelNumber(), true, 3, gpm ? gpm->TargetsStarsArray[0] : 0});
}

platform::Routine TournamentHandler::delayTournamentFailed(float timer) {
    co_await platform::WaitForSeconds{timer};
    // The wait may outlast its attempt. A verdict changed or cleared since then, or a result
    // already opened, makes it end quietly.
    if (decided_ != Decided::lost || endOpened_) co_return;
    endOpened_ = true;
    playSound("LevelFail");
    // The hub's fail panel also cancels the staging's pending close-all, which a skip at once would meet.
    if (MenuManager* hub = MenuManager::Instance()) hub->ActiveLevelFailPanel();
}

platform::Routine TournamentHandler::delayTournamentWon(float timer) {
    co_await platform::WaitForSeconds{timer};
    if (decided_ != Decided::won || endOpened_) co_return;
    endOpened_ = true;
    playSound("LevelWin");
    Log::debug("TOurnament won");
    // The final's scores and flag are cleared, but `decided_` stays won, so the attempt cannot be
    // ended again.
    Count_penalties = 0;
    PlayerScore = 0;
    AI_Score = 0;
    Final = false;
    MenuManager* hub = MenuManager::Instance();
    // The trophy menu needs all of these at once: a passed count on the trophy list, a completed
    // season, a hub and the menu itself. The season flag is then set to "No", so the same
    // completion does not open it again. Otherwise the win goes to the coins and stars step.
    if (isTrophyLevel(GenericVariables::getTotalLevelsPassed()) &&
        GameConstants::GetSeasonCompleted() == "Yes" && hub && hub->TrophyUnlockMenu) {
        GameConstants::SetSeasonCompleted("No");
        hub->TrophyUnlockMenu->setActive(true);
    } else if (GamePlayManager* gpm = GamePlayManager::instance()) {
        gpm->CoinsStarsCollectedOnTournamentWon();
    }
}

void TournamentHandler::StopDelayTournamentCoroutine() {
    if (endRoutine_) stopRoutine(endRoutine_);
    endRoutine_ = {};
}

void TournamentHandler::SkipToEnd() {
    if (!EndPending()) {
        Log::debug("TournamentHandler: the result of this level is already open");
        return;
    }
    // The pending wait is stopped before its handle is overwritten, since it could not be
    // cancelled afterwards.
    StopDelayTournamentCoroutine();
    // Uses the same routines with a wait of 0, so sound, checks and panel match an ending that was
    // not skipped.
    endRoutine_ =
        startRoutine(decided_ == Decided::won ? delayTournamentWon(0.0f) : delayTournamentFailed(0.0f));
}

void TournamentHandler::Reset() {
    Log::debug("Shoot.share.reset();");
    if (Shoot* shoot = Shoot::share()) shoot->reset();
}
