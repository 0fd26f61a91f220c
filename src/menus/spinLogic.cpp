/*
 * Each frame update takes one input path, touch or mouse. Both store the press point in
 * touchDeltaPosition and pass the current x to turn, which applies the torque.
 */
#include "menus/spinLogic.h"

#include "platform/gameobject.h"
#include "platform/input.h"
#include "platform/physics.h"
#include "platform/time.h"

void spinLogic::update() {
    if (useMouse)
        MoveInput();
    else
        TouchInput();
}

// The torque grows with the distance from where the finger came down, not with the last frame's move.
void spinLogic::turn(float currentX) {
    touchZeroCurrPos = currentX;
    touchZeroPrevPos = touchDeltaPosition.x;
    // Pressed at x 300 and now at 400: Diff is -100 and direction 1. With zoomSpeed 0.5 and a
    // frame of 0.02 seconds the torque is -1.
    Diff = touchZeroPrevPos - touchZeroCurrPos;
    direction = Diff > 0.0f ? -1 : 1;
    if (auto* body = gameObject().getComponent<platform::Rigidbody>())
        body->addTorque({0.0f, Diff * platform::Time::deltaTime() * zoomSpeed, 0.0f});
}

void spinLogic::TouchInput() {
    if (platform::Input::touchCount() == 0) return;
    const platform::Touch touch = platform::Input::getTouch(0);
    switch (touch.phase) {
        case platform::TouchPhase::Began:
            touchDeltaPosition = touch.position;
            break;
        case platform::TouchPhase::Moved:
            turn(touch.position.x);
            break;
        case platform::TouchPhase::Ended:
            if (auto* body = gameObject().getComponent<platform::Rigidbody>()) body->setAngularDrag(1.0f);
            break;
        default:
            break;
    }
}

// Unlike the touch path, which turns only on Moved, this adds torque in each held frame, even with
// the pointer at rest away from the press point.
void spinLogic::MoveInput() {
    if (!platform::Input::primaryHeld()) {
        pressed_ = false;
        return;
    }
    if (!pressed_) touchDeltaPosition = platform::Input::primaryPosition();
    pressed_ = true;
    turn(platform::Input::primaryPosition().x);
    if (auto* body = gameObject().getComponent<platform::Rigidbody>()) body->setAngularDrag(1.0f);
}
