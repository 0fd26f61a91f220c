#pragma once
// The missions list of the missions pop-up: which missions may be played, and starting one.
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
    // The hub's list, also before its pop-up has first been shown (and so before it registered).
    static MissionMenuScript* ofHub();
    static constexpr int kMissions = 10;

    struct MissionRow {
        platform::Ref<platform::GameObject> LockImage;
        platform::Ref<platform::ui::Button> PlayButton;
        platform::Ref<platform::GameObject> ClaimButton;
    };
    std::vector<MissionRow> missions;
    std::vector<int> MissionCoins;  // paid for mission n at n - 1
    platform::Ref<platform::GameObject> MissionMenu;
    platform::Ref<platform::GameObject> contentMenu;
    int offsetScroller = 456;  // one row of the scrolled content

    void awake() override;
    // Rows 0 to value are playable, the rest locked; then the current mission's row is brought into view.
    void UnlockMissions(int value);
    void NavigateToUnlockedMission();
    // Starts mission n in the mode "Missions", loaded through the hub.
    void SetMission(int mission);
    void MissionCloseClicked();
    // The rows' claim buttons pay nothing: the success panel pays.
    void ClaimMission(int mission);
};
