#pragma once
// Resumable routines: C++20 coroutines that a component starts and the engine resumes in its frame loop.
//
//   platform::Routine Foo::DelayShow(float seconds) {   // parameters by value: the routine outlives the call
//       co_await platform::WaitForSeconds{seconds};     // game time, held while the time scale is 0
//       panel->setActive(true);
//   }
//   handle = startRoutine(DelayShow(2.0f));             // runs at once up to its first wait
//
// Take coroutine parameters by value: a reference parameter would point into the caller's finished frame.
// A routine belongs to the component that started it and ends when that object is hidden or destroyed.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace platform {

class Scheduler;
class Component;

// Refers to a started routine; stopping one that already ended does nothing.
struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(RoutineHandle, RoutineHandle) = default;
};

namespace detail {
struct Wait {
    enum class Kind { None, Frame, GameSeconds, RealSeconds, EndOfFrame, Condition, Routine };
    Kind kind = Kind::None;
    double until = 0.0;           // game or real time to resume at
    std::function<bool()> ready;  // Condition
    std::uint64_t routine = 0;    // Routine: the one waited for
    std::uint64_t frame = 0;      // frame in which the routine suspended
    std::uint64_t seq = 0;        // suspension order, so a pass never resumes what suspended during it
};
}  // namespace detail

class Routine {
  public:
    struct promise_type {
        detail::Wait wait;
        Scheduler* scheduler = nullptr;
        std::uint64_t id = 0;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();  // logs and ends the routine
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, nullptr)) {}
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // co_await of a routine runs it as part of the awaiting one and continues when it has ended.
    struct Awaiter;
    Awaiter operator co_await() &&;

    Handle release() { return std::exchange(h_, nullptr); }

  private:
    explicit Routine(Handle h) : h_(h) {}
    Handle h_;
};

// Waits. Each resumes in the routine pass of a later frame (end-of-frame waits: at the end of this frame).
struct WaitForSeconds {  // game seconds
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};
struct WaitForSecondsRealtime {  // real seconds, unaffected by the time scale
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};
struct WaitForEndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};
struct WaitUntil {  // tested once a frame from the next frame on
    std::function<bool()> condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};
struct WaitWhile {
    std::function<bool()> condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};
// Waits for a routine started elsewhere (with startRoutine) to end.
struct WaitForRoutine {
    RoutineHandle routine;
    bool await_ready() const noexcept { return !routine; }
    bool await_suspend(Routine::Handle h) const;  // false when it is not running
    void await_resume() const noexcept {}
};

struct Routine::Awaiter {
    Routine child;
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Routine::Handle parent);  // false when the child ended at once
    void await_resume() const noexcept {}
};
inline Routine::Awaiter Routine::operator co_await() && {
    return Awaiter{std::move(*this)};
}

}  // namespace platform
