#pragma once
// Switches between the ball's football models.
#include <vector>

#include "platform/component.h"
#include "platform/gameobject.h"
#include "platform/object.h"

class BallRendererHandler : public platform::Component {
  public:
    // One renderer object per football model, by football number.
    std::vector<platform::Ref<platform::GameObject>> foorball_Renderers;

    // Hides every football model.
    void DisableFootballs();

    void remapReferences(const platform::CloneMap& map) override;
};
