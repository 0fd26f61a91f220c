/*
 * Runs the race as a chain of handlers on the two balls' finish events. Enabling the component in
 * the quick-shoot mode draws a target, builds the opponent's kicker, zeroes the shared totals and
 * starts a timed intro that brings in the second ball. After that, count adds a finished shot to
 * its side's total, and QuickShootsCompleteCheck, which has to run after it, compares both totals
 * with the target. Two flags gate this work: _running ends when another mode starts in place, and
 * _decided is set at the first win or loss. The result panel reads the totals from GameConstants
 * and pays them out as coins.
 */
#include "modes/versus/QuickShootsMultiplayerManager.h"

#include <string>

#include "data/GenericVariables.h"
#include "kick/GoalDetermine.h"
#include "kick/GoalDetermine2.h"
#include "kick/PlayerScript.h"
#include "kick/Shoot.h"
#include "kick/ShootAIForBall2.h"
#include "kick/ShootForBall2.h"
#include "levelend/LevelEndCelebrationManager.h"
#include "levelplay/GamePlayManager.h"
#include "menus/MenuManager.h"
#include "modes/versus/QuickShootMultiplayerVersusScreen.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/objects.h"
#include "platform/random.h"
#include "platform/transform.h"
#include "services/AdController.h"
#include "services/AnalyticsCallingManager.h"

using platform::Log;

namespace {

// Where the opponent's kicker is parked while it has no part in play: during the intro and again
// once the race is decided.
constexpr glm::vec3 kOutOfSight{100.0f, 0.0f, 0.0f};

bool isRace() {
    return GameConstants::CurrentGameMode() == GameMode::QuickShootsMultiplayer;
}

// An unset reference is skipped, so a scene that lacks one of the optional objects still runs the
// race.
void show(const platform::Ref<platform::GameObject>& object, bool shown) {
    if (object) object->setActive(shown);
}

void setText(const platform::Ref<platform::ui::Text>& text, const std::string& value) {
    if (text) text->setText(value);
}

// Totals are kept as floats but grow by whole points, so the cast drops nothing: 210.0 is shown as
// 210.
std::string total(float value) {
    return std::to_string(static_cast<int>(value));
}

PlayerScript* kickerOf(const platform::Ref<platform::GameObject>& model) {
    return model ? model->getComponent<PlayerScript>() : nullptr;
}

}  // namespace

// A corner is worth nine plain goals, so the lowest target of 200 takes three corner kicks (270)
// or twenty plain ones.
int QuickShootsMultiplayerManager::PointsOf(Area area) {
    switch (area) {
        case Area::Top:
            return 60;
        case Area::Left:
        case Area::Right:
            return 30;
        case Area::Normal:
            return 10;
        case Area::CornerLeft:
        case Area::CornerRight:
            return 90;
        case Area::None:
            return 0;
    }
    // Reached by a value cast from outside the enum. The switch has no default, which lets a
    // compiler warn when a new zone is added without points.
    return -1;
}

// The mode-start handler is attached whatever the current mode is; leaveForOtherMode returns at
// once when no race is running.
void QuickShootsMultiplayerManager::awake() {
    registerSingleton(*this, SingletonRule::FirstWins);
    GamePlayManager::InPlaceModeStart().add(this, &QuickShootsMultiplayerManager::leaveForOtherMode);
}

// Both events outlive this component, so handlers left attached would be called on a destroyed
// object.
void QuickShootsMultiplayerManager::onDestroy() {
    GamePlayManager::InPlaceModeStart().remove(this, &QuickShootsMultiplayerManager::leaveForOtherMode);
    subscribe(false);
}

// The order of the steps matters. The opponent's gender is settled before the set-up that picks
// the model, the target is drawn before the set-up that prints it, and the kicker is made before
// the intro that moves it out of sight.
void QuickShootsMultiplayerManager::onEnable() {
    // Before the first placement of the player's ball, so it already stands on the player's side; once
    // per scene, so each handler is added once.
    if (_setUp) return;
    _setUp = true;
    setComponentsOfAiBall(false);
    // Other modes share this scene, so they get the second ball switched off and nothing more of
    // the race.
    if (!isRace()) {
        if (GameConstants::CurrentGameMode() != GameMode::PracticeMode)
            activeStateSettingAndFireButtons(true);
        return;
    }
    femaleCheck = quickShootOpponentIsFemale("QuickShootsMultiplayerManager");
    if (AdController* ads = AdController::instance()) ads->ShowBannerAd(BannerAdTypes::BANNER);
    SettingAreaLimitsForPlayer();
    if (AnalyticsCallingManager* analytics = AnalyticsCallingManager::Instance())
        analytics->AnalyticsCallingLevelStart();
    subscribe(true);
    setTargetScore();
    // Both flags are set before the routines start, since count and the completion check ignore
    // shots unless the race is running and undecided.
    _running = true;
    _decided = false;
    result = false;
    SetupForQuickShootsMultiplayer();
    activeStateSettingAndFireButtons(false);
    startRoutine(InitialDisplayAndSetup());
    // One of two environments with even odds: a draw of 1 gives number 0, a draw of 0 gives number
    // 4. The number is stored first because SetEnvironment is then called with the stored value.
    GamePlayManager::EnvironmentNumber() = platform::Random::Range(0, 2) == 1 ? 0 : 4;
    if (GamePlayManager* gpm = GamePlayManager::instance())
        gpm->SetEnvironment(GamePlayManager::EnvironmentNumber());
    RaceStarted().raise(targetScore);
}

// Attaches or detaches the scoring handlers as one set. The flag makes a repeated call harmless,
// as when leaveForOtherMode has already detached them and onDestroy asks again.
void QuickShootsMultiplayerManager::subscribe(bool on) {
    if (on == _subscribed) return;
    _subscribed = on;
    // Scoring runs before the check on each ball's result.
    if (on) {
        // The completion check hangs on both balls' events, because either side's shot can end the
        // race.
        GoalDetermine::EventFinishShoot().add(this, &QuickShootsMultiplayerManager::ScoreUpdateMyPlayer);
        GoalDetermine::EventFinishShoot().add(this, &QuickShootsMultiplayerManager::QuickShootsCompleteCheck);
        GoalDetermine2::EventFinishShoot2().add(this, &QuickShootsMultiplayerManager::ScoreUpdateOpponent);
        GoalDetermine2::EventFinishShoot2().add(this,
                                                &QuickShootsMultiplayerManager::QuickShootsCompleteCheck);
        ShootForBall2::ResetOpponentPosition().add(this, &QuickShootsMultiplayerManager::ResetOpponentPos);
        return;
    }
    GoalDetermine::EventFinishShoot().remove(this, &QuickShootsMultiplayerManager::ScoreUpdateMyPlayer);
    GoalDetermine::EventFinishShoot().remove(this, &QuickShootsMultiplayerManager::QuickShootsCompleteCheck);
    GoalDetermine2::EventFinishShoot2().remove(this, &QuickShootsMultiplayerManager::ScoreUpdateOpponent);
    GoalDetermine2::EventFinishShoot2().remove(this,
                                               &QuickShootsMultiplayerManager::QuickShootsCompleteCheck);
    ShootForBall2::ResetOpponentPosition().remove(this, &QuickShootsMultiplayerManager::ResetOpponentPos);
}

void QuickShootsMultiplayerManager::setComponentsOfAiBall(bool state) {
    for (const ObjectRef* o :
         {&_aiBall, &_goal, &_intersectionPoint, &_endPoint, &_ballTargetPrevious, &_demoShootAI})
        show(*o, state);
}

// The player's ball is kept to x from 5 to 15 and the opponent's to -15 to -5, so the two starting
// areas lie on opposite sides with a gap of 10 between them.
void QuickShootsMultiplayerManager::SettingAreaLimitsForPlayer() {
    if (Shoot* shoot = Shoot::share()) {
        shoot->_distanceMinX = 5.0f;
        shoot->_distanceMaxX = 15.0f;
    }
}

// Called from the intro after the second ball's objects are switched on, as the limits are
// silently not set if share2 returns null.
void QuickShootsMultiplayerManager::SettingAreaLimitsForOpponent() {
    if (ShootForBall2* ball = ShootForBall2::share2()) {
        ball->_distanceMinX = -15.0f;
        ball->_distanceMaxX = -5.0f;
    }
}

// The index must stay within 0 to 2, so this relies on Range leaving out its upper bound.
void QuickShootsMultiplayerManager::setTargetScore() {
    targetScore = targetScores[static_cast<std::size_t>(platform::Random::Range(0, 3))];
}

// Needs targetScore to be drawn already, because SetScoreTexts prints it. The keeper is turned off
// for the whole race; leaveForOtherMode shows it again.
void QuickShootsMultiplayerManager::SetupForQuickShootsMultiplayer() {
    InitializeAndSetOpponentLooks();
    SetScoreTexts(0, 0);
    if (Shoot* shoot = Shoot::share()) shoot->GoalKeeperTurnOff();
    startRoutine(TurnOnScoreIndicatorsForTime(6.0f));
    show(quickShootsHudPanel, true);
}

// Picks entry 1 of the hub's characters for a female opponent and entry 0 otherwise. If the hub or
// the model is absent, the race goes on without a visible kicker, which is why the code that uses
// opponentPlayer tests it first.
void QuickShootsMultiplayerManager::InitializeAndSetOpponentLooks() {
    MenuManager* hub = MenuManager::Instance();
    const std::size_t g = femaleCheck ? 1 : 0;
    if (!hub || g >= hub->Players_CharacterArray.size() || !hub->Players_CharacterArray[g]) {
        Log::error("QuickShootsMultiplayerManager: no kicker model for the opponent");
        return;
    }
    // A copy is made so that the flag set below marks this kicker and leaves the hub's own model
    // unchanged.
    opponentPlayer = &platform::instantiate(*hub->Players_CharacterArray[g]);
    opponentPlayer->setActive(true);
    if (PlayerScript* kicker = kickerOf(opponentPlayer)) kicker->isOpponent = true;
}

// Resets the shared totals as well as the labels. They live in GameConstants, so without this a
// new race would start from the score of the previous game.
void QuickShootsMultiplayerManager::SetScoreTexts(int player, int opponent) {
    for (const TextRef& text : targetScoreText)
        setText(text, "/ " + std::to_string(targetScore));
    GameConstants::score() = static_cast<float>(player);
    GameConstants::opponentScore() = static_cast<float>(opponent);
    setText(playerScore, total(GameConstants::score()));
    setText(opponentScore, total(GameConstants::opponentScore()));
}

// Steps through three difficulties in turn, one step per call: a counter of 1 gives 0.01, 2 gives
// 0.7, 3 gives 4.0, and then it wraps to 1. A counter of 0 gives -1, which leaves the shooter's
// difficulty as it was and moves the counter to 1. The counter is kept in GameConstants, so the
// next race continues the cycle, and it advances even when there is no shooter.
void QuickShootsMultiplayerManager::SetOpponentDifficulty() {
    ShootAIForBall2* shooter = ShootAIForBall2::shareAI2();
    int& step = GameConstants::shootRacingCount();
    const float difficulty = step == 1 ? 0.01f : step == 2 ? 0.7f : step == 3 ? 4.0f : -1.0f;
    if (shooter && difficulty >= 0.0f) shooter->_difficulty = difficulty;
    if (step == 3) step = 0;
    ++step;
}

void QuickShootsMultiplayerManager::activeStateSettingAndFireButtons(bool state) {
    Log::debug(std::string("================= 1") + (state ? "True" : "False"));
}

// A miss, Area::None, is worth 0 and still overwrites scoreOnGoal, so the points of an earlier
// goal are not added again.
void QuickShootsMultiplayerManager::AddScoreOfLastGoal(Area area) {
    if (const int points = PointsOf(area); points >= 0) scoreOnGoal = points;
}

// Adds one finished shot to its side's total, then updates the label and raises the notice with
// both new totals. With the opponent on 90, a shot in the top zone makes 150. Shots that land
// after the decision or after the race was left are dropped here.
void QuickShootsMultiplayerManager::count(Side side, Area area) {
    if (!_running || _decided) return;
    AddScoreOfLastGoal(area);
    float& totalOf = side == Side::player ? GameConstants::score() : GameConstants::opponentScore();
    totalOf += static_cast<float>(scoreOnGoal);
    setText(side == Side::player ? playerScore : opponentScore, total(totalOf));
    ResultCounted().raise(
        ResultInfo{side, area, scoreOnGoal, GameConstants::score(), GameConstants::opponentScore()});
}

// The goal flag is ignored: the zone alone sets the points, and a shot that ends in no zone scores
// 0.
void QuickShootsMultiplayerManager::ScoreUpdateMyPlayer(bool, Area area) {
    count(Side::player, area);
}

void QuickShootsMultiplayerManager::ScoreUpdateOpponent(bool, Area area) {
    count(Side::opponent, area);
}

// With a target of 200, a player on 180 who scores 30 reaches 210 and wins; the opponent reaching
// 200 first makes it a loss. The player's total is tested first, so it would win if both had
// reached the target.
void QuickShootsMultiplayerManager::QuickShootsCompleteCheck(bool, Area) {
    // Decided once: a ball landing after the decision neither scores nor stages a second end.
    if (!_running || _decided) return;
    const float target = static_cast<float>(targetScore);
    const bool won = GameConstants::score() >= target;
    if (!won && GameConstants::opponentScore() < target) return;
    // Set before the celebration and menu calls, so anything they trigger already sees a decided
    // race.
    _decided = true;
    result = won;
    if (AnalyticsCallingManager* analytics = AnalyticsCallingManager::Instance())
        won ? analytics->AnalyticsCallingEndWin() : analytics->AnalyticsCallingEndLose();
    show(opponentPlayer, false);
    if (LevelEndCelebrationManager* staging = LevelEndCelebrationManager::instance())
        won ? staging->GameWon(0.5f) : staging->GameLost(0.5f);
    // The result menu comes 4 seconds after the decision, leaving time for the celebration, which
    // is started with 0.5.
    startRoutine(LevelEndMenuState(true, 4.0f));
    setComponentsOfAiBall(false);
    if (opponentPlayer) opponentPlayer->transform().setPosition(kOutOfSight);
    const ShootAIForBall2* shooter = ShootAIForBall2::shareAI2();
    RaceDecided().raise(EndInfo{won, GameConstants::score(), GameConstants::opponentScore(),
                                shooter ? shooter->_difficulty : 0.0f});
}

// Sets the opponent's kicker up for its next shot. The three event arguments go unused: position
// and rotation are copied from the reference object, and without one the kicker stays where it is.
void QuickShootsMultiplayerManager::ResetOpponentPos(float, float, float) {
    if (!_running || _decided || !opponentPlayer) return;
    if (referencePosForOpponent) {
        opponentPlayer->transform().setPosition(referencePosForOpponent->transform().position());
        opponentPlayer->transform().setRotation(referencePosForOpponent->transform().rotation());
    }
    // A reset that comes while the previous wait is still running replaces it, so two kick
    // animations do not overlap.
    stopRoutine(_kickAnim);
    _kickAnim = startRoutine(reloadReadyForShootAnim(1.7f));
}

void QuickShootsMultiplayerManager::shootingAnim() {
    if (PlayerScript* kicker = kickerOf(opponentPlayer)) kicker->ApplyShootAnim();
}

// The intro: the shader panel shows from second 1 to second 4, and after that the opponent's ball
// joins the race.
platform::Routine QuickShootsMultiplayerManager::InitialDisplayAndSetup() {
    if (opponentPlayer) opponentPlayer->transform().setPosition(kOutOfSight);
    co_await platform::WaitForSeconds{1.0f};
    show(blackShader, true);
    co_await platform::WaitForSeconds{3.0f};
    show(blackShader, false);
    // The player can already shoot during the intro and may have won by now. Without this test,
    // the second ball would reappear after the decision had switched it off.
    if (_decided) co_return;
    setComponentsOfAiBall(true);
    SetOpponentDifficulty();
    SettingAreaLimitsForOpponent();
}

platform::Routine QuickShootsMultiplayerManager::TurnOnScoreIndicatorsForTime(float time) {
    GoalDetermine* goal = GoalDetermine::share();
    if (goal) goal->ActiveStateGoalScoreIndicators(true);
    co_await platform::WaitForSeconds{time};
    // The goal is looked up again because the object found before the wait may be gone by now.
    if ((goal = GoalDetermine::share())) goal->ActiveStateGoalScoreIndicators(false);
}

platform::Routine QuickShootsMultiplayerManager::LevelEndMenuState(bool state, float delay) {
    co_await platform::WaitForSeconds{delay};
    if (MenuManager* hub = MenuManager::Instance()) show(hub->quickShootCompleteMenu, state);
}

// The reload starts 0.1 seconds after the reset and the kick follows after the given time: with
// 1.7 the kick plays 1.8 seconds after the reset.
platform::Routine QuickShootsMultiplayerManager::reloadReadyForShootAnim(float time) {
    co_await platform::WaitForSeconds{0.1f};
    if (PlayerScript* kicker = kickerOf(opponentPlayer)) kicker->ReloadShootAnim();
    co_await platform::WaitForSeconds{time};
    shootingAnim();
}

// Undoes the race in a scene that lives on. Starting the quick-shoot mode itself is ignored, as is
// any call when no race is running.
void QuickShootsMultiplayerManager::leaveForOtherMode(GameMode mode) {
    if (!_running || mode == GameMode::QuickShootsMultiplayer) return;
    // The scene now plays another mode: a plain Classic scene, with nothing of the race left running.
    _running = false;
    subscribe(false);
    // This also cancels the waits that would have hidden the shader and the score indicators or
    // opened the result menu, so the first two are hidden by hand below.
    stopAllRoutines();
    show(blackShader, false);
    show(quickShootsHudPanel, false);
    setComponentsOfAiBall(false);
    if (GoalDetermine* goal = GoalDetermine::share()) goal->ActiveStateGoalScoreIndicators(false);
    if (opponentPlayer) platform::destroy(*opponentPlayer);
    opponentPlayer = nullptr;
    // Widens the player's limits from the race's 5 to 15 back to the full -15 to 15, and brings
    // back the keeper that was turned off.
    if (Shoot* shoot = Shoot::share()) {
        shoot->_distanceMinX = -15.0f;
        shoot->_distanceMaxX = 15.0f;
        show(shoot->GoalKeeperObject, true);
    }
    if (AdController* ads = AdController::instance()) ads->HideBannerAd(BannerAdTypes::BANNER);
}

// The points are fixed here, when the panel opens, and are paid after a win and a defeat alike: a
// total of 210 pays 210 coins. AddScore pays them after the delay unless onDisable gets there
// first.
void QuickShootsCompleteMenu::onEnable() {
    SetResultText();
    SetScore();
    pending_ = static_cast<int>(GameConstants::score());
    startRoutine(AddScore());
    if (MenuManager* hub = MenuManager::Instance()) {
        hub->moveObject("coins", coinImage);
        hub->moveConsumable();
    }
}

void QuickShootsCompleteMenu::onDisable() {
    // The points do not depend on how long the panel stayed up; a game closing down pays nothing.
    if (platform::Engine::current().hasWorld()) pay();
}

void QuickShootsCompleteMenu::SetResultText() {
    // Without a race manager the text falls back to the defeat line.
    const QuickShootsMultiplayerManager* race = QuickShootsMultiplayerManager::Instance();
    setText(resultText, race && race->result ? "YOU WON!!!!" : "DEFEAT");
}

void QuickShootsCompleteMenu::SetScore() {
    setText(score, total(GameConstants::score()));
}

void QuickShootsCompleteMenu::DisableQuickShootsCompleteMenu() {
    gameObject().setActive(false);
}

// Shared by the timer and the hiding of the panel. A pending value of -1 means already paid, while
// 0 is a valid amount. It is cleared before the coins are added, so a second call finds nothing to
// pay.
void QuickShootsCompleteMenu::pay() {
    if (pending_ < 0) return;
    const int points = pending_;
    pending_ = -1;
    GenericVariables::AddCoins(points);
}

platform::Routine QuickShootsCompleteMenu::AddScore() {
    co_await platform::WaitForSeconds{kPayAfter};
    pay();
}
