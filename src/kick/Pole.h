#pragma once
// A post or crossbar piece: tells goal detection where the ball struck the woodwork.
#include "kick/Area.h"
#include "platform/component.h"

class Pole : public platform::Component {
  public:
    Area _myPole = Area::None;  // zone a hit on this piece reports

    void onCollisionEnter(const platform::Collision& collision) override;
};
