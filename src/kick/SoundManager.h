#pragma once
// Simple sound player of the pitch scenes: fixed effects and looping backgrounds by name, each on its own
// child object made on first use and played again from the start afterwards. Switching effects or music
// off mutes the sources.
#include <map>
#include <memory>
#include <string_view>

#include "data/SessionSingletons.h"
#include "platform/component.h"
#include "platform/event.h"
#include "platform/gameobject.h"
#include "platform/object.h"

namespace platform {
class AudioClip;
class AudioSource;
}  // namespace platform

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

// The sound's name as its object is called, and the resource path of its clip (empty for None).
std::string_view soundName(SOUND_NAME name);
std::string_view soundPath(SOUND_NAME name);

class SoundManager : public platform::Component {
  public:
    using ObjectRef = platform::Ref<platform::GameObject>;

    SoundManager() = default;
    SoundManager(const SoundManager&) = default;

    // The latest created instance; may be absent.
    static SoundManager* share() { return sessionInstance<SoundManager>(); }
    // (background on, effects on), at every recheck.
    // Fresh with every game session.
    struct SessionState {
        platform::Event<bool, bool> EventRecheckAllSound;
    };
    static platform::Event<bool, bool>& EventRecheckAllSound() {
        return sessionPart<SessionState>().EventRecheckAllSound;
    }

    std::map<SOUND_NAME, ObjectRef> soundBG;
    std::map<SOUND_NAME, ObjectRef> soundSFX;
    SOUND_NAME currentThemeSound = SOUND_NAME::None;
    bool isSFXOn = true;
    bool isBGMusicOn = true;
    bool _backUpStateSFX = true;
    bool _backUpStateBG = true;

    bool IsSFXOn() const { return isSFXOn; }
    void SetIsSFXOn(bool on);
    bool IsBGMusicOn() const { return isBGMusicOn; }
    void SetIsBGMusicOn(bool on);

    void awake() override;
    void start() override;
    void remapReferences(const platform::CloneMap& map) override;

    // The effect's sound object (none when the player's object is gone).
    platform::GameObject* playSoundSFX(SOUND_NAME name);
    platform::GameObject* playSoundBackGround(SOUND_NAME name);
    void recheckAllSound();
    void turnOffSoundTemporary();
    void recoverSoundState();
    // The application was sent to the background (true) or came back (false).
    void OnApplicationPause(bool pauseStatus);
    void onClick_Button();

    static std::shared_ptr<platform::AudioClip> getSound(SOUND_NAME name);

  private:
    // The live source stored under name, or a new child object playing the sound's clip.
    platform::AudioSource* sourceFor(std::map<SOUND_NAME, ObjectRef>& table, SOUND_NAME name, bool& made);
};
