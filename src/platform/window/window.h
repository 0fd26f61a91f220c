#pragma once
// The game's window: an SDL window with an OpenGL 3.3 core context. With no display (neither DISPLAY nor
// WAYLAND_DISPLAY set) it opens on SDL's offscreen driver, whose EGL context renders with Mesa's software
// rasteriser, so pictures can be taken headless. Its header needs no SDL.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace platform::window {

struct Gl;

struct WindowOptions {
    int width = 540;
    int height = 960;
    std::string title = "Topbin";
    bool resizable = true;
};

struct WindowEvent {
    enum class Kind {
        Quit,
        PointerDown,
        PointerMove,
        PointerUp,
        Back,
        FocusLost,
        Resized,
        Wheel,
        FunctionKey
    };
    Kind kind = Kind::Quit;
    glm::vec2 position{0.0f};  // window coordinates, origin top-left, for the pointer kinds and the wheel
    float steps = 0.0f;        // Wheel: positive away from the user
    int functionKey = 0;       // FunctionKey: 1 to 12
};

// An RGB picture, top row first.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;
};

class Window {
  public:
    // Null with the reason in `error` when no window or context can be made.
    static std::unique_ptr<Window> open(const WindowOptions& options, std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    const Gl& gl() const;
    bool offscreen() const { return offscreen_; }
    const std::string& driver() const { return driver_; }
    const std::string& renderer() const { return renderer_; }  // the OpenGL renderer's name
    // Whether buffer swaps wait for the display's refresh.
    bool synced() const { return synced_; }

    glm::ivec2 windowSize() const;
    glm::ivec2 drawableSize() const;

    // The events since the last call, pointer events for the left mouse button (and touches, which SDL
    // reports as that button) only.
    std::vector<WindowEvent> pollEvents();
    // The frame drawn so far, read back before it is shown.
    Picture readPixels() const;
    void present();

  private:
    Window() = default;
    struct Impl;
    std::unique_ptr<Impl> impl_;
    bool offscreen_ = false;
    bool synced_ = false;
    std::string driver_;
    std::string renderer_;
};

// Real seconds since an arbitrary start, for pacing frames and measuring them.
double secondsNow();
void sleepSeconds(double seconds);

}  // namespace platform::window
