/*
 * Drives the in-level display: it chooses which panels a game mode gets and copies score, targets,
 * kicks, timer, keys and penalty marks into labels, bars and markers. start runs ReplayLevelStart,
 * which lays out the panels through HudDetailSetter; the Update methods then refresh single values
 * when called, and update itself only runs the mission countdown. Most values are read fresh from
 * GameConstants, but TargetScoresInt is a local copy that UpdateTargetScores must fill before
 * updateScore and updateStars use it. Delayed changes run as routines, and the show and write
 * helpers skip absent widgets.
 */
#include "levelplay/HudManager.h"

#include <charconv>
#include <string>

#include "data/CupKeys.h"
#include "data/GameConstants.h"
#include "data/GenericVariables.h"
#include "data/Screens.h"
#include "data/TextForms.h"
#include "kick/ExtraBallScoreMultiScript.h"
#include "kick/Shoot.h"
#include "levelplay/GamePlayManager.h"
#include "levelplay/HudManagerMultiplayer.h"
#include "levelplay/MarkerRows.h"
#include "menus/MenuManager.h"
#include "menus/TutorialManager.h"
#include "modes/cups/TournamentHandler.h"
#include "modes/cups/WorldCupManager.h"
#include "platform/log.h"
#include "platform/objects.h"
#include "platform/time.h"
#include "platform/ui/button.h"
#include "services/AdConstants.h"
#include "services/AnalyticsManagerSkorvo.h"

using platform::Log;

namespace {

constexpr std::string_view kAreaShootFalse =
    "........................Area Shoot False........................";
constexpr std::string_view kAreaShootTrue = "........................Area Shoot True........................";
constexpr std::string_view kKeysPanelOn = "Turn on keys penel....";

// Numbers as the display writes them: ints in decimal, floats in their shortest form.
std::string number(int value) {
    return std::to_string(value);
}
std::string number(float value) {
    return shortestText(value);
}

void show(const HudManager::ObjectRef& object, bool shown) {
    if (object) object->setActive(shown);
}
template <class T>
void show(const platform::Ref<T>& component, bool shown) {
    if (component) component->gameObject().setActive(shown);
}
// Looks at the object's own switch only, so a key marker inside a hidden panel can still count as
// shown; the checks that open KeysPanel rely on this.
template <class T>
bool shownSelf(const platform::Ref<T>& ref) {
    if constexpr (std::is_same_v<T, platform::GameObject>)
        return ref && ref->activeSelf();
    else
        return ref && ref->gameObject().activeSelf();
}

void write(const HudManager::Label& label, std::string text) {
    if (label) label->setText(std::move(text));
}

void showMarker(const HudManager::Row& row, int index) {
    markerrows::showMarker(row, index, "HudManager");
}

void hideRow(const HudManager::Row& row) {
    markerrows::hideRow(row);
}

void showItem(const std::vector<HudManager::Label>& items, std::size_t i, bool shown) {
    if (i < items.size()) show(items[i], shown);
}

// A bar's fill is the score over that band's own target; a band without a target stays empty.
float band(float score, int target) {
    return target > 0 ? score / static_cast<float>(target) : 0.0f;
}
float full(int target) {
    return target > 0 ? 1.0f : 0.0f;
}

void fill(const HudManager::Bar& bar, float amount) {
    if (bar) bar->setFillAmount(amount);
}

GamePlayManager* levelController() {
    return GamePlayManager::instance();
}

void showShootArea(bool shown) {
    if (GamePlayManager* gpm = levelController())
        show(gpm->AreaShoot, shown);
    else
        Log::warning("HudManager: no level controller; shooting area left as it is");
}

bool isGameMode(GameMode mode) {
    return GameConstants::CurrentGameMode() == mode;
}

}  // namespace

// ---- Lifecycle --------------------------------------------------------------------------------------------

void HudManager::awake() {
    if (countDownTimeText) timerAnimation = countDownTimeText->getComponent<platform::LegacyAnimation>();
    registerSingleton(*this, SingletonRule::FirstWinsDestroyCopies);
}

void HudManager::start() {
    ReplayLevelStart();
}

void HudManager::update() {
    GamePlayManager* gpm = levelController();
    // Clearing timerbool is what stops CountDownTime; otherwise it runs every frame of a mission,
    // even after the time has reached zero.
    if (gpm && gpm->timerbool && isGameMode(GameMode::Missions)) CountDownTime();
}

// ---- Level start ------------------------------------------------------------------------------------------

void HudManager::ReplayLevelStart() {
    HudDetailSetter();
    if (isGameMode(GameMode::Classic)) show(levelNumber, true);
}

// Works in three steps: a layout per mode, the test buttons, then the fireball button. A mode
// without a branch, such as Futsal, keeps its panels as they were and still goes through the last
// two steps.
void HudManager::HudDetailSetter() {
    const GameMode mode = GameConstants::CurrentGameMode();
    const int levelType = GameConstants::Mode();

    if (permanentLevelNo) permanentLevelNo->setText("Level " + number(GameConstants::GetLevelNumber()));

    // Common ground for missions and both reward-shot modes. It must run before the mode's own
    // show calls, which override parts of it: tournamentGoals turns MissionsHud and
    // TargetScoringPanel off again and TournamentPanel on.
    auto missionLayout = [this] {
        show(MissionsHud, true);
        show(TournamentPanel, false);
        show(TargetScoringPanel, true);
        show(StarsPanel, false);
        EnableDisableFireBallButton(false);
        show(KeysPanel, false);
    };
    auto keyRowCheck = [this] {
        if (!KeysCollectedArray.empty() && shownSelf(KeysCollectedArray[0])) {
            Log::debug(kKeysPanelOn);
            show(KeysPanel, true);
        }
    };

    if (mode == GameMode::Missions) {
        missionLayout();
        if (GamePlayManager* gpm = levelController())
            gpm->MissionDetailsSetter();
        else
            Log::warning("HudManager: no level controller; mission design not applied");
        switch (GameConstants::_MissionModeState()) {
            case GameConstants::missionMode::goalTarget:
                show(GoalScorePanel, true);
                show(TargetGoalPanel, true);
                show(ScorePanel, false);
                break;
            case GameConstants::missionMode::scoreTarget:
                show(GoalScorePanel, false);
                show(TargetGoalPanel, true);
                show(ScorePanel, true);
                break;
            case GameConstants::missionMode::tournamentGoals:
                show(TournamentPanel, true);
                show(MissionsHud, false);
                show(TargetScoringPanel, false);
                break;
            case GameConstants::missionMode::none:
                break;
        }
    } else if (mode == GameMode::Classic || mode == GameMode::PracticeMode) {
        // In Classic, level types 44 and 10 start no routine, so the shooting area is not switched
        // on from here for them.
        if (mode == GameMode::PracticeMode)
            startRoutine(ShowPracticeLevelText());
        else if (levelType != 44 && levelType != 10)
            startRoutine(ShowLevelNumber());
        show(MissionsHud, false);
        // Level type 10 gets the tournament panel in place of the target panel.
        // TournamentHudEnabler leaves KeysPanel alone, so a panel opened by keyRowCheck stays
        // visible beside it.
        if (levelType == 10) {
            keyRowCheck();
            TournamentHudEnabler();
        } else {
            show(TournamentPanel, false);
            show(TargetScoringPanel, true);
            keyRowCheck();
            show(StarsPanel, true);
            Log::debug("Stars Panel Enable Here");
        }
        if (levelType == 8) EnableLevelDetailOnscreenTexts();
        if (GameConstants::getStartGamePlayTutorial() == "Yes")
            write(FireBallsText2, number(GenericVariables::getFireRemaining()));
    } else if (mode == GameMode::RewardShot) {
        missionLayout();
        show(GoalScorePanel, true);
        show(TargetGoalPanel, true);
        show(ScorePanel, false);
    } else if (mode == GameMode::RewardShot2) {
        missionLayout();
        show(GoalScorePanel, false);
        show(TargetGoalPanel, false);
        show(ScorePanel, false);
    } else if (mode == GameMode::WorldCup) {
        show(TournamentPanel_WorldCup, true);
        show(MissionsHud, false);
        show(TournamentPanel, false);
        show(TargetScoringPanel, false);
        show(StarsPanel, false);
        show(ScorePanel, false);
        show(GoalScorePanel, false);
        EnableDisableFireBallButton(false);
        show(KeysPanel, false);
    }

    const bool testing = AdConstants::isTestingLicenseAvailable();
    show(WinLevelButton, testing);
    show(LoseLevelButton, testing);
    // Cleared so that a press from an earlier level is not taken for one in this level.
    TestingWinButtonPressedBool() = false;
    TestingLoseButtonPressedBool() = false;

    // Runs last, so its decision replaces what missionLayout or the WorldCup branch set for the
    // fireball button.
    FireButtonEnableDisableInGamePlay();
}

// Contains no wait, so the shooting area comes on as soon as the routine runs. In Classic level 2
// with the fire tutorial flag set, the area keeps its current state.
platform::Routine HudManager::ShowLevelNumber() {
    const bool fireTutorial = TutorialManager::instance() && TutorialManager::instance()->FireTutorialBool;
    if (isGameMode(GameMode::Classic) && GameConstants::GetLevelNumber() == 2 && fireTutorial) co_return;
    showShootArea(true);
}

// Waits 0.4 s, shows the caption for 2 s and then gives the shooting area back, about 2.4 s after
// the start. The area is off for as long as the caption is up.
platform::Routine HudManager::ShowPracticeLevelText() {
    Log::debug("practice level");
    co_await platform::WaitForSeconds{0.4f};
    show(fadeBlackForlevelNo, true);
    show(levelText, false);
    Log::debug(kAreaShootFalse);
    showShootArea(false);
    show(levelStartScreen, true);
    write(levelNo, "Hit & Knock");
    co_await platform::WaitForSeconds{2.0f};
    show(levelStartScreen, false);
    Log::debug(kAreaShootTrue);
    showShootArea(true);
    show(fadeBlackForlevelNo, false);
}

// ---- Score, stars, targets, kicks, timer, distance --------------------------------------------------------

void HudManager::updateScore() {
    const float s = GameConstants::score();
    const auto& t = TargetScoresInt;
    write(CurrentScore, number(s));
    float b1 = full(t[0]), b2 = full(t[1]), b3 = full(t[2]);
    if (s <= static_cast<float>(t[0])) {
        b1 = band(s, t[0]);
        b2 = b3 = 0.0f;
    } else if (s <= static_cast<float>(t[1])) {
        b2 = band(s, t[1]);
        b3 = 0.0f;
    } else if (s <= static_cast<float>(t[2])) {
        b3 = band(s, t[2]);
    }
    fill(ProgressSlider1, b1);
    fill(ProgressSlider2, b2);
    fill(ProgressSlider3, b3);
}

// Lights stars but puts none out, so a new level needs StarsHudDisplayReset first. With targets
// 100, 200 and 300, a score of 250 reaches the second and lights stars 0 and 1. A score equal to a
// target counts as reached.
void HudManager::updateStars() {
    const float s = GameConstants::score();
    for (std::size_t i = 0; i < TargetScoresInt.size() && i < StarImageArray.size(); ++i)
        if (s >= static_cast<float>(TargetScoresInt[i]))
            for (std::size_t j = 0; j <= i; ++j)
                show(StarImageArray[j], true);
}

void HudManager::StarsHudDisplayReset() {
    hideRow(StarImageArray);
}

// Copies the current targets into TargetScoresInt, which the bars and stars read. Call it after
// the targets change, or both go on measuring against the old values. A target is stored even
// where TargetScoreText has no label for it.
void HudManager::UpdateTargetScores() {
    const std::array<int, 3> targets = GameConstants::GetTargetScores();
    for (int i = 0; i < NumberOfTargetScores; ++i) {
        const auto u = static_cast<std::size_t>(i);
        TargetScoresInt[u] = targets[u];
        if (u < TargetScoreText.size()) write(TargetScoreText[u], number(targets[u]));
    }
}

// The status picks only the animation; the number is written whatever the status says. A pickup
// hit mutes the deduction animation until an Increment clears ExtraBallBoolHit.
void HudManager::UpdateKickRemaining(std::string_view status) {
    auto* panelAnimation = KickPanel ? KickPanel->getComponent<platform::LegacyAnimation>() : nullptr;
    ExtraBallScoreMultiScript* extraBall = ExtraBallScoreMultiScript::instance();
    if (status == "Increment") {
        if (panelAnimation) panelAnimation->play("KickRemainingUIpanel");
        if (extraBall) extraBall->ExtraBallBoolHit = false;
    } else if (status == "Decrement") {
        // A shot that hit the extra-ball pickup costs no visible kick.
        const bool hitExtraBall = extraBall && extraBall->ExtraBallBoolHit;
        if (panelAnimation && !hitExtraBall) panelAnimation->play("KickRemainingUIpanelDeduction");
    }
    write(KickRemaining, number(GameConstants::hitsRemaining()));
}

void HudManager::UpdateTimer() {
    write(TimerText, number(static_cast<int>(GameConstants::timer())));
}

platform::Routine HudManager::HudTimerUpdateAtStart() {
    co_await platform::WaitForSeconds{0.3f};
    UpdateTimer();
}

void HudManager::TimerPanelEnabler() {
    show(TimerPanel, true);
    show(KickPanel, false);
}

// In Futsal the timer panel goes off but the kick panel keeps the state it had.
void HudManager::KicksPanelEnabler() {
    show(TimerPanel, false);
    if (!isGameMode(GameMode::Futsal)) {
        show(KickPanel, true);
        Log::debug("Kick Panel is active here");
    }
}

void HudManager::UpdateDistance() {
    // Tested first, so a hidden label costs no shot lookup and logs no warning.
    if (!DistanceText || !DistanceText->gameObject().activeInHierarchy()) return;
    const Shoot* shoot = Shoot::share();
    if (!shoot) {
        Log::warning("HudManager: no shot controller; distance left as it is");
        return;
    }
    // The cast drops the fraction, so a distance of 18.7 reads 18m.
    write(DistanceText, number(static_cast<int>(shoot->BallDistanceFromGoal_Zaxis)) + "m");
}

// ---- Missions ---------------------------------------------------------------------------------------------

void HudManager::CountDownTime() {
    if (countDownRemainingTime > 0.0f) {
        Log::debug(kAreaShootFalse);
        showShootArea(false);
        show(countDownTimeText, true);
        show(fadeBlack, true);
        countDownRemainingTime -= platform::Time::deltaTime();
        const int whole = static_cast<int>(countDownRemainingTime);
        const std::string text = whole == 0 ? std::string("Shoot") : number(whole);
        write(countDownTimeText, text);
        if (countDownRemainingTime <= 3.0f) show(animatedClock, true);
        Log::debug("Timer:" + text);
    } else {
        Log::debug(kAreaShootTrue);
        showShootArea(true);
        show(countDownTimeText, false);
        show(fadeBlack, false);
    }
}

// Shares the TargetGoals label with UpdateMissionTargetGoals, so whichever ran last decides what
// it shows.
void HudManager::UpdateMissionTargetScore() {
    write(TargetGoals, number(GameConstants::MissionTargetScore()));
}

void HudManager::UpdateMissionTargetGoals() {
    write(TargetGoals, number(GameConstants::GetTargetGoals()));
}

void HudManager::UpdateMissionGoalScored() {
    write(GoalScored, number(GameConstants::goalScored()));
}

void HudManager::UpdateLevelComplete() {
    write(LevelCompleteText, "Level Completed");
}

// ---- Reward keys ------------------------------------------------------------------------------------------

void HudManager::UpdateKeyCollection() {
    const int keys = GameConstants::GetCollectedRewardKeys();
    const int markers = static_cast<int>(KeysCollectedArray.size());
    if (keys < markers)
        for (int i = 0; i < keys; ++i)
            show(KeysCollectedArray[static_cast<std::size_t>(i)], true);
    if (!KeysCollectedArray.empty() && shownSelf(KeysCollectedArray[0])) {
        Log::debug(kKeysPanelOn);
        show(KeysPanel, true);
    }
}

// Puts out the markers but does not touch KeysPanel. The panel is opened only when marker 0 is on,
// so after this reset neither UpdateKeyCollection nor HudDetailSetter opens it until that marker
// is lit again.
void HudManager::KeyCollectionHudReset() {
    hideRow(KeysCollectedArray);
}

// ---- Penalty tournament and penalty missions
// ----------------------------------------------------------------

void HudManager::TournamentHudEnabler() {
    show(MissionsHud, false);
    show(TargetScoringPanel, false);
    show(TournamentPanel, true);
}

void HudManager::PlayerGoalTournamentUpdate(int index) {
    showMarker(GoalsPlayer, index);
}
void HudManager::PlayerGoalMissTournamentUpdate(int index) {
    showMarker(GoalsMissPlayer, index);
}
void HudManager::AIGoalTournamentUpdate(int index) {
    showMarker(GoalsAI, index);
}
void HudManager::AIGoalMissTournamentUpdate(int index) {
    showMarker(GoalsMissAI, index);
}
// Penalty missions draw on the same four rows as the tournament, so marks of one would mix with
// those of the other unless a reset runs in between.
void HudManager::PlayerMissionPenaltyScored(int index) {
    showMarker(GoalsPlayer, index);
}
void HudManager::PlayerMissionMissPenalty(int index) {
    showMarker(GoalsMissPlayer, index);
}
void HudManager::AIMissionPenaltiesScored(int index) {
    showMarker(GoalsAI, index);
}
void HudManager::AIMissionMissPenaltiesScored(int index) {
    showMarker(GoalsMissAI, index);
}

void HudManager::GoalTournamentReset() {
    for (const Row* row : {&GoalsPlayer, &GoalsMissPlayer, &GoalsAI, &GoalsMissAI})
        hideRow(*row);
}
void HudManager::MissionsPenaltiesReset() {
    GoalTournamentReset();
}

void HudManager::updateTournamentScores() {
    const TournamentHandler* tournament = TournamentHandler::instance();
    if (!tournament) {
        Log::warning("HudManager: no tournament controller; scores left as they are");
        return;
    }
    write(textCountGoalPlayer, number(tournament->PlayerScore));
    write(textCountGoalAI, number(tournament->AI_Score));
    write(textCountPenalties, number(tournament->Count_penalties));
}

void HudManager::updateTournamanentRoundName() {
    const TournamentHandler* tournament = TournamentHandler::instance();
    if (!tournament) {
        Log::warning("HudManager: no tournament controller; round caption left as it is");
        return;
    }
    // The first flag set wins, in the order quarter, semi, final. With SemiFinal alone, round is
    // 1, so caption 1 is shown and 0 and 2 are hidden. With no flag set the captions stay as they
    // were.
    int round;
    if (tournament->QuarterFinal)
        round = 0;
    else if (tournament->SemiFinal)
        round = 1;
    else if (tournament->Final)
        round = 2;
    else
        return;
    for (int i = 0; i < 3; ++i)
        showItem(textTournamentRoundName, static_cast<std::size_t>(i), i == round);
    showItem(textTournamentRoundName, 3, false);
}

// ---- Cups -------------------------------------------------------------------------------------------------

void HudManager::PlayerGoalTournamentUpdate_WorldCup(int index) {
    showMarker(GoalsPlayer_WorldCup, index);
}
void HudManager::PlayerGoalMissTournamentUpdate_WorldCup(int index) {
    showMarker(GoalsMissPlayer_WorldCup, index);
}
void HudManager::AIGoalTournamentUpdate_WorldCup(int index) {
    showMarker(GoalsAI_WorldCup, index);
}
void HudManager::AIGoalMissTournamentUpdate_WorldCup(int index) {
    showMarker(GoalsMissAI_WorldCup, index);
}

void HudManager::GoalTournamentReset_WorldCup() {
    for (const Row* row :
         {&GoalsPlayer_WorldCup, &GoalsMissPlayer_WorldCup, &GoalsAI_WorldCup, &GoalsMissAI_WorldCup})
        hideRow(*row);
}

void HudManager::updateTournamanentRoundName_WorldCup() {
    // An empty optional equals none of the strings below, so a missing stage reaches the return
    // and leaves the captions alone, just as an unknown one does.
    const std::optional<std::string> stage = GameConstants::getLeaguesStage();
    std::size_t shown;
    if (stage == "GroupStage")
        shown = 4;
    else if (stage == "QuarterFinal")
        shown = 0;
    else if (stage == "SemiFinal")
        shown = 1;
    else if (stage == "Final")
        shown = 2;
    else
        return;
    // No stage selects caption 3, so it is kept out of the loop and hidden separately; the group
    // stage uses index 4. With SemiFinal, caption 1 is shown and 0, 2 and 4 go off.
    for (std::size_t i : {0u, 1u, 2u, 4u})
        showItem(textTournamentRoundName_WorldCup, i, i == shown);
    showItem(textTournamentRoundName_WorldCup, 3, false);
}

void HudManager::setPlayerAndOppoentFlag_Name_WorldCup() {
    WorldCupManager* cups = WorldCupManager::instance();
    if (!cups) {
        Log::warning("HudManager: no cup manager; cup header left as it is");
        return;
    }
    // Zero means that no scale was chosen: with LeagueState::None the flags keep the scale they
    // have instead of shrinking to nothing.
    float scale = 0.0f;
    switch (cups->_leagueState) {
        case LeagueState::WorldCup:
            scale = 0.18f;
            break;
        case LeagueState::ChampionsLeague:
            scale = 0.8f;
            break;
        case LeagueState::WomensLeague:
            scale = 0.3f;
            break;
        case LeagueState::None:
            break;
    }
    if (scale > 0.0f)
        for (const ImageRef& flag : {PlayerFlagImage_WorldCup, OpponentFlagImage_WorldCup})
            if (flag) flag->transform().setLocalScale(glm::vec3(scale, scale, 0.0f));

    auto side = [cups](int team, const ImageRef& flag, const Label& name) {
        // The number indexes both lists, so it must fit both: with 32 pictures and 30 names, team
        // 31 is refused before anything is written, and the other side is still filled.
        if (team < 0 || team >= static_cast<int>(cups->TeamsImages.size()) ||
            team >= static_cast<int>(cups->TeamsNamesList.size())) {
            Log::warning("HudManager: team number outside the cup's teams; header side left as it is");
            return;
        }
        const auto u = static_cast<std::size_t>(team);
        if (flag) {
            // The sprite goes in before setNativeSize, which takes the size from the sprite in
            // place; the other way round the flag would keep the previous picture's size. The
            // local scale chosen above applies on top.
            flag->setSprite(cups->TeamsImages[u]);
            flag->setNativeSize();
        }
        write(name, cups->TeamsNamesList[u]);
    };
    side(GameConstants::getLeaguesTeamSelected(), PlayerFlagImage_WorldCup, textPlayerName_WorldCup);
    // The current group-stage index is not itself a team number; getLeagues_OppositionTeams turns
    // it into the one that side needs.
    const int opponent = GameConstants::getLeagues_OppositionTeams(
        GameConstants::getLeagues_CurrentOppositionTeamIndex_GroupStage());
    side(opponent, OpponentFlagImage_WorldCup, textOpponentName_WorldCup);
}

// ---- Hints, futsal, end staging ---------------------------------------------------------------------------

void HudManager::EnableLevelDetailOnscreenTexts() {
    GamePlayManager* gpm = levelController();
    if (!gpm) {
        Log::warning("HudManager: no level controller; level hint not shown");
        return;
    }
    // The routine is started on the controller, so it runs as that object's routine and not as one
    // of the display's.
    gpm->startRoutine(gpm->LevelDetailTextShowInGameplay(2.0f));
}

void HudManager::DisableLevelDetailOnscreenTexts() {
    show(LevelDetailsTextParent, false);
    show(HitThePoletext, false);
}

void HudManager::enableFutsalStartCutCamUI() {
    Log::debug("Enable Futsal Start UI");
    show(FutsalUIPenel, true);
}

// Keeps no record of what was visible, so the earlier state cannot be restored from here. The two
// test buttons are set afresh by HudDetailSetter at the next level start. In the two versus modes
// the separate versus display is hidden as well.
void HudManager::DisableExtraObjectFromScreen() {
    show(DistanceText, false);
    EnableDisableFireBallButton(false);
    for (const ObjectRef* object :
         {&TournamentPanel, &TargetScoringPanel, &ChallengesButton, &CustomizeButton, &MultiplayerButton,
          &flyingFreeRewardButton, &InAppsButton, &SkipLevelButton, &Fireball_AdButton, &ItemBuyButton,
          &KeysPanel, &WinLevelButton, &LoseLevelButton})
        show(*object, false);
    if (isGameMode(GameMode::Multiplayer1) || isGameMode(GameMode::Multiplayer2)) {
        if (HudManagerMultiplayer* versus = HudManagerMultiplayer::instance()) {
            show(versus->MultiplayerHud, false);
            show(versus->Area_GK_Control, false);
        } else {
            Log::warning("HudManager: no versus display to hide");
        }
    }
}

void HudManager::RestoreGameplayHudButtons() {
    show(DistanceText, true);
    for (const ObjectRef* object :
         {&CustomizeButton, &MultiplayerButton, &ChallengesButton, &InAppsButton, &flyingFreeRewardButton,
          &ItemBuyButton, &WinLevelButton, &LoseLevelButton})
        show(*object, false);
}

// ---- Fireball button --------------------------------------------------------------------------------------

void HudManager::EnableDisableFireBallButton(bool active) {
    if (FireballObject) {
        Log::debug(std::string("==============================") + boolWord(active));
        FireballObject->setActive(active);
        Log::debug(std::string("Fire Object in HudManager Script : ") +
                   boolWord(FireballObject->activeInHierarchy()));
    }
    // Level 0 overrides the argument: whatever was asked for, the fireball button and its advert
    // button both end up off. The test stands after the general switch so that it has the last
    // word.
    if (GameConstants::GetLevelNumber() == 0) {
        Log::debug("Fire Buttona and Fire Ad Button Off if its a bonus level");
        startRoutine(DelayOnClickFireballButton(false));
        show(FireballObject, false);
    }
}

void HudManager::FireButtonEnableDisableInGamePlay() {
    const int level = GameConstants::GetLevelNumber();
    const GameMode mode = GameConstants::CurrentGameMode();
    if (level == 1 || level == 0 || mode == GameMode::Futsal || mode == GameMode::PracticeMode) {
        EnableDisableFireBallButton(false);
        startRoutine(DelayOnClickFireballButton(false));
    } else {
        EnableDisableFireBallButton(true);
        startRoutine(DelayOnClickFireballButton(GenericVariables::getFireRemaining() <= 0));
    }
    UpdateFireballs();
}

// The count chooses between two buttons. Above level 1, with 3 left, FireballObject is shown and
// Fireball_AdButton hidden at once; with 0 left, FireballObject goes off and the advert button
// follows after the routine's delay.
void HudManager::UpdateFireballs() {
    Log::debug("update fireballs Hudmanager");
    FireballCount = GenericVariables::getFireRemaining();
    write(FireBallsText, number(FireballCount));
    startRoutine(DelayOnClickFireballButton(FireballCount == 0));
    EnableDisableFireBallButton(FireballCount > 0);
}

void HudManager::UpdateFireballsForTutorial() {
    write(FireBallsText2, number(GenericVariables::getFireRemaining()));
}

// Hiding is immediate, showing takes 1 s. Levels 0 and 1 leave before the wait, so a request to
// show does nothing there while a request to hide still works.
platform::Routine HudManager::DelayOnClickFireballButton(bool active) {
    if (!Fireball_AdButton) co_return;
    if (!active) {
        Fireball_AdButton->setActive(false);
        co_return;
    }
    const int level = GameConstants::GetLevelNumber();
    if (level == 1 || level == 0) co_return;
    co_await platform::WaitForSeconds{1.0f};
    show(Fireball_AdButton, true);
}

void HudManager::EnableDisableSkipLevelButton(bool active) {
    startRoutine(DelayEnableDisableSkipLevelButton(active));
}

// Off at once, on after 1 s, as with the fireball advert button. In PracticeMode both requests are
// ignored, so the button keeps its state.
platform::Routine HudManager::DelayEnableDisableSkipLevelButton(bool active) {
    if (isGameMode(GameMode::PracticeMode)) co_return;
    if (!active) {
        show(SkipLevelButton, false);
        co_return;
    }
    co_await platform::WaitForSeconds{1.0f};
    show(SkipLevelButton, true);
}

// Changes whether the buttons respond, not whether they are visible. Absent objects and those
// without a Button component are passed over, and FireballObject is not among the ones listed.
void HudManager::InterectableOnOffOnscreenButtons(bool value) {
    for (const ObjectRef* object : {&ItemBuyButton, &MultiplayerButton, &InAppsButton, &ChallengesButton,
                                    &CustomizeButton, &SkipLevelButton, &Fireball_AdButton})
        if (*object)
            if (auto* button = (*object)->getComponent<platform::ui::Button>())
                button->setInteractable(value);
}

// Locks the on-screen buttons and sets the time scale to 0 before the customisation panel opens
// over the level. Neither is undone here; both last until other code sets them back.
void HudManager::OnClickCustomizeButton() {
    InterectableOnOffOnscreenButtons(false);
    AnalyticsManagerSkorvo::Instance().Event_Transitions(Event_triggers::Customization_GameplayButton_Clicked,
                                                         Event_State::Gameplay_Events);
    MenuManager::ChangeTimeScale(0.0f);
    if (MenuManager* hub = MenuManager::Instance()) {
        hub->setSettingsButton(false);
        if (hub->MainPanels.size() > screens::Customisation && hub->MainPanels[screens::Customisation])
            hub->MainPanels[screens::Customisation]->setActive(true);
    }
    // A stored 1 means the badge is still pending. The first click stores 0 and hides it, so later
    // clicks skip this block until the value is set to 1 again.
    if (GameConstants::GetNewNotification_CustomizationButton_InGamePlay() == 1) {
        GameConstants::SetNewNotification_CustomizationButton_InGamePlay(0);
        if (CustomizeButton_Notificaiton) CustomizeButton_Notificaiton->setActive(false);
    }
}
