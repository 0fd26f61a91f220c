#include "levelplay/FadeoutText.h"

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
    if (!i) co_return;
    setAlpha(*i, 0.0f);
    // A fade over no time is over at once.
    if (!(t > 0.0f)) {
        setAlpha(*i, 1.0f);
        co_return;
    }
    while (i && i->color().a < 1.0f) {
        setAlpha(*i, i->color().a + platform::Time::deltaTime() / t);
        co_await platform::NextFrame{};
    }
}

platform::Routine FadeoutText::FadeTextToZeroAlpha(float t, platform::Ref<platform::ui::Text> i) {
    if (!i) co_return;
    setAlpha(*i, 1.0f);
    if (!(t > 0.0f)) {
        setAlpha(*i, 0.0f);
        co_return;
    }
    while (i && i->color().a > 0.0f) {
        setAlpha(*i, i->color().a - platform::Time::deltaTime() / t);
        co_await platform::NextFrame{};
    }
}
