/*
 * Plays effects and music by looking their names up in AudioList. Effects go through a source on
 * this object and music through one on a separate "Music" object, so each can be muted without the
 * other. Both objects are kept across scene loads. Shots, keeper contacts and results arrive as
 * events, attached in start and detached in onDestroy. On or off is kept as the mute flag of each
 * source, not in a field here.
 */
#include "menus/SoundManagerNew.h"

#include "data/GameConstants.h"
#include "kick/GoalDetermine.h"
#include "kick/GoalKeeper.h"
#include "kick/Shoot.h"
#include "menus/VibrationsManager.h"
#include "platform/audio.h"
#include "platform/log.h"
#include "platform/objects.h"
#include "platform/random.h"

using platform::Log;

void SoundManagerNew::awake() {
    // A copy that loses the registration stops here, before it is made persistent or given a
    // source.
    if (!registerSingleton(*this, SingletonRule::FirstWinsDestroyCopies)) return;
    platform::dontDestroyOnLoad(gameObject());
    source = getComponent<platform::AudioSource>();
    if (!source) source = &gameObject().addComponent<platform::AudioSource>();
    // If the settings can't be loaded, both volumes keep the values they already have.
    if (auto settings = platform::Resources::load<GameSettings>("GameSettings")) {
        musicVolume = settings->MusicVolume;
        sfxVolume = settings->SFXVolume;
    }
}

void SoundManagerNew::start() {
    checkDeviceSpecs();
    Shoot::EventShoot().add(this, &SoundManagerNew::OnShoot);
    GoalKeeper::EventBallHitGK().add(this, &SoundManagerNew::OnBallHitGK);
    GoalDetermine::EventFinishShoot().add(this, &SoundManagerNew::OnGoal);
    subscribed_ = true;
}

// A copy destroyed before its start has attached nothing, and the flag lets it skip the removal.
void SoundManagerNew::onDestroy() {
    if (!subscribed_) return;
    Shoot::EventShoot().remove(this, &SoundManagerNew::OnShoot);
    GoalKeeper::EventBallHitGK().remove(this, &SoundManagerNew::OnBallHitGK);
    GoalDetermine::EventFinishShoot().remove(this, &SoundManagerNew::OnGoal);
}

// The frame loop runs at 60 frames a second already; the target is kept for the window to read.
void SoundManagerNew::checkDeviceSpecs() {
    targetFrameRate = 60;
}

void SoundManagerNew::OnShoot() {
    playSound("Shoot");
}

void SoundManagerNew::OnBallHitGK() {
    playSound("goalkeeper_catch");
}

// Practice has no crowd: a goal there plays only the ball's sound and a miss plays nothing. In
// other modes a goal adds the cheer and a miss plays "Crowd_Out". The extra hit sound is for areas
// other than Normal and None.
void SoundManagerNew::OnGoal(bool isGoal, Area area) {
    const bool practice = GameConstants::CurrentGameMode() == GameMode::PracticeMode;
    if (isGoal) {
        playSound(area == Area::Normal || area == Area::None ? "BallHitGoal" : "BallHitGoalExtra");
        if (!practice) playSound("Crowd_Goal");
    } else if (!practice) {
        Log::debug("Crowd_Out");
        playSound("Crowd_Out");
    }
}

void SoundManagerNew::playSound(std::string_view name, bool loop) {
    bool found = false;
    // The search goes on after a match, so entries that share a name all play. An entry without
    // clips counts as found but makes no sound.
    for (const AudioItemInfo& item : AudioList) {
        if (item.name != name) continue;
        found = true;
        if (item.clip.empty() || !source) continue;
        // A single clip draws nothing, so the game's random sequence is not moved by sounds.
        const int pick =
            item.clip.size() > 1 ? platform::Random::Range(0, static_cast<int>(item.clip.size())) : 0;
        // The general volume scales the entry's own: 0.5 and 0.8 give 0.4.
        source->setVolume(sfxVolume * item.volume);
        source->setLoop(loop);
        if (const auto& clip = item.clip[static_cast<std::size_t>(pick)]) source->playOneShot(clip);
    }
    if (!found) Log::debug("no sfx found with name: " + std::string(name));
    Log::debug("PlaySoundETC");
}

// Looks the object up by name on each call and creates it only if there is none, so one music
// source is reused. It also refreshes the pointers that musicOn and musicHeard read.
platform::AudioSource& SoundManagerNew::musicSource() {
    platform::GameObject* object = platform::find("Music");
    if (!object) {
        object = &platform::createObject("Music");
        platform::dontDestroyOnLoad(*object);
    }
    music = object;
    platform::AudioSource* s = object->getComponent<platform::AudioSource>();
    if (!s) {
        s = &object->addComponent<platform::AudioSource>();
        s->setPlayOnAwake(false);
    }
    audioSource = s;
    return *s;
}

// Uses an entry's first clip, without a random pick. An unknown name leaves the current music
// playing.
void SoundManagerNew::playMusic(std::string_view name, bool loop) {
    platform::AudioSource& s = musicSource();
    for (const AudioItemInfo& item : AudioList) {
        if (item.name != name || item.clip.empty()) continue;
        s.setClip(item.clip.front());
        s.setLoop(loop);
        s.setVolume(musicVolume * item.volume);
        s.play();
        musicPlaying = name;
    }
}

void SoundManagerNew::OnOffSound(bool On) {
    if (source) source->setMute(!On);
}

void SoundManagerNew::OnOffSound2() {
    if (source) source->setMute(!source->mute());
}

// Creates the source if needed, so music switched off before the first track stays off when
// playMusic starts one.
void SoundManagerNew::OnOffMusic(bool On) {
    musicSource().setMute(!On);
}

bool SoundManagerNew::soundOn() const {
    return source && !source->mute();
}

// Counts as on until a music source exists, whereas soundOn is false without its source.
bool SoundManagerNew::musicOn() const {
    return !audioSource || !audioSource->mute();
}

// musicPlaying keeps the last name started, so the source is checked before that name is reported.
std::string SoundManagerNew::musicHeard() const {
    if (!audioSource || !audioSource->isPlaying() || audioSource->mute()) return {};
    return musicPlaying;
}

// The haptic tap doesn't depend on the mute flag, so it is still requested when effects are off.
void SoundManagerNew::ClickSound() {
    playSound("Click", false);
    if (VibrationsManager* haptics = VibrationsManager::Instance()) haptics->LightImpact();
}

// Needs the stored sound setting to be 1, in addition to the source's mute flag.
void SoundManagerNew::playGoalSound() {
    if (GameConstants::GetSound() == 1) playSound("PlayGoalSound");
}
