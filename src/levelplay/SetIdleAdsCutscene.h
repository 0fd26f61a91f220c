#pragma once
// Holds the inactivity advert while its object, a cutscene, is shown.
#include "platform/component.h"

class SetIdleAdsCutscene : public platform::Component {
  public:
    void onEnable() override;
    void onDisable() override;
};
