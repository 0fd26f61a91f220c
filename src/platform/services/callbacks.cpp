#include "platform/services/callbacks.h"

#include <algorithm>
#include <utility>

namespace platform {

ServiceCallbacks& ServiceCallbacks::of(Engine& engine) {
    if (auto* queue = engine.service<ServiceCallbacks>()) return *queue;
    return engine.addService(std::make_unique<ServiceCallbacks>(engine));
}

void ServiceCallbacks::afterFrames(const CallbackGuard& guard, int frames, std::function<void()> fn,
                                   WhenPaused paused) {
    post(guard, frames, 0.0, std::move(fn), paused);
}

void ServiceCallbacks::afterRealSeconds(const CallbackGuard& guard, double seconds, std::function<void()> fn,
                                        WhenPaused paused) {
    post(guard, 1, seconds, std::move(fn), paused);
}

void ServiceCallbacks::post(const CallbackGuard& guard, int frames, double seconds, std::function<void()> fn,
                            WhenPaused paused) {
    const std::uint64_t wait = static_cast<std::uint64_t>(std::max(frames, 1));
    items_.push_back(Item{guard.token(), frame_ + wait, engine_.time().unscaledTime + std::max(seconds, 0.0),
                          paused, std::move(fn)});
}

std::size_t ServiceCallbacks::pending() const {
    return static_cast<std::size_t>(std::count_if(
        items_.begin(), items_.end(), [](const Item& item) { return !item.done && !item.guard.expired(); }));
}

void ServiceCallbacks::beginFrame() {
    ++frame_;
    // Answers posted by an answer are due from the next frame on, so one pass never runs its own posts.
    const std::size_t count = items_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Item& item = items_[i];
        if (item.done) continue;
        if (item.guard.expired()) {
            item.done = true;
            continue;
        }
        // The tolerance keeps sums of float frame times from pushing an answer a frame late.
        if (item.dueFrame > frame_ || item.dueReal > engine_.time().unscaledTime + 1e-9) continue;
        if (engine_.paused() && item.paused == WhenPaused::Wait) continue;
        item.done = true;
        auto fn = std::move(item.fn);  // the call may post and so move the list
        fn();
    }
    std::erase_if(items_, [](const Item& item) { return item.done; });
}

}  // namespace platform
