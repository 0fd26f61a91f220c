#pragma once
// The shoot-outs against the simulated opponent: five kicks each in turns at one goal with one ball, the
// player first; the player keeps goal on the opponent's turns. A draw after ten kicks starts again at 0-0.
// Present in every gameplay scene; it runs a match only in the two shoot-out modes.
#include <array>
#include <string>

#include "data/GameConstants.h"
#include "data/SessionSingletons.h"
#include "kick/Area.h"
#include "platform/component.h"
#include "platform/event.h"
#include "platform/gameobject.h"
#include "platform/object.h"
#include "platform/routine.h"

class MultiplayerMatchLogic : public platform::Component {
  public:
    using ObjectRef = platform::Ref<platform::GameObject>;

    enum class Side { player, opponent };
    struct TurnInfo {
        int kick = 0;  // 1 to 10
        Side side = Side::player;
    };
    struct ResultInfo {
        int kick = 0;
        Side side = Side::player;
        bool goal = false;
        Area area = Area::None;
        bool clock = false;  // the shot clock ended the turn
        int playerGoals = 0;
        int opponentGoals = 0;
    };
    struct EndInfo {
        GameMode mode = GameMode::Multiplayer1;
        bool won = false;
        int playerGoals = 0;
        int opponentGoals = 0;
    };
    // Notices for observers outside the game (the runner prints them).
    struct SessionState {
        platform::Event<const TurnInfo&> TurnStarted;
        platform::Event<const ResultInfo&> ResultCounted;
        platform::Event<> Restarted;  // a draw starts again at 0-0
        platform::Event<const EndInfo&> MatchDecided;
    };
    static platform::Event<const TurnInfo&>& TurnStarted() { return sessionPart<SessionState>().TurnStarted; }
    static platform::Event<const ResultInfo&>& ResultCounted() {
        return sessionPart<SessionState>().ResultCounted;
    }
    static platform::Event<>& Restarted() { return sessionPart<SessionState>().Restarted; }
    static platform::Event<const EndInfo&>& MatchDecided() {
        return sessionPart<SessionState>().MatchDecided;
    }

    static constexpr float kShotClock = 10.0f;
    static constexpr std::array<float, 4> kLevels{0.0f, 0.4f, 0.8f, 1.0f};

    // Set when the match logic is created in the gameplay scene.
    static MultiplayerMatchLogic* instance() { return sessionInstance<MultiplayerMatchLogic>(); }

    int maxTurn = 5;
    // The match has ended: the shot clock, the keeper's swipe input and head turning stop.
    bool MultiplayerLevelEndBool = false;
    bool femaleCheck = false;
    int AiShootNumber = 0;
    int PlayerShootnumber = 0;
    float resetShootAfter = 1.2f;
    float _curveLevel = 0.0f;
    float _difficultyShootLevel = 0.0f;
    std::array<float, 4> _curveLevels = kLevels;
    std::array<float, 4> _difficultyShootLevels = kLevels;
    ObjectRef PlayerObject, GoalKeeperObject;  // the player's kicker and keeper models
    ObjectRef OpponentPlayerObject;            // the opponent kicker, while one exists
    ObjectRef OpponentGoalKeeperObject;        // the opponent's keeper
    ObjectRef Area_GK_Control;                 // where the player steers the keeper
    ObjectRef BackCamera;                      // behind the goal, while the player keeps goal
    ObjectRef multiplayerDirectionalLight;     // on while the player keeps goal
    float timer = kShotClock;
    bool timerRunning = false;
    bool FirstTimeBeingGoalKeeper = false;

    int CountGoalMe() const { return _countGoalMe; }
    int CountGoalAi() const { return _countGoalAI; }
    int Count() const { return _count; }
    // The match set-up has run for a shoot-out in this scene and no other mode has been started since.
    bool Running() const { return _running; }

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

    void OnStartMultiplayerMode();
    void SelectEnviornment();
    void OnChange_ShootAILevel(float value);
    void OnClick_RestartGame();
    void NextTurn();
    void Reset();
    void PlayerTurnToShoot();
    void OpponentTurnToShoot();
    void DoShootAI();
    void EventShootFinish(bool isGoal, Area area);

  private:
    void InstantiatePlayersForMultiplayer();
    void AssignOpponentGKToIKAniamtionParent(const ObjectRef& keeper, const ObjectRef& detach);
    void showTurnModels(bool playerKicks);
    void setKeeperInput(bool on);
    void countResult(bool isGoal, Area area, bool clock);
    void leaveForOtherMode(GameMode mode);
    platform::Routine Finalize();
    platform::Routine LevelEndPlayersToShow(bool check);

    int _count = 0;
    int _countGoalMe = 0;
    int _countGoalAI = 0;
    bool _running = false;
    bool _turnLive = false;  // the current turn's result is still to come
    bool _subscribed = false;
};
