#pragma once
// Buttons: click listeners and an interactable flag. A click as a player makes it (click(), or
// pressButton by the object's name) only reaches a button that is enabled on a drawn object, is
// interactable and is not blocked by a canvas group.
//
//   button.onClick.add(this, &HudManager::OnFireballPressed);
//   platform::ui::pressButton("FireballButton");
#include <string_view>

#include "platform/color.h"
#include "platform/component.h"
#include "platform/listeners.h"

namespace platform::ui {

class Button : public Component {
  public:
    bool interactable() const { return interactable_; }
    void setInteractable(bool on) { interactable_ = on; }

    Listeners<> onClick;

    // Colour tints over the button's image while the pointer is over it or holds it; no transition draws
    // the image as it is.
    bool tintTransition = true;
    Color highlightTint = colors::white;
    Color pressTint = colors::white;
    bool keyboardNavigation = true;

    // Could a player press it now?
    bool pressable() const;
    // Runs the listeners when pressable; returns whether it did.
    bool click();

  private:
    bool interactable_ = true;
};

// Clicks the first pressable button on a shown object of that name (in creation order); false when none.
bool pressButton(std::string_view objectName);

}  // namespace platform::ui
