#pragma once
// The persistent sound manager. Only the members the kick core calls so far live here.
#include <string>

#include "platform/component.h"

class SoundManagerNew : public platform::Component {
  public:
    SoundManagerNew() = default;
    SoundManagerNew(const SoundManagerNew&) = default;
    ~SoundManagerNew() override;

    // May be absent; callers test it first.
    static inline SoundManagerNew* instance = nullptr;

    void awake() override;
    // Plays one clip of the named entry; nothing until the audio list is wired in.
    void playSound(const std::string& name, bool loop);
};
