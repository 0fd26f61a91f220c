#pragma once
// Where the game's screen is shown in the window. The game keeps its own screen size (1080 × 1920 unless
// told otherwise) whatever the window's: the picture is the largest rectangle of the screen's shape that
// fits the window, centred, and pointer positions are carried back into screen pixels. So the camera's
// aspect and every distance the game measures in pixels stay as they are on the device.
#include <glm/glm.hpp>

#include "platform/screen.h"

namespace platform::window {

struct Viewport {
    // In drawable pixels, origin bottom-left as OpenGL counts them.
    int x = 0, y = 0, width = 0, height = 0;

    static Viewport fit(glm::ivec2 drawable, const ScreenSize& screen);

    // A point in window coordinates (origin top-left, y down, in the window system's units, which may
    // differ from drawable pixels) as screen pixels (origin bottom-left, y up), kept on the screen.
    glm::vec2 toScreen(glm::vec2 windowPoint, glm::ivec2 windowSize, glm::ivec2 drawable,
                       const ScreenSize& screen) const;
    // A screen pixel position in drawable pixels, origin top-left (as a picture's rows run).
    glm::vec2 toPicture(glm::vec2 screenPoint, glm::ivec2 drawable, const ScreenSize& screen) const;
};

}  // namespace platform::window
