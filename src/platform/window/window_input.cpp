/*
 * Collects window events between polls and replays them into an InputState, with positions
 * converted to screen pixels. handle queues each event as it arrives, and poll hands the queue
 * over in order and empties it. Interface buttons do not wait for the poll: a click runs inside
 * handle, as soon as the release arrives. The view has to be set before pointer events are
 * handled, since the conversion uses it.
 */
#include "platform/window/window_input.h"

#include "platform/ui/button.h"
#include "platform/ui/hit_test.h"

namespace platform::window {

// Positions are converted on arrival, so a new view affects later events and leaves queued ones as
// they are.
void WindowInput::setView(const Viewport& viewport, glm::ivec2 windowSize, glm::ivec2 drawable,
                          const ScreenSize& screen) {
    viewport_ = viewport;
    windowSize_ = windowSize;
    drawable_ = drawable;
    screen_ = screen;
}

glm::vec2 WindowInput::toScreen(glm::vec2 windowPoint) const {
    return viewport_.toScreen(windowPoint, windowSize_, drawable_, screen_);
}

void WindowInput::handle(const WindowEvent& event) {
    using K = WindowEvent::Kind;
    switch (event.kind) {
        case K::Quit:
            quit_ = true;
            break;
        case K::Back:
            pending_.push_back({Kind::Back, {}});
            break;
        case K::PointerDown: {
            const glm::vec2 p = toScreen(event.position);
            down_ = true;
            pending_.push_back({Kind::Down, p});
            // Remembers the button under the press for the release to compare with.
            pressed_ = ui::buttonAt(p);
            break;
        }
        case K::PointerMove:
            // Without a press there is no finger to move, so hovering is ignored.
            if (down_) pending_.push_back({Kind::Move, toScreen(event.position)});
            break;
        case K::PointerUp: {
            if (!down_) break;
            const glm::vec2 p = toScreen(event.position);
            down_ = false;
            pending_.push_back({Kind::Up, p});
            ui::Button* pressed = pressed_.get();
            // Cleared before the click runs, so the click finds the press already finished.
            pressed_.reset();
            // A click needs press and release on the same button; sliding off it cancels. The null
            // test matters because two points on no button would also compare equal.
            if (pressed && ui::buttonAt(p) == pressed) pressed->click();
            break;
        }
        // The press ends without a click or an Up; the queued Clear cancels the finger at the next
        // poll instead.
        case K::FocusLost:
            down_ = false;
            pressed_.reset();
            pending_.push_back({Kind::Clear, {}});
            break;
        // Nothing to queue, as the new sizes come in through setView.
        case K::Resized:
            break;
        case K::Wheel:
            pending_.push_back({Kind::Wheel, toScreen(event.position), event.steps});
            break;
        case K::FunctionKey:
            if (event.functionKey >= 1 && event.functionKey <= 12)
                pending_.push_back({Kind::Key, {}, 0.0f, event.functionKey});
            break;
    }
}

// A press and release that both came since the last poll are both delivered, Down first, so a
// quick tap is not lost.
void WindowInput::poll(InputState& input) {
    for (const Pending& e : pending_) {
        switch (e.kind) {
            case Kind::Down:
                input.fingerDown(InputState::kPrimaryFinger, e.position);
                break;
            case Kind::Move:
                input.fingerMove(InputState::kPrimaryFinger, e.position);
                break;
            case Kind::Up:
                input.fingerUp(InputState::kPrimaryFinger, e.position);
                break;
            case Kind::Back:
                input.backKey();
                break;
            case Kind::Clear:
                input.fingerCancel(InputState::kPrimaryFinger);
                break;
            case Kind::Wheel:
                input.wheel(e.position, e.steps);
                break;
            case Kind::Key:
                input.keyPress(static_cast<KeyCode>(e.key));
                break;
        }
    }
    pending_.clear();
}

}  // namespace platform::window
