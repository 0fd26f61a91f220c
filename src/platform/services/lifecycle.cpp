/*
 * Combines the background state and a count of covers into one pause, applied to the engine and
 * announced as events. Every transition goes through change(), which raises only the events whose
 * state flipped.
 */
#include "platform/services/lifecycle.h"

#include <memory>

namespace platform {

AppLifecycle& AppLifecycle::of(Engine& engine) {
    if (auto* lifecycle = engine.service<AppLifecycle>()) return *lifecycle;
    return engine.addService(std::make_unique<AppLifecycle>(engine));
}

void AppLifecycle::sendToBackground() {
    ServiceCallbacks::of(engine_).afterFrames(
        guard_, 1, [this] { change(true, covers_); }, ServiceCallbacks::WhenPaused::Deliver);
}

void AppLifecycle::bringToForeground() {
    // Deliver is required: the application stays paused until this runs. covers_ is read at
    // delivery, not at the request.
    ServiceCallbacks::of(engine_).afterFrames(
        guard_, 1, [this] { change(false, covers_); }, ServiceCallbacks::WhenPaused::Deliver);
}

void AppLifecycle::cover() {
    change(background_, covers_ + 1);
}

void AppLifecycle::uncover() {
    if (covers_ > 0) change(background_, covers_ - 1);
}

void AppLifecycle::change(bool background, int covers) {
    const bool wasPaused = paused();
    const bool wasBackground = background_;
    background_ = background;
    covers_ = covers;
    const bool nowPaused = paused();
    // State and engine are updated before the events, so handlers see the new values. Going to the
    // background while covered raises only foregroundChanged.
    engine_.setPaused(nowPaused);
    if (nowPaused && !wasPaused) {
        focusChanged.raise(false);
        pauseChanged.raise(true);
    }
    if (background && !wasBackground) foregroundChanged.raise(false);
    if (!background && wasBackground) foregroundChanged.raise(true);
    if (!nowPaused && wasPaused) {
        pauseChanged.raise(false);
        focusChanged.raise(true);
    }
}

}  // namespace platform
