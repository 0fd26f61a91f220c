#pragma once
// A spinning bonus coin on the pitch: pays one coin at once when the ball flies through it.
#include "platform/component.h"
#include "platform/gameobject.h"
#include "platform/object.h"
#include "platform/tween.h"

class CoinsScript : public platform::Component {
  public:
    platform::Ref<platform::GameObject> FloatingText;  // template of the "+" shown on pickup
    float speed = 0.0f;

    void onEnable() override;
    void onTriggerEnter(platform::Collider& other) override;
    void remapReferences(const platform::CloneMap& map) override;

  private:
    platform::Tween spin_;
};
