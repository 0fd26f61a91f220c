/*
 * Plans a computer shot and then steers the ball along it one step at a time. startShot has
 * makePath build the path, points _index at its last element and leaves the markers; later
 * steerBall calls hand path, index and ball to shotpath::steer and copy the resulting aim into the
 * members. _isShootByAI tells whether steering is still on: it drops when the path is empty, when
 * the ball or its pivot is missing, or once steer reports Passed.
 */
#include "kick/ComputerKick.h"

#include "kick/MyMultiSelection.h"
#include "platform/component.h"
#include "platform/log.h"
#include "platform/physics.h"
#include "platform/transform.h"

std::vector<glm::vec3> ComputerKick::makePath(Direction direction, float curveLevel, float difficulty,
                                              glm::vec3 ball, float ballControlLimit,
                                              platform::Event<float>& curveRange) {
    shotpath::Plan plan = shotpath::createPath({direction, curveLevel, difficulty, ball, dataShootAI,
                                                &_animationCurve, easeType, ballControlLimit, reach_});
    _maxLeft = plan.maxLeft;
    _maxRight = plan.maxRight;
    curveRange.raise(plan.curveOffset);
    _debugPath = std::move(plan.samples);
    _lastShot = {plan.controls, plan.curveOffset, difficulty};
    return std::move(plan.path);
}

void ComputerKick::startShot(Direction direction, float curveLevel, float difficulty, glm::vec3 ball,
                             float ballControlLimit, platform::Event<float>& curveRange) {
    _isShootByAI = true;
    _ballPath.clear();
    _ballPath = makePath(direction, curveLevel, difficulty, ball, ballControlLimit, curveRange);
    // The path is stored from the goal back to the ball, so the walk starts at its end: 20 points
    // give index 19. An empty path gives -1, and the check below then switches steering off.
    _index = static_cast<int>(_ballPath.size()) - 1;
    if (MyMultiSelection* markers = _multiSelection.get()) markers->mark(_ballPath);
    if (_ballPath.empty()) {
        // Within the control limit of the goal line no sample is kept: nothing to steer along.
        platform::Log::error(name_ + ".shoot: the path is empty; the shot is not steered");
        _isShootByAI = false;
    }
}

void ComputerKick::takeMarkers(platform::Component& self) {
    _multiSelection = self.getComponent<MyMultiSelection>();
    if (MyMultiSelection* markers = _multiSelection.get()) markers->_gos.clear();
}

float ComputerKick::steerBall(platform::Rigidbody* ball, const platform::Transform* pivot, float zVelocity) {
    // Read before the aim is overwritten, so every exit returns the value in force before this
    // step.
    const float previous = yVelocityTarget;
    if (!ball || !pivot) {
        platform::Log::error(name_ + ".steer: the ball or its pivot is missing");
        _isShootByAI = false;
        return previous;
    }
    shotpath::Aim aim;
    const shotpath::SteerOutcome outcome = shotpath::steer(_ballPath, _index, *ball, *pivot, zVelocity, aim);
    // Leaving here keeps the aim of the step before; the fresh one is not copied.
    if (outcome == shotpath::SteerOutcome::Passed) {
        _isShootByAI = false;
        return previous;
    }
    yVelocityTarget = aim.yVelocityTarget;
    angleZY = aim.angleZY;
    _remainTimeToNextPointZ = aim.remainTime;
    if (outcome == shotpath::SteerOutcome::Skipped)
        platform::Log::error(name_ + ".steer: the steering velocity is not finite; the step is skipped");
    return previous;
}
