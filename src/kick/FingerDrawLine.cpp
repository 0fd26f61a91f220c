/*
 * Turns the first touch into a line in world space. update maps the touch phases to StartDrawing,
 * AddPoint and EndDrawing; points holds the line, and each accepted point is passed on to the
 * LineRenderer. isDrawing links the phases, so a touch whose start was refused adds nothing while
 * it moves.
 */
#include "kick/FingerDrawLine.h"

#include "kick/Shoot.h"
#include "platform/camera.h"
#include "platform/clone.h"
#include "platform/input.h"
#include "platform/renderer.h"

void FingerDrawLine::awake() {
    lineRenderer = getComponent<platform::LineRenderer>();
    if (!mainCamera) mainCamera = platform::Camera::main();
}

void FingerDrawLine::remapReferences(const platform::CloneMap& map) {
    map.remap(mainCamera);
    map.remap(lineRenderer);
}

void FingerDrawLine::update() {
    if (platform::Input::touchCount() == 0) return;
    const platform::Touch touch = platform::Input::getTouch(0);
    switch (touch.phase) {
        case platform::TouchPhase::Began:
            StartDrawing(touch.position);
            break;
        case platform::TouchPhase::Moved:
        case platform::TouchPhase::Stationary:
            if (isDrawing) AddPoint(touch.position);
            break;
        case platform::TouchPhase::Ended:
        case platform::TouchPhase::Canceled:
            EndDrawing();
            break;
    }
}

void FingerDrawLine::StartDrawing(const glm::vec2& screenPoint) {
    // Leaves isDrawing as it was, so a finger put down during a shot draws no line.
    if (Shoot::share() && Shoot::share()->_isShoot) return;
    isDrawing = true;
    ClearLine();
    if (platform::LineRenderer* line = lineRenderer.get()) line->setEnabled(true);
    AddPoint(screenPoint);
}

void FingerDrawLine::AddPoint(const glm::vec2& screenPoint) {
    const platform::Camera* camera = mainCamera.get();
    if (!camera) return;
    // Screen points have no depth of their own; zDepth supplies the distance from the camera.
    const glm::vec3 p = camera->screenToWorldPoint(glm::vec3(screenPoint, zDepth));
    // Measured from the last kept point, not the last touch, so a slow drag still adds up: with
    // 0.08, a step of 0.05 is dropped and the next one, 0.10 away, is kept.
    if (!points.empty() && glm::distance(p, points.back()) < minPointDistance) return;
    points.push_back(p);
    // The oldest point goes first: with a limit of 80, the 81st point removes the first and the
    // tail of the line follows the finger.
    if (static_cast<int>(points.size()) > maxPoints) points.erase(points.begin());
    if (platform::LineRenderer* line = lineRenderer.get()) line->setPositions(points);
}

void FingerDrawLine::EndDrawing() {
    if (!isDrawing) return;
    isDrawing = false;
    ClearLine();
    if (platform::LineRenderer* line = lineRenderer.get()) line->setEnabled(false);
}

void FingerDrawLine::ClearLine() {
    points.clear();
    if (platform::LineRenderer* line = lineRenderer.get()) line->setPositionCount(0);
}
