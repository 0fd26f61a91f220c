#pragma once
// Anchored placement of an interface element inside its parent's rectangle, in reference pixels of the
// 1080 × 1920 canvas (origin bottom-left, y up). The element's Transform stays the truth for where it
// is: the anchored position is read from and written to its local position, so tweens and game code that
// move the Transform and code that sets anchored positions agree. A parent that changes size does not
// move its children.
#include <glm/glm.hpp>

#include "platform/component.h"

namespace platform::ui {

inline constexpr glm::vec2 kReferenceResolution{1080.0f, 1920.0f};

// x, y: the lower-left corner; width and height.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    float xMin() const { return x; }
    float yMin() const { return y; }
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    glm::vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    glm::vec2 size() const { return {width, height}; }
    bool contains(const glm::vec2& p) const { return p.x >= x && p.y >= y && p.x <= xMax() && p.y <= yMax(); }
};

class RectTransform : public Component {
  public:
    glm::vec2 anchorMin() const { return anchorMin_; }
    glm::vec2 anchorMax() const { return anchorMax_; }
    glm::vec2 pivot() const { return pivot_; }
    glm::vec2 sizeDelta() const { return sizeDelta_; }
    // Anchor and pivot changes keep the anchored position (the element moves with its anchors).
    void setAnchorMin(const glm::vec2& a);
    void setAnchorMax(const glm::vec2& a);
    void setAnchors(const glm::vec2& min, const glm::vec2& max);
    void setPivot(const glm::vec2& p);
    void setSizeDelta(const glm::vec2& d) { sizeDelta_ = d; }

    // The pivot's offset from the anchor reference point.
    glm::vec2 anchoredPosition() const;
    void setAnchoredPosition(const glm::vec2& p);

    // Width and height; setting them keeps the anchors and changes the size delta.
    glm::vec2 size() const;
    void setSize(const glm::vec2& s);
    // In the element's own space, relative to its pivot.
    Rect rect() const;
    // In canvas pixels, from the world placement (scale included, rotation ignored).
    Rect canvasRect() const;

    // Width and height of the rectangle an object's children are placed in, and its pivot.
    static glm::vec2 sizeOf(const GameObject& object);
    static glm::vec2 pivotOf(const GameObject& object);

  private:
    glm::vec2 parentSize() const;
    glm::vec2 anchorReference() const;  // in the parent's local space

    glm::vec2 anchorMin_{0.5f};
    glm::vec2 anchorMax_{0.5f};
    glm::vec2 pivot_{0.5f};
    glm::vec2 sizeDelta_{100.0f};
};

}  // namespace platform::ui
