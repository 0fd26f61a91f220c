#pragma once
// The second ball's flight marker: every physics step of its shot, where its straight flight line meets
// the end plane. The keeper never reads it.
#include <glm/glm.hpp>

#include "data/SessionSingletons.h"
#include "kick/Area.h"
#include "platform/component.h"
#include "platform/object.h"

namespace platform {
class Rigidbody;
class Transform;
}  // namespace platform

class BallTarget2 : public platform::Component {
  public:
    BallTarget2() = default;
    BallTarget2(const BallTarget2&) = default;

    static BallTarget2* share2() { return sessionInstance<BallTarget2>(); }  // the latest created

    platform::Ref<platform::Transform> _ball;
    platform::Ref<platform::Transform> _ballTarget;  // the marker it moves
    glm::vec3 _previousPos{0.0f};
    platform::Ref<platform::Transform> _ballTargetPrevious;
    platform::Ref<platform::Transform> _endPoint;
    platform::Ref<platform::Rigidbody> _ballRigidBody;
    bool _isShoot2 = false;

    void awake() override;
    void start() override;
    void fixedUpdate() override;
    void onDestroy() override;
    void remapReferences(const platform::CloneMap& map) override;

    void event_shoot();
    void shootFinish(bool isGoal, Area area);
};
