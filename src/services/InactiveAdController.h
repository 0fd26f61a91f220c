#pragma once
// Counts down the player's inactivity in play: a countdown button for the last seconds, then an
// interstitial. A touch, a cutscene, an app-open advert or the rate prompt restarts it.
#include "data/SessionSingletons.h"
#include "platform/component.h"
#include "platform/object.h"

namespace platform {
class GameObject;
namespace ui {
class Text;
}
}  // namespace platform

class InactiveAdController : public platform::Component {
  public:
    static constexpr float kDefaultAdTime = 10.0f;
    static constexpr float kButtonFrom = 6.0f;  // seconds left when the countdown button shows
    static constexpr float kRequestAt = 1.0f;   // seconds left when the interstitial is asked for

    float adtime = kDefaultAdTime;
    float AdTimerForInactivity = kDefaultAdTime;
    int countdown = 0;
    platform::Ref<platform::GameObject> inactiveAdButton;
    platform::Ref<platform::ui::Text> inactiveAdCountdown;

    void start() override;
    void update() override;

    // The delay the game constants give, read as the default when it would ask every frame.
    static float delayFromConstants();

  private:
    void resetTimer();
};

// The countdown button (hidden) and its controller on the gameplay display.
InactiveAdController& addInactiveAdvert(platform::GameObject& display);
