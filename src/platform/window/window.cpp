/*
 * Opens an SDL window with its OpenGL context, turns SDL's event queue into WindowEvents, and
 * reads back or shows the drawn frame. Opening runs in a fixed order, as each step needs the one
 * before: video system, context attributes, window, context, then the OpenGL entry points. A
 * failure at any step leaves a reason and releases what was already made. The left button's state
 * is kept between polls, so that moves and releases are reported only after a press.
 */
#include "platform/window/window.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>

#include "platform/window/gl.h"

namespace platform::window {

struct Window::Impl {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    Gl gl;
    bool leftDown = false;

    // The context goes before its window and the window before the video system, as each depends
    // on the next. Null members are skipped, so this also cleans up after an open that stopped
    // halfway.
    ~Impl() {
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};

namespace {
// A variable that is set but empty counts as no display.
bool hasDisplay() {
    const char* x = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (w && *w);
}
}  // namespace

std::unique_ptr<Window> Window::open(const WindowOptions& options, std::string& error) {
    // An explicit SDL_VIDEODRIVER wins; without a display only the offscreen driver can work.
    const char* chosen = std::getenv("SDL_VIDEODRIVER");
    // SDL reads the driver hint when the video system starts, so it has to be set before the init
    // call.
    if ((!chosen || !*chosen) && !hasDisplay()) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("cannot start the video system: ") + SDL_GetError();
        return nullptr;
    }
    // Created only once the video system has started, so the quit in Impl's destructor always
    // matches a successful init. From here on, each early return destroys w and with it whatever
    // Impl holds. The private constructor rules out make_unique.
    std::unique_ptr<Window> w(new Window());
    w->impl_ = std::make_unique<Impl>();
    Impl& impl = *w->impl_;
    // Asks for the driver actually running, which may differ from the one hinted at. Null becomes
    // an empty string, as std::string cannot be built from null.
    w->driver_ = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    w->offscreen_ = w->driver_ == "offscreen";

    // The attributes are read when the window and context are created; set any later, they would
    // not affect this window.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    // No multisampling: the same frame gives the same pixels everywhere it runs.
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);

    // With high DPI allowed, the drawable can have more pixels than the window has units, which is
    // why both sizes are offered and converted between.
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    impl.window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   options.width, options.height, flags);
    if (!impl.window) {
        error = std::string("cannot open a window (") + w->driver_ + "): " + SDL_GetError();
        return nullptr;
    }
    impl.context = SDL_GL_CreateContext(impl.window);
    if (!impl.context) {
        error = std::string("cannot make an OpenGL 3.3 context (") + w->driver_ + "): " + SDL_GetError();
        return nullptr;
    }
    const char* missing = nullptr;
    // Creating the context also made it current, which loading the entry points and asking for the
    // renderer's name both need.
    if (!impl.gl.load(missing)) {
        error = std::string("OpenGL lacks ") + (missing ? missing : "an entry point");
        return nullptr;
    }
    const GLubyte* name = impl.gl.GetString(GL_RENDERER);
    w->renderer_ = name ? reinterpret_cast<const char*>(name) : "";
    // A swap interval call returns 0 on success, so synced stays false when the driver refuses to
    // wait for the refresh. Offscreen there is no refresh to wait for, and the interval is set to
    // 0.
    w->synced_ = !w->offscreen_ && SDL_GL_SetSwapInterval(1) == 0;
    if (w->offscreen_) SDL_GL_SetSwapInterval(0);
    return w;
}

// Defined here because destroying the unique_ptr needs the complete Impl, which the header only
// declares.
Window::~Window() = default;

const Gl& Window::gl() const {
    return impl_->gl;
}

glm::ivec2 Window::windowSize() const {
    int x = 0, y = 0;
    SDL_GetWindowSize(impl_->window, &x, &y);
    return {x, y};
}

glm::ivec2 Window::drawableSize() const {
    int x = 0, y = 0;
    SDL_GL_GetDrawableSize(impl_->window, &x, &y);
    return {x, y};
}

// Empties SDL's queue and returns at once, with an empty list when nothing has happened. The order
// of events is kept.
std::vector<WindowEvent> Window::pollEvents() {
    std::vector<WindowEvent> out;
    SDL_Event e;
    using K = WindowEvent::Kind;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                out.push_back({K::Quit, {}});
                break;
            case SDL_KEYDOWN:
                // Key repeats are dropped, so holding the key gives one Back.
                if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK)
                    if (!e.key.repeat) out.push_back({K::Back, {}});
                // The key codes F1 to F12 are consecutive, so F5 gives 4 + 1 = 5.
                if (e.key.keysym.sym >= SDLK_F1 && e.key.keysym.sym <= SDLK_F12 && !e.key.repeat)
                    out.push_back(
                        {K::FunctionKey, {}, 0.0f, static_cast<int>(e.key.keysym.sym - SDLK_F1) + 1});
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button == SDL_BUTTON_LEFT) {
                    impl_->leftDown = true;
                    out.push_back(
                        {K::PointerDown, {static_cast<float>(e.button.x), static_cast<float>(e.button.y)}});
                }
                break;
            case SDL_MOUSEMOTION:
                if (impl_->leftDown)
                    out.push_back(
                        {K::PointerMove, {static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)}});
                break;
            case SDL_MOUSEBUTTONUP:
                // A release whose press was forgotten, as after a loss of focus, is dropped, so
                // each PointerUp follows a PointerDown.
                if (e.button.button == SDL_BUTTON_LEFT && impl_->leftDown) {
                    impl_->leftDown = false;
                    out.push_back(
                        {K::PointerUp, {static_cast<float>(e.button.x), static_cast<float>(e.button.y)}});
                }
                break;
            // The position is taken from the mouse state. A flipped direction reverses the sign,
            // so y = -1 is reported as 1 step.
            case SDL_MOUSEWHEEL: {
                int x = 0, y = 0;
                SDL_GetMouseState(&x, &y);
                const float steps =
                    static_cast<float>(e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y);
                out.push_back({K::Wheel, {static_cast<float>(x), static_cast<float>(y)}, steps});
                break;
            }
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                    // The release may happen outside the window and never arrive; without this,
                    // later motion would pass for a drag.
                    impl_->leftDown = false;
                    out.push_back({K::FocusLost, {}});
                } else if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    out.push_back({K::Resized, {}});
                }
                break;
            default:
                break;
        }
    }
    return out;
}

// OpenGL returns the bottom row first, so rows are copied in reverse: with height 4, row 0 comes
// from row 3. An empty drawable gives a picture without pixels.
Picture Window::readPixels() const {
    Picture p;
    const glm::ivec2 size = drawableSize();
    p.width = size.x;
    p.height = size.y;
    if (size.x <= 0 || size.y <= 0) return p;
    const Gl& gl = impl_->gl;
    const std::size_t row = static_cast<std::size_t>(size.x) * 3;
    std::vector<std::uint8_t> bottomUp(row * static_cast<std::size_t>(size.y));
    // The default alignment of 4 pads rows: a width of 5 takes 15 bytes but would be written as
    // 16, skewing the picture and overrunning the buffer.
    gl.PixelStorei(GL_PACK_ALIGNMENT, 1);
    gl.ReadPixels(0, 0, size.x, size.y, GL_RGB, GL_UNSIGNED_BYTE, bottomUp.data());
    p.rgb.resize(bottomUp.size());
    for (int y = 0; y < size.y; ++y)
        std::memcpy(p.rgb.data() + static_cast<std::size_t>(y) * row,
                    bottomUp.data() + static_cast<std::size_t>(size.y - 1 - y) * row, row);
    return p;
}

// The back buffer's contents are undefined after the swap, so readPixels has to come first.
void Window::present() {
    SDL_GL_SwapWindow(impl_->window);
}

double secondsNow() {
    return static_cast<double>(SDL_GetPerformanceCounter()) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

// Cut down to whole milliseconds, so 0.0169 asks for 16 and anything under 0.001 for 0. Zero and
// negative times return at once.
void sleepSeconds(double seconds) {
    if (seconds > 0.0) SDL_Delay(static_cast<Uint32>(seconds * 1000.0));
}

}  // namespace platform::window
