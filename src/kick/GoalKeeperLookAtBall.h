#pragma once
// Turns the keeper's head towards the ball during play.
#include "platform/component.h"
#include "platform/gameobject.h"
#include "platform/object.h"

class GoalKeeperLookAtBall : public platform::Component {
  public:
    platform::Ref<platform::GameObject> KeeperHead;

    void update() override;
    void remapReferences(const platform::CloneMap& map) override;
};
