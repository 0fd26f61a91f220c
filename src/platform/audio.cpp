/*
 * Tracks the playback state of sources and writes each started sound to the sink, without
 * producing audio. play() and playOneShot() both end in record(), but only play() starts the
 * playback position that update() then moves through advance(). A one-shot therefore leaves
 * isPlaying() and time() as they were. Disabling the source runs stop(), so enabling it again
 * starts from zero, and only with playOnAwake set.
 */
#include "platform/audio.h"

#include <algorithm>
#include <cmath>

#include "platform/engine_service.h"
#include "platform/gameobject.h"
#include "platform/log.h"
#include "platform/time.h"

namespace platform {

int AudioSink::count(std::string_view clip) const {
    return static_cast<int>(
        std::count_if(played_.begin(), played_.end(), [&](const PlayedSound& s) { return s.clip == clip; }));
}

AudioSink& Audio::sink() {
    return engineService<AudioSink>();
}

void AudioSource::setVolume(float v) {
    volume_ = std::clamp(v, 0.0f, 1.0f);
}

void AudioSource::record(const AudioClip& clip, float volume, bool loop, bool oneShot) {
    AudioSink& sink = Audio::sink();
    // The muted flag is fixed at the start; muting or unmuting later does not change the entry.
    sink.record(PlayedSound{clip.name(), gameObject().name(), static_cast<double>(Time::time()), volume, loop,
                            oneShot, mute_ || sink.listenerPaused});
}

void AudioSource::play() {
    if (!clip_ || !isActiveAndEnabled()) return;
    playing_ = true;
    paused_ = false;
    time_ = 0.0f;
    record(*clip_, volume_, loop_, false);
}

void AudioSource::stop() {
    playing_ = false;
    paused_ = false;
    time_ = 0.0f;
}

void AudioSource::pause() {
    if (playing_) paused_ = true;
}

void AudioSource::unPause() {
    paused_ = false;
}

void AudioSource::playOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale) {
    if (!clip) {
        Log::warning("AudioSource.PlayOneShot was called with a null clip on \"" + gameObject().name() +
                     "\"");
        return;
    }
    if (!isActiveAndEnabled()) return;
    record(*clip, volume_ * volumeScale, false, true);
}

void AudioSource::advance(float realDt) {
    if (!playing_ || paused_ || !clip_) return;
    // A negative pitch counts as 0, so the position stands still instead of running backwards.
    time_ += realDt * std::max(pitch_, 0.0f);
    if (time_ < clip_->length()) return;
    // fmod keeps the overshoot: a looping 2 s clip at 2.3 s goes on from 0.3 s. A zero length
    // would give NaN, so such a clip stops.
    if (loop_ && clip_->length() > 0.0f)
        time_ = std::fmod(time_, clip_->length());
    else
        stop();
}

void AudioSource::onEnable() {
    if (playOnAwake_ && clip_) play();
}

void AudioSource::update() {
    advance(Time::unscaledDeltaTime());
}

void AudioSource::onDisable() {
    stop();
}

}  // namespace platform
