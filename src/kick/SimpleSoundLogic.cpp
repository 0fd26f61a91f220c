/*
 * Turns three game events into calls to the shared SoundManager; start subscribes the handlers and
 * onDestroy takes them off again.
 */
#include "kick/SimpleSoundLogic.h"

#include "kick/GoalDetermine.h"
#include "kick/GoalKeeper.h"
#include "kick/Shoot.h"
#include "kick/SoundManager.h"
#include "platform/log.h"

namespace {
// The manager is looked up at each call, so a scene without one logs an error and plays nothing.
void play(SOUND_NAME name) {
    if (SoundManager* sounds = SoundManager::share())
        sounds->playSoundSFX(name);
    else
        platform::Log::error("SimpleSoundLogic: SoundManager.share is null");
}
}  // namespace

void SimpleSoundLogic::start() {
    Shoot::EventShoot().add(this, &SimpleSoundLogic::onShoot);
    GoalKeeper::EventBallHitGK().add(this, &SimpleSoundLogic::onBallHitGK);
    GoalDetermine::EventFinishShoot().add(this, &SimpleSoundLogic::onFinishShoot);
}

// Must mirror start pair by pair, or an event could still call into this object after it is gone.
void SimpleSoundLogic::onDestroy() {
    Shoot::EventShoot().remove(this, &SimpleSoundLogic::onShoot);
    GoalKeeper::EventBallHitGK().remove(this, &SimpleSoundLogic::onBallHitGK);
    GoalDetermine::EventFinishShoot().remove(this, &SimpleSoundLogic::onFinishShoot);
}

void SimpleSoundLogic::onShoot() {
    play(SOUND_NAME::Shoot);
}

void SimpleSoundLogic::onBallHitGK() {
    play(SOUND_NAME::GoalKeeper_Catch);
}

void SimpleSoundLogic::onFinishShoot(bool isGoal, Area area) {
    if (!isGoal) {
        play(SOUND_NAME::Crowd_Out);
        return;
    }
    // A goal plays two sounds, the signal and then the crowd. Any area other than Normal or None
    // earns the extra signal.
    play(area == Area::Normal || area == Area::None ? SOUND_NAME::Ball_Hit_Goal
                                                    : SOUND_NAME::Ball_Hit_Goal_Extra);
    play(SOUND_NAME::Crowd_Goal);
}
