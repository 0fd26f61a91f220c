#pragma once
// The introduction timeline of the first level. Only the members the level controller calls so far live
// here.
#include "data/SessionSingletons.h"
#include "platform/component.h"

class TimelineCutscene : public platform::Component {
  public:
    // The first instance; may be absent.
    static TimelineCutscene* instance() { return sessionInstance<TimelineCutscene>(); }

    void awake() override;

    void PlayCutscene();
};
