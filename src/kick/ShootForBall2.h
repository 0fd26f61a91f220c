#pragma once
// The shot controller of the quick-shoot race's second ball, a reduced twin of the player's: it places the
// ball for each opponent turn, launches it from a swipe and, while a touch-kicked turn is live, holds its
// forward speed. ShootAIForBall2 derives from it and lets the computer kick instead.
//
// The ball carries no "Ball" tag: the posts, the keeper, the targets and everything that looks the ball
// up by tag belong to the player's ball alone.
#include <glm/glm.hpp>

#include "data/SessionSingletons.h"
#include "kick/Area.h"
#include "platform/component.h"
#include "platform/event.h"
#include "platform/object.h"
#include "platform/screen.h"

namespace platform {
class Camera;
class Collision;
class Rigidbody;
class TrailRenderer;
class Transform;
}  // namespace platform

class ShootForBall2 : public platform::Component {
  public:
    using TransformRef = platform::Ref<platform::Transform>;

    static ShootForBall2* share2() { return sessionInstance<ShootForBall2>(); }  // the latest instance

    // Fresh with every game session.
    struct SessionState {
        platform::Event<> EventShoot;  // the ball has been launched
        platform::Event<float> EventChangeSpeedZ;
        platform::Event<float> EventChangeBallZ;
        platform::Event<float> EventChangeBallX;
        platform::Event<float> EventChangeBallLimit;
        platform::Event<const platform::Collision&> EventBallCollision;
        platform::Event<> EventDidPrepareNewTurn;                    // the ball is ready for a new turn
        platform::Event<float, float, float> ResetOpponentPosition;  // x, z, yaw in degrees
    };
    static SessionState& events() { return sessionPart<SessionState>(); }
    static platform::Event<>& EventShoot() { return events().EventShoot; }
    static platform::Event<float>& EventChangeSpeedZ() { return events().EventChangeSpeedZ; }
    static platform::Event<float>& EventChangeBallZ() { return events().EventChangeBallZ; }
    static platform::Event<float>& EventChangeBallX() { return events().EventChangeBallX; }
    static platform::Event<float>& EventChangeBallLimit() { return events().EventChangeBallLimit; }
    static platform::Event<const platform::Collision&>& EventBallCollision() {
        return events().EventBallCollision;
    }
    static platform::Event<>& EventDidPrepareNewTurn() { return events().EventDidPrepareNewTurn; }
    static platform::Event<float, float, float>& ResetOpponentPosition() {
        return events().ResetOpponentPosition;
    }

    float _ballControlLimit = 0.0f;  // the ball bends only while its z is below -_ballControlLimit
    TransformRef _ballTarget;        // aim marker; its x goes to 0 at every placement
    glm::vec3 beginPos{0.0f};
    bool _isShoot = false;
    float minDistance = 100.0f;
    platform::Ref<platform::Rigidbody> _ball;
    float factorUp = 0.012f;
    float factorDown = 0.003f;
    float factorLeftRight = 0.025f;
    float factorLeftRightMultiply = 0.8f;
    float _zVelocity = 24.0f;
    platform::Ref<platform::Camera> _mainCam;
    float factorUpConstant = 16.32f;
    float factorDownConstant = 5.76f;
    float factorLeftRightConstant = 15.04f;
    TransformRef _ballShadow;
    float _speedMin = 18.0f;
    float _speedMax = 30.0f;
    float _distanceMinZ = 16.5f;
    float _distanceMaxZ = 25.0f;
    float _distanceMinX = -25.0f;
    float _distanceMaxX = 25.0f;
    bool _isShooting = false;
    bool _canControlBall = false;
    TransformRef _cachedTrans;
    bool _enableTouch = false;
    float screenWidth = 0.0f;
    float screenHeight = 0.0f;
    glm::vec3 _prePos{0.0f};
    glm::vec3 _curPos{0.0f};
    platform::ScreenOrientation orientation = platform::ScreenOrientation::Portrait;
    TransformRef _ballParent;
    bool _isInTutorial = false;
    glm::vec3 ballVelocity{0.0f};
    float _ballPostitionZ = -22.0f;
    float _ballPostitionX = 0.0f;
    platform::Ref<platform::TrailRenderer> _effect;

    float BallPositionX() const { return _ballPostitionX; }
    void SetBallPositionX(float x) { _ballPostitionX = x; }
    float BallPositionZ() const { return _ballPostitionZ; }
    void SetBallPositionZ(float z) { _ballPostitionZ = z; }

    // ---- Lifecycle (virtual slots: awake, start, goalEvent, update, reset(), reset(x, z)) ----------------
    void awake() override;
    void start() override;
    virtual void goalEvent(bool isGoal, Area area);
    void update() override;
    virtual void reset();                  // a random spot in the ranges
    virtual void reset(float x, float z);  // the ball on (x, z), ready for a turn
    void fixedUpdate() override;
    void lateUpdate() override;
    void onDisable() override;
    void onDestroy() override;
    void onCollisionEnter(const platform::Collision& collision) override;
    void remapReferences(const platform::CloneMap& map) override;

    void enableTouch();
    void disableTouch();  // clears the touch gate at the end of the current frame
    void mouseBegin(glm::vec3 pos);
    void mouseMove(glm::vec3 pos);
    void mouseEnd() {}
    void calculateFactors();
    void enableEffect();

  protected:
    platform::Transform* ballTransform() const;
};
