#include "platform/ui/button.h"

#include "platform/engine.h"
#include "platform/gameobject.h"
#include "platform/ui/canvas.h"

namespace platform::ui {

bool Button::pressable() const {
    return interactable_ && isActiveAndEnabled() && isDrawn(gameObject()) &&
           groupsAllowInteraction(gameObject());
}

bool Button::click() {
    if (!pressable()) return false;
    onClick.raise();
    return true;
}

bool pressButton(std::string_view objectName) {
    const auto& objects = Engine::current().world().objects();
    // Listeners may create objects: walk by index over the objects that existed when the press began.
    const std::size_t n = objects.size();
    for (std::size_t i = 0; i < n && i < objects.size(); ++i) {
        GameObject& o = *objects[i];
        if (o.name() != objectName || !o.activeInHierarchy() || o.markedForDestroy()) continue;
        for (Button* b : o.getComponents<Button>())
            if (b->click()) return true;
    }
    return false;
}

}  // namespace platform::ui
