/*
 * Keeps an effect's clock and its playing and paused flags. The public controls go through each(),
 * which applies one change to this effect alone or to those found from its object downwards, while
 * update() feeds frame time to advance(), which wraps the clock or stops the effect.
 */
#include "platform/particles.h"

#include <cmath>

#include "platform/gameobject.h"
#include "platform/time.h"

namespace platform {

template <class F>
void ParticleSystem::each(bool withChildren, F&& f) {
    if (!withChildren) {
        f(*this);
        return;
    }
    for (ParticleSystem* p : gameObject().getComponentsInChildren<ParticleSystem>(true))
        f(*p);
}

void ParticleSystem::play(bool withChildren) {
    each(withChildren, [](ParticleSystem& p) {
        // A paused effect still has playing_ set, so playing it again resumes at the old time.
        if (!p.playing_) p.time_ = 0.0f;
        p.playing_ = true;
        p.paused_ = false;
    });
}

void ParticleSystem::stop(bool withChildren) {
    each(withChildren, [](ParticleSystem& p) {
        p.playing_ = false;
        p.paused_ = false;
        p.time_ = 0.0f;
    });
}

void ParticleSystem::pause(bool withChildren) {
    each(withChildren, [](ParticleSystem& p) {
        if (p.playing_) p.paused_ = true;
    });
}

void ParticleSystem::clear(bool withChildren) {
    each(withChildren, [](ParticleSystem& p) { ++p.clears_; });
}

void ParticleSystem::simulate(float seconds, bool withChildren, bool restart) {
    each(withChildren, [seconds, restart](ParticleSystem& p) {
        if (restart) p.time_ = 0.0f;
        p.time_ += seconds;
        if (p.loop_ && p.duration_ > 0.0f) p.time_ = std::fmod(p.time_, p.duration_);
    });
}

void ParticleSystem::advance(float dt) {
    if (!isPlaying()) return;
    time_ += dt;
    if (time_ < duration_) return;
    // With duration 5, a clock at 5.2 wraps to 0.2. A zero duration stops even a looping effect,
    // as fmod by zero gives NaN.
    if (loop_ && duration_ > 0.0f)
        time_ = std::fmod(time_, duration_);
    else
        stop(false);
}

void ParticleSystem::onEnable() {
    if (playOnAwake_) play(false);
}

void ParticleSystem::update() {
    advance(Time::deltaTime());
}

void ParticleSystem::onDisable() {
    stop(false);
}

}  // namespace platform
