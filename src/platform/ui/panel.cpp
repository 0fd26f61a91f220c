#include "platform/ui/panel.h"

#include "platform/engine_service.h"
#include "platform/gameobject.h"

namespace platform::ui {

namespace {
struct UiEvents {
    PanelVisibilityEvent panelVisibilityChanged;
};

void announce(const Component& panel, bool shown) {
    // No listener has ever asked for the event: nothing to tell.
    if (auto* e = panel.gameObject().engine().service<UiEvents>())
        e->panelVisibilityChanged.raise(panel.name(), shown);
}
}  // namespace

PanelVisibilityEvent& panelVisibilityChanged() {
    return engineService<UiEvents>().panelVisibilityChanged;
}

void Panel::onEnable() {
    announce(*this, true);
}

void Panel::onDisable() {
    announce(*this, false);
}

}  // namespace platform::ui
