/*
 * Finds the button under a screen point by replaying the drawing order. Root canvases are sorted,
 * each tree is walked parents first, and the last target that contains the point wins because it
 * lies on top. The winner is then resolved to a button and checked for being pressable, so a
 * target that leads to no usable button still blocks those beneath it.
 */
#include "platform/ui/hit_test.h"

#include <algorithm>

#include "platform/engine.h"
#include "platform/gameobject.h"
#include "platform/screen.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace platform::ui {

namespace {

// Every group above lets touches through, up to one that ignores its parents.
bool receivesTouches(const GameObject& object) {
    // Leaves out the interactable flag that groupsAllowInteraction also checks: a button in a
    // non-interactable group still takes the touch, and pressable() then refuses it.
    for (const GameObject* o = &object; o; o = o->parent())
        if (const auto* g = o->getComponent<CanvasGroup>(); g && g->enabled()) {
            if (!g->blocksRaycasts) return false;
            if (g->ignoreParentGroups) break;
        }
    return true;
}

bool isTarget(const GameObject& object) {
    if (const auto* b = object.getComponent<Button>(); b && b->enabled()) return true;
    const auto* image = object.getComponent<Image>();
    return image && image->enabled() && image->raycastTarget;
}

}  // namespace

std::vector<Canvas*> rootCanvasesInDrawOrder() {
    std::vector<Canvas*> out;
    Engine* engine = Engine::currentOrNull();
    if (!engine) return out;
    // Nested canvases are left out because forEachDrawn reaches them from their root; listing them
    // too would visit their trees twice.
    for (Canvas* c : engine->world().findObjectsOfType<Canvas>())
        if (c->isActiveAndEnabled() && c->renderMode != RenderMode::WorldSpace && c->isRootCanvas())
            out.push_back(c);
    // A stable sort keeps canvases of equal sorting order in the order they were found.
    std::stable_sort(out.begin(), out.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return out;
}

void forEachDrawn(GameObject& root, const std::function<void(GameObject&)>& visit) {
    if (!root.activeInHierarchy() || root.markedForDestroy()) return;
    if (const auto* c = root.getComponent<Canvas>(); c && !c->enabled()) return;
    visit(root);
    // The visit may change the tree: walk a copy of the children.
    const std::vector<Transform*> children = root.transform().children();
    // The copy holds plain pointers, so a visit must not free a child at once; one marked for
    // destruction is skipped when its turn comes.
    for (Transform* child : children)
        forEachDrawn(child->gameObject(), visit);
}

glm::vec2 screenToCanvas(const Canvas& canvas, glm::vec2 screenPoint) {
    const ScreenSize& screen = Screen::current();
    // Without a screen size the division below would be by zero, so the point is returned
    // unscaled.
    if (screen.width <= 0 || screen.height <= 0) return screenPoint;
    // On a 960 by 540 screen with a 1920 by 1080 reference, (480, 270) becomes (960, 540).
    return screenPoint * canvas.referenceResolution /
           glm::vec2(static_cast<float>(screen.width), static_cast<float>(screen.height));
}

Button* buttonAt(glm::vec2 screenPoint) {
    GameObject* top = nullptr;
    for (Canvas* canvas : rootCanvasesInDrawOrder()) {
        // Converted per canvas, since each may have its own reference resolution.
        const glm::vec2 p = screenToCanvas(*canvas, screenPoint);
        forEachDrawn(canvas->gameObject(), [&](GameObject& o) {
            const auto* rect = o.getComponent<RectTransform>();
            if (rect && isTarget(o) && receivesTouches(o) && rect->canvasRect().contains(p) &&
                insideMasks(o, p))
                top = &o;
        });
    }
    if (!top) return nullptr;
    Button* button = top->getComponentInParent<Button>();
    return button && button->pressable() ? button : nullptr;
}

}  // namespace platform::ui
