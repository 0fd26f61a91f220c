#pragma once
// Particle effect, as named state only: playing, emitting, its time. It advances in game time while it
// plays; one that does not loop stops after its duration. Play and stop reach the child effects too
// unless told otherwise.
#include "platform/component.h"

namespace platform {

class ParticleSystem : public Component {
  public:
    void play(bool withChildren = true);
    void stop(bool withChildren = true);
    void pause(bool withChildren = true);
    void clear(bool withChildren = true);
    // Moves the effect on by seconds without changing whether it plays (pause menus keep effects moving
    // on real time this way); restart begins from the start first.
    void simulate(float seconds, bool withChildren = true, bool restart = false);

    bool isPlaying() const { return playing_ && !paused_; }
    bool isPaused() const { return paused_; }
    bool isStopped() const { return !playing_ && !paused_; }
    bool isEmitting() const { return isPlaying() && emission_; }
    float time() const { return time_; }
    int clearCount() const { return clears_; }

    bool emissionEnabled() const { return emission_; }
    void setEmissionEnabled(bool on) { emission_ = on; }
    float duration() const { return duration_; }
    void setDuration(float seconds) { duration_ = seconds; }
    bool loop() const { return loop_; }
    void setLoop(bool loop) { loop_ = loop; }
    bool playOnAwake() const { return playOnAwake_; }
    void setPlayOnAwake(bool on) { playOnAwake_ = on; }

    void advance(float dt);

    void onEnable() override;
    void update() override;
    void onDisable() override;

  private:
    template <class F>
    void each(bool withChildren, F&& f);
    float time_ = 0.0f;
    float duration_ = 5.0f;
    int clears_ = 0;
    bool loop_ = true;
    bool playOnAwake_ = true;
    bool emission_ = true;
    bool playing_ = false;
    bool paused_ = false;
};

}  // namespace platform
