#pragma once
// Horizontal and vertical layout groups: the shown children with a rect transform are placed one after
// another from the group's start (left or top), with spacing and padding, the block aligned inside the
// group. The layout is recomputed in the late step, or at once by layout().
#include <glm/glm.hpp>

#include "platform/component.h"

namespace platform::ui {

enum class LayoutAxis { Horizontal, Vertical };
enum class ChildAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

class LayoutGroup : public Component {
  public:
    explicit LayoutGroup(LayoutAxis axis = LayoutAxis::Vertical) : axis(axis) {}

    LayoutAxis axis;
    float spacing = 0.0f;
    Padding padding;
    ChildAlignment childAlignment = ChildAlignment::UpperLeft;
    bool reverseArrangement = false;
    // Sizes the children across the axis to the inner extent (a vertical list's rows take its width).
    bool controlChildAcross = false;

    // Places the children now (their anchors move to the group's top-left, their sizes are kept).
    void layout();
    // The children's extent with spacing and padding: along the axis their sum, across it the largest.
    glm::vec2 preferredSize() const;

    void lateUpdate() override { layout(); }
};

// Sizes its element to the layout group on the same object, so a scroll list's content is as tall as
// its rows.
class ContentSizeFitter : public Component {
  public:
    bool fitWidth = false;
    bool fitHeight = true;

    void fit();
    void lateUpdate() override { fit(); }
};

class HorizontalLayoutGroup : public LayoutGroup {
  public:
    HorizontalLayoutGroup() : LayoutGroup(LayoutAxis::Horizontal) {}
};

class VerticalLayoutGroup : public LayoutGroup {
  public:
    VerticalLayoutGroup() : LayoutGroup(LayoutAxis::Vertical) {}
};

}  // namespace platform::ui
