#pragma once
// The snapping carousel: a horizontal list of buttons that snaps to the nearest entry when the finger
// lifts, enlarges and enables the centred entry, shrinks and disables the others, and glides to a tapped
// entry.
#include <vector>

#include "platform/component.h"
#include "platform/gameobject.h"
#include "platform/object.h"

namespace platform::ui {
class Button;
class Scrollbar;
}  // namespace platform::ui

class swipe : public platform::Component {
  public:
    std::vector<platform::Ref<platform::ui::Button>> buttons;  // one per entry
    platform::Ref<platform::GameObject> content;               // its children are the entries
    platform::Ref<platform::ui::Scrollbar> scrollbar;
    float scrollSpeed = 10.0f;
    float swipVal = 2.0f;  // divisor of the snapping window
    float maxSize = 1.0f;
    float minSize = 0.8f;
    float scroll_pos = 0.0f;
    std::vector<float> pos;
    bool runIt = false;
    float time = 0.0f;
    platform::Ref<platform::ui::Button> takeTheBtn;
    int btnNumber = 0;

    void update() override;
    // Bound to every entry's button.
    void WhichBtnClicked(platform::ui::Button& btn);

    // The entry whose half-way window holds the position strictly inside, -1 for none (a border).
    int centredEntry() const;

  private:
    void scaleEntries(int centred, float fraction);
};
