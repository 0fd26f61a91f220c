#pragma once
// Maps the game mode to its progression events, and while enabled counts every rewarded outcome and every
// reward handed out by category.
#include "data/SessionSingletons.h"
#include "platform/component.h"

class AnalyticsCallingManager : public platform::Component {
  public:
    // The first instance; later ones stay but are not published.
    static AnalyticsCallingManager* Instance() { return sessionInstance<AnalyticsCallingManager>(); }

    void awake() override;
    void onEnable() override;
    void onDisable() override;

    void AnalyticsCallingLevelStart();
    void AnalyticsCallingEndWin();
    void AnalyticsCallingEndLose();
    void AnalyticsCallingLevelRestart();
    // No caller: the level-start event for a level chosen on the menus.
    void AnalyticsCallingBeforeLevelStart(int MenuState);
};
