/*
 * Runs callbacks later on behalf of an owner. Each task lives on its own scene object, whose timer
 * calls run, while a session-wide map from owner to tasks lets them be counted or cancelled
 * together. Running, cancelling and destruction all take the task off that map, and an owner's
 * entry goes when its list is empty.
 */
#include "kick/RunAfter.h"

#include <algorithm>
#include <utility>

#include "data/GameSession.h"
#include "platform/objects.h"

std::unordered_map<const platform::Object*, std::vector<platform::Ref<RunAfter>>>& RunAfter::_hash() {
    return sessionPart<Tasks>().hash;
}

void RunAfter::runAfter(const platform::Object& owner, Task task, float delay) {
    platform::GameObject& object = platform::createObject("RunAfter");
    RunAfter& runner = object.addComponent<RunAfter>();
    // The raw pointer serves only as the map key; whether the owner still exists is asked of
    // _ownerAlive.
    runner._owner = &owner;
    runner._ownerAlive = platform::Ref<const platform::Object>(&owner);
    runner._task = std::move(task);
    _hash()[&owner].push_back(platform::Ref<RunAfter>(&runner));
    runner.invoke("run", delay, &RunAfter::run);
}

void RunAfter::removeTasks(const platform::Object& owner) {
    auto it = _hash().find(&owner);
    if (it == _hash().end()) return;
    // The list is moved out and its entry erased before cancelling, because destroying a task
    // object leads to forget, which would otherwise edit the list during the loop.
    std::vector<platform::Ref<RunAfter>> tasks = std::move(it->second);
    _hash().erase(it);
    for (auto& t : tasks)
        if (RunAfter* r = t.get()) r->cancel();
}

// The task itself stays scheduled; it is just no longer counted or reached by removeTasks.
void RunAfter::removeTask(const platform::Object& owner, RunAfter& task) {
    forget(&owner, &task);
}

void RunAfter::forget(const platform::Object* owner, const RunAfter* task) {
    auto it = _hash().find(owner);
    if (it == _hash().end()) return;
    // Dead references are swept out along with the task that was asked for.
    std::erase_if(it->second, [&](const platform::Ref<RunAfter>& r) { return !r || r.get() == task; });
    if (it->second.empty()) _hash().erase(it);
}

std::size_t RunAfter::pendingCount(const platform::Object& owner) {
    auto it = _hash().find(&owner);
    if (it == _hash().end()) return 0;
    return static_cast<std::size_t>(
        std::count_if(it->second.begin(), it->second.end(),
                      [](const platform::Ref<RunAfter>& r) { return r && !r->markedForDestroy(); }));
}

void RunAfter::run() {
    // A task whose owner is gone would act on a destroyed object.
    Task task = std::move(_task);
    const bool ownerAlive = _ownerAlive.alive();
    forget(_owner, this);
    cancel();
    // Called last, from a local copy: cancel has cleared _task and this object is on its way out,
    // so a callback that schedules again starts from a tidy list.
    if (task && ownerAlive) task();
}

void RunAfter::cancel() {
    cancelInvoke();
    _task = nullptr;
    if (!gameObject().markedForDestroy()) platform::destroy(gameObject());
}

void RunAfter::onDestroy() {
    // Scene changes destroy pending task objects too; keep the owner's list clean.
    forget(_owner, this);
}
