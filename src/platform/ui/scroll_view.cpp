/*
 * Scrolls by moving the content's Transform and comparing the canvas rectangles of content and
 * viewport. Dragging, the wheel, coasting, snapping and direct setting all end in moveContent
 * followed by changed(), which updates the bars before the listeners hear the new position. Each
 * update handles the pointer first and then the coasting. The late step compares the bars with the
 * values last written to them, to tell a bar moved by others from content that moved.
 */
#include "platform/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "platform/clone.h"
#include "platform/gameobject.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/time.h"

namespace platform::ui {

namespace {
float clamp01(float v) {
    // NaN is tested first because clamp would let it through.
    return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f);
}
}  // namespace

void Scrollbar::setValue(float v) {
    const float c = clamp01(v);
    if (c == value_) return;
    value_ = c;
    onValueChanged.raise(value_);
}

void Scrollbar::setValueWithoutNotify(float v) {
    value_ = clamp01(v);
}

void Scrollbar::setSize(float s) {
    size_ = clamp01(s);
}

const RectTransform* ScrollView::view() const {
    if (viewport) return viewport.get();
    return getComponent<RectTransform>();
}

glm::vec2 ScrollView::normalizedPosition() const {
    const RectTransform* v = view();
    if (!content || !v) return glm::vec2(0.0f);
    const Rect c = content->canvasRect(), w = v->canvasRect();
    const float hiddenX = c.width - w.width, hiddenY = c.height - w.height;
    // Content 500 high in a 200 view hides 300; with its bottom 75 below the view's, the position
    // is 0.25. An axis that hides nothing reads 0, which also avoids dividing by zero.
    return {hiddenX > 0.0f ? (w.xMin() - c.xMin()) / hiddenX : 0.0f,
            hiddenY > 0.0f ? (w.yMin() - c.yMin()) / hiddenY : 0.0f};
}

void ScrollView::moveContent(const glm::vec2& delta) {
    Transform& t = content->transform();
    // Works on the world position because canvasRect measures there too. The caller must have
    // checked that content is set.
    t.setPosition(t.position() + glm::vec3(delta, 0.0f));
}

void ScrollView::setNormalizedPosition(const glm::vec2& p) {
    const RectTransform* v = view();
    if (!content || !v) return;
    const Rect c = content->canvasRect(), w = v->canvasRect();
    glm::vec2 delta(0.0f);
    // Inverts normalizedPosition: with 200 hidden and the view's left at 0, 0.5 puts the content's
    // left at -100. An axis that fits stays put.
    if (c.width > w.width) delta.x = (w.xMin() - p.x * (c.width - w.width)) - c.xMin();
    if (c.height > w.height) delta.y = (w.yMin() - p.y * (c.height - w.height)) - c.yMin();
    moveContent(delta);
    changed();
}

void ScrollView::setHorizontalNormalizedPosition(float x) {
    setNormalizedPosition({x, normalizedPosition().y});
}

void ScrollView::setVerticalNormalizedPosition(float y) {
    setNormalizedPosition({normalizedPosition().x, y});
}

bool ScrollView::snapTo(int index) {
    const RectTransform* v = view();
    if (!content || !v) {
        Log::warning("ScrollView.snapTo: no content on \"" + name() + "\"");
        return false;
    }
    // The sign test comes before the cast, which would turn -1 into a huge index.
    Transform* child = index >= 0 ? content->transform().child(static_cast<std::size_t>(index)) : nullptr;
    const RectTransform* target = child ? child->gameObject().getComponent<RectTransform>() : nullptr;
    if (!target) {
        Log::warning("ScrollView.snapTo: no item " + std::to_string(index) + " on \"" + name() + "\"");
        return false;
    }
    const Rect t = target->canvasRect(), w = v->canvasRect();
    glm::vec2 delta(0.0f);
    if (snapAlignment == SnapAlignment::Center) {
        delta = w.center() - t.center();
    } else {
        delta.x = w.xMin() - t.xMin();
        // Start means the top vertically, and y points up, so the upper edges are matched.
        delta.y = w.yMax() - t.yMax();
    }
    if (!horizontal) delta.x = 0.0f;
    if (!vertical) delta.y = 0.0f;
    moveContent(delta);
    snapped_ = index;
    changed();
    return true;
}

void ScrollView::setVelocity(const glm::vec2& v) {
    velocity_ = {horizontal && std::isfinite(v.x) ? v.x : 0.0f, vertical && std::isfinite(v.y) ? v.y : 0.0f};
    // Even a zero velocity clears the flag, so the next coast() settles again and may snap.
    settled_ = false;
}

int ScrollView::nearestChild() const {
    const RectTransform* v = view();
    if (!content || !v) return -1;
    const Rect w = v->canvasRect();
    int best = -1;
    float bestDistance = 0.0f;
    const std::size_t count = content->transform().childCount();
    for (std::size_t i = 0; i < count; ++i) {
        const auto* item = content->transform().child(i)->gameObject().getComponent<RectTransform>();
        if (!item) continue;
        const Rect t = item->canvasRect();
        const glm::vec2 d = snapAlignment == SnapAlignment::Center
                                ? w.center() - t.center()
                                : glm::vec2(w.xMin() - t.xMin(), w.yMax() - t.yMax());
        const float distance = (horizontal ? std::fabs(d.x) : 0.0f) + (vertical ? std::fabs(d.y) : 0.0f);
        // Strict comparison keeps the lower index on a tie. The result counts all children,
        // including skipped ones, so it fits snapTo.
        if (best < 0 || distance < bestDistance) {
            best = static_cast<int>(i);
            bestDistance = distance;
        }
    }
    return best;
}

void ScrollView::coast() {
    if (velocity_ == glm::vec2(0.0f)) {
        if (!settled_) {
            // Set before snapping, since snapTo raises listeners and one may set the view moving
            // again.
            settled_ = true;
            if (snapWhenSlow && nearestChild() >= 0) snapTo(nearestChild());
        }
        return;
    }
    const RectTransform* v = view();
    if (!content || !v) {
        stopMovement();
        return;
    }
    const float dt = Time::deltaTime();
    // With no time passing, the velocity is kept for later.
    if (dt <= 0.0f) return;
    // Coast, but never past either end of the content.
    const Rect c = content->canvasRect(), w = v->canvasRect();
    glm::vec2 delta = velocity_ * dt;
    // Including 0 in both limits keeps the range valid for content smaller than the view, which
    // then stays still.
    const glm::vec2 lo(std::min(0.0f, w.xMax() - c.xMax()), std::min(0.0f, w.yMax() - c.yMax()));
    const glm::vec2 hi(std::max(0.0f, w.xMin() - c.xMin()), std::max(0.0f, w.yMin() - c.yMin()));
    for (int axis = 0; axis < 2; ++axis) {
        const float clamped = std::clamp(delta[axis], lo[axis], hi[axis]);
        // Hitting an end stops this axis only; the other goes on.
        if (clamped != delta[axis]) velocity_[axis] = 0.0f;
        delta[axis] = clamped;
    }
    moveContent(delta);
    // Raising to dt makes the slowing independent of frame rate: at 0.135, a speed of 1000 is 135
    // after one second, however many frames that took.
    velocity_ *= std::pow(decelerationRate, dt);
    // Settling waits for the next update, which finds the velocity at zero.
    if (std::fabs(velocity_.x) + std::fabs(velocity_.y) < snapSpeed) velocity_ = glm::vec2(0.0f);
    changed();
}

void ScrollView::syncBars() {
    const glm::vec2 n = normalizedPosition();
    if (horizontalScrollbar) horizontalScrollbar->setValueWithoutNotify(n.x);
    if (verticalScrollbar) verticalScrollbar->setValueWithoutNotify(n.y);
    // Reads back what the bars hold after clamping, so the late step can compare exactly. An
    // absent bar is noted as -1, outside a bar's range.
    barsWritten_ = {horizontalScrollbar ? horizontalScrollbar->value() : -1.0f,
                    verticalScrollbar ? verticalScrollbar->value() : -1.0f};
    barsSynced_ = true;
}

void ScrollView::changed() {
    syncBars();
    onValueChanged.raise(normalizedPosition());
}

// Only along an axis the content overfills, and never past either end.
void ScrollView::dragBy(glm::vec2 delta) {
    const RectTransform* v = view();
    const Rect c = content->canvasRect(), w = v->canvasRect();
    if (!horizontal || c.width <= w.width) delta.x = 0.0f;
    if (!vertical || c.height <= w.height) delta.y = 0.0f;
    delta.x = std::clamp(delta.x, w.xMax() - c.xMax(), w.xMin() - c.xMin());
    delta.y = std::clamp(delta.y, w.yMax() - c.yMax(), w.yMin() - c.yMin());
    if (delta == glm::vec2(0.0f)) return;
    moveContent(delta);
    changed();
}

void ScrollView::update() {
    followPointer();
    coast();
}

void ScrollView::followPointer() {
    const RectTransform* v = view();
    if (!content || !v) return;
    const Rect w = v->canvasRect();
    const glm::vec2 pointer = Input::primaryPosition();
    if (Input::primaryDown()) {
        // Tested only on the press, so a drag goes on when the pointer leaves the viewport.
        dragging_ = w.contains(pointer);
        lastPointer_ = pointer;
    }
    if (!Input::primaryHeld()) dragging_ = false;
    if (dragging_) {
        dragBy(pointer - lastPointer_);
        lastPointer_ = pointer;
    }
    const float steps = Input::wheelSteps();
    // Positive steps move the content down: 2 steps at 120 give -240. A view scrolling both ways
    // uses the wheel vertically.
    if (steps != 0.0f && w.contains(Input::wheelPosition()))
        dragBy(vertical ? glm::vec2(0.0f, -steps * wheelStep) : glm::vec2(steps * wheelStep, 0.0f));
}

void ScrollView::lateUpdate() {
    if (!horizontalScrollbar && !verticalScrollbar) return;
    // Until the first sync the bars are written, not read, so their initial values cannot move the
    // content.
    const bool hMoved = barsSynced_ && horizontalScrollbar && horizontalScrollbar->value() != barsWritten_.x;
    const bool vMoved = barsSynced_ && verticalScrollbar && verticalScrollbar->value() != barsWritten_.y;
    if (!hMoved && !vMoved) {
        syncBars();  // the bars follow the content, wherever it was moved from
        return;
    }
    glm::vec2 n = normalizedPosition();
    // Only the moved bar's axis is replaced; the other keeps the content's position.
    if (hMoved) n.x = horizontalScrollbar->value();
    if (vMoved) n.y = verticalScrollbar->value();
    setNormalizedPosition(n);
}

void ScrollView::remapReferences(const CloneMap& map) {
    map.remap(content);
    map.remap(viewport);
    map.remap(horizontalScrollbar);
    map.remap(verticalScrollbar);
}

}  // namespace platform::ui
