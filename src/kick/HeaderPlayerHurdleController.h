#pragma once
// The trigger of a corner player: poses the figure, its deflector and its aim ring by variant (the obstacle
// object's name), and plays the header, volley or bicycle kick the first time the ball enters.
#include "platform/component.h"
#include "platform/gameobject.h"
#include "platform/object.h"

namespace platform {
class Animator;
}

class HeaderPlayerHurdleController : public platform::Component {
  public:
    enum class Variant { None, Header, BicycleKick, Volley };

    platform::Ref<platform::Animator> HeaderPlayerAnimator;
    platform::Ref<platform::GameObject> ParentObject;  // its name selects the variant
    platform::Ref<platform::GameObject> AimRing;
    platform::Ref<platform::GameObject> Diverter;

    Variant variant() const { return variant_; }

    void start() override;
    void onTriggerEnter(platform::Collider& other) override;
    void remapReferences(const platform::CloneMap& map) override;

  private:
    Variant variant_ = Variant::None;
};
