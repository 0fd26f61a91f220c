#pragma once
// What the window tests share: `topbin play` screenshots read back as pictures, scratch folders, and the
// game replayed headless in the test's own process to ask where things are in a picture.
#include <filesystem>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/color.h"
#include "runner.h"

namespace platform {
class Camera;
class FigureRenderer;
class GameObject;
}  // namespace platform

namespace windowtest {

namespace fs = std::filesystem;

inline constexpr int kWidth = 540;  // the window's default size
inline constexpr int kHeight = 960;
inline constexpr int kNoWindow = 3;  // topbin play's status without a window or OpenGL context

struct Rgb {
    int r, g, b;
};

struct Picture {
    int width = 0, height = 0;
    std::vector<unsigned char> rgb;
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    Rgb at(int x, int y) const {
        const std::size_t i =
            (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 3;
        return {rgb[i], rgb[i + 1], rgb[i + 2]};
    }
};

bool grass(Rgb c);
// White paint and white letters: bright and neutral (net strands over the sky or grass are tinted by it).
bool light(Rgb c);
// The colour of a surface seen in any light: the same proportions of red, green and blue.
bool sameHue(Rgb c, const platform::Color& surface, float tolerance = 0.12f);

// A fresh folder of this test process, removed when the program ends.
fs::path scratch(const std::string& name);

struct Shot {
    int status = -1;
    std::string errors;
    fs::path file;
};

// Runs `topbin play --data DATA ARGS --screenshot FILE`; without DATA, in a fresh store. Straight into the
// stored level (0 in a fresh store) unless the arguments name a level, or from the splash.
Shot play(const std::string& name, const std::string& args, const std::string& env = {},
          const fs::path& data = {}, bool fromSplash = false);
Picture load(const fs::path& file);
std::string bytes(const fs::path& file);

// A picture point of the window's default size (rows from the top) for a screen point of 1080 x 1920
// (origin bottom-left).
glm::vec2 pictureOf(glm::vec2 screen);

// The game as `topbin play [--data DATA] [--level LEVEL] --script SCRIPT --after AFTER` leaves it at its
// screenshot, played headless in this process: the same store, seed and commands give the same frame.
class Replay {
  public:
    // From the splash as the window opens without a level, when `fromSplash` is set.
    Replay(std::optional<int> level, const std::string& script, double after, const fs::path& data = {},
           bool fromSplash = false);
    ~Replay();
    Replay(const Replay&) = delete;
    Replay& operator=(const Replay&) = delete;

    app::Runner& runner() { return *runner_; }
    std::string events() const { return out_.str(); }
    bool hasEvent(const std::string& name) const;

    // Cameras as the window draws them, the last one on top.
    std::vector<platform::Camera*> cameras() const;
    // A world point's picture pixel through a camera (the top one by default); empty behind it.
    std::optional<glm::vec2> pixel(const glm::vec3& world, const platform::Camera* camera = nullptr) const;
    // The visible figure on the object with this name.
    const platform::FigureRenderer* figure(const std::string& objectName) const;
    // An interface element's rectangle in the picture: left, top, right, bottom.
    glm::vec4 rectOf(const platform::GameObject& element) const;
    platform::GameObject* find(const std::string& name) const;

  private:
    std::ostringstream out_;
    std::unique_ptr<app::Runner> runner_;
};

}  // namespace windowtest
