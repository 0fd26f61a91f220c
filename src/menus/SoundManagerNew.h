#pragma once
// The persistent sound manager. Only the members the level controller calls so far live here.
#include <string>
#include <string_view>

#include "platform/component.h"

class SoundManagerNew : public platform::Component {
  public:
    // The first instance; may be absent, callers test it first.
    static inline SoundManagerNew* instance = nullptr;

    std::string musicPlaying;  // name of the music started last; empty for none
    bool soundOn = true;
    bool musicOn = true;

    void awake() override;
    void onDestroy() override;

    void playSound(std::string_view name, bool loop);
    void playMusic(std::string_view name, bool loop);
    void OnOffSound(bool on);
    void OnOffMusic(bool on);
};
