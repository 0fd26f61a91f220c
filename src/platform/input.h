#pragma once
// Touch and pointer input. Devices (the runner's scripted touches, the window's mouse) push raw events as
// they happen; once per frame update() turns them into the frame's state: touches with phases, the primary
// pointer (finger 0, which is also the mouse) and the back key. Positions are screen pixels, origin
// bottom-left, y up.
#include <glm/glm.hpp>
#include <vector>

#include "platform/system.h"

namespace platform {

// Function keys a build may listen for (the back key has its own event).
enum class KeyCode { F1 = 1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12 };

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    glm::vec2 position{0.0f};
    glm::vec2 deltaPosition{0.0f};  // since the previous frame
    TouchPhase phase = TouchPhase::Began;
};

class InputState;

class InputProvider {
  public:
    virtual ~InputProvider() = default;
    // Called at the start of every update to push the events that happened since the last one.
    virtual void poll(InputState& input) = 0;
};

// Added to an engine (see Input::current) it updates itself at the start of every frame.
class InputState : public System {
  public:
    static constexpr int kPrimaryFinger = 0;

    // Raw events, in the order they happened; they show from the next update(). A down or move at a point
    // that is not finite is dropped with a warning; such a lift lifts the finger where it was.
    void fingerDown(int fingerId, glm::vec2 position);
    void fingerMove(int fingerId, glm::vec2 position);
    void fingerUp(int fingerId, glm::vec2 position);
    void fingerCancel(int fingerId);
    void backKey();
    // A key pressed; it shows as pressed for the next frame.
    void keyPress(KeyCode key);
    // The mouse wheel turned by `steps` (positive away from the user) with the pointer at `position`.
    void wheel(glm::vec2 position, float steps);

    void setProvider(InputProvider* provider) { provider_ = provider; }  // not owned

    // Starts a frame. A finger changes phase at most once a frame, so a touch that begins and ends between
    // two updates shows as Began in one frame and Ended in the next.
    void update();
    void beginFrame() override { update(); }
    // Forgets every touch and pending event (the window lost focus).
    void clear();

    int touchCount() const { return static_cast<int>(touches_.size()); }
    const std::vector<Touch>& touches() const { return touches_; }
    // An index outside [0, touchCount) logs an error and gives a blank touch.
    Touch touch(int index) const;

    bool primaryDown() const;  // finger 0 began this frame
    bool primaryHeld() const;  // finger 0 is on the screen (also in the frame it began)
    bool primaryUp() const;    // finger 0 ended or was cancelled this frame
    glm::vec2 primaryPosition() const { return primaryPosition_; }  // last known, kept after release
    bool backPressed() const { return backPressed_; }
    bool keyPressed(KeyCode key) const { return (keysPressed_ >> static_cast<int>(key)) & 1u; }
    float wheelSteps() const { return wheelSteps_; }  // this frame's, 0 without a turn
    glm::vec2 wheelPosition() const { return wheelPosition_; }

  private:
    enum class EventKind { Down, Move, Up, Cancel };
    struct Event {
        EventKind kind;
        int fingerId;
        glm::vec2 position;
    };

    Touch* find(int fingerId);
    const Touch* find(int fingerId) const;

    std::vector<Touch> touches_;
    std::vector<Event> pending_;
    bool backPending_ = false;
    unsigned keysPending_ = 0;  // one bit per KeyCode
    unsigned keysPressed_ = 0;
    bool backPressed_ = false;
    float wheelPending_ = 0.0f;
    float wheelSteps_ = 0.0f;
    glm::vec2 wheelPosition_{0.0f};
    glm::vec2 primaryPosition_{0.0f};
    InputProvider* provider_ = nullptr;
};

// Static facade for game code: the input in use, else the current engine's (added on first use), else a
// process-wide one.
class Input {
  public:
    static InputState& current();
    static void use(InputState* input);  // not owned; nullptr ends the override
    static InputState* overriding();

    static int touchCount() { return current().touchCount(); }
    static Touch getTouch(int index) { return current().touch(index); }
    static bool primaryDown() { return current().primaryDown(); }
    static bool primaryHeld() { return current().primaryHeld(); }
    static bool primaryUp() { return current().primaryUp(); }
    static glm::vec2 primaryPosition() { return current().primaryPosition(); }
    static bool backPressed() { return current().backPressed(); }
    static bool keyPressed(KeyCode key) { return current().keyPressed(key); }
    static float wheelSteps() { return current().wheelSteps(); }
    static glm::vec2 wheelPosition() { return current().wheelPosition(); }
};

class ScopedInput {
  public:
    explicit ScopedInput(InputState& input) : previous_(Input::overriding()) { Input::use(&input); }
    ~ScopedInput() { Input::use(previous_); }
    ScopedInput(const ScopedInput&) = delete;
    ScopedInput& operator=(const ScopedInput&) = delete;

  private:
    InputState* previous_;
};

}  // namespace platform
