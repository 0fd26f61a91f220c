/*
 * Keeps the wall members in two lists, a pool and a standing line, and moves them between the two
 * for each kick. setWall returns the standing ones to the pool, draws a number that depends on the
 * kick angle and lines them up. It does so only after IsWall(true); otherwise it just hides
 * everyone. The alpha and uniform setters work on the renderers by material position, whoever is
 * standing.
 */
#include "kick/Wall.h"

#include <cmath>
#include <string>

#include "data/GameConstants.h"
#include "kick/BallTarget.h"
#include "platform/clone.h"
#include "platform/gameobject.h"
#include "platform/log.h"
#include "platform/material.h"
#include "platform/math.h"
#include "platform/random.h"
#include "platform/renderer.h"
#include "platform/resources.h"
#include "platform/transform.h"

using platform::Log;

void Wall::awake() {
    registerSingleton(*this, SingletonRule::LatestWins);
    // The standing list is emptied without returning its entries to the pool, so setWall can draw
    // only from what _bodiesEditor holds.
    _bodies.clear();
    _isWall = false;
    SetActiveWall(false);
}

void Wall::start() {
    if (GameConstants::Mode() != 12 && GameConstants::Mode() != 13) return;
    Log::debug("dummy defenders count " + std::to_string(humanDefenders.size()));
    for (std::size_t i = 0; i < humanDefenders.size(); ++i) {
        // A human figure is hidden even when it has no matching dummy; dummies beyond the human
        // count are left as they are.
        if (i < dummyDefenders.size() && dummyDefenders[i]) dummyDefenders[i]->setActive(true);
        if (humanDefenders[i]) humanDefenders[i]->setActive(false);
    }
}

// Lists each Ref the class holds; a new Ref field needs its own line here.
void Wall::remapReferences(const platform::CloneMap& map) {
    map.remap(_bodiesEditor);
    map.remap(_bodies);
    map.remap(dummyDefenders);
    map.remap(humanDefenders);
    map.remap(_poleLeft);
    map.remap(_poleRight);
    map.remap(_sphere);
    map.remap(_sphere1);
    map.remap(_renderers);
}

void Wall::IsWall(bool value) {
    _isWall = value;
    SetActiveWall(value);
}

// Covers the pool too, so IsWall(true) shows members that setWall later hides if it does not draw
// them.
void Wall::SetActiveWall(bool active) {
    for (auto* list : {&_bodies, &_bodiesEditor})
        for (auto& member : *list)
            if (member && member->activeSelf() != active) member->setActive(active);
}

// The sign is dropped and a limit belongs to the smaller wall: -25 gives 4 members, and exactly 10
// gives 5.
int Wall::MemberCount(float angle) {
    const float a = std::fabs(angle);
    if (a < 10.0f) return 6;
    if (a < 20.0f) return 5;
    if (a < 30.0f) return 4;
    if (a < 40.0f) return 3;
    return 2;
}

glm::vec3 Wall::getPos() const {
    if (BallTarget::share() && BallTarget::share()->_ball) return BallTarget::share()->_ball->position();
    return glm::vec3(0.0f);
}

void Wall::setWall(glm::vec3 p) {
    if (!_isWall) {
        SetActiveWall(false);
        return;
    }
    // The angle is measured at the ball between the z axis and the direction to the world origin.
    // A ball at (-5, 0, -20) gives about +14 degrees, hence 5 members and the left post; x = +5
    // gives -14 and the right post.
    const glm::vec3 n = platform::normalizeOrZero(-p);
    const float angle = 90.0f - std::atan2(n.z, n.x) * platform::kRadToDeg;
    const int count = MemberCount(angle);

    // Everyone goes back to the pool before the draw, or members from the last kick could not be
    // drawn again. All are then hidden, so those not drawn stay out of sight.
    for (auto& member : _bodies)
        _bodiesEditor.push_back(member);
    _bodies.clear();
    for (auto& member : _bodiesEditor)
        if (member) member->setActive(false);

    for (int i = 0; i < count; ++i) {
        if (_bodiesEditor.empty()) {
            Log::error("Wall.setWall: the pool has run out of members");
            break;
        }
        // The upper bound is exclusive, as the index requires, and erasing the pick keeps a member
        // from being drawn twice.
        const int pick = platform::Random::Range(0, static_cast<int>(_bodiesEditor.size()));
        _bodies.push_back(_bodiesEditor[static_cast<std::size_t>(pick)]);
        _bodiesEditor.erase(_bodiesEditor.begin() + pick);
    }

    const TransformRef& post = angle > 0.0f ? _poleLeft : _poleRight;
    // The drawn members are already in _bodies but still hidden, so returning here leaves no wall
    // on show.
    if (!post) {
        Log::error("Wall.setWall: goal post missing");
        return;
    }
    const glm::vec3 d = platform::normalizeOrZero(post->position() - p);
    glm::vec3 w(0.0f);
    // Dividing by d.z makes the distance count along z, not along the slanted line. From (0, 0,
    // -20) towards a post at (-3.6, 0, 0) the point is (-1.98, 0, -9). With d.z near zero the
    // division is skipped and w stays at the origin.
    if (std::fabs(d.z) > 1e-6f) w = p + d * (kDistanceFromBall / d.z);

    // Turned before the members are placed, so the turn cannot shift positions set below.
    transform().lookAt(-getPos());

    const float s = angle < 0.0f ? -1.0f : 1.0f;
    // The line starts half a unit to one side of w and grows across it: with w.x = 2 and a
    // positive angle, x runs 1.5, 2.1, 2.7. A null member still takes up its step and leaves a
    // gap.
    float x = w.x - 0.5f * s;
    for (auto& member : _bodies) {
        if (member) {
            member->transform().setPosition({x, 0.0f, w.z});
            member->setActive(true);
        }
        x += kMemberSpacing * s;
    }
}

void Wall::setWallAlpha(bool opaque) {
    const float alpha = opaque ? 1.0f : 0.4f;
    for (auto& r : _renderers) {
        if (!r) continue;
        const auto materials = r->materials();
        // Materials after the third are left alone; only the third also changes its shader.
        for (std::size_t i = 0; i < materials.size() && i < 3; ++i) {
            if (!materials[i]) continue;
            if (i == 2) materials[i]->setShader(opaque ? "Diffuse" : "Transparent/Diffuse");
            platform::Color c = materials[i]->color();
            c.a = alpha;
            materials[i]->setColor(c);
        }
    }
}

void Wall::setWallUniform(Country country) {
    const std::string kit = "Uniform/UniformFootball_" + std::string(countryName(country));
    for (auto& r : _renderers) {
        if (!r) continue;
        const auto materials = r->materials();
        if (materials.size() < 3) {
            Log::error("Wall.setWallUniform: a member renderer lacks its three materials");
            continue;
        }
        materials[2]->setMainTexture(platform::Resources::load<platform::Texture>(kit));
        for (std::size_t i = 0; i < 2; ++i) {
            // Numbers run from 2 to 21 and are drawn separately for the two materials, so they may
            // differ.
            const std::string number = "Numbers/number" + std::to_string(platform::Random::Range(2, 22));
            materials[i]->setMainTexture(platform::Resources::load<platform::Texture>(number));
        }
    }
}
