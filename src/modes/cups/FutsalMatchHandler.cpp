/*
 * Runs a futsal match from a drawn score situation to its result panel. GetTarget() sets the
 * scores and the kicks left, and each counted shot takes one kick off and schedules nextKick().
 * That starts another pass cutscene while kicks remain and otherwise ends the match with the
 * cutscene for a win, draw or loss. The result panel opens when that cutscene's timeline stops.
 * Starting any mode first clears what the previous match left, and only futsal then listens for
 * shots.
 */
#include "modes/cups/FutsalMatchHandler.h"

#include "data/GenericVariables.h"
#include "kick/GoalDetermine.h"
#include "levelplay/CutsceneNotice.h"
#include "levelplay/GamePlayManager.h"
#include "levelplay/LevelStartCutscenesManager.h"
#include "menus/MenuManager.h"
#include "menus/SoundManagerNew.h"
#include "modes/cups/FutsalLooks.h"
#include "modes/cups/FutsalPasCutsceneHandler.h"
#include "modes/cups/FutsalUiHandler.h"
#include "platform/log.h"
#include "platform/random.h"
#include "services/AnalyticsManagerSkorvo.h"

using platform::Log;

namespace {

void show(const platform::Ref<platform::GameObject>& object, bool shown) {
    if (object) object->setActive(shown);
}

}  // namespace

// The fewer the kicks left, the later the minute; as the ranges do not overlap, the clock moves
// forward from kick to kick. For other counts the result is false and out stays untouched.
bool FutsalMatchHandler::minuteRange(int kicksLeft, MinuteRange& out) {
    switch (kicksLeft) {
        case 1:
            out = {75, 90};
            return true;
        case 2:
            out = {55, 65};
            return true;
        case 3:
            out = {40, 45};
            return true;
        case 4:
            out = {20, 30};
            return true;
        default:
            return false;
    }
}

FutsalMatchHandler::Result FutsalMatchHandler::resultOf(int player, int opponent) {
    return player > opponent ? Win : player == opponent ? Draw : Lose;
}

int FutsalMatchHandler::coinsFor(Result result) {
    return result == Win ? 500 : result == Draw ? 250 : 100;
}

void FutsalMatchHandler::awake() {
    registerSingleton(*this, SingletonRule::FirstWinsDestroyCopies);
}

// Subscribes for later mode changes and then handles the current mode directly, because a start
// raised before this object subscribed would be missed.
void FutsalMatchHandler::start() {
    GamePlayManager::InPlaceModeStart().add(this, &FutsalMatchHandler::startMode);
    startMode(GameConstants::CurrentGameMode());
}

// The mode-start subscription stays until onDestroy(), so a disabled handler still reacts to a
// mode change. Shots are not subscribed again by enabling it; startMode() does that.
void FutsalMatchHandler::onDisable() {
    unsubscribe();
    unbindEnd();
}

void FutsalMatchHandler::onDestroy() {
    GamePlayManager::InPlaceModeStart().remove(this, &FutsalMatchHandler::startMode);
    unsubscribe();
}

void FutsalMatchHandler::unsubscribe() {
    GoalDetermine::EventFinishShoot().remove(this, &FutsalMatchHandler::EventShootFinishFutsal);
}

// Needs playableDirector still set, so it has to run before the reference is cleared.
void FutsalMatchHandler::unbindEnd() {
    if (playableDirector)
        playableDirector->stopped.remove(this, &FutsalMatchHandler::AfterEndingendLevelCutCam);
}

void FutsalMatchHandler::startMode(GameMode mode) {
    // A kick scheduled by the previous match would otherwise fire into the new one.
    cancelInvoke("nextKick");
    unsubscribe();
    // The listener goes before the timeline is stopped, so that this stop cannot open the old
    // match's result panel. The next call also clears the director, after which it could not be
    // removed.
    unbindEnd();
    futsallooks::stopTimeline(playableDirector);
    futsallooks::destroyAll(PlayerObjectTeam1);
    futsallooks::destroyAll(PlayerObjectTeam2);
    PlayerScore = OpponentScore = kicks = 0;
    endLevelIndex = 0;
    if (FutsalUiHandler* ui = FutsalUiHandler::instance()) {
        show(ui->EndingPenal, false);
        show(ui->scoringPenal, false);
    }
    // The cleanup above runs for every mode, so leaving futsal also takes down its actors and
    // timeline.
    if (mode != GameMode::Futsal) return;
    // Added after unsubscribe() above, so restarting futsal leaves one subscription and a shot is
    // not counted twice.
    GoalDetermine::EventFinishShoot().add(this, &FutsalMatchHandler::EventShootFinishFutsal);
}

void FutsalMatchHandler::GetTarget() {
    // The upper end is excluded, so s is 1 to 7 and the table index 0 to 6; kScenarios needs at
    // least seven entries.
    const int s = platform::Random::Range(1, 8);
    Log::debug("FutsalMatchHandler() target Number :" + std::to_string(s));
    const Scenario& scenario = kScenarios[static_cast<std::size_t>(s - 1)];
    PlayerScore = scenario.player;
    OpponentScore = scenario.opponent;
    kicks = scenario.kicks;
    if (FutsalUiHandler* ui = FutsalUiHandler::instance()) {
        ui->SetPlayerScore(PlayerScore);
        ui->SetOpponentScore(OpponentScore);
    }
    // Has to follow the new kick count, from which the minute is drawn, and come before the event
    // that reports that minute.
    getTime();
    ScenarioDrawn().raise(
        StartInfo{s, PlayerScore, OpponentScore, kicks, minute, GenericVariables::OppkitNumber()});
}

void FutsalMatchHandler::getTime() {
    Log::debug("FutsalMatchHandler() Get Time Kicks :" + std::to_string(kicks));
    MinuteRange range{};
    // With a kick count outside 1 to 4 the previous minute stays in place.
    if (!minuteRange(kicks, range)) return;
    // The upper end is excluded: one kick left gives 75 to 89, not 90.
    minute = platform::Random::Range(range.lo, range.hi);
    if (FutsalUiHandler* ui = FutsalUiHandler::instance()) ui->SetTime(minute);
}

void FutsalMatchHandler::EventShootFinishFutsal(bool isGoal, Area) {
    // A shot after the last kick must not end the match a second time.
    if (kicks <= 0) {
        Log::warning("FutsalMatchHandler: a shot with no kicks left is not counted");
        return;
    }
    // Each kick is prepared by its pass cutscene: a ball kicked before that cutscene took it away (the reset
    // can come first) or while a cutscene plays is not the turn's kick.
    if (isInvoking("nextKick") || GenericVariables::IsFutsalModeCutCamsPlayring()) {
        Log::warning("FutsalMatchHandler: a shot before its pass cutscene has ended is not counted");
        return;
    }
    --kicks;
    if (isGoal) {
        ++PlayerScore;
        if (FutsalUiHandler* ui = FutsalUiHandler::instance()) ui->SetPlayerScore(PlayerScore);
    }
    // Raised after the count and score have changed, so listeners see the state after the shot: a
    // goal at score 1 with two kicks left reports score 2 and one kick. The minute is still that
    // of the kick just taken, as nextKick() draws the next one.
    Kicked().raise(KickInfo{isGoal, PlayerScore, kicks, minute});
    // While this call is pending, the isInvoking() check above turns further shots away.
    invoke("nextKick", kNextKickDelay, &FutsalMatchHandler::nextKick);
}

void FutsalMatchHandler::nextKick() {
    if (kicks > 0) {
        // The clock moves on before the pass cutscene starts, so the new minute already belongs to
        // the coming kick.
        getTime();
        if (FutsalPasCutsceneHandler* passes = FutsalPasCutsceneHandler::instance())
            passes->ActivePassTimeline(platform::Random::Range(0, kPassCutscenes));
        else
            Log::error("FutsalMatchHandler: FutsalPasCutsceneHandler.instance is null");
        return;
    }
    endMatch();
}

void FutsalMatchHandler::endMatch() {
    ++sessionPart<SessionState>().matchEnds;
    const int count = GameConstants::GetFutsalModeCount();
    AnalyticsManagerSkorvo& analytics = AnalyticsManagerSkorvo::Instance();
    analytics.FutsalModeAnalystics(count, LevelStates::ended);
    const Result result = resultOf(PlayerScore, OpponentScore);
    // The result doubles as the index into EndCutCam, so that list must be ordered by the values
    // of Win, Draw and Lose.
    endLevelIndex = result;
    if (result == Win) {
        analytics.FutsalModeAnalystics(count, LevelStates::win);
        Log::debug("FutsalMatchHandler() Win match");
        if (SoundManagerNew* sound = SoundManagerNew::instance()) sound->playMusic("Celebration", true);
    } else if (result == Draw) {
        analytics.FutsalModeAnalystics(count, LevelStates::draw);
        Log::debug("FutsalMatchHandler() draw match");
    } else {
        analytics.FutsalModeAnalystics(count, LevelStates::lost);
        Log::debug("FutsalMatchHandler() lose match");
    }
    if (LevelStartCutscenesManager* manager = LevelStartCutscenesManager::Instance())
        manager->TurnOnOffComponentsForTimeline(false);

    // Kept before the actors are built, because TurnOnLevelEndCutsceneComponents() dresses the
    // opponents in this kit.
    tempKit = GenericVariables::OppkitNumber();
    EndStarted().raise(EndInfo{result, PlayerScore, OpponentScore});
    if (endLevelIndex < static_cast<int>(EndCutCam.size()) && EndCutCam[endLevelIndex].CutsceneObject) {
        LevelEndCutCam& cut = EndCutCam[static_cast<std::size_t>(endLevelIndex)];
        playableDirector = cut.CutsceneObject->getComponent<platform::TimelinePlayer>();
        if (playableDirector) {
            // Attached before play(), so that even a timeline that stops at once is noticed.
            playableDirector->stopped.add(this, &FutsalMatchHandler::AfterEndingendLevelCutCam);
            Log::debug("FutsalMatchHandler() Binding End cutcam");
        }
        // The copies are made and bound before the object is shown and played, so the timeline
        // starts with its actors in place. It relies on playableDirector being set above.
        TurnOnLevelEndCutsceneComponents(endLevelIndex);
        cut.CutsceneObject->setActive(true);
        // While this is set, EventShootFinishFutsal() counts no shots.
        GenericVariables::IsFutsalModeCutCamsPlayring() = true;
        if (GamePlayManager* gpm = GamePlayManager::instance()) show(gpm->AreaShoot, false);
        if (playableDirector) {
            playableDirector->play();
            cutscenes::announce(*playableDirector, CutsceneKind::FutsalEnd, CutsceneAction::Start);
        }
    } else {
        Log::error("FutsalMatchHandler: no end cutscene " + std::to_string(endLevelIndex));
    }
    if (MenuManager* hub = MenuManager::Instance(); hub && !hub->headers.empty())
        show(hub->headers[0], false);
    if (FutsalUiHandler* ui = FutsalUiHandler::instance()) {
        show(ui->scoringPenal, false);
        ui->EnableEndingPenal();
    }
}

void FutsalMatchHandler::TurnOnLevelEndCutsceneComponents(int index) {
    if (index < 0 || index >= static_cast<int>(EndCutCam.size())) return;
    LevelEndCutCam& cut = EndCutCam[static_cast<std::size_t>(index)];
    futsallooks::destroyAll(PlayerObjectTeam1);
    futsallooks::destroyAll(PlayerObjectTeam2);
    for (std::size_t i = 0; i < cut.PlayersTeam1.size(); ++i) {
        Log::debug("Active Player " + std::to_string(i));
        platform::GameObject* copy = futsallooks::copyKicker(cut.Team1Parent);
        // A failed copy is stored as null too, which keeps the positions in line with the prefixes
        // in the cutscene's list; destroyAll() skips nulls.
        PlayerObjectTeam1.emplace_back(copy);
        if (!copy) continue;
        futsallooks::ownLooks(*copy);
        if (playableDirector) futsallooks::bind(*playableDirector, cut.PlayersTeam1[i], *copy);
    }
    for (std::size_t i = 0; i < cut.PlayersTeam2.size(); ++i) {
        Log::debug("FutsalMatchHandler() Active Opponent Player " + std::to_string(i));
        // Opponents are copies of the player's selected kicker as well; the looks applied below
        // are what tells the teams apart.
        platform::GameObject* copy = futsallooks::copyKicker(cut.Team2Parent);
        PlayerObjectTeam2.emplace_back(copy);
        if (!copy) continue;
        Log::debug("FutsalMatchHandler() Set Opponent Texture");
        futsallooks::opponentLooks(*copy, tempKit);
        if (playableDirector) futsallooks::bind(*playableDirector, cut.PlayersTeam2[i], *copy);
    }
}

void FutsalMatchHandler::AfterEndingendLevelCutCam(platform::TimelinePlayer& director) {
    // A stop from a director that is no longer the current one must not open a panel.
    if (&director != playableDirector.get()) return;
    cutscenes::announce(director, CutsceneKind::FutsalEnd, CutsceneAction::Stop);
    if (MenuManager* hub = MenuManager::Instance()) {
        const MenuManager::ObjectRef& panel = endLevelIndex == Win    ? hub->FutsalWinPenal
                                              : endLevelIndex == Draw ? hub->FutsalDrawPenal
                                                                      : hub->FutsalLosePenal;
        show(panel, true);
    }
    // The match is over: later shots are ignored, and stopping the same director again does not
    // open the panel a second time.
    unsubscribe();
    unbindEnd();
}
