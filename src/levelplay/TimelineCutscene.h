#pragma once
// The introduction timeline of the first level. Only the members the level controller calls so far live
// here.
#include "platform/component.h"

class TimelineCutscene : public platform::Component {
  public:
    // The first instance; may be absent.
    static inline TimelineCutscene* instance = nullptr;

    void awake() override;
    void onDestroy() override;

    void PlayCutscene();
};
