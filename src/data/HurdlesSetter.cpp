/*
 * Lays out the obstacles for one kick. SetHurdles turns the ball position into a frame (aim
 * direction, bearing, side), meets that aim line with planes at chosen distances from the ball,
 * and picks the set by level type. spawn, place and finish build an object and store moves it into
 * a slot, destroying what the slot held. A running obstacle gets a marker as its other end and
 * runTo swings it between the two; the shot event then reaches StopTweens and
 * DefenseAnimationAfterShoot. A missing template becomes a null pointer that the helpers accept.
 * Slots outlive the call, and the next SetHurdles clears them unless practice keeps the set.
 */
#include "data/HurdlesSetter.h"

#include <charconv>
#include <cmath>
#include <string>

#include "data/GameConstants.h"
#include "data/GenericVariables.h"
#include "data/TextForms.h"
#include "kick/RunningDefenderMovement.h"
#include "kick/Shoot.h"
#include "kick/Wall.h"
#include "levelplay/GamePlayManager.h"
#include "platform/animator.h"
#include "platform/gameobject.h"
#include "platform/log.h"
#include "platform/math.h"
#include "platform/objects.h"
#include "platform/random.h"
#include "platform/transform.h"
#include "platform/tween.h"

using platform::GameObject;
using platform::Log;

namespace {

using ObjectRef = HurdlesSetter::ObjectRef;

// A reference can still be set while its object is already marked for destruction, so both
// conditions are tested before an object counts as standing.
bool isLive(const ObjectRef& o) {
    return o && !o->markedForDestroy();
}

// Emptying the reference at once lets later tests of the slot see it as vacant without having to
// ask whether the object is marked for destruction.
void destroyAndClear(ObjectRef& o) {
    if (o) platform::destroy(*o);
    o = {};
}

// An index past the end yields a shared empty reference, so a short template list ends in spawn's
// error message and not in an out-of-range read.
const ObjectRef& element(const std::vector<ObjectRef>& list, std::size_t i) {
    static const ObjectRef missing;
    return i < list.size() ? list[i] : missing;
}

bool levelRestart() {
    return GamePlayManager::instance() && GamePlayManager::instance()->LevelRestart;
}

void clearLevelRestart() {
    if (GamePlayManager::instance()) GamePlayManager::instance()->LevelRestart = false;
}

std::string vec(const glm::vec3& v) {
    // Appended piece by piece: g++ 12 warns falsely on a chain of + on temporaries here.
    std::string out = "(";
    out += shortestText(v.x);
    out += ", ";
    out += shortestText(v.y);
    out += ", ";
    out += shortestText(v.z);
    out += ")";
    return out;
}

// Types that aim along the line from the goal centre through the ball rather than at the near post.
bool aimsFromCentre(int type) {
    // Type 44 is not listed although it uses the centre line too: bonusLevel works out that
    // direction itself, while the marker SetHurdles places for it still follows the near-post
    // line.
    switch (type) {
        case 16:
        case 17:
        case 22:
        case 35:
        case 36:
        case 37:
        case 38:
            return true;
        default:
            return false;
    }
}

// Hands over the target's transform, not a copy of its position, because runningDefenders still
// moves the targets after this call. A null runTarget leaves moveTowards as it was.
void setKeeperSideOffset(GameObject* defender, float offset, GameObject* runTarget) {
    if (!defender) return;
    if (auto* m = defender->getComponent<RunningDefenderMovement>()) {
        m->keeperSideOffset = offset;
        if (runTarget) m->moveTowards = &runTarget->transform();
    }
}

void reactionFlag(const ObjectRef& defender, const char* flag) {
    if (!defender) return;
    auto* m = defender->getComponent<RunningDefenderMovement>();
    if (m && m->anim) m->anim->setBool(flag, true);
}

}  // namespace

// Both handlers are registered under this object, the same key that onDestroy passes to remove.
void HurdlesSetter::awake() {
    Shoot::EventShoot().add(this, &HurdlesSetter::StopTweens);
    Shoot::EventShoot().add(this, &HurdlesSetter::DefenseAnimationAfterShoot);
    registerSingleton(*this, SingletonRule::FirstWinsDestroyCopies);
}

// The event belongs to Shoot, not to this object, so a subscription left behind would refer to a
// destroyed setter.
void HurdlesSetter::onDestroy() {
    Shoot::EventShoot().remove(this);
}

// Falls back to the origin when nothing carries the tag. SetHurdles negates the result to get the
// point that obstacles look at.
glm::vec3 HurdlesSetter::getPos() const {
    if (GameObject* ball = platform::findWithTag("Ball")) return ball->transform().position();
    return glm::vec3(0.0f);
}

// Returns the point of the aim line whose z is h more than the ball's. With the ball at (0, 0,
// -20), direction (0.6, 0, 0.8) and h = 4, the factor is 4 / 0.8 = 5 and the result is (3, 0,
// -16). A zero direction gives the ball position.
glm::vec3 HurdlesSetter::crossing(const Frame& f, float h) {
    // The whole line counts, so a direction pointing away from the plane still meets it; a line along
    // the plane stays at the ball.
    if (std::fabs(f.dir.z) < 1e-6f) return f.ball;
    // The sign of dir.z must stay in the division: centre-line types point from the goal centre to
    // the ball, so for a ball at negative z both dir.z and the factor are negative and the point
    // still lies on the goal side of the ball.
    return f.ball + f.dir * (h / f.dir.z);
}

// The copy is only positioned here. Callers still have to orient it and switch it on, through
// finish or by hand, and must expect null when the template is missing.
GameObject* HurdlesSetter::spawn(const ObjectRef& templ, const glm::vec3& position) {
    if (!templ) {
        Log::error("HurdlesSetter.SetHurdles: template missing for level type " +
                   std::to_string(GameConstants::Mode()));
        return nullptr;
    }
    GameObject& copy = platform::instantiate(*templ);
    copy.transform().setPosition(position);
    return &copy;
}

// Activation comes last, when the object already has its position, rotation and parent.
void HurdlesSetter::finish(GameObject* o) {
    if (!o) return;
    if (ParentLevelHurdles) o->transform().setParent(&ParentLevelHurdles->transform(), true);
    o->setActive(true);
}

// With face false the copy keeps the rotation of its template. The result may be null and still
// has to go to store, otherwise no slot would hold the object for later removal.
GameObject* HurdlesSetter::place(const ObjectRef& templ, const glm::vec3& position, const Frame& f,
                                 bool face) {
    GameObject* o = spawn(templ, position);
    if (!o) return nullptr;
    if (face) o->transform().lookAt(f.facing);
    finish(o);
    return o;
}

// Passing null destroys the old object and leaves the slot empty. Passing the object already held
// changes nothing, so it is not destroyed by its own store.
void HurdlesSetter::store(ObjectRef& slot, GameObject* o) {
    // A slot never holds two objects at once: what it held goes before the new one moves in.
    if (slot && slot.get() != o) platform::destroy(*slot);
    slot = o ? ObjectRef(o) : ObjectRef();
}

// Reads the target position once, now. A marker moved afterwards does not change the run, so
// markers must have reached their final place before this call. The run goes back and forth
// without end, and delay is in seconds, like the duration.
void HurdlesSetter::runTo(GameObject* runner, GameObject* target, float seconds, float delay) {
    if (!runner || !target) return;
    platform::Tweens::move(runner->transform(), target->transform().position(), seconds)
        .ease(platform::Ease::Linear)
        .loops(-1, platform::LoopType::PingPong)
        .delay(delay);
}

void HurdlesSetter::moveMarker(const glm::vec3& position) {
    if (OrginalInterectionCalculated) OrginalInterectionCalculated->transform().setPosition(position);
}

// The references stay in the list after the coins are destroyed, which is why isLive guards a
// repeated call. coinLine replaces the list when it lays new coins.
void HurdlesSetter::HurdleInstanceDestroyer() {
    for (auto& coin : HurdleInstanceArray)
        if (isLive(coin)) platform::destroy(*coin);
}

void HurdlesSetter::HurdleInstanceDestroyer2() {
    destroyAndClear(HurdleInstance);
    destroyAndClear(HurdleInstance2);
    destroyAndClear(HurdleInstance3);
    destroyAndClear(HurdleInstance4);
    destroyAndClear(MoveTowardsObjForDummy1);
    destroyAndClear(MoveTowardsObjForDummy2);
}

// Puts the logs at the template's own position, independent of the ball. The old obstacle goes
// before the template check, so a missing template leaves the slot empty.
void HurdlesSetter::HurldeInstantiator() {
    destroyAndClear(HurdleInstance);
    if (!WoodLogs) {
        Log::error("HurdlesSetter.HurldeInstantiator: WoodLogs missing");
        return;
    }
    GameObject& logs = platform::instantiate(*WoodLogs);
    finish(&logs);
    HurdleInstance = &logs;
}

// Called on the shot event. Pausing keeps a runner in these slots at the spot it had reached when
// the ball was struck.
void HurdlesSetter::StopTweens() {
    for (ObjectRef* o : {&HurdleInstance, &HurdleInstance2, &HurdleInstance3})
        if (*o) platform::Tweens::pause(**o);
    Log::debug("HurdlesSetter.StopTweens");
}

// The slots hold different kinds of obstacle depending on the level type, so the name of the first
// one decides whether running defenders are standing. Renaming that template would switch these
// reactions off. Type 50 fills only the first slot; reactionFlag skips the empty ones.
void HurdlesSetter::DefenseAnimationAfterShoot() {
    if (!HurdleInstance || !HurdleInstance->name().starts_with("Defender Running")) return;
    reactionFlag(HurdleInstance, "jump");
    reactionFlag(HurdleInstance2, "slide");
    reactionFlag(HurdleInstance3, "simplejump");
}

// The order matters: old coins go first, the frame is computed, the old set is removed if it is
// not kept, and only then does the case for the type fill the slots. b is the ball position the
// layout is measured from.
void HurdlesSetter::SetHurdles(glm::vec3 b) {
    HurdleInstanceDestroyer();

    const int type = GameConstants::Mode();
    Frame f;
    f.ball = b;
    // The ball position mirrored through the origin. An obstacle looking at this point faces away
    // from the ball, past the goal centre.
    f.facing = -getPos();
    const float len = glm::length(b);
    // A ball practically at the origin has no direction; the zero vector avoids a division by
    // zero.
    const glm::vec3 n = len > 0.00001f ? b / len : glm::vec3(0.0f);
    // Angle of the ball-to-origin line away from straight ahead, in degrees. A ball at (-3, 0,
    // -20) gives atan2(20, 3), about 81.5, so a bearing of about 8.5 and left is true. A ball at x
    // = 3 gives about -8.5 and left is false.
    f.bearing = 90.0f - platform::kRadToDeg * std::atan2(-n.z, -n.x);
    f.left = f.bearing > 0.0f;
    if (aimsFromCentre(type)) {
        f.dir = n;
    } else {
        // The post on the ball's own side is the one aimed at: _poleLeft for a positive bearing,
        // _poleRight otherwise.
        const TransformRef& post = f.left ? _poleLeft : _poleRight;
        if (post)
            f.dir = platform::normalizeOrZero(post->position() - b);
        else
            Log::error("HurdlesSetter.SetHurdles: goal post missing");
    }
    // The default reference point, 11 ahead of the ball in z. OrginalX and OrginalZ keep it even
    // when a case below measures from another distance or moves the marker.
    const glm::vec3 i0 = crossing(f, 11.0f);
    OrginalX = i0.x;
    OrginalZ = i0.z;
    moveMarker({i0.x, 0.0f, i0.z});
    if (OrginalInterectionCalculated) OrginalInterectionCalculated->transform().lookAt(f.facing);

    // Kept sets (box sets, corner players) stand between kicks in practice; everything else is laid
    // out afresh, practice included, so no turn leaves its obstacles behind.
    const bool practice = GameConstants::CurrentGameMode() == GameMode::PracticeMode;
    // Type 58 is inside this range, but its case places a new defender on each call, so in
    // practice it is store that removes the previous one.
    const bool keptSet = type >= 54 && type <= 61;
    if (!practice || !keptSet) HurdleInstanceDestroyer2();

    const bool left = f.left;
    // Picks an offset by the ball's side, so a layout is written once and mirrored. For example
    // side(-3, 3) shifts by -3 when left is true and by 3 when it is false.
    auto side = [left](float onLeft, float onRight) { return left ? onLeft : onRight; };
    // A second mirror factor that differs from side at a bearing of exactly 0: k is then 1, as for
    // a positive bearing, while left is false.
    const float k = f.bearing < 0.0f ? -1.0f : 1.0f;

    switch (type) {
        case 9:
        case 11: {
            // The circles are placed relative to the posts, with x offsets mirrored, so the aim
            // line plays no part. A missing post counts as standing at the origin.
            const glm::vec3 r = _poleRight ? _poleRight->position() : glm::vec3(0.0f);
            const glm::vec3 l = _poleLeft ? _poleLeft->position() : glm::vec3(0.0f);
            store(HurdleInstance, place(element(Circles1, 0), r + glm::vec3(1.0f, 0.5f, -1.5f), f));
            store(HurdleInstance2, place(element(Circles2, 0), l + glm::vec3(-1.0f, 0.5f, -1.5f), f));
            break;
        }
        case 14:
            store(HurdleInstance, place(WoodLogs, {i0.x, 0.0f, i0.z + 2.0f}, f, false));
            break;
        case 15:
            store(HurdleInstance, place(RoadBlockA, {i0.x - 0.5f * k, 0.0f, i0.z}, f));
            store(HurdleInstance2, place(RoadBlockA, {i0.x - 3.5f * k, 0.0f, i0.z}, f));
            break;
        case 16: {
            // Measured from the ball in z, the front block stands at 11 - 5 = 6, the pair behind
            // it at 9 and the runner with its marker at 12.
            const float z0 = i0.z - 5.0f;
            store(HurdleInstance, place(RoadBlockB, {i0.x, 0.0f, z0}, f));
            store(HurdleInstance2, place(RoadBlockB, {i0.x - 3.0f, 0.0f, z0 + 3.0f}, f));
            store(HurdleInstance3, place(RoadBlockB, {i0.x + 3.0f, 0.0f, z0 + 3.0f}, f));
            store(HurdleInstance4, place(DummyDefenderMoving, {i0.x - 1.0f, 0.0f, z0 + 6.0f}, f));
            store(MoveTowardsObjForDummy1, place(MoveTowards, {i0.x + side(3, -3), 0.0f, z0 + 6.0f}, f));
            runTo(HurdleInstance4.get(), MoveTowardsObjForDummy1.get(), 3.0f, 0.5f);
            break;
        }
        case 17:
            store(HurdleInstance, place(Hoop, {i0.x - 0.5f * k, 0.0f, i0.z}, f));
            store(HurdleInstance2, place(Hoop, {i0.x - 1.5f * k, 0.0f, i0.z + 4.0f}, f));
            break;
        case 19: {
            // Two runners at different depths, 7 and 12, each needing its own crossing because the
            // aim line has another x there. With left true the first starts 3 to the side and
            // comes in to 1.4, while the second starts on the line and goes out to 1.6.
            const glm::vec3 c7 = crossing(f, 7.0f);
            store(HurdleInstance, place(DummyDefenderMoving, {c7.x + side(-3, 3), 0.0f, c7.z}, f));
            GameObject* m1 = spawn(MoveTowards, {c7.x + side(-1.4f, 1.4f), 0.0f, c7.z});
            const glm::vec3 c12 = crossing(f, 12.0f);
            store(HurdleInstance2, place(DummyDefenderMoving2, {c12.x, 0.0f, c12.z}, f));
            GameObject* m2 = spawn(MoveTowards, {c12.x + side(-1.6f, 1.6f), 0.0f, c12.z});
            // The markers stand in the scene, not under the obstacle parent.
            for (GameObject* m : {m1, m2}) {
                if (!m) continue;
                m->transform().lookAt(f.facing);
                m->setActive(true);
            }
            store(MoveTowardsObjForDummy1, m1);
            store(MoveTowardsObjForDummy2, m2);
            runTo(HurdleInstance.get(), m1, 2.5f, 0.5f);
            runTo(HurdleInstance2.get(), m2, 2.5f, 0.5f);
            break;
        }
        case 20:
        case 28:
            store(HurdleInstance, place(DummyDefenderMoving, {i0.x, 0.0f, i0.z}, f));
            // The marker keeps its template rotation, since only its position matters to runTo.
            store(MoveTowardsObjForDummy1, place(MoveTowards, {i0.x + side(-4, 4), 0.0f, i0.z}, f, false));
            runTo(HurdleInstance.get(), MoveTowardsObjForDummy1.get(), 3.0f, 0.5f);
            break;
        case 22:
            destroyAndClear(HurdleInstance);
            destroyAndClear(HurdleInstance2);
            // One draw picks one obstacle. A draw of 0.5 or more fills only the second slot, so
            // HurdleInstance stays empty and ModifiedX and ModifiedZ keep their earlier values.
            if (platform::Random::value() < 0.5f)
                store(HurdleInstance, place(ConesVariation1, {i0.x - 2.0f, 0.0f, i0.z}, f));
            else
                store(HurdleInstance2, place(WoodenBarrelVariation1, {i0.x + 2.0f, 0.0f, i0.z + 6.0f}, f));
            break;
        case 23:
        case 41: {
            const glm::vec3 c = crossing(f, 6.5f);
            store(HurdleInstance, place(DummyDefenderRailStatic, {c.x + side(-2, 2), 0.0f, c.z}, f));
            break;
        }
        case 24: {
            // The static defender stands 4 from the ball and the runner 7 further on, moving
            // between 2 beside the line point and the point itself.
            const glm::vec3 c = crossing(f, 4.0f);
            store(HurdleInstance, place(DummyDefenderRailStatic, {c.x + side(-1.3f, 1.3f), 0.0f, c.z}, f));
            store(HurdleInstance2, place(DummyDefenderMoving2, {c.x + side(2, -2), 0.0f, c.z + 7.0f}, f));
            store(MoveTowardsObjForDummy1, place(MoveTowards, {c.x, 0.0f, c.z + 7.0f}, f));
            runTo(HurdleInstance2.get(), MoveTowardsObjForDummy1.get(), 3.0f, 0.5f);
            break;
        }
        case 29:
        case 30: {
            const glm::vec3 c = crossing(f, 10.0f);
            store(HurdleInstance, place(GoalHoop, {c.x + side(-3, 3), 0.0f, c.z}, f));
            break;
        }
        case 31: {
            // The runner behind the hoop crosses over: with left true it goes from -2 to 0.5
            // beside the line, 2.5 units in 2.5 seconds.
            const glm::vec3 c10 = crossing(f, 10.0f);
            store(HurdleInstance, place(GoalHoop, {c10.x + side(-0.5f, 0.5f), 0.0f, c10.z}, f));
            const glm::vec3 c13 = crossing(f, 13.0f);
            store(HurdleInstance2, place(DummyDefenderMoving2, {c13.x + side(-2, 2), 0.0f, c13.z}, f));
            store(MoveTowardsObjForDummy1, place(MoveTowards, {c13.x + side(0.5f, -0.5f), 0.0f, c13.z}, f));
            runTo(HurdleInstance2.get(), MoveTowardsObjForDummy1.get(), 2.5f, 0.5f);
            break;
        }
        case 32:
        case 33: {
            const glm::vec3 c = crossing(f, 10.0f);
            store(HurdleInstance, place(GoalHoop, {c.x + side(-0.5f, 0.5f), 0.0f, c.z}, f));
            // The second hoop reuses the x found at distance 10, shifted the other way, so with
            // left true the hoops are 0.7 apart in x and 3 apart in z.
            store(HurdleInstance2, place(GoalHoop, {c.x + side(0.2f, -0.2f), 0.0f, c.z + 3.0f}, f));
            break;
        }
        case 34:
            store(HurdleInstance, place(GoalHoop, {i0.x, 0.0f, i0.z}, f));
            store(HurdleInstance2, place(GoalHoop, {i0.x + side(0.5f, -0.5f), 0.0f, i0.z + 3.0f}, f));
            store(HurdleInstance3, place(DummyDefenderMoving2, {i0.x + side(-3, 3), 0.0f, i0.z + 4.0f}, f));
            store(MoveTowardsObjForDummy1, place(MoveTowards, {i0.x + side(3, -3), 0.0f, i0.z + 4.0f}, f));
            runTo(HurdleInstance3.get(), MoveTowardsObjForDummy1.get(), 3.0f, 0.5f);
            break;
        case 35:
        case 37:
            store(HurdleInstance, place(element(ConesVariations, 0), {i0.x, 0.0f, i0.z}, f));
            break;
        case 36:
        case 38:
            store(HurdleInstance, place(element(ConesVariations, 0), {i0.x, 0.0f, i0.z}, f));
            // The runner uses the third slot and the second stays empty, so the cones remain the
            // first obstacle that ModifiedX and ModifiedZ are read from. It covers 6 units in 3
            // seconds.
            store(HurdleInstance3, place(DummyDefenderMoving2, {i0.x + side(-3, 3), 0.0f, i0.z + 4.0f}, f));
            store(MoveTowardsObjForDummy1, place(MoveTowards, {i0.x + side(3, -3), 0.0f, i0.z + 4.0f}, f));
            runTo(HurdleInstance3.get(), MoveTowardsObjForDummy1.get(), 3.0f, 0.5f);
            break;
        case 39: {
            const glm::vec3 c = crossing(f, 5.0f);
            store(HurdleInstance, place(WallTwoDef, {c.x + side(-1.5f, 1.5f), 0.0f, c.z}, f));
            break;
        }
        case 40: {
            const glm::vec3 c = crossing(f, 7.5f);
            // This pillar stands at 7.5, not at the default 11, so the marker follows it.
            moveMarker({c.x, 0.0f, c.z});
            store(HurdleInstance,
                  place(element(PillarSimpleVariations, 0), {c.x + side(-0.5f, 0.5f), 0.0f, c.z}, f));
            break;
        }
        case 43:
            coinLine(f);
            break;
        case 44:
            bonusLevel(f);
            break;
        case 45: {
            const glm::vec3 c = crossing(f, 17.0f);
            // Built with spawn and finish because place would turn it towards f.facing. Here it
            // looks back at the aim line at its own depth, slightly below the ground, from 3.3 to
            // the side.
            GameObject* t = spawn(TrampolineObj, {c.x + side(3.3f, -3.3f), 0.0f, c.z});
            if (t) t->transform().lookAt({c.x, -0.35f, c.z});
            finish(t);
            store(HurdleInstance, t);
            break;
        }
        case 46: {
            const glm::vec3 c6 = crossing(f, 6.0f);
            store(HurdleInstance, place(DummyDefenderRailMoving1, {c6.x + side(-0.1f, 0.1f), 0.0f, c6.z}, f));
            const glm::vec3 c11 = crossing(f, 11.0f);
            store(HurdleInstance2, place(DummyDefenderRailMoving2, {c11.x + side(-3, 3), 0.0f, c11.z}, f));
            break;
        }
        case 47: {
            const glm::vec3 c17 = crossing(f, 17.0f);
            GameObject* t = place(TrampolineObj, {c17.x + side(2, -2), 0.0f, c17.z}, f);
            store(HurdleInstance, t);
            const glm::vec3 c6 = crossing(f, 6.0f);
            store(HurdleInstance2, place(WallThreeDef, {c6.x + side(-0.75f, 0.75f), 0.0f, c6.z}, f));
            const glm::vec3 c165 = crossing(f, 16.5f);
            // Replaces the rotation that place gave: the trampoline turns towards the aim line
            // half a unit nearer the ball. Using t after store is fine because the slot holds this
            // same object.
            if (t) t->transform().lookAt({c165.x, 0.0f, c165.z});
            moveMarker({c6.x, 0.0f, c6.z});
            break;
        }
        case 50:
        case 51:
        case 52:
        case 53:
            runningDefenders(type, f);
            break;
        case 54:
        case 55:
        case 56:
        case 57:
            boxes(type);
            break;
        case 58: {
            const glm::vec3 c = crossing(f, 6.5f);
            store(HurdleInstance, place(DummyDefenderBoxesUnder, {c.x + side(-1.5f, 1.5f), 0.0f, c.z}, f));
            break;
        }
        case 59:
        case 60:
        case 61:
            // The restart flag is lowered once it has been acted on; left up, it would make the
            // next call clear the set again.
            if (levelRestart() || !isLive(HurdleInstance)) {
                Log::debug("hurdle setter mode " + std::to_string(type));
                HurdleInstanceDestroyer2();
                clearLevelRestart();
            }
            break;
        default:
            break;
    }
    // Read after the case has run, so for running defenders this is the start of the run, after
    // the swap. With an empty first slot, as after a coin line, the earlier values stay.
    if (HurdleInstance) {
        const glm::vec3 p = HurdleInstance->transform().position();
        ModifiedX = p.x;
        ModifiedZ = p.z;
    }
}

// Coins advance 0.5 in z per step and change lane at indices 10 and 20. With left true the lanes
// lie at -0.5, -2 and 1 from the aim line's x at distance 7.
void HurdlesSetter::coinLine(const Frame& f) {
    const float x0 = crossing(f, 7.0f).x;
    const float z0 = f.ball.z + 7.0f;
    HurdleInstanceArray.assign(kCoinLineLength, ObjectRef());
    float laneX = x0 + (f.left ? -0.5f : 0.5f);
    float z = z0;
    for (int i = 0; i < kCoinLineLength; ++i) {
        GameObject* coin = spawn(CoinBonusObject, glm::vec3(0.0f));
        z += 0.5f;
        // Saved before the lane change resets z. Coin 9 stands at z0 + 5; coin 10 is already in
        // the second lane but at z0 + 5.5, and coin 11 begins again at z0 + 0.5. Coin 20 likewise
        // takes the third lane at z0 + 5.
        const float coinZ = z;
        if (i == 10) {
            laneX = x0 + (f.left ? -2.0f : 2.0f);
            z = z0;
        } else if (i == 20) {
            laneX = x0 + (f.left ? 1.0f : -1.0f);
            z = z0;
        }
        // Without a template the loop ends at the first coin, so the error is logged once and not
        // for the whole line; the remaining entries stay empty.
        if (!coin) return;
        coin->transform().setPosition({laneX, 1.0f, coinZ});
        coin->transform().lookAt(f.facing);
        finish(coin);
        HurdleInstanceArray[static_cast<std::size_t>(i)] = coin;
    }
}

// Works on a copy of the frame with the centre direction, so the caller's frame keeps its
// near-post line. finish is not used because the local pose has to be set between parenting and
// activation.
void HurdlesSetter::bonusLevel(const Frame& f) {
    Frame centre = f;
    const float len = glm::length(f.ball);
    centre.dir = len > 0.00001f ? f.ball / len : glm::vec3(0.0f);
    const glm::vec3 c = crossing(centre, 8.5f);
    GameObject* o = spawn(element(CoinsVariations, 1), {c.x, 0.0f, c.z});
    if (!o) return;
    o->transform().lookAt(f.facing);
    if (ParentLevelHurdles) o->transform().setParent(&ParentLevelHurdles->transform(), true);
    // Local values are relative to the parent, so this must follow setParent. It sets the final
    // rotation in place of the one from lookAt.
    o->transform().setLocalRotation(platform::eulerToQuat({-2.1f, 0.0f, 0.0f}));
    glm::vec3 local = o->transform().localPosition();
    local.y = (ParentLevelHurdles ? ParentLevelHurdles->transform().position().y : 0.0f) - 0.4f;
    o->transform().setLocalPosition(local);
    o->setActive(true);
    store(HurdleInstance, o);
}

// Looking at the first slot is enough for boxes, which keeps a whole set there as a single object.
bool HurdlesSetter::keptSetGone() const {
    return !isLive(HurdleInstance);
}

// Expects types 54 to 57. In practice a standing set is left alone until a level restart; in other
// modes SetHurdles has just emptied the slot, so the set is rebuilt each time.
void HurdlesSetter::boxes(int type) {
    if (!levelRestart() && !keptSetGone()) return;
    HurdleInstanceDestroyer2();
    clearLevelRestart();
    static const glm::vec3 kOffsets[4] = {
        {2.0f, 0.0f, 10.0f}, {3.5f, 0.0f, 10.0f}, {0.0f, 0.0f, 2.0f}, {-10.0f, 0.0f, -2.0f}};
    // One index serves both the offset table and the templates: type 56 gives 2, so the third box
    // set moved by (0, 0, 2). Only element checks its range; the offset table has exactly four
    // entries, so a new type needs a new offset.
    const std::size_t i = static_cast<std::size_t>(type - 54);
    const ObjectRef& templ = element(BoxesVariations, i);
    if (!templ) {
        Log::error("HurdlesSetter.SetHurdles: box set missing for level type " + std::to_string(type));
        return;
    }
    GameObject& set = platform::instantiate(*templ);
    if (ParentLevelHurdles) set.transform().setParent(&ParentLevelHurdles->transform(), true);
    // The offset is added to the position the set brings from its template, not to the ball, so
    // box sets stand in the same place for any kick.
    set.transform().setPosition(set.transform().position() + kOffsets[i]);
    set.setActive(true);
    HurdleInstance = &set;
}

namespace {

// Both ends are excluded, so a value exactly on a limit is left alone by the callers below.
bool within(float x, float lo, float hi) {
    return lo < x && x < hi;
}

// Run targets that would end wide of the touchline band or in front of the goal centre go to the
// defender's own side instead.
float sideTarget(float x, bool left, float lo, float hi) {
    // With left true and the band -1 to 1, -4 becomes -3, 0.4 becomes -3 and 2 stays 2. The other
    // side mirrors this towards 3.
    if (left) return (x < -3.0f || within(x, lo, hi)) ? -3.0f : x;
    return (x > 3.0f || within(x, lo, hi)) ? 3.0f : x;
}

// Either side: wide or just off the centre moves to 2.2 on the side it lies.
float straightTarget(float x) {
    // For example -4 becomes -2.2 and 0.5 becomes 2.2, while -2 and exactly 0 are returned
    // unchanged.
    if (x < -3.0f || within(x, -1.0f, 0.0f)) return -2.2f;
    if (x > 3.0f || within(x, 0.0f, 1.0f)) return 2.2f;
    return x;
}

}  // namespace

// Defenders are first created at the near end of their run and targets at the far end. Offsets are
// taken from those near positions, then swap exchanges each pair, so a defender starts far from
// the ball and runs towards it. The runs must be started last, because runTo reads the final
// marker positions.
void HurdlesSetter::runningDefenders(int type, const Frame& f) {
    const glm::vec3 c = crossing(f, 4.0f);
    const float X = c.x;
    const float Z = c.z;
    const bool left = f.left;

    auto defender = [&](const glm::vec3& position) -> GameObject* {
        GameObject* d = spawn(RunningDefender, position);
        if (!d) return nullptr;
        // Identity rotation, which is what remains when there is no football to look at.
        d->transform().setRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        if (football) d->transform().lookAt(football->transform().position());
        return d;
    };
    auto target = [&](const glm::vec3& position) -> GameObject* {
        GameObject* t = spawn(MoveTowards, position);
        if (t) t->transform().lookAt(f.facing);
        return t;
    };
    // Does nothing unless both objects exist, so a lone defender or marker stays where it was put.
    auto swap = [](GameObject* a, GameObject* b) {
        if (!a || !b) return;
        const glm::vec3 pa = a->transform().position();
        a->transform().setPosition(b->transform().position());
        b->transform().setPosition(pa);
    };
    auto xOf = [](GameObject* o) { return o ? o->transform().position().x : 0.0f; };
    auto zOf = [](GameObject* o) { return o ? o->transform().position().z : 0.0f; };

    if (type == 50) {
        GameObject* a = defender({X + (left ? 1.3f : -1.3f), 0.0f, Z + 4.0f});
        moveMarker({X + (left ? 1.3f : -1.3f), 0.0f, Z + 4.0f});
        // With left true and X = 1 the defender is created at x 2.3 and its target at -1.1; after
        // the swap it runs from -1.1 at Z + 16 to 2.3 at Z + 4. The limits keep the far end within
        // 3 of the centre.
        float tx = left ? X - 2.1f : X + 2.1f;
        if (left && tx < -3.0f) tx = -3.0f;
        if (!left && tx > 3.0f) tx = 3.0f;
        GameObject* ta = target({tx, 0.0f, Z + 16.0f});
        // Must be read before the swap: it is the z of the near end of the run plus 0.2.
        const float offset = zOf(a) + 0.2f;
        setKeeperSideOffset(a, offset, ta);
        Log::debug("Keeper offset of defender: " + shortestText(offset));
        store(HurdleInstance, a);
        store(MoveTowardsObjForDummy2, ta);
        finish(a);
        finish(ta);
        swap(a, ta);
        if (a) platform::Tweens::play(*a);
        runTo(a, ta, 2.5f, 1.5f);
        return;
    }

    const float aZ = type == 53 ? Z + 8.0f : Z;
    const float bZ = type == 53 ? Z + 10.0f : Z + 4.0f;
    GameObject* a = defender({X + (left ? -1.5f : 1.5f), 0.0f, aZ});
    GameObject* b = defender({X + (left ? 1.5f : -1.5f), 0.0f, bZ});
    if (b) moveMarker(b->transform().position());
    Log::debug("Angle:" + shortestText(f.bearing));

    float tbx, tax;
    if (type == 53) {
        tbx = straightTarget(X - 2.5f);
        tax = straightTarget(xOf(a));
    } else {
        // The targets lie on opposite sides from their defenders, so the two runs cross: with left
        // true, a is created at X - 1.5 with a target at X + 2.5, and b at X + 1.5 with a target
        // at X - 2.5.
        tbx = sideTarget(left ? X - 2.5f : X + 2.5f, left, -1.0f, 1.0f);
        // Type 52 leaves a target on the centre line where it is.
        const float lo = type == 52 && !left ? 0.0f : -1.0f;
        const float hi = type == 52 && left ? 0.0f : 1.0f;
        // For type 52 only half of the centre band is closed to this target. With left true, 0.5
        // stays there, whereas type 51 sends it to -3.
        tax = sideTarget(left ? X + 2.5f : X - 2.5f, left, lo, hi);
    }
    float tbz = Z + 16.0f;
    float taz = Z + 14.0f;
    // The raw targets are 5 apart, so they can be equal only when both were moved to the same side
    // limit. With type 51, left true and X = -2, -4.5 and 0.5 both become -3; a lies at the
    // smaller x, so its target flips to 3 and the far ends stay apart.
    if (type != 53 && tax == tbx) {
        auto opposite = [](float x) { return x == 3.0f ? -3.0f : (x == -3.0f ? 3.0f : x); };
        if (xOf(a) < xOf(b)) {
            tax = opposite(tax);
            taz = Z + 14.0f;
        } else if (xOf(a) > xOf(b)) {
            tbx = opposite(tbx);
            tbz = Z + 14.0f;
        }
    }
    GameObject* tb = target({tbx, 0.0f, tbz});
    GameObject* ta = target({tax, 0.0f, taz});
    setKeeperSideOffset(a, zOf(a) + 0.2f, ta);
    setKeeperSideOffset(b, zOf(b) + 0.2f, tb);
    // Kept from before the swap, because the third defender's target is placed relative to the
    // near end of this run.
    const glm::vec3 aStart = a ? a->transform().position() : glm::vec3(0.0f);

    GameObject* cd = nullptr;
    GameObject* tc = nullptr;
    if (type == 52 || type == 53) {
        // The third defender and its target start at their templates' own positions; they are
        // moved below, once the second defender has reached its far end.
        cd = RunningDefender ? defender(RunningDefender->transform().position()) : nullptr;
        tc = target(MoveTowards ? MoveTowards->transform().position() : glm::vec3(0.0f));
    }

    store(HurdleInstance, a);
    store(HurdleInstance2, b);
    store(MoveTowardsObjForDummy1, tb);
    store(MoveTowardsObjForDummy2, ta);
    for (GameObject* o : {a, b, tb, ta, cd, tc})
        finish(o);

    // From here the defenders stand at the far ends and the markers mark the near ends.
    swap(a, ta);
    swap(b, tb);
    if (type == 53) {
        // Each defender then runs straight along z.
        if (ta) ta->transform().setPosition({xOf(a), 0.0f, zOf(ta)});
        if (tb) tb->transform().setPosition({xOf(b), 0.0f, zOf(tb)});
    }

    float seconds = 2.5f;
    float delay = 1.5f;
    if (type == 52 || type == 53) {
        seconds = type == 52 ? 2.5f : 1.0f;
        delay = type == 52 ? 1.0f : 0.5f;
        if (cd && b) {
            // Position after the swap, thus the second defender's starting point. The third goes
            // 1.5 further in from the side: a start at -3 puts it at -1.5, a start at 3 at 1.5.
            // Between -2.5 and 2.5 it keeps its template position.
            const glm::vec3 pb = b->transform().position();
            if (pb.x < -2.5f)
                cd->transform().setPosition(pb + glm::vec3(1.5f, 0.0f, 1.5f));
            else if (pb.x > 2.5f)
                cd->transform().setPosition(pb - glm::vec3(1.5f, 0.0f, 1.5f));
            glm::vec3 pc = cd->transform().position();
            // Close to straightTarget, but here exactly 0 counts as the left half and moves to
            // -2.2.
            if (pc.x < -3.0f || (-1.0f < pc.x && pc.x <= 0.0f))
                pc.x = -2.2f;
            else if (pc.x > 3.0f || within(pc.x, 0.0f, 1.0f))
                pc.x = 2.2f;
            cd->transform().setPosition(pc);
        }
        // This pair is not swapped: the defender already stands at its start and the marker is its
        // end. That is why the offset below uses the marker's z, matching the near-end z used for
        // the other two.
        if (tc) {
            if (type == 52)
                tc->transform().setPosition(aStart + glm::vec3(1.0f, 0.0f, -0.35f));
            else
                tc->transform().setPosition({xOf(cd), 0.0f, aStart.z + 2.0f});
            setKeeperSideOffset(cd, zOf(tc) + 0.2f, tc);
        }
        store(HurdleInstance3, cd);
        store(MoveTowardsObjForDummy3, tc);
    }
    if (type == 53) {
        auto line = [](GameObject* d, GameObject* t) {
            return (d ? vec(d->transform().position()) : std::string("-")) + " " +
                   (t ? vec(t->transform().position()) : std::string("-"));
        };
        Log::debug("Hurdle 1:" + line(a, ta));
        Log::debug("Hurdle 2:" + line(b, tb));
        Log::debug("Hurdle 3:" + line(cd, tc));
    }

    for (GameObject* d : {a, b, cd})
        if (d) platform::Tweens::play(*d);
    // Started last, since each call fixes the end point from where the marker stands now. Missing
    // defenders or markers are skipped.
    runTo(a, ta, seconds, delay);
    runTo(b, tb, seconds, delay);
    runTo(cd, tc, seconds, delay);
}

// Gathers what stands on the pitch from the wall, from Shoot and from this setter, leaving out run
// markers and inactive or dying objects. The pointers own nothing, so use them before the next
// layout destroys the objects; an object held in two of the sources would appear twice.
std::vector<GameObject*> HurdlesSetter::PlacedObjects() {
    std::vector<GameObject*> out;
    auto add = [&out](const ObjectRef& o) {
        if (isLive(o) && o->activeInHierarchy()) out.push_back(o.get());
    };
    if (Wall::share())
        for (const auto& member : Wall::share()->_bodies)
            add(member);
    if (Shoot::share())
        for (const auto& o : Shoot::share()->HurdleInstance)
            add(o);
    if (HurdlesSetter* h = instance()) {
        for (const ObjectRef* o :
             {&h->HurdleInstance, &h->HurdleInstance2, &h->HurdleInstance3, &h->HurdleInstance4})
            add(*o);
        for (const auto& coin : h->HurdleInstanceArray)
            add(coin);
    }
    return out;
}
