#pragma once
// Maps the game mode to its progression events. Only the members level loading calls so far live here.
#include "data/SessionSingletons.h"
#include "platform/component.h"

class AnalyticsCallingManager : public platform::Component {
  public:
    // The first instance; later ones stay but are not published.
    static AnalyticsCallingManager* Instance() { return sessionInstance<AnalyticsCallingManager>(); }

    void awake() override;

    void AnalyticsCallingLevelStart();
    void AnalyticsCallingEndWin();
    void AnalyticsCallingEndLose();
    void AnalyticsCallingLevelRestart();
};
