#pragma once
// Where outside-service answers wait until the frame loop delivers them. A service never calls back
// inside the call that caused the answer: it posts the answer here, and the queue delivers it on the main
// thread at the start of a later frame (with the systems' beginFrame), in the order posted.
//
// An answer is due after a number of frames, or after seconds of the engine's real time, and never in
// the frame it was posted in. While the application is paused only answers posted "while paused" are
// delivered (those that end the pause); the rest wait for the frames after it.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine.h"
#include "platform/system.h"

namespace platform {

// Held by whoever posts answers: answers posted under it are dropped once it is gone, so a replaced
// provider never runs its stale answers.
class CallbackGuard {
  public:
    CallbackGuard() = default;
    CallbackGuard(const CallbackGuard&) = delete;
    CallbackGuard& operator=(const CallbackGuard&) = delete;
    std::weak_ptr<const void> token() const { return token_; }

  private:
    std::shared_ptr<const char> token_ = std::make_shared<const char>('\0');
};

class ServiceCallbacks : public System {
  public:
    explicit ServiceCallbacks(Engine& engine) : engine_(engine) {}
    // The engine's queue, made on first use.
    static ServiceCallbacks& of(Engine& engine = Engine::current());

    enum class WhenPaused { Wait, Deliver };

    // frames < 1 counts as 1: the next frame.
    void afterFrames(const CallbackGuard& guard, int frames, std::function<void()> fn,
                     WhenPaused paused = WhenPaused::Wait);
    void afterRealSeconds(const CallbackGuard& guard, double seconds, std::function<void()> fn,
                          WhenPaused paused = WhenPaused::Wait);

    std::size_t pending() const;
    void beginFrame() override;

  private:
    struct Item {
        std::weak_ptr<const void> guard;
        std::uint64_t dueFrame;
        double dueReal;
        WhenPaused paused;
        std::function<void()> fn;
        bool done = false;
    };
    void post(const CallbackGuard& guard, int frames, double seconds, std::function<void()> fn,
              WhenPaused paused);

    Engine& engine_;
    std::vector<Item> items_;
    std::uint64_t frame_ = 0;  // frames begun, paused ones included
};

}  // namespace platform
