#pragma once
// The controller of one attempt at a level in the gameplay scene: dresses the scene, applies the level
// design, scores each shot of the single-player modes, runs the clock of timed levels and advances to the
// next level in place. One per gameplay scene.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/GameConstants.h"
#include "data/SessionSingletons.h"
#include "kick/Area.h"
#include "platform/component.h"
#include "platform/event.h"
#include "platform/gameobject.h"
#include "platform/object.h"
#include "platform/routine.h"

namespace platform {
class Animator;
class Material;
class ParticleSystem;
class Texture;
class Transform;
namespace ui {
class Text;
}
}  // namespace platform

class GamePlayManager : public platform::Component {
  public:
    using ObjectRef = platform::Ref<platform::GameObject>;
    using TransformRef = platform::Ref<platform::Transform>;
    using TextureList = std::vector<std::shared_ptr<platform::Texture>>;

    enum class LevelCompleteStatus { win = 0, lose = 1 };

    // ---- Notifications for observers outside the game (the runner prints them) -------------------------
    struct LevelStartInfo {
        int level = 0;
        std::string mode;
        int type = 0;  // GameConstants::Mode()
        float kicks = 0.0f;
        std::optional<float> time;  // the time limit of a timed level
        int keeperLevel = 0;        // the difficulty the keeper is set to; 0 when none was asked for
    };
    struct ShotScoreInfo {
        bool isGoal = false;
        Area area = Area::None;
        float points = 0.0f;  // added by this shot
        float score = 0.0f;
        float kicks = 0.0f;
    };
    enum class LevelEndReason { TopTarget, KicksOut, ClockOut };

    // A single-player attempt has been set up (first start, every in-place advance and every restart).
    static platform::Event<const LevelStartInfo&>& LevelStarted() {
        return sessionPart<SessionState>().LevelStarted;
    }
    // Raises LevelStarted for the attempt as it now stands.
    void announceLevelStart();
    // A Classic or practice shot has been scored, before the end check runs.
    static platform::Event<const ShotScoreInfo&>& ShotScored() {
        return sessionPart<SessionState>().ShotScored;
    }
    // A Classic level has reached its end, once per attempt.
    static platform::Event<LevelEndReason>& LevelEndReached() {
        return sessionPart<SessionState>().LevelEndReached;
    }
    struct LevelResultInfo {
        int level = 0;  // the level played: 0 for the bonus level
        bool won = false;
        int stars = 0;
        int coins = 0;  // earned by a win, paid by the summary
    };
    // A Classic level was decided won or lost, once per level end.
    static platform::Event<const LevelResultInfo&>& LevelResultDecided() {
        return sessionPart<SessionState>().LevelResultDecided;
    }
    // The last step of an in-place advance, with the game mode of the level set up: each mode controller
    // runs its scene-start steps once for its own mode and takes its shot handler away for any other.
    static platform::Event<GameMode>& InPlaceModeStart() {
        return sessionPart<SessionState>().InPlaceModeStart;
    }
    struct MissionEndInfo {
        int mission = 0;
        bool won = false;
        int coins = 0;  // the mission's pass coins when won
    };
    // A mission was decided won or lost, once per mission end.
    static platform::Event<const MissionEndInfo&>& MissionEnded() {
        return sessionPart<SessionState>().MissionEnded;
    }
    // Fresh with every game session.
    struct SessionState {
        platform::Event<GameMode> InPlaceModeStart;
        platform::Event<const LevelStartInfo&> LevelStarted;
        platform::Event<const ShotScoreInfo&> ShotScored;
        platform::Event<LevelEndReason> LevelEndReached;
        platform::Event<const LevelResultInfo&> LevelResultDecided;
        platform::Event<const MissionEndInfo&> MissionEnded;
        int previousGKDifficulty = 0;  // the keeper's level while a fireball is active
        bool FireBallActive = false;   // a fireball is active for the current kick
        int EnvironmentNumber = 0;     // the stadium of the current level (0 to 4)
    };

    // ---- Statics ----------------------------------------------------------------------------------------
    // The controller of the loaded gameplay scene; the first one wins.
    static GamePlayManager* instance() { return sessionInstance<GamePlayManager>(); }

    // Points per goal zone and target.
    static constexpr int cornerScore = 90;
    static constexpr int sidePanel = 30;
    static constexpr int topPanel = 60;
    static constexpr int midGoal = 20;
    static constexpr int dartboardHit = 100;
    static constexpr int boxhit = 20;
    static constexpr int Brickwall = 100;
    static constexpr int PoleHit = 100;

    static int& previousGKDifficulty() { return sessionPart<SessionState>().previousGKDifficulty; }
    static bool& FireBallActive() { return sessionPart<SessionState>().FireBallActive; }
    static int& EnvironmentNumber() { return sessionPart<SessionState>().EnvironmentNumber; }

    // The points a goal in the zone is worth on a plain level.
    static int ZonePoints(Area area);

    // ---- Fields (scene objects are wired by the scene builder) --------------------------------------------
    float scoreValue = 0.0f;  // points of the last scored shot
    bool timerbool = false;   // the current level is timed
    std::array<int, 3> TargetsArray{};
    std::array<int, 3> TargetsStarsArray{};
    int StarsCollected = 0;
    ObjectRef FireParticle;
    ObjectRef FireParticle2;
    ObjectRef FireBallTriger;
    ObjectRef FloatingText;   // template: 3-D text of a scored shot's points
    ObjectRef FloatingText3;  // template: 3-D text of the level hint
    platform::Ref<platform::ui::Text> MissedFloatingTextUI;
    ObjectRef Player;    // the kicker model
    ObjectRef GKPlayer;  // the keeper model
    ObjectRef GKPlayer_Parent;
    ObjectRef Football;
    ObjectRef FootballRenderer;
    ObjectRef AreaShoot;  // the kick's touch area
    bool LevelEndBool = false;
    bool MissionEndBool = false;
    bool RewardShotEndBool = false;
    ObjectRef CelebrationParticles;
    ObjectRef GoalPost;
    ObjectRef GoalColliders;
    platform::Ref<platform::Animator> GoalPostAnimator;
    ObjectRef wall;
    bool BonusLevel = false;
    bool isRewardLevel = false;
    // The level is played again from its start: ball placement and obstacles rebuild, then clear it.
    bool LevelRestart = false;
    ObjectRef GKSkinMaterial;  // the keeper model's skin and body objects
    ObjectRef GKBodyMaterial;
    TextureList GKClothes;  // keeper outfits: outfit n uses entry n - 1
    TextureList GKSkin;
    TextureList GKFemaleSkin;
    std::vector<std::string> GoalMissTextsGameplayArray;
    std::vector<std::string> LevelDetailShowInGameplay;  // entry 0 is the level hint
    platform::RoutineHandle DelayLevelCompleteCoroutine;
    float waitSec1 = 0.3f;
    float waitSec2 = 0.5f;
    float waitSec3 = 0.8f;
    float WaitGameWon = 0.1f;
    float WaitGameLost = 3.5f;
    ObjectRef simpleEnvironmentParent;
    ObjectRef halloweenEnvironmentParent;
    std::vector<ObjectRef> _simpleEnvironment;  // stadium templates by environment number
    std::vector<ObjectRef> _winterEnvironment;
    std::vector<TransformRef> _simpleEnvironment_Pos;  // placement of each stadium
    std::vector<TransformRef> _winterEnvironment_Pos;
    platform::Ref<platform::ParticleSystem> _snowParticle;
    int NumberOfMiss = 0;
    bool freeStyleCompleted = false;
    std::vector<std::shared_ptr<platform::Material>> SkyboxMats;  // 0 the usual sky, 1 that of stadium 4
    ObjectRef FootballCore;
    ObjectRef TargetBall;
    LevelCompleteStatus LevelStatus = LevelCompleteStatus::win;
    bool RewardKickItemPicked = false;
    ObjectRef GamePlaySceneCanvas;
    int _lastSpawnedPlayerIndex = -1;
    int _lastSpawnedGKIndex = -1;
    bool isPlayMultiplayerMode = false;
    int autoPlayMultiplayerMode = 1;
    ObjectRef envObject;
    int _lastEnvNum = -1;
    int _lastHalloweenFlow = -1;

    GamePlayManager() = default;
    GamePlayManager(const GamePlayManager&) = default;

    // ---- Lifecycle ----------------------------------------------------------------------------------------
    void awake() override;
    void start() override;
    void update() override;
    void onDisable() override;
    void onDestroy() override;

    // ---- Prompts and offers -------------------------------------------------------------------------------
    // Showing the controller runs the versus invitation check (levels 3, 9 and 15, once each).
    void onEnable() override;
    static std::string GetAutoMultiplayerPrefsKey(int levelNumber);
    static constexpr float kRateUsDelay = 3.0f;        // game seconds from the first start
    static constexpr float kRateUsClearDelay = 15.0f;  // real seconds
    // The store rating prompt on every third level above 10, timer seconds of game time in.
    platform::Routine ShowRateUs(float timer);
    platform::Routine SetRateUsDefault();
    // The interstitial gap from remote position 7, by the delayed call of that name.
    void SetFireBaseRCValue();
    // One offer of the fixed sequence on every menuSkipCount-th Classic level; for scene controls between
    // levels to call.
    void DisplayOfferMenus();
    struct PromptState {
        platform::Event<int> VersusInvited;  // the level whose invitation showed the versus menu
    };
    static platform::Event<int>& VersusInvited() { return sessionPart<PromptState>().VersusInvited; }

    // ---- Attempt ------------------------------------------------------------------------------------------
    // Clears the attempt state; every screen that starts, retries or advances a level calls it first.
    void ResetScore();
    // The next level in the same scene; the caller has set its number and design and reset the score.
    void ResetForNewLevel();
    // Removes the current mode's shot-result handler.
    void EventsUnlink();
    // Button handler: back to the menus.
    void mainMenuClicked();

    // ---- Level design
    // ---------------------------------------------------------------------------------------
    void LevelDetailsSetter();
    // Mission and reward-kick designs.
    void MissionDetailsSetter();
    void RewardShot2DetailsSetter();
    void RewardShotDetailsSetter();

    // ---- Scene dressing and fireball
    // ------------------------------------------------------------------------
    void SetEnvironment(int EnvNum);
    void ActivateWholeGoal(bool state);
    // The end check of the game mode: the level's in "Classic", the practice game's in practice.
    void CompleteCheckForMode();
    // A score earned outside a shot (a knocked-down box, a floating score): the display, then the end check.
    static void ScoreChangedInPlay();
    void ChangeGkOutLook(int ind);
    platform::Routine DelayChangeGkOutLook(int ind);
    platform::Routine GkDifficultySetter(int DiffLevel);
    void SetSelectedPlayerTextures();
    platform::Routine CrowdSound();
    platform::Routine LevelDetailTextShowInGameplay(float delay);
    void onFireballClick();
    // Undoes the fireball before the next kick.
    void restoreGKDifficulty();

    // ---- Shot results -------------------------------------------------------------------------------------
    void GoalNetAnimationCaller(int areaHit);
    void GoalScoreFloatingTextShow();
    void FloatingScoreTextShow();
    void GoalMissFloatingTextShow();

    // ---- End checks ---------------------------------------------------------------------------------------
    // After every score change and every frame of a timed level past its clock; ends the level once.
    void LevelCompleteCheck();
    void PracticeCompleteCheck();
    void MissionCompleteCheck();
    void RewardShotCompleteCheck2();

    // ---- Level end ----------------------------------------------------------------------------------------
    // End the level as won or lost; timer is the wait before the result screen. Once per attempt.
    void LevelComplete(float timer);
    void LevelFailed(float timer);
    // The result routines; the staging's skip starts them again with 0. Each opens its screen at most once
    // per level end.
    platform::Routine DelayLevelComplete(float timer);
    platform::Routine DelayLevelFailed(float timer);
    void StopDelayLevelWonCoroutine();
    // The level has ended and its result screen is still to open.
    bool LevelResultPending() const { return LevelEndBool && !resultOpened_; }
    // Stars, coins and rating of a won level, then the hub's summary.
    void CoinsCollectedSummaryMenuCalling();
    void CoinsStarsCollectedOnTournamentWon();
    // Marks the level cleared and moves the frontier when it was the frontier level.
    void UnlockNextLevel();
    void setStarsForPracticeMode();

    // ---- Missions and reward kicks ------------------------------------------------------------------------
    // Mission 10's clock: each goal buys a second more than the one before and a harder keeper.
    void GoalTimerCombo();
    // The result routines; the staging's skip starts the pending one again with 0. Each opens its screen
    // at most once per end.
    platform::Routine DelayMissionComplete(float timer);
    platform::Routine DelayMissionFailed(float timer);
    void MarkMissionComplete();
    // The penalty mission's end, decided by its own series: staged at once, its panel 3 s later.
    void PenaltyMissionEnded(bool won);
    void MissionsCoinsCollected();
    platform::Routine DelayRewardShotComplete2(float timer);
    platform::Routine DelayRewardShotFailed2(float timer);
    void RewardShotCoinsCollected2();
    // A mission or reward kick has ended and its result screen is still to open.
    bool ModeResultPending() const { return (MissionEndBool || RewardShotEndBool) && !resultOpened_; }
    // The reward kick's pending result pays the prize the ball hit; else the consolation of a miss.
    bool RewardKickPrizePending() const { return rewardKickPrize_; }
    // The level number the result belongs to: the bonus level is played under the number of the level
    // won before it, but is level 0.
    static int PlayedLevelNumber();

  private:
    // Shot-result handlers, one per single-player mode.
    void EventShootFinish(bool goal, Area area);
    void EventShootFinishMission(bool goal, Area area);
    void EventShootFinishRewardShot2(bool goal, Area area);
    void ManageGoal(Area areaHit);
    void ManageMiss();
    void ManageGoalMissions(Area areaHit);
    void ManageGoalMissMissions();
    void ManageGoalRewardShot2();
    void ManageGoalMissRewardShot2();
    void missionEnded(bool won);
    // The gameplay tutorial's step for a shot; false when no step applies to this level.
    bool tutorialStep(bool goal);
    void addPoints(float points);
    void shotScored(bool goal, Area area, float points);

    // The level has ended: the win or fail decision and its result screens hook in here.
    void LevelEnded(LevelEndReason reason);

    void spawnModels();
    void firstStart();
    void unlinkAllShotHandlers();
    void clearFireball();
    platform::Routine settingsButtonInteractableAfter(float seconds);
    platform::Routine missedText(float duration);
    int randomKeeperOutfit() const;

    struct StarsAndCoins {
        int stars;
        int coins;
        int bonus;
    };
    // What a win at this score earns; below the first target the last values stand.
    StarsAndCoins winReward() const;
    platform::Routine practiceSuccess();
    platform::Routine practiceFailure();

    int _keeperLevelWanted = 0;  // the difficulty last asked of the keeper
    bool resultOpened_ = false;  // this level end's result screen has been opened
    bool rewardKickPrize_ = false;
    platform::RoutineHandle practiceFailure_;
    platform::RoutineHandle _settingsButtonRoutine;
    platform::RoutineHandle _rateUsRoutine;  // one per level start, also across in-place advances
    platform::RoutineHandle _missedTextRoutine;
};
