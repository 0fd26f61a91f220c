/*
 * Each update spaces the entries evenly over the scrollbar's 0 to 1 range, advances a tapped
 * glide, then follows the held finger or eases to the nearest entry, and finally scales the
 * entries. scroll_pos links these steps: it copies the scrollbar while held, is set by
 * WhichBtnClicked on a tap, and otherwise stays put to mark the entry to settle on.
 */
#include "menus/swipe.h"

#include <algorithm>

#include "platform/input.h"
#include "platform/time.h"
#include "platform/transform.h"
#include "platform/ui/button.h"
#include "platform/ui/scroll_view.h"

namespace {

float toward(float from, float to, float fraction) {
    return from + (to - from) * fraction;
}
float clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}
bool inside(float x, float centre, float half) {
    return x > centre - half && x < centre + half;
}

}  // namespace

int swipe::centredEntry() const {
    const int n = static_cast<int>(pos.size());
    if (n == 1) return 0;
    const float d = n > 1 ? 1.0f / static_cast<float>(n - 1) : 0.0f;
    for (int i = 0; i < n; ++i)
        if (inside(scroll_pos, pos[static_cast<std::size_t>(i)], d / 2.0f)) return i;
    return -1;
}

void swipe::update() {
    if (!content || !scrollbar) return;
    const int n = static_cast<int>(content->transform().childCount());
    pos.assign(static_cast<std::size_t>(n), 0.0f);
    if (n == 0) return;
    const float dt = platform::Time::deltaTime();
    // Speed 10 and a frame of 0.02 seconds move 0.2 of the remaining way; the clamp keeps a long
    // frame from overshooting.
    const float fraction = clamp01(scrollSpeed * dt);
    // One entry has no distance between entries: it stays at the start, enlarged and enabled.
    if (n == 1) {
        scroll_pos = 0.0f;
        scrollbar->setValue(0.0f);
        scaleEntries(0, fraction);
        return;
    }
    const float d = 1.0f / static_cast<float>(n - 1);
    for (int i = 0; i < n; ++i)
        pos[static_cast<std::size_t>(i)] = d * static_cast<float>(i);

    if (runIt) {
        const float target = pos[static_cast<std::size_t>(std::clamp(btnNumber, 0, n - 1))];
        for (float p : pos)
            if (inside(scroll_pos, p, d / 2.0f))
                scrollbar->setValue(toward(scrollbar->value(), target, clamp01(dt)));
        // The glide ends after one second of summed frame time, wherever the scrollbar is by then.
        time += dt;
        if (time > 1.0f) runIt = false;
    }

    const bool held = platform::Input::touchCount() > 0 || platform::Input::primaryHeld();
    if (held) {
        scroll_pos = scrollbar->value();
    } else {
        // With five entries d is 0.25; let go at 0.3, the window 0.125 to 0.375 around 0.25
        // matches and the bar eases there. A swipVal above 2 leaves gaps between the windows where
        // nothing snaps.
        for (float p : pos)
            if (inside(scroll_pos, p, d / swipVal))
                scrollbar->setValue(toward(scrollbar->value(), p, fraction));
    }
    scaleEntries(centredEntry(), fraction);
}

void swipe::scaleEntries(int centred, float fraction) {
    const int n = static_cast<int>(content->transform().childCount());
    for (int i = 0; i < n; ++i) {
        platform::Transform* entry = content->transform().child(static_cast<std::size_t>(i));
        if (!entry) continue;
        const float goal = i == centred ? maxSize : minSize;
        glm::vec3 s = entry->localScale();
        s.x = toward(s.x, goal, fraction);
        s.y = toward(s.y, goal, fraction);
        entry->setLocalScale(s);
        // Buttons pair with entries by index; an entry without one is only scaled.
        if (i < static_cast<int>(buttons.size()) && buttons[static_cast<std::size_t>(i)])
            buttons[static_cast<std::size_t>(i)]->setInteractable(i == centred);
    }
}

// The entry is found by its place among its siblings; the entries keep their names, which taps go by.
void swipe::WhichBtnClicked(platform::ui::Button& btn) {
    platform::Transform& t = btn.gameObject().transform();
    platform::Transform* entry = &t;
    // Climbs from a nested button to the direct child of content, whose sibling index is the entry
    // number.
    while (entry->parent() && content && entry->parent() != &content->transform())
        entry = entry->parent();
    btnNumber = entry->siblingIndex();
    takeTheBtn = &btn;
    time = 0.0f;
    runIt = true;
    const int n = content ? static_cast<int>(content->transform().childCount()) : 0;
    // Matches the spacing in update: entry 3 of five, counted from 0, lies at 3 / 4 = 0.75.
    scroll_pos = n > 1 ? static_cast<float>(btnNumber) / static_cast<float>(n - 1) : 0.0f;
}
