#pragma once
// The player's ball and swipe controller, attached to the ball. It reads the finger, launches the ball when a
// swipe that began on the kick area leaves it upward, bends the ball while it is still far from the goal,
// and puts the ball on its spot for each new turn. Velocities are set in the ball pivot's frame (x sideways,
// y up, z towards the goal) and turned into world space with the pivot's rotation.
//
// ShootAI derives from this class and overrides the six virtual operations: awake, start, goalEvent,
// update, reset() and reset(x, z).
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "data/SessionSingletons.h"
#include "kick/Area.h"
#include "platform/component.h"
#include "platform/event.h"
#include "platform/gameobject.h"
#include "platform/object.h"
#include "platform/screen.h"
#include "platform/transform.h"

namespace platform {
class Rigidbody;
class Camera;
class Collision;
class TrailRenderer;
}  // namespace platform

enum class TutorialTargetSide : int { Left = 0, Center = 1, Right = 2 };

class Shoot : public platform::Component {
  public:
    using ObjectRef = platform::Ref<platform::GameObject>;
    using TransformRef = platform::Ref<platform::Transform>;

    // ---- Statics --------------------------------------------------------------------------------------
    // The latest created instance; absent once it is destroyed.
    static Shoot* share() { return sessionInstance<Shoot>(); }

    // Fresh with every game session.
    struct SessionState {
        platform::Event<> EventShoot;  // every launch of the player's ball
        platform::Event<float> EventChangeSpeedZ;
        platform::Event<float> EventChangeBallZ;
        platform::Event<float> EventChangeBallX;
        platform::Event<float> EventChangeBallLimit;
        platform::Event<const platform::Collision&> EventBallCollision;
        platform::Event<const std::string&, const std::string&> EventBallContact;
        bool DartBoardHitBool = false;
        bool Circle2xHit = false;
        float CircleMultiplier = 1.0f;
        float GoalCircleNum = 0.0f;
        bool GoalCircle = false;
        bool TrampolineHitBool = false;
    };
    static platform::Event<>& EventShoot() { return sessionPart<SessionState>().EventShoot; }
    static platform::Event<float>& EventChangeSpeedZ() {
        return sessionPart<SessionState>().EventChangeSpeedZ;
    }
    static platform::Event<float>& EventChangeBallZ() { return sessionPart<SessionState>().EventChangeBallZ; }
    static platform::Event<float>& EventChangeBallX() { return sessionPart<SessionState>().EventChangeBallX; }
    static platform::Event<float>& EventChangeBallLimit() {
        return sessionPart<SessionState>().EventChangeBallLimit;
    }
    static platform::Event<const platform::Collision&>& EventBallCollision() {
        return sessionPart<SessionState>().EventBallCollision;
    }
    // Every contact of the ball with an obstacle, target, pickup, key or box: (object name, tag).
    static platform::Event<const std::string&, const std::string&>& EventBallContact() {
        return sessionPart<SessionState>().EventBallContact;
    }

    // Hit flags of the current shot, read by scoring.
    static bool& DartBoardHitBool() { return sessionPart<SessionState>().DartBoardHitBool; }
    static bool& Circle2xHit() { return sessionPart<SessionState>().Circle2xHit; }
    static float& CircleMultiplier() { return sessionPart<SessionState>().CircleMultiplier; }
    static float& GoalCircleNum() { return sessionPart<SessionState>().GoalCircleNum; }
    static bool& GoalCircle() { return sessionPart<SessionState>().GoalCircle; }
    static bool& TrampolineHitBool() { return sessionPart<SessionState>().TrampolineHitBool; }

    // ---- Fields (scene values are set by the scene builder) ---------------------------------------------
    float _ballControlLimit = 0.0f;  // the ball bends only while its z is below -_ballControlLimit
    TransformRef _goalKeeper;
    TransformRef _ballTarget;
    TransformRef _tutorialTargetLeft;
    TransformRef _tutorialTargetCenter;
    TransformRef _tutorialTargetRight;
    glm::vec3 beginPos{0.0f};
    bool _isShoot = false;
    TutorialTargetSide _levelOneTutorialTargetSide = TutorialTargetSide::Center;
    glm::vec3 _levelOneTutorialTargetPosition{0.0f};
    float _tutorialTargetOffsetX = 3.0f;
    float _tutorialTargetSwipeThreshold = 50.0f;
    float minDistance = 100.0f;
    platform::Ref<platform::Rigidbody> _ball;
    float factorUp = 0.012f;
    float factorDown = 0.003f;
    float factorLeftRight = 0.025f;
    float factorLeftRightMultiply = 0.8f;
    float _zVelocity = 24.0f;
    platform::Ref<platform::Camera> _mainCam;
    float factorUpConstant = 19.2f;
    float factorDownConstant = 11.52f;
    float factorLeftRightConstant = 15.04f;
    TransformRef _ballShadow;
    float _speedMin = 18.0f;
    float _speedMax = 30.0f;
    float fireballSpeedIncrement = 25.0f;
    float _incrementSpeed = 2.0f;
    float _distanceMinZ = 16.5f;
    float _distanceMaxZ = 35.0f;
    float _IncrementDistance = 0.0f;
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
    float angle = 0.0f;
    platform::ScreenOrientation orientation = platform::ScreenOrientation::Portrait;
    TransformRef _ballParent;
    // Last finger ray: whether it hit, the object and the point.
    struct FingerHit {
        bool hit = false;
        ObjectRef object;
        glm::vec3 point{0.0f};
    } _hit;
    bool _isInTutorial = false;
    glm::vec3 ballVelocity{0.0f};
    float _ballPostitionZ = -22.0f;
    float _ballPostitionX = 0.0f;
    ObjectRef PenaltySpot;
    std::vector<ObjectRef> DartboardArray;
    std::vector<ObjectRef> DartboardArrayRewardShot;
    std::vector<ObjectRef> BrickwallArray;
    std::vector<ObjectRef> PillarsVariations;
    std::vector<ObjectRef> Boxes;
    std::vector<ObjectRef> BoxHouses;
    std::vector<ObjectRef> DrumSet;
    std::vector<ObjectRef> Circles1;
    std::vector<ObjectRef> Circles2;
    std::vector<ObjectRef> BlocksArray;
    ObjectRef GoalPost;
    ObjectRef GoalDetermineComponents;
    float BallDistanceFromGoal_Zaxis = 0.0f;
    float BallDistanceFromGoal_Xaxis = 0.0f;
    std::string GameplaySceneName;
    ObjectRef GoalKeeperObject;
    ObjectRef Player;
    std::vector<ObjectRef> HurdleInstance;
    ObjectRef ParentLevelHurdles;
    ObjectRef BallRenderObject;
    ObjectRef PoleGlow;
    std::vector<ObjectRef> DefendersArray;
    bool BallShot = false;
    ObjectRef FloatingText;
    ObjectRef FloatingText2;
    ObjectRef DartBoardMoving;
    std::vector<ObjectRef> DartBoardMovingPoint;
    ObjectRef _hitkickarea;
    ObjectRef Player_HeaderCorner_hurdle;
    ObjectRef Player_BicycleKickCorner_hurdle;
    ObjectRef Player_VolleyCorner_hurdle;
    bool GoalScoredBool = false;
    bool TouchonFootball = false;
    bool rayCastEmerge = false;
    ObjectRef RewardKickItemPanel;
    platform::Ref<platform::TrailRenderer> _effect;
    bool _isWallKick = false;
    // The reward-kick prize this ball picked, so that its own target still breaks.
    ObjectRef _pickedPrize;

    // ---- Lifecycle (virtual slots: awake, start, goalEvent, update, reset(), reset(x, z)) ----------------
    void awake() override;
    void start() override;
    virtual void goalEvent(bool isGoal, Area area);
    void update() override;
    void fixedUpdate() override;
    void holdOnSpot(platform::Rigidbody& body);
    void lateUpdate() override;
    void onDestroy() override;
    void remapReferences(const platform::CloneMap& map) override;
    // The ball's contacts in play: solid obstacles end the live turn, trigger volumes hit targets and
    // pickups.
    void onCollisionEnter(const platform::Collision& collision) override;
    void onTriggerEnter(platform::Collider& other) override;

    // Next-turn placement by game mode.
    virtual void reset();
    // Puts the ball on (x, z) and readies the turn.
    virtual void reset(float x, float z);

    // ---- Operations -----------------------------------------------------------------------------------
    float BallPositionX() const { return _ballPostitionX; }
    void SetBallPositionX(float x) { _ballPostitionX = x; }
    float BallPositionZ() const { return _ballPostitionZ; }
    void SetBallPositionZ(float z) { _ballPostitionZ = z; }

    void enableTouch();
    void disableTouch();  // clears the touch gate at the end of the current frame
    void mouseBegin(glm::vec3 pos);
    void mouseMove(glm::vec3 pos);
    void mouseEnd();
    void calculateFactors();
    void enableEffect();

    void BallPositionSetterRewardShot();
    void BallPositionSetterRewardShot2();
    void BallPositionSetterMultiplayer2();
    void BallPositionSetterFutsalModeGoalSet(int position);
    void BallPositionSetterMissionandMultiplayer1();
    // Placement by level type for Classic and practice levels.
    void BallPositionResetterAccordingToMode();

    // Uniform in [min, max] when shot positions are randomised, else the midpoint.
    float ShotDistanceOrFixed(float min, float max) const;
    void GoalKeeperTurnOff();
    void HurdleInstanceDestroyer();
    void DestroyAndClearHurdleInstances();

    void PrepareLevelOneTutorialTarget(float swipeX, float swipeY, float swipeZ);
    glm::vec3 GetLevelOneTutorialShotVelocity();

  protected:
    // Launches the ball for a swipe of d pixels.
    void launch(const glm::vec3& d);
    // Launch velocity in the pivot frame for a swipe of d pixels aimed at the finger's hit point.
    glm::vec3 normalShotVelocity(const glm::vec3& aimPoint, const glm::vec3& d) const;
    // Draws the spot from the current ranges and places the ball there.
    void drawAndPlace();
    glm::quat pivotRotation() const;
    platform::Transform* ballTransform() const;
    bool castFingerRay(const glm::vec3& screenPos);

    // Finger bending gathered between physics steps, in world space; applied at the next fixed step.
    glm::vec3 _pendingBend{0.0f};
    float _pendingSpin = 0.0f;
};
