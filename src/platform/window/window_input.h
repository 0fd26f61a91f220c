#pragma once
// The window as an input device: the left mouse button (or a touch) is finger 0 in screen pixels, a
// click on an interface button presses it, Escape is the back key, and losing focus lifts every finger.
// Events are queued as they arrive and handed to the input state when its frame starts.
#include <vector>

#include <glm/glm.hpp>

#include "platform/input.h"
#include "platform/object.h"
#include "platform/screen.h"
#include "platform/window/viewport.h"
#include "platform/window/window.h"

namespace platform::ui {
class Button;
}

namespace platform::window {

class WindowInput : public InputProvider {
  public:
    // Where the picture sits, to carry pointer positions into screen pixels.
    void setView(const Viewport& viewport, glm::ivec2 windowSize, glm::ivec2 drawable,
                 const ScreenSize& screen);

    // Between frames. A button is pressed when the pointer goes down and up again on it.
    void handle(const WindowEvent& event);
    bool quitRequested() const { return quit_; }

    void poll(InputState& input) override;

    glm::vec2 toScreen(glm::vec2 windowPoint) const;

  private:
    enum class Kind { Down, Move, Up, Back, Clear, Wheel, Key };
    struct Pending {
        Kind kind;
        glm::vec2 position;
        float steps = 0.0f;
        int key = 0;
    };
    std::vector<Pending> pending_;
    Viewport viewport_;
    glm::ivec2 windowSize_{0};
    glm::ivec2 drawable_{0};
    ScreenSize screen_;
    Ref<ui::Button> pressed_;
    bool down_ = false;
    bool quit_ = false;
};

}  // namespace platform::window
