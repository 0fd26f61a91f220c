#pragma once
// The keeper's sideways dive. The computer plans it from the target while standing and carries the keeper
// along it over the save; after the save the keeper glides on briefly. In the shoot-outs a human moves the
// keeper sideways instead.
#include <glm/glm.hpp>

#include "data/SessionSingletons.h"
#include "kick/Area.h"
#include "platform/animation_curve.h"
#include "platform/component.h"
#include "platform/event.h"
#include "platform/gameobject.h"
#include "platform/object.h"
#include "platform/routine.h"

namespace platform {
class Animator;
class Transform;
}  // namespace platform

class GoalKeeper;

class GoalKeeperHorizontalFly : public platform::Component {
  public:
    GoalKeeperHorizontalFly() = default;
    GoalKeeperHorizontalFly(const GoalKeeperHorizontalFly&) = default;

    // The latest created
    static GoalKeeperHorizontalFly* share() { return sessionInstance<GoalKeeperHorizontalFly>(); }
    // Fresh with every game session.
    struct SessionState {
        platform::Event<float> EventChangeFlyDistance;
        platform::Event<bool> EventChangeIsAIControl;
    };
    static platform::Event<float>& EventChangeFlyDistance() {
        return sessionPart<SessionState>().EventChangeFlyDistance;
    }
    static platform::Event<bool>& EventChangeIsAIControl() {
        return sessionPart<SessionState>().EventChangeIsAIControl;
    }

    platform::Ref<GoalKeeper> _goalKeeper;
    platform::Ref<platform::Animator> _animator;
    float _deltaDistance = 1.0f;  // reach past the save's own, set by difficulty
    bool _superGoalKeeper = false;
    bool _isShoot = false;
    platform::AnimationCurve _curve;  // dive progress over the save's normalised time
    platform::Ref<platform::Transform> _cachedTrans;
    bool _isAIControl = true;  // the computer controls the keeper (the player shoots)
    float deltaX = 0.0f;
    float beginX = 0.0f;
    float endX = 0.0f;
    float _postSaveMoveSpeed = 1.0f;
    float _postSaveMoveDuration = 1.0f;
    float _postSaveMoveDurationDeltaTime = 0.0f;
    float _sign = 1.0f;
    bool previousIsSaving = false;
    bool isSaving = false;
    bool justFinishSaving = false;
    float normalizedTime = 0.0f;
    float valX = 0.0f;
    glm::vec3 offset{0.0f};
    float movementSpeed = 0.0f;  // one step of a human-controlled move

    bool IsAIControl() const { return _isAIControl; }
    void IsAIControl(bool value);
    void setFlyDistance(float distance);
    void MoveGKToLeft();
    void MoveGKToRight();
    void reset();
    void calculateFlyingDistance();

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;
    void remapReferences(const platform::CloneMap& map) override;

  private:
    platform::Routine startUp();
    void onShoot();
    void onFinishShoot(bool isGoal, Area area);
    void setMove(int value);
};
