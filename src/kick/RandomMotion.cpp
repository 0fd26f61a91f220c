/*
 * Moves a RectTransform at constant speed towards a random point and draws a new point on arrival.
 * Start must set the bounds before its first draw, because the draw reads them.
 */
#include "kick/RandomMotion.h"

#include "platform/camera.h"
#include "platform/clone.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/screen.h"
#include "platform/time.h"
#include "platform/ui/rect_transform.h"

void RandomMotion::start() {
    // A third of the screen each way from the anchor: a width of 1080 gives x from -360 to 360.
    screenBounds = glm::vec3(static_cast<float>(platform::Screen::width() / 3),
                             static_cast<float>(platform::Screen::height() / 3), 0.0f);
    ChangePosition();
    if (!getComponent<platform::ui::RectTransform>()) platform::Log::error("RandomMotion: no RectTransform");
}

void RandomMotion::remapReferences(const platform::CloneMap& map) {
    map.remap(cam);
}

void RandomMotion::ChangePosition() {
    newPos = glm::vec3(platform::Random::Range(-screenBounds.x, screenBounds.x),
                       platform::Random::Range(-screenBounds.y, screenBounds.y), 0.0f);
}

void RandomMotion::update() {
    auto* rect = getComponent<platform::ui::RectTransform>();
    if (!rect) return;
    const glm::vec2 goal(newPos);
    const glm::vec2 from = rect->anchoredPosition();
    const glm::vec2 gap = goal - from;
    const float distance = glm::length(gap);
    const float step = speed * platform::Time::deltaTime();
    // A step that would pass the goal lands on it instead. With speed 100 and a frame of 0.02 s
    // the step is 2, so a gap of (3, 4), length 5, moves it by (1.2, 1.6). The tiny-distance test
    // keeps the division away from zero.
    const glm::vec2 to = distance <= step || distance < 1e-6f ? goal : from + gap / distance * step;
    rect->setAnchoredPosition(to);
    if (glm::distance(to, goal) < 0.1f) ChangePosition();
}
