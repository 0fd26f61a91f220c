#pragma once
// The extra-ball pickup. Only the members the level controller calls so far live here.
#include "platform/component.h"

class ExtraBallScoreMultiScript : public platform::Component {
  public:
    // The first instance; absent in scenes without the pickup.
    static inline ExtraBallScoreMultiScript* instance = nullptr;

    void awake() override;
    void onDestroy() override;

    // Offers the pickup for the next kick.
    void EnableExtraBall();
};
