#pragma once
// Haptic impulses for the game's feedback moments; the haptics service delivers them only while its
// global switch is on.
#include "data/SessionSingletons.h"
#include "platform/component.h"

class VibrationsManager : public platform::Component {
  public:
    VibrationsManager() = default;
    VibrationsManager(const VibrationsManager&) = default;

    // The shared instance; may be absent, callers test it first.
    static VibrationsManager* Instance() { return sessionInstance<VibrationsManager>(); }

    void awake() override;
    void HeavyImpact();
    void MediumImpact();
    void LightImpact();
    // The haptics service's global switch (not stored).
    void TurnOnOffVibrations(bool state);
};
