#pragma once
// The summary's ball give-away: nine slots and a pointer that hops between them; at the end the first
// still-locked special football (38 to 52) is owned and worn. Free: the pop-up asks for no advert.
#include <array>

#include "platform/color.h"
#include "platform/component.h"
#include "platform/gameobject.h"
#include "platform/object.h"
#include "platform/routine.h"

namespace platform::ui {
class Button;
class Image;
class Text;
}  // namespace platform::ui

class BallGiveAway : public platform::Component {
  public:
    using ObjectRef = platform::Ref<platform::GameObject>;
    using TextRef = platform::Ref<platform::ui::Text>;

    static constexpr int kHops = 8;
    static constexpr float kHopSeconds = 0.3f;
    static constexpr float kLastWait = 0.45f;
    static constexpr float kContinueDelay = 2.5f;

    std::array<ObjectRef, 9> BallsArray;  // each with an image
    platform::Ref<platform::ui::Image> emptyBall;
    TextRef GetFotballText;
    ObjectRef continueButton;
    TextRef continueText;
    TextRef NothanksText;
    platform::Color transparency;
    ObjectRef Pointer;
    int currentPosPointer = 0;
    int lastPosPointer = 0;
    platform::Ref<platform::ui::Button> getReward;

    BallGiveAway() = default;
    BallGiveAway(const BallGiveAway&) = default;

    void onEnable() override;
    void onDisable() override;

    void MovePointerCoroutine();
    void ChangeTransparency(const TextRef& text, float value);
    void ContinueButtonClicked();

  private:
    platform::Routine ShowContinueButton();
    platform::Routine MoveBallPointer();
};
