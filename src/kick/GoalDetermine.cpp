#include "kick/GoalDetermine.h"

#include <cmath>

#include "data/GameConstants.h"
#include "kick/AutoResetAfterShootFinish.h"
#include "kick/Shoot.h"
#include "menus/VibrationsManager.h"
#include "platform/clone.h"
#include "platform/gameobject.h"
#include "platform/log.h"
#include "platform/physics.h"
#include "platform/time.h"
#include "platform/transform.h"
#include "platform/tween.h"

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
    if (Shoot::share() && Shoot::share()->_ball)
        _ball = &Shoot::share()->_ball->transform();
    else
        platform::Log::debug("GoalDetermine.Start: Shoot.share is null");
    Shoot::EventShoot().add(this, &GoalDetermine::eventShoot);
}

void GoalDetermine::onDestroy() {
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
    _posCur = _posPrev = _ball ? _ball->position() : glm::vec3(0.0f);
    _poleArea = Area::None;
}

void GoalDetermine::reset() {
    _goalCheck = false;
}

void GoalDetermine::hitPole(glm::vec3 contactPoint, Area area) {
    if (!_goalCheck) return;
    _contactPointWithPole = contactPoint;
    _poleArea = area;
}

Area GoalDetermine::zoneOf(const glm::vec3& p) const {
    // Where markers overlap the order decides: top, then the sides, then the corners.
    if (_areaTop && _areaTop->bounds().contains(p)) return Area::Top;
    if (_areaLeft && _areaLeft->bounds().contains(p)) return Area::Left;
    if (_areaRight && _areaRight->bounds().contains(p)) return Area::Right;
    if (_areaCornerLeft && _areaCornerLeft->bounds().contains(p)) return Area::CornerLeft;
    if (_areaCornerRight && _areaCornerRight->bounds().contains(p)) return Area::CornerRight;
    return Area::Normal;
}

void GoalDetermine::endAsMiss() {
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
        const bool inside = _posCur.z <= _pointBack->position().z && _pointLeft->position().x < _posCur.x &&
                            _posCur.x < _pointRight->position().x && 0.0f < _posCur.y &&
                            _posCur.y < _pointUp->position().y;
        if (inside) {
            _count1 = 0.0f;
            _goalCheck = false;
            const Area zone = zoneOf(_posCur);
            if (GameConstants::CurrentGameMode() != GameMode::PracticeMode)
                setGoalSuccesIcon(zone, _poleArea != Area::None ? _contactPointWithPole : _posCur);
            if (EventFinishShoot().hasSubscribers()) FinishShoot(true, zone);
        } else {
            _count1 += dt;
            if (_count1 > goalMiss) endAsMiss();
        }
        return;
    }

    if (_posCur.z > _posPrev.z) {
        _count2 = 0.0f;
        if (!Shoot::share() || !Shoot::share()->_ball) {
            platform::Log::debug("GoalDetermine.Update: Shoot.share is null");
            return;
        }
        const glm::vec3 v = Shoot::share()->_ball->velocity();
        const float v2 = glm::dot(v, v);
        _distance = v2 < 0.3f ? 0.0f : (v2 < 2.0f ? 4.0f : 10.0f);
        const float x = std::fabs(_posCur.x);
        if (x > _distance && (x > std::fabs(_posPrev.x) || v2 < 0.3f)) {
            _count3 += dt;
            if (_count3 > 1.0f) endAsMiss();
        } else if (v2 < 3.1f) {
            _count3 = 1.0f;
            if (1.0f > goalMiss) endAsMiss();
        } else {
            _count3 = 0.0f;
        }
        return;
    }

    // Stopped, rebounded or caught in front of the goal.
    _count2 += dt;
    const int mode = GameConstants::Mode();
    const bool cornerTypes = mode == 59 || mode == 60 || mode == 61;
    float limit = cornerTypes ? kDefaultKeeperSave2 : kDefaultKeeperSave;
    if (reset) limit = cornerTypes ? reset->resetAfterGoalKeeperSave2 : reset->resetAfterGoalKeeperSave;
    if (_count2 > limit) endAsMiss();
}

void GoalDetermine::FinishShoot(bool isGoal, Area area) {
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
        const float z = _pointBack ? down.z + (_pointBack->position().z - down.z) * 0.35f : down.z;
        return {left.x + (right.x - left.x) * 0.5f, down.y + (up.y - down.y) * 0.45f, z};
    }
    if (_poleLeft && _poleRight) {
        const glm::vec3 l = _poleLeft->position();
        const glm::vec3 r = _poleRight->position();
        return {(l.x + r.x) * 0.5f, 1.2f, (l.z + r.z) * 0.5f};
    }
    return _ball ? _ball->position() : transform().position();
}

void GoalDetermine::setGoalSuccesIcon(Area area, glm::vec3 position) {
    if (_goalSuccessIcon) {
        platform::GameObject& icon = *_goalSuccessIcon;
        icon.setActive(true);
        icon.transform().setPosition(position);
        if (_matCenter)
            _matCenter->setMainTexture((area == Area::Normal || area == Area::None) ? _centerNormal
                                                                                    : _centerCritical);
        icon.transform().setLocalScale({0.6f, 0.6f, 1.0f});
        platform::Tweens::scale(icon.transform(), {0.9f, 0.9f, 1.0f}, 1.0f)
            .loops(1)
            .onComplete([self = platform::Ref<GoalDetermine>(this)] {
                if (self) self->animationFinished();
            });
        onUpdateColor(0.5f);
        platform::Tweens::value(&gameObject(), 0.5f, 1.0f, 0.5f, [this](float a) { onUpdateColor(a); })
            .ease(platform::Ease::InCubic)
            .onComplete([this] { complete1(); });
    } else {
        platform::Log::debug("GoalDetermine.setGoalSuccesIcon: _goalSuccessIcon is null");
    }
    if (GameConstants::CurrentGameMode() != GameMode::RewardShot2) flashingHighScoreAreas(area);
}

void GoalDetermine::animationFinished() {
    show(_goalSuccessIcon, false);
}

void GoalDetermine::onUpdateColor(float alpha) {
    if (!_goalSuccessIcon) return;
    auto* r = _goalSuccessIcon->getComponent<platform::Renderer>();
    auto material = r ? r->sharedMaterial() : nullptr;
    if (!material) return;
    glm::vec4 c = material->color("_TintColor");
    c.a = alpha;
    material->setColor("_TintColor", c);
}

void GoalDetermine::complete1() {
    platform::Tweens::value(&gameObject(), 1.0f, 0.0f, 0.5f, [this](float a) {
        onUpdateColor(a);
    }).ease(platform::Ease::OutCubic);
}

void GoalDetermine::flashingHighScoreAreas(Area area) {
    if (VibrationsManager::Instance()) VibrationsManager::Instance()->HeavyImpact();
    switch (area) {
        case Area::Top:
            show(effectTop, true);
            break;
        case Area::Left:
            show(effectLeft, true);
            break;
        case Area::Right:
            show(effectRight, true);
            break;
        case Area::CornerLeft:
            show(effectCornerLeft, true);
            break;
        case Area::CornerRight:
            show(effectCornerRight, true);
            break;
        case Area::Normal:
        case Area::None:
            break;
    }
    invoke("completeFlashing", 0.5f, &GoalDetermine::completeFlashing);
}

void GoalDetermine::completeFlashing() {
    for (auto* e : {&effectTop, &effectLeft, &effectRight, &effectCornerLeft, &effectCornerRight})
        show(*e, false);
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
    show(effectCornerLeft, state);
    show(effectCornerRight, state);
}
