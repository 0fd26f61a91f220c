#pragma once
// Screen size in pixels. Screen coordinates have their origin at the bottom-left corner with y up.
namespace platform {

enum class ScreenOrientation { Portrait, Landscape };

struct ScreenSize {
    int width = 1080;
    int height = 1920;

    // Portrait whenever the screen is narrower than high.
    ScreenOrientation orientation() const {
        return width < height ? ScreenOrientation::Portrait : ScreenOrientation::Landscape;
    }
    float aspect() const {
        return height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1.0f;
    }
};

// Static facade over the screen the game runs on (the window's, or a process-wide 1080 x 1920 portrait one).
class Screen {
  public:
    static ScreenSize& current();
    // Not owned; nullptr falls back to the process-wide screen.
    static void use(ScreenSize* screen);

    static int width() { return current().width; }
    static int height() { return current().height; }
    static ScreenOrientation orientation() { return current().orientation(); }
};

class ScopedScreen {
  public:
    explicit ScopedScreen(ScreenSize& s) : previous_(&Screen::current()) { Screen::use(&s); }
    ~ScopedScreen() { Screen::use(previous_); }
    ScopedScreen(const ScopedScreen&) = delete;
    ScopedScreen& operator=(const ScopedScreen&) = delete;

  private:
    ScreenSize* previous_;
};

}  // namespace platform
