#pragma once
// The controller of a level in the gameplay scene.
#include "platform/component.h"

class GamePlayManager : public platform::Component {
  public:
    GamePlayManager() = default;
    GamePlayManager(const GamePlayManager&) = default;
    ~GamePlayManager() override;

    // The level controller of the scene; may be absent.
    static inline GamePlayManager* sInstance = nullptr;
    static GamePlayManager* instance() { return sInstance; }

    // A fireball power-up is under way.
    static inline bool FireBallActive = false;

    // The level is being played again from its start: kept obstacle sets are built anew.
    bool LevelRestart = false;

    void awake() override;
    // Puts the goalkeeper's difficulty back after a fireball kick.
    void restoreGKDifficulty();
};
