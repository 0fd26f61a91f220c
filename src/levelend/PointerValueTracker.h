#pragma once
// The reward-multiplier bar: a pointer sweeps a bar of zones x2, x3, x5, x3, x2; the claim button stops it
// and asks for a rewarded advert, after which the coins earned times the zone's multiplier fly in and are
// paid. No thanks closes it unpaid. Both tell the summary which claim button to show.
#include "data/SessionSingletons.h"
#include "platform/component.h"
#include "platform/event.h"
#include "platform/gameobject.h"
#include "platform/object.h"
#include "platform/routine.h"
#include "platform/tween.h"

namespace platform {
class Animator;
namespace ui {
class Image;
class RectTransform;
class Text;
}  // namespace ui
}  // namespace platform

// The pointer's back-and-forth between its two ends, once a second each way.
class PointerMovement : public platform::Component {
  public:
    platform::Ref<platform::ui::RectTransform> leftTarget, rightTarget;
    float moveDuration = 1.0f;
    platform::Tween pointerTween;
    bool movingRight = true;

    void onEnable() override { MovePointer(); }
    void MovePointer();
    void StopPointer();
};

// The pointer's animation switch.
class PointerRotation : public platform::Component {
  public:
    platform::Ref<platform::Animator> animator;
    void start() override;
    void RotationToFalse();
};

// The pointer's 2-D contacts do nothing.
class CollisionDetection : public platform::Component {};

class PointerValueTracker : public platform::Component {
  public:
    using ObjectRef = platform::Ref<platform::GameObject>;
    using TextRef = platform::Ref<platform::ui::Text>;

    static PointerValueTracker* instance() { return sessionInstance<PointerValueTracker>(); }

    // The claim froze the multiplier: what the runner prints.
    struct SessionState {
        platform::Event<float> MultiplierClaimed;
    };
    static platform::Event<float>& MultiplierClaimed() {
        return sessionPart<SessionState>().MultiplierClaimed;
    }

    // The zone of r, the pointer's offset from the bar's centre in fifths of the bar.
    static float multiplierFor(double r);

    platform::Ref<platform::ui::Image> claimButtonImage;
    ObjectRef nothanksButton;
    platform::Ref<platform::ui::Image> pointer;  // carries a PointerMovement
    bool movePointer = true;
    platform::Ref<platform::ui::RectTransform> bar;
    TextRef valueText;
    ObjectRef coinImage;
    platform::Ref<platform::ui::RectTransform> rectTransform;
    float multiplierOffset = 0.0f;
    float cuurentPointerPos = 0.0f;
    float multiplier = 0.0f;
    float multiplierValue = 2.0f;
    TextRef multiplierText;
    TextRef upperBarText;

    PointerValueTracker() = default;
    PointerValueTracker(const PointerValueTracker&) = default;

    void awake() override;
    void start() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;

    void OnClickReward();
    void NoThanksPressed();
    void RewardCoins();
    void SelectMultiplier();
    void MovePointerAgain();

  private:
    platform::Routine MoveCoins();
    platform::Routine CloseMenu(float seconds);
};
