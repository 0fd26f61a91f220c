#pragma once
// The computer goalkeeper. It stands on the bisector of the angle the ball sees at its own depth, watches
// the point where the shot will cross its plane (BallTarget) and dives when the ball is as many seconds away
// as its save animation needs, so that the save arrives together with the ball. Its hands reach for the
// target in the animator's inverse-kinematics pass while the ball is close and untouched.
#include <memory>

#include <glm/glm.hpp>

#include "data/SessionSingletons.h"
#include "kick/Area.h"
#include "kick/ArmSystem.h"
#include "kick/Country.h"
#include "platform/animation_curve.h"
#include "platform/component.h"
#include "platform/event.h"
#include "platform/object.h"

namespace platform {
class Animator;
class Material;
class Rigidbody;
class Transform;
}  // namespace platform

class GoalKeeper : public platform::Component {
  public:
    GoalKeeper() = default;
    GoalKeeper(const GoalKeeper&) = default;

    // The latest created instance.
    static GoalKeeper* share() { return sessionInstance<GoalKeeper>(); }
    // The ball first touched the keeper during a live shot.
    // Fresh with every game session.
    struct SessionState {
        platform::Event<> EventBallHitGK;
    };
    static platform::Event<>& EventBallHitGK() { return sessionPart<SessionState>().EventBallHitGK; }

    platform::Ref<platform::Transform> _ball;
    platform::Ref<platform::Transform> _ballTarget;
    float _weight = 1.0f;
    platform::Ref<platform::Animator> _animator;
    platform::Ref<platform::Animator> _animatorSave;  // the twin's: its state length times the jump
    bool isLook = true;
    bool useLimb = false;
    bool useFBBIK = true;
    platform::AnimationCurve freeHitWeight;   // reach over the save's normalised time
    platform::AnimationCurve distanceWeight;  // reach over the ball's distance to the target plane
    platform::AnimationCurve distanceWeight1;
    ArmSystem armLeft, armRight;
    bool isShot = false;
    bool isEvaluateTarget = true;
    bool updateParams = true;
    float hitWeight = 0.0f;
    float _height = 0.0f;
    float _distance = 0.0f;
    float _direction = 0.0f;
    float _minDistance = 0.4f;
    float _maxDistance = 2.4f;
    float _minHeight = 0.3f;
    float _maxHeight = 1.8f;
    platform::Ref<platform::Transform> _endPoint;
    platform::Ref<platform::Transform> _cachedTrans;
    glm::vec3 _temp{0.0f};
    float _freeTime = 0.5f;
    float _freeTimeCount = 0.0f;
    glm::vec3 _deltaPos{0.0f};
    glm::vec3 posTemp{0.0f};
    platform::AnimationCurve curveLinear;
    float _predictFactor = 2.0f;
    float _startTime = 0.0f;
    float _delayFactor = 1.0f;
    float _goalKeeperZ = -0.5f;
    bool updateFrame = false;
    float _speedBall = 0.0f;
    glm::vec3 _previousPos{0.0f};
    float _jumpDuration = 1.0f;
    float _timeLeftForBallToReachEndPoint = 0.0f;
    bool _isJumped = false;
    bool _updateDirection = false;
    bool _isShootEnd = true;
    float trueLength = 0.0f;
    int _isTouchedTheBall = 1;
    std::shared_ptr<platform::Material> _matGK;

    void awake() override;
    void onEnable() override;
    void start() override;
    void fixedUpdate() override;
    void update() override;
    void lateUpdate() override;
    void onDisable() override;
    void onDestroy() override;
    void onCollisionEnter(const platform::Collision& collision) override;
    void remapReferences(const platform::CloneMap& map) override;

    // Turn start: idle, placed, no dive until a shot starts.
    void reset();
    void placeGK();
    void setUniform(Country country);
    void UpdateIK();
    // The idle animation's end event; offered for scene wiring.
    void onAnimEnd_Idle() { reset(); }

    void eventShoot();
    void eventFinishShoot(bool isGoal, Area area);

  private:
    void onAnimatorIK(int layer);
    float reachWeight() const;
    bool inSave() const;

    platform::Ref<platform::Rigidbody> _ballBody;
    bool _hitRaised = false;  // EventBallHitGK went out for this shot
};
