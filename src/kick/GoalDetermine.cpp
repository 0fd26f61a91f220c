/*
 * Follows one shot from launch to verdict, with z growing towards the goal. The shoot event arms
 * the check and clears the timers; update then samples the ball each frame as past the goal line,
 * advancing, or not advancing. A ball inside the goal box ends the shot as a goal, while the other
 * situations run timers that end it as a miss. Both verdicts clear _goalCheck and go through
 * FinishShoot, which raises the event for subscribers.
 */
#include "kick/GoalDetermine.h"

#include <cmath>

#include "data/GameConstants.h"
#include "kick/AutoResetAfterShootFinish.h"
#include "kick/GoalBox.h"
#include "kick/Shoot.h"
#include "menus/VibrationsManager.h"
#include "platform/clone.h"
#include "platform/gameobject.h"
#include "platform/log.h"
#include "platform/physics.h"
#include "platform/time.h"
#include "platform/transform.h"

namespace {

// Defaults of the next-turn reset, used when it is not in the scene.
constexpr float kDefaultGoalMiss = 0.5f;
constexpr float kDefaultKeeperSave = 0.5f;
constexpr float kDefaultKeeperSave2 = 2.0f;

void show(const platform::Ref<platform::GameObject>& o, bool state) {
    if (o) o->setActive(state);
}

}  // namespace

void GoalDetermine::awake() {
    registerSingleton(*this, SingletonRule::LatestWins);
    show(_goalSuccessIcon, false);
}

void GoalDetermine::start() {
    // The ball is looked up once, here. While _ball is unset, update only logs and no verdict is
    // reached.
    if (Shoot::share() && Shoot::share()->_ball)
        _ball = &Shoot::share()->_ball->transform();
    else
        platform::Log::debug("GoalDetermine.Start: Shoot.share is null");
    Shoot::EventShoot().add(this, &GoalDetermine::eventShoot);
}

void GoalDetermine::onDestroy() {
    // Pairs with the add in start, so the event does not keep a handler on a destroyed object.
    Shoot::EventShoot().remove(this, &GoalDetermine::eventShoot);
}

void GoalDetermine::remapReferences(const platform::CloneMap& map) {
    map.remap(_goalSuccessIcon);
    map.remap(_ball);
    for (auto* r : {&_pointLeft, &_pointRight, &_pointUp, &_pointDown, &_pointBack, &_poleLeft, &_poleRight})
        map.remap(*r);
    for (auto* r : {&_areaTop, &_areaCornerLeft, &_areaCornerRight, &_areaLeft, &_areaRight, &_effectTop,
                    &_effectLeft, &_effectCornerLeft, &_effectCornerRight, &_effectRight})
        map.remap(*r);
    for (auto* r : {&effectTop, &effectLeft, &effectCornerLeft, &effectCornerRight, &effectRight})
        map.remap(*r);
}

void GoalDetermine::eventShoot() {
    _count1 = _count2 = _count3 = 0.0f;
    _goalCheck = true;
    // Both positions start at the ball, so the first frame's direction is measured from the launch
    // point. The old pole contact point may stay, because it is read only when _poleArea is not
    // None.
    _posCur = _posPrev = _ball ? _ball->position() : glm::vec3(0.0f);
    _poleArea = Area::None;
}

void GoalDetermine::reset() {
    // Stops watching without raising a result.
    _goalCheck = false;
}

void GoalDetermine::hitPole(glm::vec3 contactPoint, Area area) {
    // Contacts outside a watched shot are ignored; within one, the latest contact replaces earlier
    // ones.
    if (!_goalCheck) return;
    _contactPointWithPole = contactPoint;
    _poleArea = area;
}

Area GoalDetermine::zoneOf(const glm::vec3& p) const {
    return goalbox::zoneOf(p, _areaTop.get(), _areaLeft.get(), _areaRight.get(), _areaCornerLeft.get(),
                           _areaCornerRight.get());
}

goalbox::Highlights GoalDetermine::highlights() const {
    return {effectTop.get(), effectLeft.get(), effectRight.get(), effectCornerLeft.get(),
            effectCornerRight.get()};
}

void GoalDetermine::endAsMiss() {
    // Cleared before the event is raised, so a subscriber that launches the next shot is not
    // disarmed afterwards.
    _goalCheck = false;
    if (EventFinishShoot().hasSubscribers()) FinishShoot(false, Area::None);
}

void GoalDetermine::update() {
    if (!_goalCheck) return;
    if (!_ball || !_pointDown || !_pointBack || !_pointLeft || !_pointRight || !_pointUp) {
        platform::Log::debug("GoalDetermine.Update: ball or goal points missing");
        return;
    }
    const auto* reset = AutoResetAfterShootFinish::instance();
    const float goalMiss = reset ? reset->resetAfterGoalMiss : kDefaultGoalMiss;
    const float dt = platform::Time::deltaTime();

    _posPrev = _posCur;
    _posCur = _ball->position();
    const float zLine = _pointDown->position().z;

    if (_posCur.z >= zLine) {
        if (goalbox::inside(_posCur, *_pointLeft, *_pointRight, *_pointUp, *_pointBack)) {
            _count1 = 0.0f;
            _goalCheck = false;
            const Area zone = zoneOf(_posCur);
            // After a pole contact the icon appears where the pole was struck, but the zone still
            // comes from where the ball is now.
            if (GameConstants::CurrentGameMode() != GameMode::PracticeMode)
                setGoalSuccesIcon(zone, _poleArea != Area::None ? _contactPointWithPole : _posCur);
            if (EventFinishShoot().hasSubscribers()) FinishShoot(true, zone);
        } else {
            // The miss waits for the timer, so a ball that gets inside the box before it runs out
            // still counts as a goal.
            _count1 += dt;
            if (_count1 > goalMiss) endAsMiss();
        }
        return;
    }

    if (_posCur.z > _posPrev.z) {
        // Advancing clears the stall timer, so only an unbroken stretch without progress can end
        // the shot there.
        _count2 = 0.0f;
        if (!Shoot::share() || !Shoot::share()->_ball) {
            platform::Log::debug("GoalDetermine.Update: Shoot.share is null");
            return;
        }
        const glm::vec3 v = Shoot::share()->_ball->velocity();
        const float v2 = glm::dot(v, v);
        // The slower the ball, the less sideways offset counts as wide. These are squared speeds:
        // at speed 1 the limit is 4, at speed 2 it is 10, and below about 0.55 any offset from x 0
        // is wide.
        _distance = v2 < 0.3f ? 0.0f : (v2 < 2.0f ? 4.0f : 10.0f);
        const float x = std::fabs(_posCur.x);
        // Wide also requires moving further outwards, unless the ball has nearly stopped. At speed
        // 1, x going from 4.9 to 5 adds to the timer, while 5 to 4.9 does not.
        if (x > _distance && (x > std::fabs(_posPrev.x) || v2 < 0.3f)) {
            _count3 += dt;
            if (_count3 > 1.0f) endAsMiss();
        } else if (v2 < 3.1f) {
            // Slow but not wide: with a goalMiss of 0.5 the shot ends at once. With 1 or more it
            // goes on, and the timer, already at its limit, ends it on the next wide frame.
            _count3 = 1.0f;
            if (1.0f > goalMiss) endAsMiss();
        } else {
            _count3 = 0.0f;
        }
        return;
    }

    // Stopped, rebounded or caught in front of the goal.
    _count2 += dt;
    // These three modes use the second keeper-save delay. With the defaults, a stalled ball is
    // given 2 seconds there instead of 0.5.
    const int mode = GameConstants::Mode();
    const bool cornerTypes = mode == 59 || mode == 60 || mode == 61;
    float limit = cornerTypes ? kDefaultKeeperSave2 : kDefaultKeeperSave;
    if (reset) limit = cornerTypes ? reset->resetAfterGoalKeeperSave2 : reset->resetAfterGoalKeeperSave;
    if (_count2 > limit) endAsMiss();
}

void GoalDetermine::FinishShoot(bool isGoal, Area area) {
    // Overrides the verdict before subscribers see it, so they receive a goal in the Normal zone.
    // The icon is shown here because the miss path has not shown one.
    if (GameConstants::IsLevelOneTutorial() && !isGoal) {
        // The first level never lets a tutorial shot miss.
        if (GameConstants::CurrentGameMode() != GameMode::PracticeMode)
            setGoalSuccesIcon(Area::Normal, GetGoalCenterPosition());
        isGoal = true;
        area = Area::Normal;
    }
    if (EventFinishShoot().hasSubscribers()) EventFinishShoot().raise(isGoal, area);
}

glm::vec3 GoalDetermine::GetGoalCenterPosition() const {
    if (_pointLeft && _pointRight && _pointDown && _pointUp) {
        const glm::vec3 left = _pointLeft->position();
        const glm::vec3 right = _pointRight->position();
        const glm::vec3 down = _pointDown->position();
        const glm::vec3 up = _pointUp->position();
        // Aims a little inside the goal and just below mid-height. With ground 0, bar 2.4, line z
        // 0 and net z 2, the point is at height 1.08 and z 0.7.
        const float z = _pointBack ? down.z + (_pointBack->position().z - down.z) * 0.35f : down.z;
        return {left.x + (right.x - left.x) * 0.5f, down.y + (up.y - down.y) * 0.45f, z};
    }
    // Without the goal points, the midpoint between the poles at a fixed height serves; failing
    // that, the ball's position or this object's own.
    if (_poleLeft && _poleRight) {
        const glm::vec3 l = _poleLeft->position();
        const glm::vec3 r = _poleRight->position();
        return {(l.x + r.x) * 0.5f, 1.2f, (l.z + r.z) * 0.5f};
    }
    return _ball ? _ball->position() : transform().position();
}

void GoalDetermine::setGoalSuccesIcon(Area area, glm::vec3 position) {
    if (_goalSuccessIcon)
        goalbox::playSuccessIcon(*this, *_goalSuccessIcon, _matCenter.get(), _centerNormal, _centerCritical,
                                 area, position);
    else
        platform::Log::debug("GoalDetermine.setGoalSuccesIcon: _goalSuccessIcon is null");
    // Runs even when the icon is missing, so the vibration and highlight do not depend on it.
    if (GameConstants::CurrentGameMode() != GameMode::RewardShot2) flashingHighScoreAreas(area);
}

void GoalDetermine::flashingHighScoreAreas(Area area) {
    if (VibrationsManager::Instance()) VibrationsManager::Instance()->HeavyImpact();
    if (platform::GameObject* highlight = goalbox::highlightOf(area, highlights()))
        highlight->setActive(true);
    // The vibration and this delayed call happen for the Normal zone too, where no highlight is
    // lit.
    invoke("completeFlashing", 0.5f, &GoalDetermine::completeFlashing);
}

void GoalDetermine::completeFlashing() {
    // Hides all five highlights, not just the flashed one, so indicators switched on through the
    // methods below go dark as well.
    goalbox::hideAll(highlights());
}

void GoalDetermine::ActiveStateGoalScoreIndicators(bool state) {
    show(effectTop, state);
    show(effectLeft, state);
    show(effectRight, state);
    show(effectCornerLeft, state);
    show(effectCornerRight, state);
    platform::Log::debug(std::string("CheckStatus") + (state ? "True" : "False"));
}

void GoalDetermine::ActivateCornerIndicators(bool state) {
    // Leaves the top, left and right highlights as they are.
    show(effectCornerLeft, state);
    show(effectCornerRight, state);
}
