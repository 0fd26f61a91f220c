#pragma once
// Video player model: a clip of a known length that prepares, plays in game time and tells its listeners
// when it reaches its end. Nothing is decoded; the window may draw a placeholder.
//
//   player.clipEnded.add(this, &VideoCutsceneScript::EndReached);   // handler takes VideoPlayer&
#include <memory>
#include <string>

#include "platform/component.h"
#include "platform/listeners.h"
#include "platform/resources.h"

namespace platform {

class VideoClip : public Asset {
  public:
    explicit VideoClip(std::string name, float length = 1.0f) : Asset(std::move(name)), length_(length) {}
    float length() const { return length_; }

  private:
    float length_;
};

class VideoPlayer : public Component {
  public:
    const std::shared_ptr<VideoClip>& clip() const { return clip_; }
    void setClip(std::shared_ptr<VideoClip> clip);  // unprepares
    bool playOnAwake() const { return playOnAwake_; }
    void setPlayOnAwake(bool on) { playOnAwake_ = on; }
    bool isLooping() const { return loop_; }
    void setLooping(bool loop) { loop_ = loop; }
    float playbackSpeed() const { return playbackSpeed_; }
    void setPlaybackSpeed(float s) { playbackSpeed_ = s; }
    // Game seconds a prepare takes; 0 prepares at once.
    float prepareTime() const { return prepareTime_; }
    void setPrepareTime(float seconds) { prepareTime_ = seconds; }

    // Without a clip a warning is logged. Play prepares first when needed and starts once prepared.
    void prepare();
    void play();
    void pause();
    void stop();  // back to the start, unprepared
    bool isPrepared() const { return prepared_; }
    bool isPlaying() const { return playing_; }
    bool isPaused() const { return paused_; }
    float time() const { return time_; }
    void setTime(float seconds) { time_ = seconds; }
    float length() const { return clip_ ? clip_->length() : 0.0f; }

    Listeners<VideoPlayer&> prepareCompleted;
    Listeners<VideoPlayer&> started;
    // The end of the clip: once per pass when looping; a clip that does not loop stops on its last frame.
    Listeners<VideoPlayer&> clipEnded;

    void advance(float dt);

    void onEnable() override;
    void update() override;
    void onDisable() override { stop(); }

  private:
    void prepared();
    void start();
    std::shared_ptr<VideoClip> clip_;
    float playbackSpeed_ = 1.0f;
    float prepareTime_ = 0.0f;
    float prepareLeft_ = 0.0f;
    float time_ = 0.0f;
    bool playOnAwake_ = true;
    bool loop_ = false;
    bool preparing_ = false;
    bool prepared_ = false;
    bool playWhenPrepared_ = false;
    bool playing_ = false;
    bool paused_ = false;
};

}  // namespace platform
