#pragma once
// The matchmaking screen's reel: spun up in steps, given one random boost, then left to coast and snap to
// a picture. What it stops on decides nothing.
#include "data/SessionSingletons.h"
#include "platform/component.h"
#include "platform/gameobject.h"
#include "platform/object.h"
#include "platform/ui/scroll_view.h"

class SlotMachine : public platform::Component {
  public:
    // The first created wins; a later copy destroys its own object.
    static SlotMachine* instance() { return sessionInstance<SlotMachine>(); }

    platform::Ref<platform::ui::ScrollView> slot;
    platform::Ref<platform::GameObject> button;  // the reel's own spin button
    float speed = 2000.0f;
    int counter = 0;
    bool canSpin = true;

    void awake() override;

    void EnableCanSpin() { canSpin = true; }
    void OnSpin();
    void IncreaseSpeed();
    void SlowSpeed();
    void StopMovement();
    void CanSpin();

  private:
    void push(float upward);
    void setButton(bool interactable);
};

// The quick-shoot matchmaking's reel: the same reel, published on its own.
class SlotMachineQuickShoot : public SlotMachine {
  public:
    static SlotMachineQuickShoot* instance() { return sessionInstance<SlotMachineQuickShoot>(); }
    void awake() override;
};
