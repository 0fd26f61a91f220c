#pragma once
// Swaps the shoot-outs between the shooter's camera and a camera behind the goal; seen from behind, the
// keeper and the net fade.
#include <memory>

#include "data/SessionSingletons.h"
#include "platform/component.h"
#include "platform/gameobject.h"
#include "platform/material.h"
#include "platform/object.h"

class SwitchCamera : public platform::Component {
  public:
    SwitchCamera() = default;
    SwitchCamera(const SwitchCamera&) = default;

    static SwitchCamera* share() { return sessionInstance<SwitchCamera>(); }  // the latest created

    platform::Ref<platform::GameObject> _cameraFront;
    platform::Ref<platform::GameObject> _cameraBack;
    bool _isFront = false;
    std::shared_ptr<platform::Material> _matGK1, _matGK2, _matGK3;  // keeper materials
    std::shared_ptr<platform::Material> _matNetGoal;

    bool IsFront() const { return _isFront; }
    void SetIsFront(bool front);
    void OnToggle_BeGoalKeeper(bool beGoalKeeper) { SetIsFront(!beGoalKeeper); }
    void onValueChange_FrontCamera(bool front) { SetIsFront(front); }

    void awake() override;
    void remapReferences(const platform::CloneMap& map) override;
};
