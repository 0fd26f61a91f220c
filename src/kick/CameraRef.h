#pragma once
// Keeps the gameplay camera for the menu hub, which points its canvas at it. The first one wins.
#include "data/SessionSingletons.h"
#include "platform/component.h"
#include "platform/gameobject.h"
#include "platform/object.h"

class CameraRef : public platform::Component {
  public:
    CameraRef() = default;
    CameraRef(const CameraRef&) = default;

    static CameraRef* instance() { return sessionInstance<CameraRef>(); }

    platform::Ref<platform::GameObject> MainCamera;

    void awake() override;
    void remapReferences(const platform::CloneMap& map) override;
};
