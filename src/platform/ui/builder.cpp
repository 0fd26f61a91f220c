/*
 * Builds interface objects in layers: makeElement creates the child object with its placed rect
 * transform, and the panel, text, image and button helpers call it and add their own component on
 * top. The combined helpers hang a filling label under the object they made. Elements take their
 * world from the parent, so only makeCanvas needs one passed in. The references returned are to
 * the new objects and components, ready for further setup.
 */
#include "platform/ui/builder.h"

#include <memory>

#include "platform/gameobject.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/panel.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/world.h"

namespace platform::ui {

// The rect is given the same size as a Canvas's default reference resolution; changing one later
// does not change the other.
GameObject& makeCanvas(World& world, std::string name, int sortingOrder) {
    GameObject& object = world.create(std::move(name));
    object.addComponent<RectTransform>().setSizeDelta(kReferenceResolution);
    object.addComponent<Canvas>().sortingOrder = sortingOrder;
    return object;
}

GameObject& makeElement(GameObject& parent, std::string name, const Place& place, bool shown) {
    GameObject& object = parent.world().create(std::move(name), &parent.transform());
    auto& rect = object.addComponent<RectTransform>();
    if (place.stretch) {
        // With the anchors on opposite corners of the parent, the size delta is the difference
        // from the parent's size, so zero fills it exactly.
        rect.setAnchors(glm::vec2(0.0f), glm::vec2(1.0f));
        rect.setSizeDelta(glm::vec2(0.0f));
        rect.setAnchoredPosition(glm::vec2(0.0f));
    } else {
        // Both anchors on one point make the size delta the size itself. With anchor (1, 1),
        // position (-120, -80) and size (200, 100), the pivot lies 120 left of and 80 below the
        // parent's top right corner.
        rect.setAnchors(place.anchor, place.anchor);
        rect.setSizeDelta(place.size);
        rect.setAnchoredPosition(place.position);
    }
    // This runs before the calling helper adds its component, so a hidden element receives it
    // while already inactive.
    if (!shown) object.setActive(false);
    return object;
}

GameObject& makePanel(GameObject& parent, std::string name, const Place& place, bool shown) {
    GameObject& object = makeElement(parent, std::move(name), place, shown);
    object.addComponent<Panel>();
    return object;
}

Text& makeText(GameObject& parent, std::string name, const Place& place, std::string text, int fontSize,
               bool shown) {
    GameObject& object = makeElement(parent, std::move(name), place, shown);
    auto& label = object.addComponent<Text>();
    label.setText(std::move(text));
    label.setFontSize(fontSize);
    label.setAlignment(TextAnchor::MiddleCenter);
    label.setColor(colors::white);
    return label;
}

Image& makeImage(GameObject& parent, std::string name, const Place& place, const Color& color, bool shown) {
    GameObject& object = makeElement(parent, std::move(name), place, shown);
    auto& image = object.addComponent<Image>();
    image.setColor(color);
    return image;
}

Image& makeIcon(GameObject& parent, std::string name, const std::string& icon, const Place& place,
                const Color& color, bool shown) {
    Image& image = makeImage(parent, std::move(name), place, color, shown);
    image.setSprite(std::make_shared<Sprite>(icon));
    return image;
}

Image& makeBar(GameObject& parent, std::string name, const Place& place, const Color& color) {
    Image& bar = makeImage(parent, std::move(name), place, color);
    bar.setType(ImageType::Filled);
    bar.setFillMethod(FillMethod::Horizontal);
    bar.setFillOrigin(0);
    bar.setFillAmount(0.0f);
    return bar;
}

PanelWithText makePanelWithText(GameObject& parent, std::string panelName, std::string textName,
                                const Place& place, std::string text, bool shown) {
    GameObject& panel = makePanel(parent, std::move(panelName), place, shown);
    Text& label = makeText(panel, std::move(textName), Place::fill(), std::move(text));
    return {panel, label};
}

ButtonWithLabel makeButton(GameObject& parent, std::string name, const Place& place, std::string label,
                           bool shown) {
    // Built before name is moved into makeElement, which leaves it with no dependable content.
    std::string labelName = name + "Label";
    GameObject& object = makeElement(parent, std::move(name), place, shown);
    object.addComponent<Image>();
    Button& button = object.addComponent<Button>();
    // The label is created shown even for a hidden button, since the inactive parent already hides
    // it. makeText colours it white, so black has to be set afterwards.
    Text& text = makeText(object, std::move(labelName), Place::fill(), std::move(label), 36);
    text.setColor(colors::black);
    return {object, button, text};
}

}  // namespace platform::ui
