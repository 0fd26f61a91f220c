/*
 * Measures and places a group's active children in one row or column, and can size the group to
 * them. Both the measuring and the placing read the same filtered child list, so inactive children
 * take no space and no spacing. The fitter only changes the group's own size, and the children
 * meet that size when layout() next runs.
 */
#include "platform/ui/layout_group.h"

#include <algorithm>
#include <vector>

#include "platform/gameobject.h"
#include "platform/ui/rect_transform.h"

namespace platform::ui {

namespace {
std::vector<RectTransform*> laidOut(const GameObject& group) {
    std::vector<RectTransform*> out;
    for (Transform* t : group.transform().children())
        if (t->gameObject().activeSelf())
            if (auto* r = t->gameObject().getComponent<RectTransform>()) out.push_back(r);
    return out;
}

// 0 start, 0.5 middle, 1 end of the free space, for each axis (x from the left, y from the top).
glm::vec2 alignmentOf(ChildAlignment a) {
    // Relies on the enum's order, three columns to a row: LowerCenter is 7, so 7 % 3 = 1 gives x
    // 0.5 and 7 / 3 = 2 gives y 1.
    const int i = static_cast<int>(a);
    return {static_cast<float>(i % 3) * 0.5f, static_cast<float>(i / 3) * 0.5f};
}
}  // namespace

glm::vec2 LayoutGroup::preferredSize() const {
    const auto children = laidOut(gameObject());
    const bool vertical = axis == LayoutAxis::Vertical;
    float along = 0.0f, across = 0.0f;
    for (const RectTransform* r : children) {
        const glm::vec2 s = r->size();
        along += vertical ? s.y : s.x;
        across = std::max(across, vertical ? s.x : s.y);
    }
    // Gaps lie only between children: three children with spacing 10 add 20. The test also keeps
    // the unsigned count from wrapping below zero when there are none.
    if (children.size() > 1) along += spacing * static_cast<float>(children.size() - 1);
    return vertical ? glm::vec2(across + padding.left + padding.right, along + padding.top + padding.bottom)
                    : glm::vec2(along + padding.left + padding.right, across + padding.top + padding.bottom);
}

void LayoutGroup::layout() {
    auto children = laidOut(gameObject());
    if (children.empty()) return;
    if (reverseArrangement) std::reverse(children.begin(), children.end());
    const bool vertical = axis == LayoutAxis::Vertical;
    const glm::vec2 size = RectTransform::sizeOf(gameObject());
    const glm::vec2 inner(size.x - padding.left - padding.right, size.y - padding.top - padding.bottom);
    const glm::vec2 align = alignmentOf(childAlignment);
    glm::vec2 total = preferredSize() - glm::vec2(padding.left + padding.right, padding.top + padding.bottom);

    if (controlChildAcross) (vertical ? total.x : total.y) = vertical ? inner.x : inner.y;
    // Distance of the next child's near edge from the inner top-left corner, along the axis.
    float cursor = vertical ? (inner.y - total.y) * align.y : (inner.x - total.x) * align.x;
    for (RectTransform* r : children) {
        // Read before the anchors change, because a stretched child's size depends on them. Once
        // they coincide, the same number serves as its size delta.
        glm::vec2 s = r->size();
        if (controlChildAcross) (vertical ? s.x : s.y) = vertical ? inner.x : inner.y;
        r->setAnchors(glm::vec2(0.0f, 1.0f), glm::vec2(0.0f, 1.0f));
        r->setSizeDelta(s);
        float left, top;  // of the child, from the inner top-left corner
        if (vertical) {
            left = (inner.x - s.x) * align.x;
            top = cursor;
            cursor += s.y + spacing;
        } else {
            left = cursor;
            top = (inner.y - s.y) * align.y;
            cursor += s.x + spacing;
        }
        const glm::vec2 pv = r->pivot();
        // The anchor is the group's top-left corner and y points up, so distances down become
        // negative. With top padding 10, top 0, height 40 and pivot 0.5, y is -30.
        r->setAnchoredPosition(
            glm::vec2(padding.left + left + pv.x * s.x, -(padding.top + top + (1.0f - pv.y) * s.y)));
    }
}

void ContentSizeFitter::fit() {
    auto* group = getComponent<LayoutGroup>();
    auto* rect = getComponent<RectTransform>();
    if (!group || !rect) return;
    const glm::vec2 preferred = group->preferredSize();
    glm::vec2 size = rect->size();
    if (fitWidth) size.x = preferred.x;
    if (fitHeight) size.y = preferred.y;
    if (size != rect->size()) rect->setSize(size);
}

}  // namespace platform::ui
