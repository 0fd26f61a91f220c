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

// Scales a root canvas with the screen: its reference resolution, matched between width (0) and
// height (1). Canvases here always map the reference resolution onto the screen, so the scaler only
// sets the canvas's reference on awake.
class CanvasScaler : public Component {
  public:
    glm::vec2 referenceResolution = kReferenceResolution;
    float matchWidthOrHeight = 0.5f;
    void awake() override;
};

// Clips the elements below it to its own rectangle, for drawing and for touches.
class Mask : public Component {
  public:
    bool showMaskGraphic = true;
};

// Whether a canvas point lies inside every mask above the object.
bool insideMasks(const GameObject& object, glm::vec2 canvasPoint);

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
