/*
 * Converts between anchored placement and the Transform's local position, and derives sizes from
 * the parents. No result is stored: a size read climbs the parents until a root canvas, an object
 * without a rect transform or the top of the hierarchy answers. Anchored positions depend on the
 * same sizes, so they too reflect the parents as they are at the moment of the call.
 */
#include "platform/ui/rect_transform.h"

#include "platform/gameobject.h"
#include "platform/ui/canvas.h"

namespace platform::ui {

glm::vec2 RectTransform::sizeOf(const GameObject& object) {
    // A root canvas answers first, even if it also has a rect transform. A nested canvas uses its
    // rect transform when it has one.
    if (const auto* c = object.getComponent<Canvas>(); c && c->isRootCanvas()) return c->referenceResolution;
    if (const auto* r = object.getComponent<RectTransform>()) return r->size();
    if (const auto* c = object.getComponent<Canvas>()) return c->referenceResolution;
    return kReferenceResolution;
}

glm::vec2 RectTransform::pivotOf(const GameObject& object) {
    if (const auto* c = object.getComponent<Canvas>(); c && c->isRootCanvas()) return glm::vec2(0.5f);
    if (const auto* r = object.getComponent<RectTransform>()) return r->pivot();
    return glm::vec2(0.5f);
}

glm::vec2 RectTransform::parentSize() const {
    const GameObject* p = gameObject().parent();
    return p ? sizeOf(*p) : kReferenceResolution;
}

glm::vec2 RectTransform::anchorReference() const {
    const GameObject* p = gameObject().parent();
    const glm::vec2 ps = p ? sizeOf(*p) : kReferenceResolution;
    const glm::vec2 pp = p ? pivotOf(*p) : glm::vec2(0.0f);  // no parent: the screen, origin bottom-left
    // Local space has its origin at the parent's pivot: a 200 × 100 parent with a centred pivot
    // starts at (-100, -50), so anchors at (0, 1) give (-100, 50).
    const glm::vec2 parentMin = -pp * ps;
    return parentMin + ps * glm::mix(anchorMin_, anchorMax_, pivot_);
}

glm::vec2 RectTransform::anchoredPosition() const {
    return glm::vec2(transform().localPosition()) - anchorReference();
}

void RectTransform::setAnchoredPosition(const glm::vec2& p) {
    const glm::vec3 lp = transform().localPosition();
    const glm::vec2 xy = anchorReference() + p;
    // Keeps z, which anchoring does not determine.
    transform().setLocalPosition(glm::vec3(xy, lp.z));
}

void RectTransform::setAnchorMin(const glm::vec2& a) {
    setAnchors(a, anchorMax_);
}

void RectTransform::setAnchorMax(const glm::vec2& a) {
    setAnchors(anchorMin_, a);
}

void RectTransform::setAnchors(const glm::vec2& min, const glm::vec2& max) {
    // Must be read before the anchors change, as it is computed from them. Read afterwards, it
    // would leave the element where it was and alter its anchored position instead.
    const glm::vec2 ap = anchoredPosition();
    anchorMin_ = min;
    anchorMax_ = max;
    setAnchoredPosition(ap);
}

void RectTransform::setPivot(const glm::vec2& p) {
    const glm::vec2 ap = anchoredPosition();
    pivot_ = p;
    setAnchoredPosition(ap);
}

glm::vec2 RectTransform::size() const {
    // Anchors at 0 and 1 in a 200 wide parent with delta -20 give 180.
    return parentSize() * (anchorMax_ - anchorMin_) + sizeDelta_;
}

void RectTransform::setSize(const glm::vec2& s) {
    sizeDelta_ = s - parentSize() * (anchorMax_ - anchorMin_);
}

Rect RectTransform::rect() const {
    const glm::vec2 s = size();
    return Rect{-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

Rect RectTransform::canvasRect() const {
    const glm::vec3 pos = transform().position();
    const glm::vec3 scale = transform().lossyScale();
    const glm::vec2 s = sizeOf(gameObject()) * glm::vec2(scale);
    const glm::vec2 pv = pivotOf(gameObject());
    return Rect{pos.x - pv.x * s.x, pos.y - pv.y * s.y, s.x, s.y};
}

}  // namespace platform::ui
