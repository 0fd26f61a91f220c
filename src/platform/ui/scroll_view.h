#pragma once
// Scroll views: content moved inside a viewport, read and set as a normalised position (0 at the left /
// bottom end, 1 at the right / top end), and snapped so that one child of the content sits at the
// viewport's start or centre. Scrollbars linked to the view follow it, and moving a scrollbar moves the
// view in the same frame's late step. A view given a velocity coasts in game time, slowing by its
// deceleration rate and stopping at its content's ends; once slower than its snap speed it stops and, when
// it snaps, settles on the child nearest to its alignment point.
#include <glm/glm.hpp>

#include "platform/component.h"
#include "platform/listeners.h"
#include "platform/object.h"
#include "platform/ui/rect_transform.h"

namespace platform::ui {

class Scrollbar : public Component {
  public:
    float value() const { return value_; }
    void setValue(float v);  // clamped to [0, 1]; listeners hear a change
    void setValueWithoutNotify(float v);
    float size() const { return size_; }
    void setSize(float s);  // clamped to [0, 1]
    bool interactable = true;
    Listeners<float> onValueChanged;

  private:
    float value_ = 0.0f;
    float size_ = 0.2f;
};

enum class SnapAlignment { Start, Center };

class ScrollView : public Component {
  public:
    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // its own rect transform when unset
    Ref<Scrollbar> horizontalScrollbar;
    Ref<Scrollbar> verticalScrollbar;
    bool horizontal = true;
    bool vertical = true;
    SnapAlignment snapAlignment = SnapAlignment::Start;

    glm::vec2 normalizedPosition() const;
    void setNormalizedPosition(const glm::vec2& p);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void setHorizontalNormalizedPosition(float x);
    void setVerticalNormalizedPosition(float y);

    float wheelStep = 120.0f;  // canvas pixels a wheel step moves the content

    // Moves the content, on the axes the view scrolls, so that child `index` of the content is at the
    // viewport's start (left / top) or centre. An index out of range logs a warning and changes nothing.
    bool snapTo(int index);
    int snappedIndex() const { return snapped_; }  // -1 before any snap
    // Content speed in canvas units a second; an axis the view does not scroll keeps 0.
    glm::vec2 velocity() const { return velocity_; }
    void setVelocity(const glm::vec2& v);
    void stopMovement() { velocity_ = glm::vec2(0.0f); }
    // Whether the view has come to rest since it was last set moving or marked not settled.
    bool settled() const { return settled_; }
    void markNotSettled() { settled_ = false; }
    float decelerationRate = 0.135f;  // share of the speed left after one second
    bool snapWhenSlow = false;        // settle on the nearest child once slow
    float snapSpeed = 50.0f;

    Listeners<glm::vec2> onValueChanged;

    // Follows a drag of finger 0 begun inside the viewport, and the mouse wheel over it.
    void update() override;
    void lateUpdate() override;
    void remapReferences(const CloneMap& map) override;

  private:
    const RectTransform* view() const;
    void moveContent(const glm::vec2& delta);
    void changed();
    void syncBars();
    void dragBy(glm::vec2 delta);
    void followPointer();
    void coast();
    int nearestChild() const;
    int snapped_ = -1;
    bool dragging_ = false;
    glm::vec2 lastPointer_{0.0f};
    glm::vec2 velocity_{0.0f};
    bool settled_ = true;
    glm::vec2 barsWritten_{-1.0f};
    bool barsSynced_ = false;
};

}  // namespace platform::ui
