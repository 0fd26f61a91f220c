#pragma once
// Plays the futsal pass cutscenes. Only the members the kick core and the menu hub reach so far live here.
#include <vector>

// One pass cutscene.
struct PassCutsceneData {
    int goalPosition = 0;  // ball spot of the shot that ends the pass sequence
};

#include "data/SessionSingletons.h"
#include "platform/component.h"
#include "platform/gameobject.h"
#include "platform/object.h"
#include "platform/timeline.h"

class FutsalPasCutsceneHandler : public platform::Component {
  public:
    // Present in futsal matches; the first wins, a later copy destroys its own scene object.
    static FutsalPasCutsceneHandler* instance() { return sessionInstance<FutsalPasCutsceneHandler>(); }

    std::vector<PassCutsceneData> passCutsceneData;
    int cutsceneIndex = 0;  // the pass sequence being played
    platform::Ref<platform::TimelinePlayer> playableDirector;

    // The end of a pass cutscene; heard on the director's "stopped" while a pass plays.
    void OnPassCutsceneStopped(platform::TimelinePlayer& director);

    void awake() override;
};
