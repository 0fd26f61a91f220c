#pragma once
// The trigger that travels with a fireball. While it is shown the ball passes through the level type's walls,
// hurdles or obstacles, and every other solid it meets is let through for a moment. Every collider it
// switches off comes back on when the fireball ends (the trigger is hidden), whatever the level type, so
// nothing that stays on the pitch is left passable for later shots.
#include <string>
#include <vector>

#include "data/SessionSingletons.h"
#include "platform/component.h"
#include "platform/gameobject.h"
#include "platform/object.h"
#include "platform/routine.h"

namespace platform {
class Collider;
}

class FireballCollision : public platform::Component {
  public:
    using ObjectRef = platform::Ref<platform::GameObject>;

    // The first created; a later copy destroys its own object.
    static FireballCollision* instance() { return sessionInstance<FireballCollision>(); }

    ObjectRef Ball;
    ObjectRef HitPartical;
    std::vector<ObjectRef> objectsForOfCollider;  // the objects switched when it was last shown

    // Lets the ball collide again 0.1 s from now.
    void EnableCollider();

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onTriggerEnter(platform::Collider& other) override;
    void remapReferences(const platform::CloneMap& map) override;

  private:
    struct Switched {
        platform::Ref<platform::Collider> collider;
        ObjectRef object;
    };

    platform::Routine enableColliderAfter(float seconds);
    // Switches off the enabled colliders of the object; true when it had any.
    bool switchOff(platform::GameObject& object);
    void switchOffTagged(const char* tag);
    // Switches back on what this trigger switched off, for the objects that pass the filter.
    template <class Filter>
    void restore(Filter&& filter);

    std::vector<Switched> switched_;
};
