/*
 * Gives window tests two views of one game run: play() launches the real program through the shell
 * and leaves a PNG, while Replay runs the same commands in the test's own process and can be asked
 * where things are. load() turns the PNG into pixels, and grass(), light() and sameHue() classify
 * them. Positions from Replay pass through pictureOf(), so they index straight into a loaded
 * Picture of the default size. Replay's lookups of cameras, figures and objects use the platform's
 * static functions, not the Runner it owns.
 */
#include "window_support.h"

#include <stb_image.h>

#include <unistd.h>
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "data/GameConstants.h"
#include "level_start.h"
#include "platform/camera.h"
#include "platform/figure.h"
#include "platform/gameobject.h"
#include "platform/objects.h"
#include "platform/screen.h"
#include "platform/ui/rect_transform.h"

namespace windowtest {

bool grass(Rgb c) {
    return c.g > c.r + 20 && c.g > c.b + 20;
}

bool light(Rgb c) {
    const int lo = std::min({c.r, c.g, c.b}), hi = std::max({c.r, c.g, c.b});
    return lo > 200 && hi - lo < 20;
}

// Dividing each colour by its own largest channel cancels brightness: pixel (100, 50, 25) and
// surface (0.8, 0.4, 0.2) both become (1, 0.5, 0.25).
bool sameHue(Rgb c, const platform::Color& surface, float tolerance) {
    const float hi = static_cast<float>(std::max({c.r, c.g, c.b}));
    const float top = std::max({surface.r, surface.g, surface.b});
    // Near black, one step of a channel shifts the proportions too much to compare; this also
    // keeps both divisors above zero.
    if (hi < 20.0f || top <= 0.0f) return false;
    return std::abs(static_cast<float>(c.r) / hi - surface.r / top) < tolerance &&
           std::abs(static_cast<float>(c.g) / hi - surface.g / top) < tolerance &&
           std::abs(static_cast<float>(c.b) / hi - surface.b / top) < tolerance;
}

namespace {

// Test programs run side by side: each process keeps to its own folders, and removes them at its end.
class ScratchFolders : public ::testing::Environment {
  public:
    std::vector<fs::path> made;
    void TearDown() override {
        std::error_code ec;
        for (const fs::path& d : made)
            fs::remove_all(d, ec);
    }
};
// Registered during static initialisation, before any test runs. GoogleTest owns the object and
// deletes it, so this pointer must not be freed here.
ScratchFolders* const folders =
    static_cast<ScratchFolders*>(::testing::AddGlobalTestEnvironment(new ScratchFolders));

}  // namespace

fs::path scratch(const std::string& name) {
    const fs::path dir =
        fs::temp_directory_path() / ("topbin-window-" + name + "-" + std::to_string(getpid()));
    // The process id can recur and a test may reuse a name, so old contents go first. A second
    // call with the same name therefore empties the folder the first one returned.
    fs::remove_all(dir);
    fs::create_directories(dir);
    folders->made.push_back(dir);
    return dir;
}

Shot play(const std::string& name, const std::string& args, const std::string& env, const fs::path& data,
          bool fromSplash) {
    const char* bin = std::getenv("TOPBIN_BIN");
    Shot s;
    if (!bin) {
        s.errors = "TOPBIN_BIN is not set";
        return s;
    }
    // This wipes the folder of any earlier run with the same name, so `data` must not lie inside
    // it.
    const fs::path dir = scratch(name);
    s.file = dir / "shot.png";
    const fs::path err = dir / "stderr.txt";
    // The GL driver's own allocations outlive it: leak reports from it say nothing about the game.
    const std::string command = env + " ASAN_OPTIONS=detect_leaks=0 '" + std::string(bin) +
                                "' play --data '" + (data.empty() ? dir / "data" : data).string() + "' " +
                                (fromSplash || args.find("--level") != std::string::npos ? "" : "--level 0 ") +
                                args + " --screenshot '" + s.file.string() + "' >/dev/null 2>'" +
                                err.string() + "'";
    // The shell splits `env` and `args`, which are inserted unquoted, whereas the paths stand in
    // single quotes.
    const int raw = std::system(command.c_str());
    // The status is the shell's exit code, or -1 if the shell could not be started or did not exit
    // normally.
    s.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    std::ifstream in(err);
    s.errors.assign(std::istreambuf_iterator<char>(in), {});
    return s;
}

Picture load(const fs::path& file) {
    Picture p;
    int channels = 0;
    // Asking for 3 channels makes the buffer width * height * 3 bytes whatever the file holds; on
    // failure `rgb` stays empty.
    unsigned char* data = stbi_load(file.string().c_str(), &p.width, &p.height, &channels, 3);
    if (data) {
        p.rgb.assign(data, data + static_cast<std::size_t>(p.width) * static_cast<std::size_t>(p.height) * 3);
        stbi_image_free(data);
    }
    return p;
}

std::string bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Halves the scale and flips y: screen (270, 480) becomes (135, 960 - 240) = (135, 720).
glm::vec2 pictureOf(glm::vec2 screen) {
    return {screen.x * kWidth / 1080.0f, kHeight - screen.y * kHeight / 1920.0f};
}

Replay::Replay(std::optional<int> level, const std::string& script, double after, const fs::path& data,
               bool fromSplash) {
    app::RunOptions options;
    if (data.empty())
        options.app.inMemory = true;
    else
        options.app.dataDir = data.string();
    options.startAtSplash = fromSplash;  // else as the window: straight into the stored level
    runner_ = std::make_unique<app::Runner>(options, out_);
    app::Runner& r = *runner_;
    if (level) GameConstants::SetLevelNumber(*level);
    if (!fromSplash) app::startGameplay(r.app());
    // The window takes its screenshot after the first frame that reaches the time, and stops there.
    r.setFrameHook([&r, after] { return r.app().gameTime() + app::Runner::kFrame * 0.5 < after; });
    std::istringstream lines(script);
    // The script is consumed first; the loop then steps further frames and ends only once the
    // Runner reports a quit.
    r.run(lines);
    while (!r.quitRequested())
        r.frame();
}

Replay::~Replay() {
    // `out_` is declared before `runner_`, so the stream outlives the Runner that was given it.
    if (runner_) runner_->finish(0);
}

bool Replay::hasEvent(const std::string& name) const {
    std::istringstream lines(out_.str());
    for (std::string line; std::getline(lines, line);) {
        // With exceptions turned off, a line that isn't JSON comes back discarded and is skipped.
        auto j = nlohmann::json::parse(line, nullptr, false);
        if (!j.is_discarded() && j.value("event", "") == name) return true;
    }
    return false;
}

std::vector<platform::Camera*> Replay::cameras() const {
    return platform::Camera::allCameras();
}

std::optional<glm::vec2> Replay::pixel(const glm::vec3& world, const platform::Camera* camera) const {
    if (!camera) {
        const auto all = cameras();
        if (all.empty()) return std::nullopt;
        camera = all.back();
    }
    const glm::vec3 s = camera->worldToScreenPoint(world);
    if (s.z <= 0.0f) return std::nullopt;
    // The current screen may differ from 1080 x 1920, so the point is rescaled before pictureOf().
    // The result can still lie outside the picture.
    const platform::ScreenSize& screen = platform::Screen::current();
    return pictureOf({s.x * 1080.0f / static_cast<float>(screen.width),
                      s.y * 1920.0f / static_cast<float>(screen.height)});
}

const platform::FigureRenderer* Replay::figure(const std::string& objectName) const {
    for (const platform::FigureRenderer* f : platform::findObjectsOfType<platform::FigureRenderer>())
        if (f->isVisible() && f->gameObject().name() == objectName) return f;
    return nullptr;
}

glm::vec4 Replay::rectOf(const platform::GameObject& element) const {
    const auto* rect = element.getComponent<platform::ui::RectTransform>();
    if (!rect) return glm::vec4(0.0f);
    const platform::ui::Rect r = rect->canvasRect();
    // Canvas y grows upwards, so yMax() is the top edge: x 440..640, y 910..1010 gives (220, 455,
    // 320, 505).
    const glm::vec2 topLeft = pictureOf({r.x, r.yMax()});
    const glm::vec2 bottomRight = pictureOf({r.xMax(), r.y});
    return {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

platform::GameObject* Replay::find(const std::string& name) const {
    return platform::find(name);
}

}  // namespace windowtest
