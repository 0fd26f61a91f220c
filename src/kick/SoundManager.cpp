/*
 * Plays named sounds through audio sources that are created on first use and kept in two tables,
 * one for effects and one for backgrounds. Both play methods get their source from sourceFor, set
 * its mute from the matching switch, start it and then recheck all sounds. The switches silence
 * sources by muting, not stopping, so music goes on from where it has got to when it is switched
 * back on. Pausing the application saves both switches, turns them off and restores them on
 * return.
 */
#include "kick/SoundManager.h"

#include <array>
#include <string>

#include "platform/audio.h"
#include "platform/clone.h"
#include "platform/log.h"
#include "platform/objects.h"
#include "platform/resources.h"

using platform::Log;

namespace {

struct SoundEntry {
    std::string_view name;
    std::string_view path;
};

// Entries must keep the order of SOUND_NAME, because the enum value is the index. None stays last,
// as it is also the fallback.
constexpr std::array<SoundEntry, 15> kSounds{{
    {"Shoot", "Sound/shoot"},
    {"GoalKeeper_Catch", "Sound/goalkeeper_catch"},
    {"Whistle", "Sound/whistle"},
    {"Crowd_Goal", "Sound/crowd_goal"},
    {"Crowd_Out", "Sound/crowd_out"},
    {"Button", "Sound/button"},
    {"Ball_Hit_Bar", "Sound/ball_hit_bar"},
    {"Ball_Hit_Net", "Sound/ball_hit_net"},
    {"Ball_Hit_Player_Wall", "Sound/ball_hit_player_wall"},
    {"Ball_Hit_Goal", "Sound/ball_hit_goal_signal"},
    {"Ball_Hit_Goal_Extra", "Sound/ball_hit_goal_extra_signal"},
    {"BG_Crowd", "Sound/BG_crowd"},
    {"BG_Menu", "Sound/BG_Football_Menu"},
    {"BG_Menu1", "Sound/BG_Football_Fast"},
    {"None", ""},
}};

// A value outside the enum reads as None; a negative one becomes a huge index in the cast and ends
// there too.
const SoundEntry& entryOf(SOUND_NAME name) {
    const auto i = static_cast<std::size_t>(name);
    return i < kSounds.size() ? kSounds[i] : kSounds.back();
}

// Passes over objects that are gone or have lost their source.
void muteAll(const std::map<SOUND_NAME, SoundManager::ObjectRef>& table, bool mute) {
    for (const auto& [name, object] : table)
        if (object)
            if (auto* source = object->getComponent<platform::AudioSource>()) source->setMute(mute);
}

}  // namespace

std::string_view soundName(SOUND_NAME name) {
    return entryOf(name).name;
}

std::string_view soundPath(SOUND_NAME name) {
    return entryOf(name).path;
}

void SoundManager::awake() {
    registerSingleton(*this, SingletonRule::LatestWins);
}

// Gives recoverSoundState the starting switches to return to if nothing has been turned off yet.
void SoundManager::start() {
    _backUpStateSFX = isSFXOn;
    _backUpStateBG = isBGMusicOn;
}

// Points both tables at the clone's own sound objects where the map has them, so a copied manager
// does not drive the original's sources.
void SoundManager::remapReferences(const platform::CloneMap& map) {
    for (auto* table : {&soundBG, &soundSFX})
        for (auto& [name, object] : *table)
            map.remap(object);
}

std::shared_ptr<platform::AudioClip> SoundManager::getSound(SOUND_NAME name) {
    const std::string_view path = soundPath(name);
    if (path.empty()) return nullptr;
    return platform::Resources::load<platform::AudioClip>(path);
}

// An entry whose object or source is gone is erased and built anew. made tells the caller that the
// source is fresh and still needs its one-time settings.
platform::AudioSource* SoundManager::sourceFor(std::map<SOUND_NAME, ObjectRef>& table, SOUND_NAME name,
                                               bool& made) {
    made = false;
    if (auto it = table.find(name); it != table.end()) {
        if (it->second)
            if (auto* source = it->second->getComponent<platform::AudioSource>()) return source;
        table.erase(it);
    }
    platform::GameObject& object = platform::createObject("AudioSource", &transform());
    auto& source = object.addComponent<platform::AudioSource>();
    // Keeps the new source silent until the caller has set its mute and calls play.
    source.setPlayOnAwake(false);
    source.setClip(getSound(name));
    object.setName(std::string(soundName(name)));
    table[name] = &object;
    made = true;
    return &source;
}

platform::GameObject* SoundManager::playSoundSFX(SOUND_NAME name) {
    bool made = false;
    platform::AudioSource* source = sourceFor(soundSFX, name, made);
    // A spatial blend of 0 makes the sound 2D, equally loud wherever the camera stands.
    if (made) source->setSpatialBlend(0.0f);
    // Muted before it starts, so that a switched-off effect is never heard.
    source->setMute(!isSFXOn);
    source->play();
    recheckAllSound();
    return &source->gameObject();
}

platform::GameObject* SoundManager::playSoundBackGround(SOUND_NAME name) {
    bool made = false;
    // Looked up before a new object is made, so that the old theme is the one stopped.
    const SOUND_NAME previous = currentThemeSound;
    platform::AudioSource* source = sourceFor(soundBG, name, made);
    if (made) {
        // The old theme is looked up by name in the table and may have lost its object, in which
        // case there is nothing to stop.
        if (previous != SOUND_NAME::None && previous != name)
            if (auto it = soundBG.find(previous); it != soundBG.end() && it->second)
                if (auto* old = it->second->getComponent<platform::AudioSource>()) old->stop();
        currentThemeSound = name;
        source->setSpatialBlend(0.0f);
    }
    source->setLoop(true);
    source->setVolume(1.0f);
    source->setMute(!isBGMusicOn);
    source->play();
    recheckAllSound();
    return &source->gameObject();
}

// Listeners are told the switches first, then this manager's own sources follow.
void SoundManager::recheckAllSound() {
    EventRecheckAllSound().raise(isBGMusicOn, isSFXOn);
    muteAll(soundBG, !isBGMusicOn);
    muteAll(soundSFX, !isSFXOn);
}

void SoundManager::SetIsSFXOn(bool on) {
    isSFXOn = on;
    recheckAllSound();
}

void SoundManager::SetIsBGMusicOn(bool on) {
    isBGMusicOn = on;
    recheckAllSound();
}

void SoundManager::turnOffSoundTemporary() {
    // Both switches are saved before either setter runs, since the setters overwrite them.
    _backUpStateSFX = isSFXOn;
    _backUpStateBG = isBGMusicOn;
    SetIsSFXOn(false);
    SetIsBGMusicOn(false);
}

void SoundManager::recoverSoundState() {
    SetIsSFXOn(_backUpStateSFX);
    SetIsBGMusicOn(_backUpStateBG);
}

void SoundManager::OnApplicationPause(bool pauseStatus) {
    Log::debug(std::string("Pause : ") + (pauseStatus ? "True" : "False"));
    if (pauseStatus)
        turnOffSoundTemporary();
    else
        recoverSoundState();
    recheckAllSound();
}

void SoundManager::onClick_Button() {
    playSoundSFX(SOUND_NAME::Button);
}
