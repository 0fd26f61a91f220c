#pragma once
// The level-start cutscenes. Only the members the level controller calls so far live here.
#include "platform/component.h"

class LevelStartCutscenesManager : public platform::Component {
  public:
    // The first instance; may be absent.
    static inline LevelStartCutscenesManager* Instance = nullptr;

    void awake() override;
    void onDestroy() override;

    // Plays the start cutscene of the level just set up in place.
    void ReplayLevelStartCutscenes();
};
