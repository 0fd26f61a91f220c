#pragma once
// Audio model. Sources play named clips; nothing is heard headless, but every start of a sound is written
// to the engine's recording sink, which tests read:
//
//   source.setClip(platform::Resources::load<platform::AudioClip>("Sound/shoot"));
//   source.play();
//   EXPECT_EQ(platform::Audio::played().back().clip, "shoot");
//
// Sounds run on real time (a paused game does not hold them): a clip that does not loop stops playing
// after its length.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/component.h"
#include "platform/resources.h"

namespace platform {

class AudioClip : public Asset {
  public:
    explicit AudioClip(std::string name, float length = 1.0f) : Asset(std::move(name)), length_(length) {}
    float length() const { return length_; }  // seconds
    void setLength(float seconds) { length_ = seconds; }

  private:
    float length_;
};

struct PlayedSound {
    std::string clip;
    std::string object;  // the source's object
    double time = 0;     // game seconds when it started
    float volume = 1;    // the source's volume, times the one-shot scale
    bool loop = false;
    bool oneShot = false;
    bool muted = false;  // the source was muted (or the listener paused): started, but silent
};

// The recording sink and the listener's global state of one engine.
class AudioSink {
  public:
    void record(PlayedSound s) { played_.push_back(std::move(s)); }
    const std::vector<PlayedSound>& played() const { return played_; }
    void clear() { played_.clear(); }
    int count(std::string_view clip) const;

    float listenerVolume = 1.0f;
    bool listenerPaused = false;

  private:
    std::vector<PlayedSound> played_;
};

class Audio {
  public:
    static AudioSink& sink();
    static const std::vector<PlayedSound>& played() { return sink().played(); }
    static int count(std::string_view clip) { return sink().count(clip); }
    static void clear() { sink().clear(); }
};

class AudioSource : public Component {
  public:
    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    void setClip(std::shared_ptr<AudioClip> clip) { clip_ = std::move(clip); }
    float volume() const { return volume_; }
    void setVolume(float v);  // clamped to [0, 1]
    float pitch() const { return pitch_; }
    void setPitch(float p) { pitch_ = p; }
    bool loop() const { return loop_; }
    void setLoop(bool loop) { loop_ = loop; }
    bool mute() const { return mute_; }
    void setMute(bool mute) { mute_ = mute; }
    float spatialBlend() const { return spatialBlend_; }  // 0 flat, 1 fully positional
    void setSpatialBlend(float b) { spatialBlend_ = b; }
    bool playOnAwake() const { return playOnAwake_; }
    void setPlayOnAwake(bool on) { playOnAwake_ = on; }

    // From the start of the clip. Without a clip nothing plays. Only on an active, enabled source.
    void play();
    void stop();
    void pause();
    void unPause();
    // The clip over whatever plays, not held by stop(); without a clip a warning is logged.
    void playOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale = 1.0f);
    bool isPlaying() const { return playing_; }
    float time() const { return time_; }

    void advance(float realDt);

    void onEnable() override;
    void update() override;
    void onDisable() override;

  private:
    void record(const AudioClip& clip, float volume, bool loop, bool oneShot);
    std::shared_ptr<AudioClip> clip_;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    float spatialBlend_ = 0.0f;
    bool loop_ = false;
    bool mute_ = false;
    bool playOnAwake_ = true;
    bool playing_ = false;
    bool paused_ = false;
    float time_ = 0.0f;
};

// The ears of the scene; its global volume and pause are on the sink.
class AudioListener : public Component {
  public:
    static float volume() { return Audio::sink().listenerVolume; }
    static void setVolume(float v) { Audio::sink().listenerVolume = v; }
    static bool paused() { return Audio::sink().listenerPaused; }
    static void setPaused(bool p) { Audio::sink().listenerPaused = p; }
};

}  // namespace platform
