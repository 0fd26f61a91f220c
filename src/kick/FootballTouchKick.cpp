/*
 * Turns the drag of the first finger into an impulse on a ball. The start of a touch begins
 * aiming; while the finger stays down, its ground point is stored in dragWorldPos and the
 * predicted path is redrawn from it; the end of the touch applies the impulse. Preview and kick
 * both take their force from CalculateKickForce, so they agree for the same drag point and ball
 * position.
 */
#include "kick/FootballTouchKick.h"

#include <algorithm>
#include <cmath>

#include "platform/camera.h"
#include "platform/clone.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/physics.h"
#include "platform/renderer.h"

void FootballTouchKick::start() {
    if (!mainCamera) mainCamera = platform::Camera::main();
    if (platform::LineRenderer* line = aimLine.get()) {
        line->setPositionCount(0);
        line->startWidth = 0.08f;
        line->endWidth = 0.08f;
        line->gradient = {
            {0.0f, {1.0f, 0.0f, 0.0f, 1.0f}},
            {0.2f, {1.0f, 0.5f, 0.0f, 1.0f}},
            {0.4f, {1.0f, 0.92156863f, 0.015686275f, 1.0f}},
            {0.6f, {0.0f, 1.0f, 0.0f, 1.0f}},
            {0.8f, {0.0f, 0.0f, 1.0f, 1.0f}},
            {1.0f, {1.0f, 0.0f, 1.0f, 1.0f}},
        };
    }
    showLine(false);
    if (!footballRb) platform::Log::error("FootballTouchKick: footballRb is null");
}

void FootballTouchKick::remapReferences(const platform::CloneMap& map) {
    map.remap(footballRb);
    map.remap(aimLine);
    map.remap(mainCamera);
}

void FootballTouchKick::showLine(bool shown) {
    if (platform::LineRenderer* line = aimLine.get()) line->setEnabled(shown);
}

void FootballTouchKick::update() {
    if (platform::Input::touchCount() == 0) return;
    platform::Rigidbody* ball = footballRb.get();
    if (!ball) return;
    const platform::Touch touch = platform::Input::getTouch(0);
    if (touch.phase == platform::TouchPhase::Began) {
        isAiming = true;
        showLine(true);
    }
    // A touch whose beginning was not seen here, for instance because the ball was unset then, is
    // ignored until the next one begins.
    if (!isAiming) return;
    if (touch.phase == platform::TouchPhase::Moved || touch.phase == platform::TouchPhase::Stationary) {
        dragWorldPos = GetGroundPoint(touch.position);
        if (platform::LineRenderer* line = aimLine.get())
            line->setPositions(TrajectoryPoints(CalculateKickForce()));
    } else if (touch.phase == platform::TouchPhase::Ended) {
        // The force comes from the last stored drag point; the position at which the finger lifts
        // is not read.
        ball->addForce(CalculateKickForce(), platform::ForceMode::Impulse);
        showLine(false);
        if (platform::LineRenderer* line = aimLine.get()) line->setPositionCount(0);
        isAiming = false;
    }
}

glm::vec3 FootballTouchKick::GetGroundPoint(const glm::vec2& screenPoint) const {
    const platform::Rigidbody* ball = footballRb.get();
    const glm::vec3 ballPos = ball ? ball->transform().position() : glm::vec3(0.0f);
    const platform::Camera* camera = mainCamera.get();
    if (!camera) return ballPos;
    const platform::Ray ray = camera->screenPointToRay(screenPoint);
    // A ray almost level with the ground would make the division below blow up.
    if (std::abs(ray.direction.y) < 1e-6f) return ballPos;
    // Solves origin.y + t * direction.y = ballPos.y. A camera at height 5 looking down with
    // direction.y -0.5 at a ball at height 0 gives t = 10; a t of zero or less means the plane is
    // not ahead.
    const float t = (ballPos.y - ray.origin.y) / ray.direction.y;
    return t > 0.0f ? ray.point(t) : ballPos;
}

glm::vec3 FootballTouchKick::CalculateKickForce() const {
    const platform::Rigidbody* ball = footballRb.get();
    const glm::vec3 ballPos = ball ? ball->transform().position() : glm::vec3(0.0f);
    // Height is left out: h.x is the world x and h.y the world z.
    const glm::vec2 h(dragWorldPos.x - ballPos.x, dragWorldPos.z - ballPos.z);
    const float length = glm::length(h);
    // With no drag there is no direction to normalise, so the ball goes straight up.
    if (length <= 0.00001f) return glm::vec3(0.0f, upwardForce, 0.0f);
    // With the default values a drag of 1.5 gives 12, and from 2.25 on the strength stays at 18.
    // The upward part does not grow with the drag.
    const float strength = std::clamp(length * forceMultiplier, 0.0f, maxForce);
    return glm::vec3(h.x / length * strength, upwardForce, h.y / length * strength);
}

std::vector<glm::vec3> FootballTouchKick::TrajectoryPoints(const glm::vec3& force) const {
    std::vector<glm::vec3> points;
    const platform::Rigidbody* ball = footballRb.get();
    if (!ball || linePoints <= 0) return points;
    const glm::vec3 start = ball->transform().position();
    const float mass = ball->mass();
    // An impulse changes velocity by force over mass, so the path is that of a ball kicked from
    // rest. A mass of zero would divide by zero and gives a path without the kick.
    const glm::vec3 velocity = mass > 0.0f ? force / mass : glm::vec3(0.0f);
    const glm::vec3 g = platform::Physics::gravity();
    points.reserve(static_cast<std::size_t>(linePoints));
    for (int i = 0; i < linePoints; ++i) {
        // The first point is the ball itself; the default 25 points at 0.08 s reach 24 * 0.08 =
        // 1.92 s ahead.
        const float t = timeBetweenPoints * static_cast<float>(i);
        points.push_back(start + velocity * t + 0.5f * g * t * t);
    }
    return points;
}
