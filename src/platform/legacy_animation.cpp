/*
 * Plays one clip at a time out of a list, tracked by an index and a clock. Starting a clip sets
 * the index and rewinds the clock; each update adds the frame time, then wraps or stops at the
 * clip's end. An index of -1 means nothing plays, and any other value must be valid in clips_,
 * which holds because clips are replaced in place or appended but never removed.
 */
#include "platform/legacy_animation.h"

#include <cmath>

#include "platform/gameobject.h"
#include "platform/log.h"
#include "platform/time.h"

namespace platform {

namespace {
// Lets the name getters return a reference even when there is no clip.
const std::string kNone;
}

void LegacyAnimation::addClip(std::shared_ptr<AnimationClip> clip) {
    if (!clip) return;
    // Replacing in place keeps playing_ pointing at the right slot. If that clip is playing, its
    // replacement carries on from the current time_.
    if (int i = indexOf(clip->name()); i >= 0)
        clips_[static_cast<std::size_t>(i)] = std::move(clip);
    else
        clips_.push_back(std::move(clip));
}

int LegacyAnimation::indexOf(std::string_view name) const {
    for (std::size_t i = 0; i < clips_.size(); ++i)
        if (clips_[i]->name() == name) return static_cast<int>(i);
    return -1;
}

std::shared_ptr<AnimationClip> LegacyAnimation::clip(std::string_view name) const {
    const int i = indexOf(name);
    return i < 0 ? nullptr : clips_[static_cast<std::size_t>(i)];
}

float LegacyAnimation::clipLength(std::string_view name) const {
    auto c = clip(name);
    return c ? c->length() : 0.0f;
}

const std::string& LegacyAnimation::defaultClip() const {
    // A default that was set is returned even if no clip has that name; play() then logs the
    // warning.
    if (!defaultClip_.empty()) return defaultClip_;
    return clips_.empty() ? kNone : clips_.front()->name();
}

bool LegacyAnimation::play(std::string_view name) {
    const int i = indexOf(name);
    if (i < 0) {
        Log::warning("Animation: clip \"" + std::string(name) + "\" not found on \"" + gameObject().name() +
                     "\"");
        return false;
    }
    // Playing the clip that is already running restarts it.
    playing_ = i;
    time_ = 0.0f;
    return true;
}

bool LegacyAnimation::play() {
    const std::string& d = defaultClip();
    // With no default and no clips this returns false without a warning.
    return !d.empty() && play(d);
}

void LegacyAnimation::stop() {
    playing_ = -1;
    time_ = 0.0f;
}

bool LegacyAnimation::isPlaying(std::string_view name) const {
    return playing_ >= 0 && clips_[static_cast<std::size_t>(playing_)]->name() == name;
}

const std::string& LegacyAnimation::playingClip() const {
    return playing_ >= 0 ? clips_[static_cast<std::size_t>(playing_)]->name() : kNone;
}

void LegacyAnimation::advance(float dt) {
    if (playing_ < 0) return;
    const AnimationClip& c = *clips_[static_cast<std::size_t>(playing_)];
    time_ += dt;
    if (time_ < c.length()) return;
    // A looping clip of 2 s at 2.25 s wraps to 0.25, keeping the excess. The length test keeps
    // fmod from dividing by zero, so a looping clip of length 0 stops instead.
    if (c.loop() && c.length() > 0.0f)
        time_ = std::fmod(time_, c.length());
    else
        stop();
}

void LegacyAnimation::onEnable() {
    // Without the isPlaying test, a clip started before the object was enabled would be replaced
    // by the default one.
    if (playAutomatically_ && !isPlaying()) play();
}

void LegacyAnimation::update() {
    advance(Time::deltaTime());
}

}  // namespace platform
