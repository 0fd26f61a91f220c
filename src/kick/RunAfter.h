#pragma once
// The kick core's delayed tasks: each pending task is a scene object named "RunAfter" that runs its task
// once after a delay of game time (held while the time scale is 0), unless its owner cancels it first.
#include <functional>
#include <unordered_map>
#include <vector>

#include "platform/component.h"
#include "platform/object.h"

class RunAfter : public platform::Component {
  public:
    using Task = std::function<void()>;

    // Schedules task to run after delay seconds of game time on behalf of owner.
    static void runAfter(const platform::Object& owner, Task task, float delay);
    // Cancels every pending task of owner without running it.
    static void removeTasks(const platform::Object& owner);
    // Takes one task object off owner's list.
    static void removeTask(const platform::Object& owner, RunAfter& task);
    // Pending tasks of owner.
    static std::size_t pendingCount(const platform::Object& owner);

    const platform::Object* _owner = nullptr;
    Task _task;

    void onDestroy() override;

  private:
    void run();
    void cancel();
    static void forget(const platform::Object* owner, const RunAfter* task);

    // Owner to its pending task objects, made on first use.
    // The pending tasks of the session by owner.
    struct Tasks {
        std::unordered_map<const platform::Object*, std::vector<platform::Ref<RunAfter>>> hash;
    };
    static std::unordered_map<const platform::Object*, std::vector<platform::Ref<RunAfter>>>& _hash();

    platform::Ref<const platform::Object> _ownerAlive;
};
