#pragma once
// Delayed calls and routines of components, resumed by the frame loop. Game code reaches it through
// Component::invoke/startRoutine; the engine owns one.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/object.h"
#include "platform/routine.h"

namespace platform {

class Component;
class GameObject;
struct TimeState;

class Scheduler {
  public:
    explicit Scheduler(const TimeState& time) : time_(time) {}
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // interval < 0: once.
    void invoke(Component& owner, std::string name, double delay, double interval, std::function<void()> fn);
    void cancelInvoke(const Component& owner, std::string_view name);
    void cancelInvokes(const Component& owner);
    bool isInvoking(const Component& owner, std::string_view name) const;
    bool isInvoking(const Component& owner) const;
    // A call tied to no component: dropped when guard's object is gone or doomed.
    void after(const GameObject& guard, double delay, std::function<void()> fn);

    RoutineHandle start(Component& owner, Routine routine);
    void stop(const Component& owner, RoutineHandle handle);
    void stopAll(const Component& owner);
    bool running(RoutineHandle handle) const;
    std::size_t routineCount() const;

    // Frame phases.
    void runDelayedCalls();
    void resumeRoutines();
    void resumeEndOfFrame();

    // Used by the waits.
    const TimeState& time() const { return time_; }
    void suspend(Routine::Handle h, detail::Wait wait);
    // Starts a child routine for the awaiting parent; false when it ended at once.
    bool startNested(Routine::Handle parent, Routine child);
    bool waitFor(Routine::Handle h, RoutineHandle other);  // false when other is not running

  private:
    struct Call {
        Component* owner;             // null for after()
        Ref<const GameObject> guard;  // after()
        std::string name;
        double due;
        double interval;
        std::function<void()> fn;
        std::uint64_t seq;
        bool cancelled = false;
    };
    struct Running {
        std::uint64_t id;
        Component* owner;
        Routine::Handle handle;
        std::uint64_t parent = 0;  // nested: ends with this routine
        bool resuming = false;
        bool stopped = false;
    };

    Running* find(std::uint64_t id);
    const Running* find(std::uint64_t id) const;
    void resume(Running& r);
    // One pass over the routines waiting for this phase (the frame's routines or its end).
    void resumeReady(bool endOfFrame);
    void finish(Running& r);
    void stopEntry(Running& r);
    bool ready(const Running& r, bool endOfFrame, std::uint64_t passSeq) const;
    void compactRoutines();

    const TimeState& time_;
    std::vector<Call> calls_;
    std::vector<std::size_t> dueScratch_;
    std::vector<std::unique_ptr<Running>> routines_;
    std::uint64_t nextCallSeq_ = 1;
    std::uint64_t nextRoutineId_ = 1;
    std::uint64_t waitSeq_ = 1;
    int callPass_ = 0;
    int routinePass_ = 0;
    bool routinesDirty_ = false;
};

}  // namespace platform
