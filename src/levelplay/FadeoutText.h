#pragma once
// Fades the text label beside it out each time its object is shown, over fadeTime seconds of game time.
// One fade at a time: a new one ends the one before.
#include "platform/component.h"
#include "platform/object.h"
#include "platform/routine.h"
#include "platform/ui/text.h"

class FadeoutText : public platform::Component {
  public:
    float fadeTime = 10.0f;

    void onEnable() override;

    // From transparent to opaque, and back, over t seconds; t of 0 or less sets the end at once.
    platform::Routine FadeTextToFullAlpha(float t, platform::Ref<platform::ui::Text> i);
    platform::Routine FadeTextToZeroAlpha(float t, platform::Ref<platform::ui::Text> i);

  private:
    // direction 1 fades in, -1 out.
    platform::Routine fade(float t, platform::Ref<platform::ui::Text> i, float direction);
    platform::RoutineHandle fade_;
};
