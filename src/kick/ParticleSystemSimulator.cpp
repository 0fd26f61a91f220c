/*
 * Advances an effect by unscaled time while the time scale is 0; at other scales it returns, so
 * the effect is not advanced twice.
 */
#include "kick/ParticleSystemSimulator.h"

#include "platform/clone.h"
#include "platform/time.h"

void ParticleSystemSimulator::update() {
    if (platform::Time::timeScale() != 0.0f) return;
    if (platform::ParticleSystem* effect = particleSystemToSimulate.get())
        effect->simulate(platform::Time::unscaledDeltaTime(), true, false);
}

void ParticleSystemSimulator::remapReferences(const platform::CloneMap& map) {
    map.remap(particleSystemToSimulate);
}
