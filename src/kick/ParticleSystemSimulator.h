#pragma once
// Keeps an effect moving on real time while the game is paused, as pause menus want.
#include "platform/component.h"
#include "platform/object.h"
#include "platform/particles.h"

class ParticleSystemSimulator : public platform::Component {
  public:
    ParticleSystemSimulator() = default;
    ParticleSystemSimulator(const ParticleSystemSimulator&) = default;

    platform::Ref<platform::ParticleSystem> particleSystemToSimulate;

    void update() override;
    void remapReferences(const platform::CloneMap& map) override;
};
