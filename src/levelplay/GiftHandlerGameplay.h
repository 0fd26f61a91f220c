#pragma once
// The in-play gift boxes. Only the free box's collection lives here so far.
#include "data/SessionSingletons.h"
#include "platform/component.h"

class GiftHandlerGameplay : public platform::Component {
  public:
    // The first created; may be absent.
    static GiftHandlerGameplay* Instance() { return sessionInstance<GiftHandlerGameplay>(); }

    // The ball took the free box: remember it and show the gift panel.
    void FreeGiftBoxCollected();

    void awake() override;
};
