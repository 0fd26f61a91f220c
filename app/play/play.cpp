/*
 * Plays the game in a window by hanging drawing and input on the runner's frame loop. Options are
 * parsed first, then the runner, window, shader, renderers and first scene are set up in that
 * order. From there prepare() gathers input for a frame, the runner steps the game, and show()
 * draws the result and prepares the next frame. The same cycle serves a script's commands and free
 * play, and ends when show() returns false. The viewport, drawable size and frame start time are
 * shared between the two lambdas.
 */
#include "play.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>

#include <glm/glm.hpp>

#include <fstream>
#include "data/GameConstants.h"

#include "data/Screens.h"
#include "game_app.h"
#include "level_start.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/screen.h"
#include "platform/window/gl.h"
#include "platform/window/scene_renderer.h"
#include "platform/window/screenshot.h"
#include "platform/window/shader.h"
#include "platform/window/sound_output.h"
#include "platform/window/ui_painter.h"
#include "platform/window/viewport.h"
#include "platform/window/window.h"
#include "platform/window/window_input.h"
#include "runner.h"

namespace app {

namespace {

namespace pw = platform::window;

constexpr float kFrame = 1.0f / 60.0f;
// At 60 frames a second this is 9 samples.
constexpr double kDragSeconds = 0.15;
// Exit status when no window or OpenGL context can be made (tests skip on it).
constexpr int kNoWindow = 3;

// The optional fields tell an option that was not given from one given as 0, which --level,
// --after and --at accept.
struct PlayOptions {
    AppOptions app;
    std::optional<int> level;
    std::string screenshot;
    std::optional<double> after;
    std::optional<glm::vec4> drag;  // x0, y0, x1, y1
    std::optional<double> at;
    std::string script;  // runner commands played in the window
    bool fps = false;
};

// The whole text must be a number: "12x" stops after 2 of 3 characters and is refused, as are
// "inf" and "nan". Text with no number at all makes stod throw, which also ends as false.
bool parseNumber(const char* text, double& out) {
    try {
        std::size_t used = 0;
        const std::string s(text);
        out = std::stod(s, &used);
        return used == s.size() && std::isfinite(out);
    } catch (...) {
        return false;
    }
}

// A finger put down on the screen and drawn to another point over 0.15 s, one sample a frame, as the
// runner's swipe does.
class ScriptedDrag {
  public:
    ScriptedDrag(glm::vec2 from, glm::vec2 to, double at) : from_(from), to_(to), at_(at) {}

    // Before each frame step.
    void feed(platform::InputState& input, double gameTime) {
        // With the float kFrame the quotient falls just under 9, so it is rounded; cutting it off
        // would give 8.
        const int samples = std::max(1, static_cast<int>(std::lround(kDragSeconds / kFrame)));
        if (step_ < 0) {
            // Half a frame of tolerance absorbs rounding in the summed clock: with at_ = 1 the
            // finger goes down on the first frame whose time is about 0.992 or later.
            if (gameTime + kFrame * 0.5 < at_) return;
            input.fingerDown(platform::InputState::kPrimaryFinger, from_);
            step_ = 1;
            return;
        }
        if (step_ <= samples) {
            // Steps 1 to 9 give 1/9 up to 9/9, so the last move lands exactly on the end point.
            const float f = static_cast<float>(step_) / static_cast<float>(samples);
            input.fingerMove(platform::InputState::kPrimaryFinger, from_ + (to_ - from_) * f);
            ++step_;
        } else if (step_ == samples + 1) {
            // The finger lifts one frame after the last move. The step then becomes samples + 2,
            // which matches no branch, so the drag happens once.
            input.fingerUp(platform::InputState::kPrimaryFinger, to_);
            ++step_;
        }
    }

  private:
    glm::vec2 from_, to_;
    double at_;
    // -1 while waiting for the start time, then the number of the next move.
    int step_ = -1;
};

// Returns -1 to go on, or an exit status to stop with: 0 after the help text, 2 on a bad option.
// Options may come in any order, so the pairs that belong together are checked after the loop.
int parse(int argc, char** argv, PlayOptions& o) {
    for (int i = 0; i < argc; ++i) {
        const std::string arg = argv[i];
        // Checks that enough words are left before argv is read: with argc 2 and i at 1, asking
        // for one value fails. It does not look at the words, so a following option would be taken
        // as the value.
        auto need = [&](int count) {
            if (i + count < argc) return true;
            std::cerr << "topbin play: " << arg << " needs " << count << (count == 1 ? " value" : " values")
                      << "\n";
            return false;
        };
        // Moves i on to the value it reads, so need() has to succeed first.
        auto number = [&](double& out) {
            const char* v = argv[++i];
            if (parseNumber(v, out)) return true;
            std::cerr << "topbin play: " << arg << " needs a number, got '" << v << "'\n";
            return false;
        };
        double v = 0;
        if (arg == "--help" || arg == "-h") {
            std::cout << playHelp();
            return 0;
        } else if (arg == "--data") {
            if (!need(1)) return 2;
            o.app.dataDir = argv[++i];
        } else if (arg == "--services") {
            if (!need(1)) return 2;
            o.app.servicesFile = argv[++i];
        } else if (arg == "--seed") {
            // The order of the tests matters: v is meaningful only once number() has succeeded.
            // Comparing with floor refuses 1.5 but takes 2.0.
            if (!need(1) || !number(v) || v < 0 || v != std::floor(v)) {
                std::cerr << "topbin play: --seed needs a whole number\n";
                return 2;
            }
            o.app.seed = static_cast<std::uint64_t>(v);
        } else if (arg == "--level") {
            // The upper bound also keeps the value within what an int can hold for the cast below.
            if (!need(1) || !number(v) || v < 0 || v != std::floor(v) || v > 1e6) {
                std::cerr << "topbin play: --level needs a level number\n";
                return 2;
            }
            o.level = static_cast<int>(v);
        } else if (arg == "--screenshot") {
            if (!need(1)) return 2;
            o.screenshot = argv[++i];
        } else if (arg == "--after") {
            if (!need(1) || !number(v) || v < 0) return 2;
            o.after = v;
        } else if (arg == "--drag") {
            // The four values are checked for together, and o.drag is set only after they have all
            // parsed.
            if (!need(4)) return 2;
            glm::vec4 d;
            for (int k = 0; k < 4; ++k) {
                if (!number(v)) return 2;
                d[k] = static_cast<float>(v);
            }
            o.drag = d;
        } else if (arg == "--at") {
            if (!need(1) || !number(v) || v < 0) return 2;
            o.at = v;
        } else if (arg == "--script") {
            if (!need(1)) return 2;
            o.script = argv[++i];
        } else if (arg == "--fps") {
            o.fps = true;
        } else {
            std::cerr << "topbin play: unknown option '" << arg << "' (see topbin play --help)\n";
            return 2;
        }
    }
    // Both sides are true when neither option is given and false when both are. With --after alone
    // it is true against false, an error.
    if (o.screenshot.empty() != !o.after.has_value()) {
        std::cerr << "topbin play: --screenshot FILE and --after SECONDS go together\n";
        return 2;
    }
    if (o.drag.has_value() != o.at.has_value()) {
        std::cerr << "topbin play: --drag X0 Y0 X1 Y1 and --at SECONDS go together\n";
        return 2;
    }
    return -1;
}

}  // namespace

std::string playHelp() {
    std::ostringstream out;
    out << "usage: topbin play [--data DIR] [--seed N] [--services FILE] [--level N]\n"
           "                   [--screenshot FILE --after SECONDS] [--script FILE]\n"
           "                   [--drag X0 Y0 X1 Y1 --at SECONDS] [--fps]\n\n"
           "Opens the game in a window (540 x 960, resizable) at the splash, then the menus, as on a phone.\n"
           "The mouse is the finger, a click presses a button, Escape is the back key. Without a display\n"
           "(no DISPLAY or WAYLAND_DISPLAY) the window is drawn offscreen.\n\n"
           "options:\n"
           "  --data DIR          folder of the stored settings (as for topbin run)\n"
           "  --seed N            seed of the game's random source (default 1)\n"
           "  --services FILE     the outside services' settings (as for topbin run)\n"
           "  --level N           stores N as the level and opens it at once\n"
           "  --screenshot FILE   writes the frame shown after SECONDS of game time as a PNG, then quits;\n"
           "  --after SECONDS     frames then run as fast as they can be drawn\n"
           "  --drag X0 Y0 X1 Y1  at SECONDS of game time, a finger drawn from X0 Y0 to X1 Y1 over 0.15 s,\n"
           "  --at SECONDS        in screen pixels (1080 x 1920, origin bottom-left)\n"
           "  --script FILE       plays the runner's commands (topbin run --help) in the window, printing\n"
           "                      their events; the window stays open after the script unless a\n"
           "                      screenshot or quit ends it\n"
           "  --fps               prints the frames per second measured over the run\n\n"
           "Exit status: 0 when the window is closed or the screenshot written, 1 when the screenshot\n"
           "cannot be written or the game's clock stops before it, 2 on bad options or a bad script line,\n"
           "3 when no window or OpenGL 3.3 context can be made.\n";
    return out.str();
}

int playMain(int argc, char** argv) {
    PlayOptions options;
    if (int status = parse(argc, argv, options); status >= 0) return status;
    std::ifstream script;
    if (!options.script.empty()) {
        script.open(options.script);
        if (!script) {
            std::cerr << "topbin play: cannot read script '" << options.script << "'\n";
            return 2;
        }
    }

    // The runner's game: a script's commands drive it, and its errors reach standard error once. Its events
    // are printed only for a script.
    std::ostringstream quiet;
    RunOptions runOptions;
    runOptions.app = options.app;
    runOptions.app.wallClockStart.reset();  // a person plays on the machine's date
    runOptions.startAtSplash = false;       // loaded below, unless a level is asked for
    // Both streams outlive the runner: quiet is declared before it, so it is destroyed after it.
    Runner runner(runOptions, options.script.empty() ? static_cast<std::ostream&>(quiet) : std::cout);
    GameApp& game = runner.app();

    std::string error;
    std::unique_ptr<pw::Window> window = pw::Window::open(pw::WindowOptions{}, error);
    if (!window) {
        std::cerr << "topbin play: " << error << "\n";
        return kNoWindow;
    }
    // The scene renderer and the painter share this shader. As locals go in reverse order, all
    // three are destroyed before the window whose OpenGL functions they were given.
    pw::Shader shader(window->gl());
    if (!shader.build(error)) {
        std::cerr << "topbin play: " << error << "\n";
        return kNoWindow;
    }
    pw::SceneRenderer scene(window->gl(), shader);
    // Sound only where someone can hear it: an offscreen window (screenshots, tests) opens no device.
    std::unique_ptr<pw::SoundOutput> sound;
    if (!window->offscreen()) {
        // A missing sound device is only reported: the pointer stays null and show() skips the
        // sound.
        sound = pw::SoundOutput::open(error);
        if (!sound) std::cerr << "topbin play: no sound: " << error << "\n";
    }
    pw::UiPainter painter(window->gl(), shader, pw::fontPath());
    // Lets the interface show 3D figures: while painting, the painter hands them to the scene
    // renderer with its own projection.
    painter.figures = [&scene](const platform::FigureRenderer& figure, const glm::mat4& projection) {
        scene.drawOnCanvas(figure, projection);
    };

    // As on the phone: the splash, then the menus; --level opens that level at once.
    if (options.level) {
        // The level must be stored before the start, because the catalogue run in startGameplay()
        // works on the stored level.
        GameConstants::SetLevelNumber(*options.level);
        startGameplay(game);
    } else {
        game.engine().scenes().loadScene(screens::kSplash.buildIndex);
    }

    platform::InputState& input = platform::Input::current();
    pw::WindowInput windowInput;
    input.setProvider(&windowInput);
    // The input state outlives this function but windowInput does not. The guard is declared after
    // windowInput, so it detaches the provider first, on the early return of a failed script too.
    struct ProviderGuard {
        platform::InputState& input;
        ~ProviderGuard() { input.setProvider(nullptr); }
    } providerGuard{input};
    std::optional<ScriptedDrag> drag;
    if (options.drag)
        drag.emplace(glm::vec2((*options.drag)[0], (*options.drag)[1]),
                     glm::vec2((*options.drag)[2], (*options.drag)[3]), *options.at);

    // Means a screenshot run, not a run with --script. Such a run is not paced and has a frame
    // limit.
    const bool scripted = !options.screenshot.empty();
    // Guards a screenshot that never comes because the game stopped its clock.
    const double lastScripted = std::max(options.after.value_or(0.0), options.at.value_or(0.0));
    // Counts drawn frames, since game time may stand still. With --after 2 that is about 120
    // frames, times 20 plus 36000, so the limit is near 38,400.
    const long frameLimit = static_cast<long>(lastScripted / kFrame) * 20 + 36000;

    const double start = pw::secondsNow();
    double nextFrame = start;
    double busy = 0.0;
    double frameStart = start;
    long frames = 0;
    int status = 0;
    pw::Viewport viewport;
    glm::ivec2 drawable{0};
    // Before a frame's step: the window's events and the scripted drag.
    auto prepare = [&] {
        frameStart = pw::secondsNow();
        const platform::ScreenSize& screen = platform::Screen::current();
        // Sizes are read again each frame, so a resize counts from the next frame on. The view is
        // set before the events are handled, so that pointer positions are converted with the
        // current sizes.
        drawable = window->drawableSize();
        viewport = pw::Viewport::fit(drawable, screen);
        windowInput.setView(viewport, window->windowSize(), drawable, screen);
        for (const pw::WindowEvent& e : window->pollEvents())
            windowInput.handle(e);
        // Fed after the window's events and before the step, so the game sees the sample in this
        // frame.
        if (drag) drag->feed(input, game.gameTime());
        return !windowInput.quitRequested();
    };
    // After a frame's step: draws it, takes the screenshot, keeps the pace; false ends the run.
    auto show = [&] {
        // The scene goes first, so the interface is painted over it.
        scene.draw(viewport, drawable, platform::Screen::current());
        painter.draw(viewport);
        // Sound moves on by the fixed frame length, not by measured time.
        if (sound) sound->update(kFrame);
        ++frames;
        // Waits for the graphics card, so that the time added to busy includes the drawing itself
        // and not just the issuing of commands.
        if (options.fps) window->gl().Finish();
        // Runs from the start of prepare() and stops before present() and the sleep, so waiting
        // for the display or the pace is left out.
        busy += pw::secondsNow() - frameStart;

        // The same half-frame tolerance as the drag: --after 1 takes the first frame at about
        // 0.992 or later.
        if (scripted && game.gameTime() + kFrame * 0.5 >= *options.after) {
            // Read before present(), because a frame's pixels need not survive a buffer swap. The
            // run ends here whether or not the file could be written; only the status differs.
            if (!pw::writePng(window->readPixels(), options.screenshot, error)) {
                std::cerr << "topbin play: " << error << "\n";
                status = 1;
            }
            return false;
        }
        if (scripted && frames > frameLimit) {
            std::cerr << "topbin play: the game's clock stopped before the screenshot\n";
            status = 1;
            return false;
        }
        window->present();
        // A synced window is already paced by its display, and a screenshot run should go as fast
        // as it can.
        if (!scripted && !window->synced()) {
            // Frames keep to a steady 60 a second; one that ran late starts the count again.
            nextFrame += kFrame;
            const double now = pw::secondsNow();
            // Only a delay of more than one frame resets the schedule. For a frame due at 10.000,
            // finishing at 10.010 keeps the next one due at 10.017, while finishing at 10.030
            // moves the schedule to 10.030.
            if (nextFrame < now - kFrame) nextFrame = now;
            pw::sleepSeconds(nextFrame - now);
        }
        // Input for the next step is gathered here, since the runner goes straight on to it. A
        // quit request therefore ends the run through the same false result.
        return prepare();
    };
    runner.setFrameHook(show);

    // The first frame has no show() before it, so it is prepared by hand. If the window is already
    // closing, no frame is stepped.
    if (prepare()) {
        if (script.is_open()) {
            // A failed script ends the program at once, without the frame rate line.
            if (runner.run(script) != 0) return 2;
        }
        // After a script that did not quit, the game goes on here under the player's control.
        while (!runner.quitRequested())
            runner.frame();
    }

    // The frame count is a divisor below, and it is 0 when the run ended before its first frame.
    if (options.fps && frames > 0) {
        // Wall time includes pacing and busy time does not. For 600 frames in 10 s with 3 s busy,
        // it prints 60.0 shown, 5.00 ms a frame and 200 fps unpaced.
        const double wall = pw::secondsNow() - start;
        std::printf(
            "fps: %.1f shown (%ld frames in %.2f s, %dx%d, %s); a frame takes %.2f ms to step and draw "
            "(%.0f fps unpaced)\n",
            static_cast<double>(frames) / wall, frames, wall, window->drawableSize().x,
            window->drawableSize().y, window->renderer().c_str(), busy / static_cast<double>(frames) * 1000.0,
            static_cast<double>(frames) / busy);
    }
    return status;
}

}  // namespace app
