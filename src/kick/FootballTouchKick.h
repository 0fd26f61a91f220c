#pragma once
// A stand-alone touch kick: while a finger is down a rainbow line previews the ball's flight towards the
// finger's ground point, and lifting the finger kicks the ball along it.
#include <vector>

#include <glm/glm.hpp>

#include "platform/component.h"
#include "platform/object.h"

namespace platform {
class Camera;
class LineRenderer;
class Rigidbody;
}  // namespace platform

class FootballTouchKick : public platform::Component {
  public:
    FootballTouchKick() = default;
    FootballTouchKick(const FootballTouchKick&) = default;

    platform::Ref<platform::Rigidbody> footballRb;
    platform::Ref<platform::LineRenderer> aimLine;
    platform::Ref<platform::Camera> mainCamera;  // the main camera when unset
    float forceMultiplier = 8.0f;
    float maxForce = 18.0f;
    float upwardForce = 3.0f;
    int linePoints = 25;
    float timeBetweenPoints = 0.08f;
    bool isAiming = false;
    glm::vec3 dragWorldPos{0.0f};

    void start() override;
    void update() override;
    void remapReferences(const platform::CloneMap& map) override;

    // Where the ray through the screen point meets the level of the ball; the ball's position when it
    // does not, in front of the camera.
    glm::vec3 GetGroundPoint(const glm::vec2& screenPoint) const;
    // The impulse for the current drag point: towards it, stronger with distance up to maxForce.
    glm::vec3 CalculateKickForce() const;
    // The flight the impulse gives, one point per timeBetweenPoints.
    std::vector<glm::vec3> TrajectoryPoints(const glm::vec3& force) const;

  private:
    void showLine(bool shown);
};
