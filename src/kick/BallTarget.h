#pragma once
// Moves a marker, every physics step of a shot, to where the ball's straight flight line meets the end
// plane (the plane through _endPoint with its up axis as normal): the point the keeper defends.
#include <glm/glm.hpp>

#include "data/SessionSingletons.h"
#include "kick/Area.h"
#include "platform/component.h"
#include "platform/object.h"

namespace platform {
class Rigidbody;
class Transform;
}  // namespace platform

class BallTarget : public platform::Component {
  public:
    BallTarget() = default;
    BallTarget(const BallTarget&) = default;

    static BallTarget* share() { return sessionInstance<BallTarget>(); }  // the latest created

    platform::Ref<platform::Transform> _ball;
    platform::Ref<platform::Transform> _ballTarget;  // the marker it moves
    glm::vec3 _previousPos{0.0f};
    platform::Ref<platform::Transform> _ballTargetPrevious;  // marker at the ball's last position
    platform::Ref<platform::Transform> _endPoint;
    platform::Ref<platform::Rigidbody> _ballRigidBody;
    bool _isShoot = false;

    void awake() override;
    void start() override;
    void fixedUpdate() override;
    void onDestroy() override;
    void remapReferences(const platform::CloneMap& map) override;

    void eventShoot();
    void shootFinish(bool isGoal, Area area);
    // One tracking step.
    void track();
};

// One tracking step of a flight: the marker goes to where the ball's straight flight line meets the end
// plane (x held to ±5, y to 0..3), to the ball's height and side on the plane when the line never meets
// it, or to the origin while the ball is (nearly) still; `previous` goes to the ball. Returns the ball's
// position.
glm::vec3 trackFlightLine(platform::Transform& marker, const platform::Rigidbody& body,
                          const platform::Transform& end, platform::Transform* previous);
