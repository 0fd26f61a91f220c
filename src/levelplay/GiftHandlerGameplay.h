#pragma once
// The in-play gift boxes. Only the free box's collection lives here so far.
#include "platform/component.h"

class GiftHandlerGameplay : public platform::Component {
  public:
    // The first created; may be absent.
    static inline GiftHandlerGameplay* Instance = nullptr;

    // The ball took the free box: remember it and show the gift panel.
    void FreeGiftBoxCollected();

    void awake() override;
    void onDestroy() override;
};
