#pragma once
// Drives a kicker model's kick cycle through its animator: armed for the turn ("NextTurn"), kicking once
// per turn ("Shoot"), stopped at level end. Each placement stands the kicker on the kick spot and gives it
// one of three animation sets at random.
#include "data/SessionSingletons.h"
#include "platform/animator.h"
#include "platform/component.h"
#include "platform/gameobject.h"
#include "platform/object.h"

class PlayerScript : public platform::Component {
  public:
    PlayerScript() = default;
    PlayerScript(const PlayerScript&) = default;

    // The kicker that level-end code addresses: the first created.
    static PlayerScript* instance() { return sessionInstance<PlayerScript>(); }

    platform::Ref<platform::GameObject> TargetBall;
    platform::Ref<platform::GameObject> Target;
    platform::Ref<platform::Animator> anim;  // taken at start
    bool shootDone = false;                  // the kick has been started this turn
    bool isOpponent = false;                 // an opponent keeps its own place

    void awake() override;
    void start() override;
    void remapReferences(const platform::CloneMap& map) override;

    // Plays the kick, once per turn.
    void ApplyShootAnim();
    // Re-arms the kick for the next turn.
    void ReloadShootAnim();
    // Ends the turn cycle.
    void LevelEndStopAnim();
    // Puts the kicker on the kick spot and draws a new animation set.
    void updatePlayerPosition();
    // Rebinds the animator.
    void RefreshAnimation();

  private:
    void moveToKickSpot();
    void loadRandomController();
};
