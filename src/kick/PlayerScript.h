#pragma once
// Drives the kicker's animation. Only the members the shot controller calls so far live here.

#include "platform/component.h"
#include "platform/gameobject.h"
#include "platform/object.h"

class PlayerScript : public platform::Component {
  public:
    // The kicker that level-end code addresses: the first created.
    static inline PlayerScript* instance = nullptr;

    bool shootDone = false;  // the kick has been started this turn
    bool isOpponent = false;

    // Plays the kick, once per turn.
    void ApplyShootAnim();
    // Re-arms the kick for the next turn.
    void ReloadShootAnim();
    // Puts the kicker on the kick spot.
    void updatePlayerPosition();

    void awake() override;
    void onDestroy() override;
};
