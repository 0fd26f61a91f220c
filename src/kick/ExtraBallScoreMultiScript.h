#pragma once
// The extra-ball pickup. Only the members the head-up display and the level controller use so far live
// here.
#include "platform/component.h"

class ExtraBallScoreMultiScript : public platform::Component {
  public:
    // The first created; a later copy destroys its own object.
    static inline ExtraBallScoreMultiScript* instance = nullptr;

    bool ExtraBallBool = false;     // the pickup is on offer
    bool ExtraBallBoolHit = false;  // the last shot hit it

    void awake() override;
    void onDestroy() override;

    // Offers the pickup for the next kick.
    void EnableExtraBall();
};
