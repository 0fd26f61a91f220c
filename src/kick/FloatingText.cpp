/*
 * Makes 3D texts from a template and removes them by timer. Both showFloatingText overloads go
 * through spawn, which copies the template, writes the text and places the copy. A FloatingText
 * component schedules the destruction of its own object when it starts.
 */
#include "kick/FloatingText.h"

#include <string>

#include "platform/color.h"
#include "platform/gameobject.h"
#include "platform/objects.h"
#include "platform/text_mesh.h"

void FloatingText::start() {
    DestroyFloatingText(timer);
}

void FloatingText::DestroyFloatingText(float seconds) {
    platform::destroy(gameObject(), seconds);
}

namespace {

platform::GameObject* spawn(const platform::Ref<platform::GameObject>& templateObject, const glm::vec3& at,
                            std::string_view text, float rise, const platform::Color* color) {
    const platform::GameObject* original = templateObject.get();
    // Without a template nothing is made and the caller receives null.
    if (!original) return nullptr;
    platform::GameObject& copy = platform::instantiate(*original, at, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    // The template may be kept hidden, so the copy is switched on explicitly.
    copy.setActive(true);
    if (auto* mesh = copy.getComponentInChildren<platform::TextMesh>()) {
        mesh->setText(std::string(text));
        // A null colour leaves the mesh with the colour it took from the template.
        if (color) mesh->setColor(*color);
    }
    copy.transform().setPosition(at + glm::vec3(0.0f, rise, 0.0f));
    return &copy;
}

}  // namespace

platform::GameObject* showFloatingText(const platform::Ref<platform::GameObject>& templateObject,
                                       const glm::vec3& at, std::string_view text, float rise) {
    return spawn(templateObject, at, text, rise, nullptr);
}

platform::GameObject* showFloatingText(const platform::Ref<platform::GameObject>& templateObject,
                                       const glm::vec3& at, std::string_view text, float rise,
                                       const platform::Color& color) {
    return spawn(templateObject, at, text, rise, &color);
}
