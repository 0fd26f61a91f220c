#pragma once
// The versus match logic. Only the members the kick core reads so far live here.

#include "data/SessionSingletons.h"
#include "platform/component.h"
#include "platform/gameobject.h"
#include "platform/object.h"

class MultiplayerMatchLogic : public platform::Component {
  public:
    // Set when the match logic is created in the gameplay scene.
    static MultiplayerMatchLogic* instance() { return sessionInstance<MultiplayerMatchLogic>(); }

    platform::Ref<platform::GameObject> OpponentPlayerObject;      // the opponent kicker, while one exists
    platform::Ref<platform::GameObject> OpponentGoalKeeperObject;  // the opponent's keeper, with an animator
    // The match has ended: the keeper's swipe input and head turning stop.
    bool MultiplayerLevelEndBool = false;
    // The player has not kept goal yet in this match: the keeper hint is still to come.
    bool FirstTimeBeingGoalKeeper = true;

    void awake() override;
};
