#pragma once
// The versus match logic. Only the members the kick core reads so far live here.

#include "platform/component.h"
#include "platform/gameobject.h"
#include "platform/object.h"

class MultiplayerMatchLogic : public platform::Component {
  public:
    // Set when the match logic is created in the gameplay scene.
    static inline MultiplayerMatchLogic* instance = nullptr;

    platform::Ref<platform::GameObject> OpponentPlayerObject;  // the opponent kicker, while one exists

    void awake() override;
    void onDestroy() override;
};
