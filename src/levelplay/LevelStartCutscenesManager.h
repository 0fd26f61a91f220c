#pragma once
// The level-start cutscenes. Only the members the level controller calls so far live here.
#include "data/SessionSingletons.h"
#include "platform/component.h"

class LevelStartCutscenesManager : public platform::Component {
  public:
    // The first instance; may be absent.
    static LevelStartCutscenesManager* Instance() { return sessionInstance<LevelStartCutscenesManager>(); }

    void awake() override;

    // Plays the start cutscene of the level just set up in place.
    void ReplayLevelStartCutscenes();
};
