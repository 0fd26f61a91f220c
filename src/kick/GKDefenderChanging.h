#pragma once
// Seasonal props on the keeper: in the seasonal flow one of them, chosen at random, is worn.
#include <vector>

#include "platform/component.h"
#include "platform/gameobject.h"
#include "platform/object.h"

class GKDefenderChanging : public platform::Component {
  public:
    std::vector<platform::Ref<platform::GameObject>> propObject;

    void start() override;
    void remapReferences(const platform::CloneMap& map) override;
};
