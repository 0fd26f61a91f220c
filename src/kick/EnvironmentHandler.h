#pragma once
// Parts of a stadium that play switches; traces when the stadium is shown or hidden.
#include "platform/component.h"
#include "platform/gameobject.h"
#include "platform/object.h"

class EnvironmentHandler : public platform::Component {
  public:
    // The usual ground and the futsal ground; either may be unset.
    platform::Ref<platform::GameObject> ground_1;
    platform::Ref<platform::GameObject> ground_2;

    void onEnable() override;
    void onDisable() override;
    void remapReferences(const platform::CloneMap& map) override;
};
