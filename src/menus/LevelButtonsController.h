#pragma once
// The level map. Only the level start, the first run's start of level 1 and the test unlock live here so
// far.
#include "data/SessionSingletons.h"
#include "platform/component.h"

class LevelButtonsController : public platform::Component {
  public:
    static LevelButtonsController* instance() { return sessionInstance<LevelButtonsController>(); }

    // Fresh with every game session.
    struct SessionState {
        int selectedlevel = 0;  // the level last started from the menus
        bool currFound = false;
    };
    static int& selectedlevel() { return sessionPart<SessionState>().selectedlevel; }

    void awake() override;
    void start() override;

    // Starts Classic level levelno.
    void OnClickLevelButton(int levelno);
    // Test button: one more level unlocked, up to the last.
    void OnClickUnlockNextLevelButton();
};
