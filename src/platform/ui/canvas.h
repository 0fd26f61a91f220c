#pragma once
// Canvases and canvas groups. A canvas draws the interface below it while it is enabled; a root canvas
// in screen space is placed so that world positions below it are canvas pixels. A canvas group fades and
// blocks the interaction of everything below it.
#include <glm/glm.hpp>

#include "platform/component.h"
#include "platform/ui/rect_transform.h"

namespace platform::ui {

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas : public Component {
  public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;
    glm::vec2 referenceResolution = kReferenceResolution;

    bool isRootCanvas() const;
    void awake() override;
};

class CanvasGroup : public Component {
  public:
    float alpha() const { return alpha_; }
    void setAlpha(float a);  // clamped to [0, 1]
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

  private:
    float alpha_ = 1.0f;
};

// Product of the group alphas above and on the object, up to a group that ignores its parents.
float effectiveAlpha(const GameObject& object);
// Every group above and on the object lets its elements be used (interactable and receiving touches).
bool groupsAllowInteraction(const GameObject& object);
// Shown in the hierarchy and under no disabled canvas.
bool isDrawn(const GameObject& object);

}  // namespace platform::ui
