#pragma once
// The gameplay head-up display: score, bars and stars, targets, kicks or timer, distance, level caption,
// fireballs, the reward-key row, the penalty and cup rows and captions, the mission panels. Every game
// mode writes to it; it picks the panels of the current mode itself when a level starts.
#include <array>
#include <string_view>
#include <vector>

#include "data/SessionSingletons.h"
#include "platform/component.h"
#include "platform/gameobject.h"
#include "platform/legacy_animation.h"
#include "platform/object.h"
#include "platform/routine.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

class HudManager : public platform::Component {
  public:
    using ObjectRef = platform::Ref<platform::GameObject>;
    using Label = platform::Ref<platform::ui::Text>;
    using Bar = platform::Ref<platform::ui::Image>;
    using ImageRef = platform::Ref<platform::ui::Image>;
    using CanvasRef = platform::Ref<platform::ui::Canvas>;
    using AnimationRef = platform::Ref<platform::LegacyAnimation>;
    using Row = std::vector<ObjectRef>;

    static constexpr int NumberOfTargetScores = 3;
    static constexpr float kCountDownSeconds = 5.0f;

    // The one display; the first created wins, a later copy destroys its own scene object.
    static HudManager* instance() { return sessionInstance<HudManager>(); }
    // Set by the developer win button; every set-up clears both.
    // Fresh with every game session.
    struct SessionState {
        bool TestingWinButtonPressedBool = false;
        bool TestingLoseButtonPressedBool = false;
    };
    static bool& TestingWinButtonPressedBool() {
        return sessionPart<SessionState>().TestingWinButtonPressedBool;
    }
    static bool& TestingLoseButtonPressedBool() {
        return sessionPart<SessionState>().TestingLoseButtonPressedBool;
    }

    ObjectRef HudScreen;  // hidden while a level-start cutscene plays
    ObjectRef UI_Canvas;
    CanvasRef shootArea_Canvas;
    CanvasRef flyingBubbleCanvas;
    Label CurrentScore;
    Label DistanceText;
    Label KickRemaining;
    Label LevelCompleteText;
    Label TimerText;
    std::vector<Label> TargetScoreText = std::vector<Label>(NumberOfTargetScores);
    std::array<int, NumberOfTargetScores> TargetScoresInt{};
    ObjectRef LevelSuccessPanel;
    ObjectRef LevelFailPanel;
    Bar ProgressSlider1;
    Bar ProgressSlider2;
    Bar ProgressSlider3;
    Row StarImageArray;
    Label FireBallsText;
    Label FireBallsText2;  // the count as the gameplay tutorial shows it
    Label MultiplierText;
    ObjectRef TimerPanel;
    ObjectRef KickPanel;  // carries the clips "KickRemainingUIpanel" and "KickRemainingUIpanelDeduction"
    int FireballCount = 0;
    Label textCountGoalPlayer;
    Label textCountGoalAI;
    Label textCountPenalties;
    Label textTournamentRoundResult;
    std::vector<Label> textTournamentRoundName;  // quarter-final, semi-final, final, always hidden
    ObjectRef TournamentPanel;
    ObjectRef TargetScoringPanel;
    Row GoalsPlayer;
    Row GoalsMissPlayer;
    Row GoalsAI;
    Row GoalsMissAI;
    ImageRef fadeBlack;
    Label countDownTimeText;
    float countDownRemainingTime = kCountDownSeconds;
    AnimationRef timerAnimation;
    ObjectRef animatedClock;
    ObjectRef levelStartScreen;
    Label levelNo;
    ObjectRef levelText;
    ObjectRef fadeBlackForlevelNo;
    Label permanentLevelNo;  // optional
    ObjectRef MissionsHud;
    ObjectRef StarsPanel;
    ObjectRef GoalScorePanel;
    ObjectRef TargetGoalPanel;
    ObjectRef ScorePanel;
    ObjectRef FireballObject;
    Label GoalScored;
    Label TargetGoals;
    ObjectRef ItemBuyButton;
    ObjectRef MultiplayerButton;
    ObjectRef ChallengesButton;
    ObjectRef CustomizeButton;
    ObjectRef SkipLevelButton;
    ObjectRef Fireball_AdButton;
    ObjectRef MultiplayerButton_Notificaiton;
    ObjectRef CustomizeButton_Notificaiton;
    ObjectRef InAppsButton;
    ObjectRef flyingFreeRewardButton;
    ObjectRef KeysPanel;
    Row KeysCollectedArray;
    Label textCountGoalPlayer_WorldCup;
    Label textCountGoalAI_WorldCup;
    Label textCountPenalties_WorldCup;
    Label textPlayerName_WorldCup;
    Label textOpponentName_WorldCup;
    Label textTournamentRoundResult_WorldCup;
    // Quarter-final, semi-final, final, always hidden, group stage.
    std::vector<Label> textTournamentRoundName_WorldCup;
    ObjectRef TournamentPanel_WorldCup;
    ObjectRef TargetScoringPanel_WorldCup;
    Row GoalsPlayer_WorldCup;
    Row GoalsMissPlayer_WorldCup;
    Row GoalsAI_WorldCup;
    Row GoalsMissAI_WorldCup;
    ImageRef PlayerFlagImage_WorldCup;
    ImageRef OpponentFlagImage_WorldCup;
    ObjectRef WinLevelButton;
    ObjectRef LoseLevelButton;
    ObjectRef levelNumber;  // level badge of Classic levels
    ObjectRef LevelDetailsTextParent;
    ObjectRef HitThePoletext;
    ObjectRef FutsalUIPenel;
    ObjectRef PassButton;

    void awake() override;
    void onEnable() override;
    void start() override;
    void update() override;
    void onDisable() override;

    // ---- Level start ----
    void ReplayLevelStart();
    void HudDetailSetter();
    platform::Routine ShowLevelNumber();
    platform::Routine ShowPracticeLevelText();

    // ---- Score, stars, targets, kicks, timer, distance ----
    void updateScore();
    void updateStars();
    void StarsHudDisplayReset();
    void UpdateTargetScores();
    void UpdateKickRemaining(std::string_view status);
    void UpdateTimer();
    platform::Routine HudTimerUpdateAtStart();
    void TimerPanelEnabler();
    void KicksPanelEnabler();
    void UpdateDistance();

    // ---- Missions ----
    void CountDownTime();
    void UpdateMissionTargetScore();
    void UpdateMissionTargetGoals();
    void UpdateMissionGoalScored();
    void UpdateLevelComplete();

    // ---- Reward keys ----
    void UpdateKeyCollection();
    void KeyCollectionHudReset();

    // ---- Penalty tournament and penalty missions ----
    void TournamentHudEnabler();
    void PlayerGoalTournamentUpdate(int index);
    void PlayerGoalMissTournamentUpdate(int index);
    void AIGoalTournamentUpdate(int index);
    void AIGoalMissTournamentUpdate(int index);
    void PlayerMissionPenaltyScored(int index);
    void PlayerMissionMissPenalty(int index);
    void AIMissionPenaltiesScored(int index);
    void AIMissionMissPenaltiesScored(int index);
    void GoalTournamentReset();
    void MissionsPenaltiesReset();
    void updateTournamentScores();
    void updateTournamanentRoundName();

    // ---- Cups ----
    void PlayerGoalTournamentUpdate_WorldCup(int index);
    void PlayerGoalMissTournamentUpdate_WorldCup(int index);
    void AIGoalTournamentUpdate_WorldCup(int index);
    void AIGoalMissTournamentUpdate_WorldCup(int index);
    void GoalTournamentReset_WorldCup();
    void updateTournamanentRoundName_WorldCup();
    void setPlayerAndOppoentFlag_Name_WorldCup();

    // ---- Hints, futsal, end staging ----
    void EnableLevelDetailOnscreenTexts();
    void DisableLevelDetailOnscreenTexts();
    void enableFutsalStartCutCamUI();
    void DisableExtraObjectFromScreen();
    void RestoreGameplayHudButtons();

    // ---- Fireball button ----
    void EnableDisableFireBallButton(bool active);
    void FireButtonEnableDisableInGamePlay();
    void UpdateFireballs();
    void UpdateFireballsForTutorial();
    platform::Routine DelayOnClickFireballButton(bool active);

    void EnableDisableFireball_AdButton(bool active);

    // ---- Rewarded buttons: each sets its reward code and asks for a rewarded advert ----
    void OnClickSkipLevelButton();
    void OnClickFireballButton();  // one fireball for an advert
    void OnClickFreeRewardButton();
    // The grants, subscribed to the reward dispatch while the display is shown.
    void giveRewardSkipLevel();
    void giveRewardFireball();
    void giveFlyingFreeReward();
    platform::Routine SkipLevelReward();
    platform::Routine FireballReward();

    // ---- Delayed showing: each starts a routine; a later call never stops an earlier one ----
    // The skip-level button, shown 1 s after asked; never touched in the practice mode.
    void EnableDisableSkipLevelButton(bool active);
    platform::Routine DelayEnableDisableSkipLevelButton(bool active);
    void EnableDisableCustomizeButton(bool active);
    platform::Routine DelayEnableDisableCustomizeButton(bool active);
    void EnableDisableMultiplayerButton(bool active);
    platform::Routine DelayEnableDisableMultiplayerButton(bool active);
    // Never shown once more than 9 missions are completed.
    void EnableDisableChallengesButton(bool active);
    platform::Routine DelayEnableDisableChallengesButton(bool active);
    void EnableDisableFreeFlyingRewardButton(bool active);
    platform::Routine DelayEnableDisableFreeFlyingRewardButton(bool active);

    // ---- Menus over play ----
    // Opens the customisation screen over play.
    void OnClickCustomizeButton();
    void OnClickMultiplayerButton();
    void OnClickChallengesButton();
    // The in-app shop; the buttons stay clickable.
    void OcClickInAppMenuButton();

    // ---- Development builds: end the level at once ----
#if TOPBIN_DEV_TOOLS
    void OnClickWinLevelTestButton();
    void OnClickLoseLevelTestButton();
#endif

    // Makes the on-screen buttons clickable or not; the fireball button is left alone.
    void InterectableOnOffOnscreenButtons(bool value);
};
