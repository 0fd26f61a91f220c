/*
 * Puts the controller on a newly created object and calls setGesture only when readGesture
 * succeeds, so a missing or malformed section leaves the corner gesture disabled.
 */
#include "devtools/DevMenuScene.h"

#include "devtools/DevMenuController.h"
#include "platform/gameobject.h"
#include "platform/world.h"

DevMenuController& buildDevMenu(platform::World& world) {
    DevMenuController::Gesture gesture;
    const bool configured = DevMenuController::readGesture(gesture);
    platform::GameObject& object = world.create("DevMenuController");
    auto& controller = object.addComponent<DevMenuController>();
    if (configured) controller.setGesture(gesture);
    return controller;
}
