#pragma once
// Draws the finger's path as a line floating in front of the camera, until the finger lifts. No new line
// starts once the player's ball has been kicked.
#include <vector>

#include <glm/glm.hpp>

#include "platform/color.h"
#include "platform/component.h"
#include "platform/object.h"

namespace platform {
class Camera;
class LineRenderer;
}  // namespace platform

class FingerDrawLine : public platform::Component {
  public:
    FingerDrawLine() = default;
    FingerDrawLine(const FingerDrawLine&) = default;

    platform::Ref<platform::Camera> mainCamera;  // the main camera when unset
    float zDepth = 10.0f;
    float minPointDistance = 0.08f;
    int maxPoints = 80;
    float lineWidth = 0.12f;
    platform::Color lineColor = platform::colors::white;
    platform::Ref<platform::LineRenderer> lineRenderer;  // on the same object
    std::vector<glm::vec3> points;
    bool isDrawing = false;

    void awake() override;
    void update() override;
    void remapReferences(const platform::CloneMap& map) override;

    void StartDrawing(const glm::vec2& screenPoint);
    void AddPoint(const glm::vec2& screenPoint);
    void EndDrawing();
    std::vector<glm::vec3> GetDrawnPath() const { return points; }
    void ClearLine();
};
