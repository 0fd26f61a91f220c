#pragma once
// The persistent sound manager: named effects and music, and the kick core's shot, keeper and goal sounds.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/SessionSingletons.h"
#include "kick/Area.h"
#include "platform/component.h"
#include "platform/gameobject.h"
#include "platform/object.h"
#include "platform/resources.h"

namespace platform {
class AudioClip;
class AudioSource;
}  // namespace platform

// One named sound: effects pick one of its clips at random, music plays the first.
struct AudioItemInfo {
    std::string name;
    float volume = 1.0f;
    std::vector<std::shared_ptr<platform::AudioClip>> clip;
};

// The volumes the game ships with, loaded by the name "GameSettings".
class GameSettings : public platform::Asset {
  public:
    GameSettings() : platform::Asset("GameSettings") {}
    float timeScale = 1.0f;
    int framerate = 60;
    bool showFPSCounter = false;
    float MusicVolume = 0.7f;
    float SFXVolume = 0.9f;
};

class SoundManagerNew : public platform::Component {
  public:
    // The first instance; may be absent, callers test it first.
    static SoundManagerNew* instance() { return sessionInstance<SoundManagerNew>(); }

    std::vector<AudioItemInfo> AudioList;
    platform::Ref<platform::AudioSource> source;  // the effects
    float musicVolume = 1.0f;
    float sfxVolume = 1.0f;
    platform::Ref<platform::GameObject> music;  // the object "Music"
    platform::Ref<platform::AudioSource> audioSource;
    std::string musicPlaying;  // the music entry started last; empty for none
    int targetFrameRate = 0;

    SoundManagerNew() = default;
    SoundManagerNew(const SoundManagerNew&) = default;

    void awake() override;
    void start() override;
    void onDestroy() override;

    void playSound(std::string_view name, bool loop = false);
    void playMusic(std::string_view name, bool loop);
    // The button click with a light haptic tap.
    void ClickSound();
    void playGoalSound();
    void OnOffSound(bool On);
    void OnOffSound2();
    void OnOffMusic(bool On);
    void checkDeviceSpecs();

    bool soundOn() const;
    bool musicOn() const;
    // The music entry the music source plays unmuted; empty for none.
    std::string musicHeard() const;

  private:
    void OnShoot();
    void OnBallHitGK();
    void OnGoal(bool isGoal, Area area);
    platform::AudioSource& musicSource();
    bool subscribed_ = false;
};
