#pragma once
// The level-end staging. Only the members the level controller and the menu hub use so far live here.
#include <vector>

#include "platform/component.h"
#include "platform/gameobject.h"
#include "platform/object.h"

class LevelEndCelebrationManager : public platform::Component {
  public:
    using ObjectRef = platform::Ref<platform::GameObject>;

    // The first instance; absent outside the gameplay scene.
    static inline LevelEndCelebrationManager* instance = nullptr;

    ObjectRef LevelEndTimelineObject;
    ObjectRef TimelineMainCamera;
    ObjectRef playableDirector;  // the object of the staging's timeline player
    ObjectRef SkipButtonTrophyCutscene;
    std::vector<ObjectRef> VirtualCameraArray;

    void awake() override;
    void onDestroy() override;

    // Leaves the staging of a finished level.
    void DisableLevelEnd();
};
