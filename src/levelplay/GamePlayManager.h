#pragma once
// The controller of a level in the gameplay scene.
#include "platform/component.h"
#include "platform/gameobject.h"
#include "platform/object.h"

class GamePlayManager : public platform::Component {
  public:
    using ObjectRef = platform::Ref<platform::GameObject>;

    GamePlayManager() = default;
    GamePlayManager(const GamePlayManager&) = default;
    ~GamePlayManager() override;

    // The level controller of the scene; may be absent.
    static inline GamePlayManager* sInstance = nullptr;
    static GamePlayManager* instance() { return sInstance; }

    // A fireball power-up is under way.
    static inline bool FireBallActive = false;

    ObjectRef Player;    // the human's kicker model
    ObjectRef Football;  // the ball
    ObjectRef FireBallTriger;
    ObjectRef AreaShoot;  // the kick's touch area; while hidden no shot can start
    ObjectRef CelebrationParticles;
    ObjectRef FireParticle;
    ObjectRef FireParticle2;

    // One-shot end guards of the attempt.
    bool LevelEndBool = false;
    bool MissionEndBool = false;
    bool RewardShotEndBool = false;
    bool freeStyleCompleted = false;

    // The level is being played again from its start: kept obstacle sets are built anew.
    bool LevelRestart = false;

    void awake() override;
    // Puts the goalkeeper's difficulty back after a fireball kick.
    void restoreGKDifficulty();
};
