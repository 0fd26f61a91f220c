#pragma once
// The controller of one attempt at a level in the gameplay scene. Only the members the kick core reads so
// far live here.
#include "platform/component.h"
#include "platform/gameobject.h"
#include "platform/object.h"

class GamePlayManager : public platform::Component {
  public:
    using ObjectRef = platform::Ref<platform::GameObject>;

    // The registered controller; a later copy destroys its own scene object.
    static inline GamePlayManager* sInstance = nullptr;
    static GamePlayManager* instance() { return sInstance; }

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

    void awake() override;
    void onDestroy() override;
};
