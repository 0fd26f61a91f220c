/*
 * Models playback as a set of flags plus a clock. play() resumes a pause, starts a prepared clip,
 * or notes the wish in playWhenPrepared_ and calls prepare(); advance(), fed by update(), runs the
 * preparing countdown down to prepared(), which raises its event and then calls start() if the
 * wish still stands. Once playing, advance() moves the clock and raises clipEnded. stop() clears
 * the flags, so changing the clip or disabling the component means preparing again.
 */
#include "platform/video.h"

#include <cmath>

#include "platform/gameobject.h"
#include "platform/log.h"
#include "platform/time.h"

namespace platform {

void VideoPlayer::setClip(std::shared_ptr<VideoClip> clip) {
    stop();
    clip_ = std::move(clip);
}

void VideoPlayer::prepare() {
    if (!clip_) {
        Log::warning("VideoPlayer: no clip to prepare on \"" + gameObject().name() + "\"");
        return;
    }
    if (prepared_ || preparing_) return;
    preparing_ = true;
    prepareLeft_ = prepareTime_;
    if (prepareLeft_ <= 0.0f) prepared();
}

void VideoPlayer::prepared() {
    preparing_ = false;
    prepared_ = true;
    prepareCompleted.raise(*this);
    if (playWhenPrepared_) start();
}

void VideoPlayer::start() {
    if (time_ >= length()) time_ = 0.0f;  // played to its end before: from the start again
    playWhenPrepared_ = false;
    playing_ = true;
    paused_ = false;
    started.raise(*this);
}

void VideoPlayer::play() {
    if (playing_) return;
    if (paused_ && prepared_) {
        paused_ = false;
        playing_ = true;
        return;
    }
    if (prepared_) {
        start();
        return;
    }
    playWhenPrepared_ = true;
    prepare();
}

void VideoPlayer::pause() {
    if (!playing_) return;
    playing_ = false;
    paused_ = true;
}

void VideoPlayer::stop() {
    playing_ = paused_ = preparing_ = prepared_ = playWhenPrepared_ = false;
    time_ = 0.0f;
}

void VideoPlayer::advance(float dt) {
    if (preparing_) {
        prepareLeft_ -= dt;
        if (prepareLeft_ <= 0.0f) prepared();
        return;
    }
    if (!playing_) return;
    time_ += dt * playbackSpeed_;
    const float len = length();
    if (time_ < len) return;
    if (loop_ && len > 0.0f) {
        // Keeps the overshoot so that loops don't drift: with a length of 2 and time_ at 2.1, the
        // next pass begins at 0.1.
        time_ = std::fmod(time_, len);
    } else {
        time_ = len;
        playing_ = false;
    }
    clipEnded.raise(*this);
}

void VideoPlayer::onEnable() {
    if (playOnAwake_ && clip_) play();
}

void VideoPlayer::update() {
    advance(Time::deltaTime());
}

}  // namespace platform
