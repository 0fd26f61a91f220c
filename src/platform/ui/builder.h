#pragma once
// Small helpers for building interface screens in code. Every element gets a rect transform placed in
// its parent; panels announce their showing and hiding; a button carries an image and a label child.
//
//   GameObject& canvas = ui::makeCanvas(world, "UI_Canvas");
//   auto timer = ui::makePanelWithText(canvas, "TimerPanel", "TimerText", {{1, 1}, {-120, -80}, {200, 100}});
//   auto skip = ui::makeButton(canvas, "SkipLevelButton", {{0, 0}, {150, 150}, {240, 100}}, "Skip");
//   skip.button.onClick.add(this, &Foo::OnSkip);
#include <string>

#include <glm/glm.hpp>

#include "platform/color.h"

namespace platform {
class GameObject;
class World;
}  // namespace platform

namespace platform::ui {

class Button;
class Image;
class Text;

// Where an element sits: its anchor point in the parent (0 to 1 on each axis, both anchors together), the
// pivot's offset from it in canvas pixels, and its size; or stretched over the whole parent.
struct Place {
    glm::vec2 anchor{0.5f};
    glm::vec2 position{0.0f};
    glm::vec2 size{100.0f};
    bool stretch = false;

    static Place fill() { return Place{glm::vec2(0.0f), glm::vec2(0.0f), glm::vec2(0.0f), true}; }
};

// A place of size (w, h) at (x, y) from the anchor (ax, ay) of the parent, the form scene builders write.
inline Place at(float ax, float ay, float x, float y, float w, float h) {
    return Place{{ax, ay}, {x, y}, {w, h}};
}

// A root canvas drawn over the screen.
GameObject& makeCanvas(World& world, std::string name, int sortingOrder = 0);
// A plain element: an object with a rect transform, shown or hidden from the start.
GameObject& makeElement(GameObject& parent, std::string name, const Place& place, bool shown = true);
// A panel: an element that announces when it is shown or hidden.
GameObject& makePanel(GameObject& parent, std::string name, const Place& place, bool shown = true);
Text& makeText(GameObject& parent, std::string name, const Place& place, std::string text, int fontSize = 40,
               bool shown = true);
Image& makeImage(GameObject& parent, std::string name, const Place& place, const Color& color = colors::white,
                 bool shown = true);
// An image whose sprite names an icon the window draws (Star, Coin, Key, ...).
Image& makeIcon(GameObject& parent, std::string name, const std::string& icon, const Place& place,
                const Color& color = colors::white, bool shown = true);
// A progress bar: an image filled from the left, starting empty.
Image& makeBar(GameObject& parent, std::string name, const Place& place, const Color& color = colors::white);

struct PanelWithText {
    GameObject& panel;
    Text& text;
};
// A panel with one label filling it.
PanelWithText makePanelWithText(GameObject& parent, std::string panelName, std::string textName,
                                const Place& place, std::string text = {}, bool shown = true);

struct ButtonWithLabel {
    GameObject& object;
    Button& button;
    Text& label;
};
// A button with its label as a child named "<name>Label".
ButtonWithLabel makeButton(GameObject& parent, std::string name, const Place& place, std::string label,
                           bool shown = true);

}  // namespace platform::ui
