#pragma once
// On each wall member: its head follows the player's ball within a yaw window picked by the member's name.
#include <cstdint>

#include "platform/component.h"
#include "platform/gameobject.h"
#include "platform/object.h"

class WallScript : public platform::Component {
  public:
    platform::Ref<platform::GameObject> DefenderHeads;
    float minX = -500.0f;  // yaw window of the head, degrees
    float maxX = 500.0f;

    void start() override;
    void update() override;
    void remapReferences(const platform::CloneMap& map) override;

  private:
    // What the head last turned for: nothing moved, nothing to turn.
    const platform::Transform* ballSeen_ = nullptr;
    std::uint64_t ballVersion_ = 0;
    std::uint64_t headVersion_ = 0;
    float minSeen_ = 0.0f;
    float maxSeen_ = 0.0f;
};
