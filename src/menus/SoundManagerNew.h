#pragma once
// The persistent sound manager. Only the members the level controller calls so far live here.
#include <string>
#include <string_view>

#include "data/SessionSingletons.h"
#include "platform/component.h"

class SoundManagerNew : public platform::Component {
  public:
    // The first instance; may be absent, callers test it first.
    static SoundManagerNew* instance() { return sessionInstance<SoundManagerNew>(); }

    std::string musicPlaying;  // name of the music started last; empty for none
    bool soundOn = true;
    bool musicOn = true;

    void awake() override;

    void playSound(std::string_view name, bool loop);
    void playMusic(std::string_view name, bool loop);
    // The button click with a light haptic tap.
    void ClickSound();
    void OnOffSound(bool on);
    void OnOffMusic(bool on);
};
