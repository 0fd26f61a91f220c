/*
 * Watches the second ball after each launch and settles the shot as a goal with its zone or as a
 * miss. A launch event arms the watch; each frame then samples the ball's position, and the first
 * rule that applies picks the counter to advance. Every outcome disarms the watch before its event
 * goes out, so a shot is reported at most once. Goals also drive the success icon and the zone
 * highlights, which a delayed call hides again. The ball is looked up once in start, so the
 * shooter must have its ball by then.
 */
#include "kick/GoalDetermine2.h"

#include <cmath>

#include "kick/ShootForBall2.h"
#include "platform/clone.h"
#include "platform/gameobject.h"
#include "platform/log.h"
#include "platform/physics.h"
#include "platform/time.h"
#include "platform/transform.h"
#include "platform/tween.h"

namespace {

// About 0.196, the alpha at which the flash begins.
constexpr float kFlashAlpha = 50.0f / 255.0f;

// Writes to the shared material, so everything drawn with that material changes together. The
// colour is read first to keep its red, green and blue; a missing renderer or material is passed
// over.
void setTintAlpha(const platform::Ref<platform::Renderer>& renderer, float alpha) {
    auto material = renderer ? renderer->sharedMaterial() : nullptr;
    if (!material) return;
    glm::vec4 c = material->color("_TintColor");
    c.a = alpha;
    material->setColor("_TintColor", c);
}

}  // namespace

void GoalDetermine2::awake() {
    registerSingleton(*this, SingletonRule::LatestWins);
    if (_goalSuccessIcon) _goalSuccessIcon->setActive(false);
}

void GoalDetermine2::start() {
    // Without a ball the component still subscribes; the next launch then arms a watch that update
    // ends with an error and no event.
    if (ShootForBall2* ball = ShootForBall2::share2(); ball && ball->_ball)
        _ball = &ball->_ball->transform();
    else
        platform::Log::error("GoalDetermine2.start: ShootForBall2.share2 has no ball");
    ShootForBall2::EventShoot().add(this, &GoalDetermine2::eventShoot);
}

void GoalDetermine2::onDestroy() {
    ShootForBall2::EventShoot().remove(this, &GoalDetermine2::eventShoot);
}

// Covers the object and component references; the material and textures are shared pointers, so a
// copy keeps using the same ones.
void GoalDetermine2::remapReferences(const platform::CloneMap& map) {
    map.remap(_goalSuccessIcon);
    map.remap(_ball);
    for (auto* r : {&_pointLeft, &_pointRight, &_pointUp, &_pointDown, &_pointBack})
        map.remap(*r);
    for (auto* r : {&_areaTop, &_areaCornerLeft, &_areaCornerRight, &_areaLeft, &_areaRight, &_effectTop,
                    &_effectLeft, &_effectCornerLeft, &_effectCornerRight, &_effectRight})
        map.remap(*r);
    for (auto* r : {&effectTop, &effectLeft, &effectCornerLeft, &effectCornerRight, &effectRight})
        map.remap(*r);
}

void GoalDetermine2::eventShoot() {
    platform::Log::debug("Event shoot of goaldetermine2.cs");
    _count1 = _count2 = _count3 = 0.0f;
    _goalCheck = true;
    // Both samples start at the launch position, so the first update measures movement from there
    // and not from where the last shot ended.
    _posCur = _posPrev = _ball ? _ball->position() : glm::vec3(0.0f);
}

void GoalDetermine2::reset() {
    _goalCheck = false;
}

// The comparison is strict: with frames of 0.25 s the counter stands at exactly 1.0 after four and
// the miss comes on the fifth. The watch ends even when nobody subscribes. It is cleared before
// the event is raised, so a handler that starts a new shot is not undone on return.
void GoalDetermine2::runMissTimer(float& counter, const char* message) {
    counter += platform::Time::deltaTime();
    if (counter <= kMissAfter) return;
    _goalCheck = false;
    if (!EventFinishShoot2().hasSubscribers()) return;
    platform::Log::debug(message);
    EventFinishShoot2().raise(false, Area::None);
}

void GoalDetermine2::update() {
    if (!_goalCheck) return;
    // The zone renderers are not part of this test; they are handed to zoneOf as pointers that may
    // be null.
    if (!_ball || !_pointDown || !_pointBack || !_pointLeft || !_pointRight || !_pointUp) {
        platform::Log::error("GoalDetermine2.update: ball or goal points missing");
        _goalCheck = false;
        return;
    }
    _posPrev = _posCur;
    _posCur = _ball->position();

    // From the line onwards only two results remain, inside the box or the first miss timer. The
    // return keeps the slower-ball and wide-ball rules for the field in front of the goal.
    if (_posCur.z >= _pointDown->position().z) {
        if (goalbox::inside(_posCur, *_pointLeft, *_pointRight, *_pointUp, *_pointBack)) {
            _count1 = 0.0f;
            _goalCheck = false;
            const Area zone = goalbox::zoneOf(_posCur, _areaTop.get(), _areaLeft.get(), _areaRight.get(),
                                              _areaCornerLeft.get(), _areaCornerRight.get());
            // Icon and highlight play whether or not the event has subscribers.
            setGoalSuccesIcon(zone, _posCur);
            if (EventFinishShoot2().hasSubscribers()) {
                platform::Log::debug("Reference 1 of eventfinishshoot ball2");
                EventFinishShoot2().raise(true, zone);
            }
        } else {
            runMissTimer(_count1, "Reference 2 of eventfinishshoot ball2");
        }
        return;
    }

    if (_posCur.z > _posPrev.z) {
        _count2 = 0.0f;
        const ShootForBall2* shooter = ShootForBall2::share2();
        const platform::Rigidbody* body = shooter ? shooter->_ball.get() : nullptr;
        const glm::vec3 v = body ? body->velocity() : glm::vec3(0.0f);
        const float s = glm::dot(v, v);
        // Compares squared speed, which saves a root. The slower the ball, the narrower the
        // allowed width: at speed 1 the square is 1 and the limit 4, at speed 2 it is 4 and the
        // limit 10, and a nearly still ball gets 0.
        _distance = s < 0.3f ? 0.0f : (s < 2.0f ? 4.0f : 10.0f);
        const float x = std::fabs(_posCur.x);
        // A wide ball counts only while it moves further out or has almost stopped; one curling
        // back towards the middle resets the timer.
        if (x > _distance && (x > std::fabs(_posPrev.x) || s < 0.3f))
            runMissTimer(_count3, "Reference 3 of eventfinishshoot ball2");
        else
            _count3 = 0.0f;
        return;
    }

    runMissTimer(_count2, "Reference 4 of eventfinishshoot ball2");
}

goalbox::Highlights GoalDetermine2::highlights() const {
    // Filled by position: top, left, right, then the corners, which is not the order in which the
    // fields are declared.
    return {effectTop.get(), effectLeft.get(), effectRight.get(), effectCornerLeft.get(),
            effectCornerRight.get()};
}

void GoalDetermine2::setGoalSuccesIcon(Area area, glm::vec3 position) {
    if (_goalSuccessIcon)
        goalbox::playSuccessIcon(*this, *_goalSuccessIcon, _matCenter.get(), _centerNormal, _centerCritical,
                                 area, position);
    flashingHighScoreAreas(area);
}

void GoalDetermine2::flashingHighScoreAreas(Area area) {
    if (platform::GameObject* highlight = goalbox::highlightOf(area, highlights()))
        highlight->setActive(true);
    // Scheduled even when the area has no highlight; the call hides all five, not just the one
    // switched on.
    invoke("completeFlashing", 0.5f, &GoalDetermine2::completeFlashing);
}

void GoalDetermine2::flashingHighScoreAreas() {
    for (auto* r : {&_effectTop, &_effectLeft, &_effectCornerLeft, &_effectCornerRight, &_effectRight})
        if (*r) (*r)->setEnabled(true);
    setTintAlpha(_effectTop, kFlashAlpha);
    setTintAlpha(_effectCornerLeft, kFlashAlpha);
    // Holds the starting alpha for half a second, then runs it down to zero over 1.5 s before the
    // highlights are hidden.
    platform::Tweens::value(&gameObject(), kFlashAlpha, 0.0f, 1.5f, [this](float a) { onUpdateFlashing(a); })
        .delay(0.5f)
        .onComplete([this] { completeFlashing(); });
}

void GoalDetermine2::onUpdateFlashing(float alpha) {
    setTintAlpha(_effectTop, alpha);
    setTintAlpha(_effectCornerLeft, kFlashAlpha);
}

void GoalDetermine2::completeFlashing() {
    goalbox::hideAll(highlights());
}
