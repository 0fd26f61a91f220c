#pragma once
// Simple sound player of the gameplay scene: fixed effects by name.
#include "platform/component.h"

namespace platform {
class GameObject;
}

enum class SOUND_NAME {
    Shoot = 0,
    GoalKeeper_Catch,
    Whistle,
    Crowd_Goal,
    Crowd_Out,
    Button,
    Ball_Hit_Bar,
    Ball_Hit_Net,
    Ball_Hit_Player_Wall,
    Ball_Hit_Goal,
    Ball_Hit_Goal_Extra,
    BG_Crowd,
    BG_Menu,
    BG_Menu1,
    None
};

class SoundManager : public platform::Component {
  public:
    SoundManager() = default;
    SoundManager(const SoundManager&) = default;
    ~SoundManager() override;

    // The latest created instance; may be absent.
    static inline SoundManager* share = nullptr;

    void awake() override;
    // The effect's sound object; none until the audio sources are wired in.
    platform::GameObject* playSoundSFX(SOUND_NAME name);
};
