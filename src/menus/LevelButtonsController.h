#pragma once
// The level map: one button per level, locked above the highest unlocked level, with stars and a
// current-level marker, scrolled to the current level when shown.
#include <vector>

#include "data/SessionSingletons.h"
#include "menus/LevelStars.h"
#include "platform/component.h"
#include "platform/gameobject.h"
#include "platform/object.h"
#include "platform/routine.h"

namespace platform::ui {
class Button;
class ScrollView;
class Text;
}  // namespace platform::ui

class LevelButtonsController : public platform::Component {
  public:
    using ObjectRef = platform::Ref<platform::GameObject>;
    static LevelButtonsController* instance() { return sessionInstance<LevelButtonsController>(); }

    // Fresh with every game session.
    struct SessionState {
        int selectedlevel = 0;  // the level last started from the menus
        bool currFound = false;
    };
    static int& selectedlevel() { return sessionPart<SessionState>().selectedlevel; }
    static bool& currFound() { return sessionPart<SessionState>().currFound; }

    // Entry n is level n's button; entry 0 stands unused.
    struct MapEntry {
        ObjectRef object;
        platform::Ref<platform::ui::Button> button;
        platform::Ref<platform::ui::Text> number;
        levelstars::Marks stars;
    };
    std::vector<MapEntry> LevelButtons;
    platform::Ref<platform::ui::ScrollView> scrollRect;
    ObjectRef CurrentLevelIndicator;
    platform::Ref<platform::ui::Text> CurrentLevelIndicatorText;
    ObjectRef Hand;
    ObjectRef handTutorial;
    int currLevel = 0;

    void awake() override;
    void start() override;
    void onEnable() override;

    // Starts Classic level levelno.
    void OnClickLevelButton(int levelno);
    void PopupDetailMenuShow();
    void SetLevelButtonsDetails();
    void SetStars(int levelNo, int noOfStars);
    // Test button: one more level unlocked, up to the last.
    void OnClickUnlockNextLevelButton();
    void TutorialHandTurnOff();
    void TutorialHandTurnOnOFF(bool active);

    // The level the marker stands on, 0 while hidden.
    int markerLevel() const;

  private:
    platform::Routine scrollToCurrent();
    int builtLevels() const { return static_cast<int>(LevelButtons.size()) - 1; }
    platform::RoutineHandle scroll_;
};
