#pragma once
// The extra-ball pickup: offered at fixed kick counts, one at a time; it slides between two points until the
// ball takes it.
#include "data/SessionSingletons.h"
#include "platform/component.h"
#include "platform/gameobject.h"
#include "platform/object.h"

class ExtraBallScoreMultiScript : public platform::Component {
  public:
    using ObjectRef = platform::Ref<platform::GameObject>;

    // The first created; a later copy destroys its own object.
    static ExtraBallScoreMultiScript* instance() { return sessionInstance<ExtraBallScoreMultiScript>(); }

    ObjectRef ExtraBallObject;  // template of the pickup
    ObjectRef PointMove1;
    ObjectRef PointMove2;
    bool ExtraBallBool = false;     // the pickup is on offer
    bool ExtraBallBoolHit = false;  // the last shot hit it
    int rand = 0;                   // pickups offered; its parity picks the start point

    void awake() override;
    void start() override;
    void remapReferences(const platform::CloneMap& map) override;

    // After every spent kick: offers the pickup when the kicks left call for one.
    void EnableExtraBall();
};
