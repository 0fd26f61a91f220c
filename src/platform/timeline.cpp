/*
 * Runs a playback clock over a timeline asset: update() feeds frame time to advance(), which moves
 * time_ and applies the wrap mode once the duration is reached. graph_ says that a playback
 * exists, and paused_ counts only while it does. play(), pause() and stop() return early when they
 * would change nothing, so their events mark real changes. Bindings are stored for others to read;
 * this code does not move the bound objects.
 */
#include "platform/timeline.h"

#include <cmath>

#include "platform/clone.h"
#include "platform/log.h"
#include "platform/time.h"

namespace platform {

void TimelinePlayer::setAsset(std::shared_ptr<TimelineAsset> asset) {
    if (asset == asset_) return;
    // Stopped before the swap, so listeners of "stopped" still see the asset that was playing.
    stop();
    asset_ = std::move(asset);
}

void TimelinePlayer::play() {
    if (!asset_) {
        Log::warning("TimelinePlayer: no timeline to play on \"" + gameObject().name() + "\"");
        return;
    }
    if (graph_ && !paused_) return;
    if (!graph_) {
        graph_ = true;
        speed_ = 1.0f;
        time_ = initialTime_;
    }
    paused_ = false;
    played.raise(*this);
}

void TimelinePlayer::pause() {
    if (!graph_ || paused_) return;
    paused_ = true;
    paused.raise(*this);
}

void TimelinePlayer::stop() {
    if (!graph_) return;
    graph_ = false;
    paused_ = false;
    // Saved before the reset, and the raise comes last: a listener may call play() at once, since
    // stop() touches nothing afterwards.
    stoppedAt_ = time_;
    time_ = initialTime_;
    stopped.raise(*this);
}

void TimelinePlayer::setSpeed(float speed) {
    if (!graph_) {
        Log::warning("TimelinePlayer: no playback to set the speed of on \"" + gameObject().name() + "\"");
        return;
    }
    speed_ = speed;
}

void TimelinePlayer::setBinding(std::string_view streamName, GameObject* object) {
    auto it = bindings_.find(streamName);
    if (it == bindings_.end())
        bindings_.emplace(std::string(streamName), Ref<GameObject>(object));
    else
        it->second = Ref<GameObject>(object);
}

GameObject* TimelinePlayer::binding(std::string_view streamName) const {
    auto it = bindings_.find(streamName);
    return it == bindings_.end() ? nullptr : it->second.get();
}

int TimelinePlayer::bindByPrefix(std::string_view prefix, GameObject& object) {
    if (!asset_) return 0;
    int n = 0;
    for (const auto& track : asset_->tracks())
        if (track.starts_with(prefix)) {
            setBinding(track, &object);
            ++n;
        }
    return n;
}

void TimelinePlayer::advance(float dt) {
    if (!isPlaying()) return;
    time_ += dt * speed_;
    const float d = duration();
    if (time_ < d) return;
    switch (wrap_) {
        case TimelineWrap::None:
            // Set to the duration first because stop() copies time_: a 2 second timeline that
            // reached 2.3 reports stoppedAt() 2.
            time_ = d;
            stop();
            break;
        case TimelineWrap::Hold:
            // The playback stays in the playing state, so with a positive speed each later
            // advance() ends here again.
            time_ = d;
            break;
        case TimelineWrap::Loop:
            // Keeps the overshoot: with duration 2, a time of 2.3 becomes 0.3. Zero is kept away
            // from fmod, which would return NaN.
            time_ = d > 0.0f ? std::fmod(time_, d) : 0.0f;
            break;
    }
}

void TimelinePlayer::onEnable() {
    if (playOnAwake_ && asset_) play();
}

void TimelinePlayer::onDisable() {
    if (!markedForDestroy()) {
        stop();
        return;
    }
    // Ends the playback by hand, as stop() would raise the event; stoppedAt_ keeps its earlier
    // value.
    graph_ = false;
    paused_ = false;
    time_ = initialTime_;
}

void TimelinePlayer::update() {
    advance(updateMode_ == TimelineUpdateMode::UnscaledGameTime ? Time::unscaledDeltaTime()
                                                                : Time::deltaTime());
}

void TimelinePlayer::remapReferences(const CloneMap& map) {
    for (auto& [name, ref] : bindings_)
        map.remap(ref);
}

}  // namespace platform
