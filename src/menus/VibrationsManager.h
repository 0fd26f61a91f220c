#pragma once
// Haptic impulses for the game's feedback moments.
#include "platform/component.h"

class VibrationsManager : public platform::Component {
  public:
    VibrationsManager() = default;
    VibrationsManager(const VibrationsManager&) = default;
    ~VibrationsManager() override;

    // The shared instance; may be absent, callers test it first.
    static inline VibrationsManager* Instance = nullptr;

    void awake() override;
    void HeavyImpact();
};
