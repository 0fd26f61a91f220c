#pragma once
// The quick-shoot race: the player and the simulated opponent kick at one empty goal at once, each with an
// own ball, scoring by the zone each kick ends in; the first total to reach the target decides the race,
// once. Present in every gameplay scene; it runs a race only in the quick-shoot mode.
#include <array>
#include <vector>

#include "data/GameConstants.h"
#include "data/SessionSingletons.h"
#include "kick/Area.h"
#include "platform/component.h"
#include "platform/event.h"
#include "platform/gameobject.h"
#include "platform/object.h"
#include "platform/routine.h"
#include "platform/ui/text.h"

class QuickShootsMultiplayerManager : public platform::Component {
  public:
    using ObjectRef = platform::Ref<platform::GameObject>;
    using TextRef = platform::Ref<platform::ui::Text>;

    enum class Side { player, opponent };
    enum class Opponentlevel { easy, medium, hard };
    struct ResultInfo {
        Side side = Side::player;
        Area area = Area::None;
        int points = 0;
        float playerTotal = 0.0f;
        float opponentTotal = 0.0f;
    };
    struct EndInfo {
        bool won = false;
        float playerTotal = 0.0f;
        float opponentTotal = 0.0f;
        float difficulty = 0.0f;
    };
    // Notices for observers outside the game (the runner prints them).
    struct SessionState {
        platform::Event<int> RaceStarted;  // the target
        platform::Event<const ResultInfo&> ResultCounted;
        platform::Event<const EndInfo&> RaceDecided;
    };
    static platform::Event<int>& RaceStarted() { return sessionPart<SessionState>().RaceStarted; }
    static platform::Event<const ResultInfo&>& ResultCounted() {
        return sessionPart<SessionState>().ResultCounted;
    }
    static platform::Event<const EndInfo&>& RaceDecided() { return sessionPart<SessionState>().RaceDecided; }

    // Points a kick scores by the zone it ends in; -1 for a value outside the zones.
    static int PointsOf(Area area);

    static QuickShootsMultiplayerManager* Instance() {
        return sessionInstance<QuickShootsMultiplayerManager>();
    }

    bool femaleCheck = false;
    ObjectRef quickShootsHudPanel;
    TextRef playerScore, opponentScore;
    ObjectRef opponentPlayer;  // the opponent's kicker, made at set-up
    ObjectRef referencePosForOpponent;
    // The second ball and its markers, switched together.
    ObjectRef _aiBall, _goal, _intersectionPoint, _endPoint, _ballTargetPrevious, _demoShootAI;
    std::array<int, 3> targetScores{200, 250, 300};
    int targetScore = 0;
    std::array<TextRef, 2> targetScoreText;
    bool result = false;  // the player won
    ObjectRef blackShader;
    int scoreOnGoal = 0;
    Opponentlevel opponentDifficultyLevel = Opponentlevel::easy;

    // A race was set up in this scene and no other mode has started since.
    bool Running() const { return _running; }
    // The race has been decided: later results count for nothing.
    bool Decided() const { return _decided; }

    void awake() override;
    void onEnable() override;
    void onDestroy() override;

    void setComponentsOfAiBall(bool state);
    void SettingAreaLimitsForPlayer();
    void SettingAreaLimitsForOpponent();
    void setTargetScore();
    void SetupForQuickShootsMultiplayer();
    void InitializeAndSetOpponentLooks();
    void SetScoreTexts(int player, int opponent);
    void SetOpponentDifficulty();
    void activeStateSettingAndFireButtons(bool state);
    void ScoreUpdateMyPlayer(bool isGoal, Area area);
    void ScoreUpdateOpponent(bool isGoal, Area area);
    void AddScoreOfLastGoal(Area area);
    void QuickShootsCompleteCheck(bool isGoal, Area area);
    void ResetOpponentPos(float x, float z, float yaw);
    void shootingAnim();

  private:
    platform::Routine InitialDisplayAndSetup();
    platform::Routine TurnOnScoreIndicatorsForTime(float time);
    platform::Routine LevelEndMenuState(bool state, float delay);
    platform::Routine reloadReadyForShootAnim(float time);
    void subscribe(bool on);
    void count(Side side, Area area);
    void leaveForOtherMode(GameMode mode);

    bool _setUp = false;
    bool _running = false;
    bool _decided = false;
    bool _subscribed = false;
    platform::RoutineHandle _kickAnim;
};

// The race's short result panel on the hub: the outcome, the player's total, and those points paid as
// coins once, at 0.5 s or when the panel hides first.
class QuickShootsCompleteMenu : public platform::Component {
  public:
    static constexpr float kPayAfter = 0.5f;

    platform::Ref<platform::ui::Text> resultText, score;
    platform::Ref<platform::GameObject> coinImage;

    void onEnable() override;
    void onDisable() override;

    void SetResultText();
    void SetScore();
    void DisableQuickShootsCompleteMenu();

  private:
    platform::Routine AddScore();
    void pay();

    int pending_ = -1;  // the points still to pay
};
