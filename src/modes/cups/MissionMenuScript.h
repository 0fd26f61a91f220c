#pragma once
// The missions list of the missions pop-up. Only what the hub and the runner call so far lives here.
#include <vector>

#include "data/SessionSingletons.h"
#include "platform/component.h"
#include "platform/gameobject.h"
#include "platform/object.h"

namespace platform::ui {
class Button;
}

class MissionMenuScript : public platform::Component {
  public:
    static MissionMenuScript* instance() { return sessionInstance<MissionMenuScript>(); }

    struct MissionRow {
        platform::Ref<platform::GameObject> LockImage;
        platform::Ref<platform::ui::Button> PlayButton;
    };
    std::vector<MissionRow> missions;

    void awake() override;
    // Rows 0 to value are playable, the rest locked.
    void UnlockMissions(int value);
    // A mission's play button: mission n in the mode "Missions", loaded through the hub.
    void SetMission(int mission);
};
