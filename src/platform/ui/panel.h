#pragma once
// Marks an interface panel whose showing and hiding is announced engine-wide (the runner prints them).
// The notification carries the object's name and whether it was shown; it follows the object's activity
// in the hierarchy, so a panel shown with its parent is announced too, and a destroyed shown panel is
// announced as hidden.
//
//   platform::ui::panelVisibilityChanged().add(this, [](const std::string& name, bool shown) { ... });
#include <string>

#include "platform/component.h"
#include "platform/event.h"

namespace platform::ui {

using PanelVisibilityEvent = Event<const std::string&, bool>;

// Of the current engine.
PanelVisibilityEvent& panelVisibilityChanged();

class Panel : public Component {
  public:
    void onEnable() override;
    void onDisable() override;
};

}  // namespace platform::ui
