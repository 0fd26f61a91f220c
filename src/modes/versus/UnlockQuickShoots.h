#pragma once
// The lock of the picker's quick-shoot button: the race opens once a Classic level above 9 has started.
#include "data/SessionSingletons.h"
#include "platform/component.h"
#include "platform/gameobject.h"
#include "platform/object.h"

class UnlockQuickShoots : public platform::Component {
  public:
    platform::Ref<platform::GameObject> lockIcon, unlockText;

    static UnlockQuickShoots* instance() { return sessionInstance<UnlockQuickShoots>(); }

    void awake() override;
    void onEnable() override;
    void UnlockQuickShootsMode();
};
