/*
 * Both public fades run one coroutine with a sign for the direction, and it moves the label's
 * alpha a step each frame until the end value is reached or passed.
 */
#include "levelplay/FadeoutText.h"

#include <utility>

#include "platform/gameobject.h"
#include "platform/time.h"

namespace {

void setAlpha(platform::ui::Text& label, float alpha) {
    platform::Color c = label.color();
    c.a = alpha;
    label.setColor(c);
}

}  // namespace

void FadeoutText::onEnable() {
    if (fade_) stopRoutine(fade_);
    fade_ = startRoutine(FadeTextToZeroAlpha(fadeTime, getComponent<platform::ui::Text>()));
}

platform::Routine FadeoutText::FadeTextToFullAlpha(float t, platform::Ref<platform::ui::Text> i) {
    return fade(t, std::move(i), 1.0f);
}

platform::Routine FadeoutText::FadeTextToZeroAlpha(float t, platform::Ref<platform::ui::Text> i) {
    return fade(t, std::move(i), -1.0f);
}

platform::Routine FadeoutText::fade(float t, platform::Ref<platform::ui::Text> i, float direction) {
    if (!i) co_return;
    const float from = direction > 0.0f ? 0.0f : 1.0f;
    const float to = 1.0f - from;
    setAlpha(*i, from);
    // A fade over no time is over at once.
    if (!(t > 0.0f)) {
        setAlpha(*i, to);
        co_return;
    }
    // The label is tested again after each wait, in case it is gone by then. With t at 10 and a
    // frame of 0.02 s, alpha moves by 0.002.
    while (i && (direction > 0.0f ? i->color().a < to : i->color().a > to)) {
        setAlpha(*i, i->color().a + direction * platform::Time::deltaTime() / t);
        co_await platform::NextFrame{};
    }
}
