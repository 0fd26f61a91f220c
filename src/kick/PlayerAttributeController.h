#pragma once
// Looks of a kicker or keeper model. Only the members the level controller reads so far live here.
#include "platform/component.h"
#include "platform/gameobject.h"
#include "platform/object.h"

class PlayerAttributeController : public platform::Component {
  public:
    using ObjectRef = platform::Ref<platform::GameObject>;

    // Objects whose renderers carry the skin and the kit.
    ObjectRef UIPlayerSkin;
    ObjectRef UIPlayerBody;

    void remapReferences(const platform::CloneMap& map) override;
};
