/*
 * Fits a picture of the screen's shape into a drawable and converts points between window, screen
 * and picture coordinates. The fit sets the rectangle that both conversions read, so they agree
 * only when given the same drawable and screen sizes the fit was made from. The rectangle counts y
 * from the bottom while window points and picture rows count it from the top, so each conversion
 * flips y once.
 */
#include "platform/window/viewport.h"

#include <algorithm>
#include <cmath>

namespace platform::window {

// The smaller of the two scales wins, so the picture fills one side and leaves bars on the other.
// A 1080 × 960 drawable with a 1080 × 1920 screen gives scales 1 and 0.5, hence a 540 × 960
// picture at x 270, y 0. An empty drawable or screen gives the zero rectangle.
Viewport Viewport::fit(glm::ivec2 drawable, const ScreenSize& screen) {
    Viewport v;
    if (drawable.x <= 0 || drawable.y <= 0 || screen.width <= 0 || screen.height <= 0) return v;
    const double sx = static_cast<double>(drawable.x) / screen.width;
    const double sy = static_cast<double>(drawable.y) / screen.height;
    const double s = std::min(sx, sy);
    // Rounding could bring a very thin side to 0, which toScreen treats as no picture, so each
    // side keeps at least one pixel.
    v.width = std::max(1, static_cast<int>(std::lround(screen.width * s)));
    v.height = std::max(1, static_cast<int>(std::lround(screen.height * s)));
    v.width = std::min(v.width, drawable.x);
    v.height = std::min(v.height, drawable.y);
    // An odd spare pixel goes to the right or top bar, as the integer division rounds down.
    v.x = (drawable.x - v.width) / 2;
    v.y = (drawable.y - v.height) / 2;
    return v;
}

// With that 540 × 960 picture and a 540 × 480 window, the point (270, 120) becomes pixel (540,
// 240), then (540, 720) from the bottom, and screen point (540, 1440).
glm::vec2 Viewport::toScreen(glm::vec2 windowPoint, glm::ivec2 windowSize, glm::ivec2 drawable,
                             const ScreenSize& screen) const {
    if (width <= 0 || height <= 0 || windowSize.x <= 0 || windowSize.y <= 0) return glm::vec2(0.0f);
    // Window units to drawable pixels, then flip to bottom-left origin.
    const glm::vec2 pixel = windowPoint * glm::vec2(drawable) / glm::vec2(windowSize);
    const glm::vec2 fromBottom(pixel.x, static_cast<float>(drawable.y) - pixel.y);
    glm::vec2 s = (fromBottom - glm::vec2(static_cast<float>(x), static_cast<float>(y))) /
                  glm::vec2(static_cast<float>(width), static_cast<float>(height)) *
                  glm::vec2(static_cast<float>(screen.width), static_cast<float>(screen.height));
    // Points over the bars land on the nearest screen edge.
    return glm::clamp(s, glm::vec2(0.0f),
                      glm::vec2(static_cast<float>(screen.width), static_cast<float>(screen.height)));
}

// The inverse of toScreen from drawable pixels on, but without clamping: a point off the screen
// stays off the picture.
glm::vec2 Viewport::toPicture(glm::vec2 screenPoint, glm::ivec2 drawable, const ScreenSize& screen) const {
    const glm::vec2 scale = glm::vec2(static_cast<float>(width), static_cast<float>(height)) /
                            glm::vec2(static_cast<float>(screen.width), static_cast<float>(screen.height));
    const glm::vec2 fromBottom =
        glm::vec2(static_cast<float>(x), static_cast<float>(y)) + screenPoint * scale;
    return {fromBottom.x, static_cast<float>(drawable.y) - fromBottom.y};
}

}  // namespace platform::window
