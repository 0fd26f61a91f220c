#pragma once
// Plays the simple sound player's effects on the kick core's events: the kick, the keeper's catch, and
// the result of each shot.
#include "kick/Area.h"
#include "platform/component.h"

class SimpleSoundLogic : public platform::Component {
  public:
    void start() override;
    void onDestroy() override;

    void onShoot();
    void onBallHitGK();
    void onFinishShoot(bool isGoal, Area area);
};
