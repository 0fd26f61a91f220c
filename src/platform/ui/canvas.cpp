/*
 * Answers whether an object is drawn, usable, faded or clipped by walking up its parents on every
 * call; nothing is cached, so a changed component counts at the next query. Disabled groups and
 * masks are skipped, while a disabled canvas hides what is below it.
 */
#include "platform/ui/canvas.h"

#include <algorithm>

#include "platform/gameobject.h"

namespace platform::ui {

bool Canvas::isRootCanvas() const {
    // A disabled canvas above still makes this one nested.
    for (const GameObject* p = gameObject().parent(); p; p = p->parent())
        if (p->getComponent<Canvas>()) return false;
    return true;
}

void Canvas::awake() {
    // Half the resolution is the centre: 1920 by 1080 gives (960, 540), which puts pixel (0, 0) at
    // the bottom left corner.
    if (renderMode != RenderMode::WorldSpace && !gameObject().parent())
        transform().setLocalPosition(glm::vec3(referenceResolution * 0.5f, 0.0f));
}

void CanvasScaler::awake() {
    if (auto* canvas = getComponent<Canvas>()) canvas->referenceResolution = referenceResolution;
}

bool insideMasks(const GameObject& object, glm::vec2 canvasPoint) {
    // Starts at the parent, so a mask does not clip its own object.
    for (const GameObject* o = object.parent(); o; o = o->parent())
        if (const auto* m = o->getComponent<Mask>(); m && m->enabled())
            if (const auto* r = o->getComponent<RectTransform>(); r && !r->canvasRect().contains(canvasPoint))
                return false;
    return true;
}

void CanvasGroup::setAlpha(float a) {
    // Only NaN differs from itself; clamp would let it through, so it becomes 0.
    alpha_ = a != a ? 0.0f : std::clamp(a, 0.0f, 1.0f);
}

float effectiveAlpha(const GameObject& object) {
    float alpha = 1.0f;
    for (const GameObject* o = &object; o; o = o->parent())
        if (const auto* g = o->getComponent<CanvasGroup>(); g && g->enabled()) {
            // Multiplied before the break, so a group that ignores its parents still counts
            // itself: 0.5 under 0.5 gives 0.25, or 0.5 if it ignores them.
            alpha *= g->alpha();
            if (g->ignoreParentGroups) break;
        }
    return alpha;
}

bool groupsAllowInteraction(const GameObject& object) {
    for (const GameObject* o = &object; o; o = o->parent())
        if (const auto* g = o->getComponent<CanvasGroup>(); g && g->enabled()) {
            if (!g->interactable || !g->blocksRaycasts) return false;
            if (g->ignoreParentGroups) break;
        }
    return true;
}

bool isDrawn(const GameObject& object) {
    if (!object.activeInHierarchy()) return false;
    for (const GameObject* o = &object; o; o = o->parent())
        if (const auto* c = o->getComponent<Canvas>(); c && !c->enabled()) return false;
    return true;
}

}  // namespace platform::ui
