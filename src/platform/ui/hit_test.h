#pragma once
// Where the interface is drawn and what a touch on it reaches. Root canvases draw in increasing sorting
// order (then creation order), each tree parents first and children in order, so later elements lie on
// top. A touch goes to the topmost raycast target under it (an enabled image that is a raycast target, or
// a button) and from there to the nearest button at or above it.
#include <functional>
#include <vector>

#include <glm/glm.hpp>

namespace platform {
class GameObject;
}

namespace platform::ui {

class Button;
class Canvas;

// Enabled, shown root canvases drawn over the screen (world-space canvases are not), in drawing order.
std::vector<Canvas*> rootCanvasesInDrawOrder();
// Visits the shown objects of a canvas tree in drawing order; a disabled nested canvas hides its tree.
void forEachDrawn(GameObject& root, const std::function<void(GameObject&)>& visit);
// A screen point (pixels, origin bottom-left) in a root canvas's reference pixels.
glm::vec2 screenToCanvas(const Canvas& canvas, glm::vec2 screenPoint);

// The button a click at that screen point would press, or null: nothing there, the topmost target
// belongs to no button, or that button cannot be pressed now.
Button* buttonAt(glm::vec2 screenPoint);

}  // namespace platform::ui
