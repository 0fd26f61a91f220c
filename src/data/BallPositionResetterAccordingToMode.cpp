/*
 * Sets up one kick: a switch on the level type writes distance and side ranges, and for some types
 * speeds, into the Shoot object, draws a spot from them and passes it to reset. The helpers share
 * all their state through Shoot, so order matters: ranges come before draw, draw before place, and
 * place before wall or layout, which read the ball's position. Obstacles and targets are copies of
 * templates kept in the HurdleInstance slots, and the old copies are removed before new ones are
 * built. Types that don't set speeds run with whatever the earlier kicks left.
 */
#include "data/BallPositionResetterAccordingToMode.h"

#include <cstddef>
#include <string>

#include "data/GameConstants.h"
#include "data/HurdlesSetter.h"
#include "kick/Shoot.h"
#include "kick/Wall.h"
#include "levelplay/GamePlayManager.h"
#include "platform/gameobject.h"
#include "platform/log.h"
#include "platform/objects.h"
#include "platform/transform.h"
#include "platform/tween.h"

namespace {

using ObjectRef = Shoot::ObjectRef;

// Z is the distance from goal and X the side offset. Every listed type rewrites all four bounds on
// each kick, so a change made to them elsewhere lasts only until the next placement of such a
// type.
void ranges(Shoot& s, float minZ, float maxZ, float minX, float maxX) {
    s._distanceMinZ = minZ;
    s._distanceMaxZ = maxZ;
    s._distanceMinX = minX;
    s._distanceMaxX = maxX;
}

// Called only by types with their own pace. For the rest the bounds carry over, which lets raises
// from drawProgressive or from types 54 to 57 add up from kick to kick.
void speeds(Shoot& s, float min, float max) {
    s._speedMin = min;
    s._speedMax = max;
}

// Uses whatever bounds are in s at the time of the call, so ranges must run first. The results
// stay in two fields of s, where place picks them up.
void draw(Shoot& s) {
    s.BallDistanceFromGoal_Zaxis = s.ShotDistanceOrFixed(s._distanceMinZ, s._distanceMaxZ);
    s.BallDistanceFromGoal_Xaxis = s.ShotDistanceOrFixed(s._distanceMinX, s._distanceMaxX);
}

// The distance moves out by the increment, which grows after each goal; the raised speeds already apply
// to the kick being placed.
void drawProgressive(Shoot& s) {
    // The old increment is used here and raised afterwards, so a goal moves the ball out from the
    // next placement on. With bounds 18 and 22 and an increment of 4, this kick is drawn from 22
    // to 26; after a goal the increment becomes 6 and the next one is drawn from 24 to 28.
    s.BallDistanceFromGoal_Zaxis =
        s.ShotDistanceOrFixed(s._distanceMinZ + s._IncrementDistance, s._distanceMaxZ + s._IncrementDistance);
    s.BallDistanceFromGoal_Xaxis = s.ShotDistanceOrFixed(s._distanceMinX, s._distanceMaxX);
    // The flag is read but not cleared here, so every placement made while it is set adds another
    // step.
    if (s.GoalScoredBool) {
        s._IncrementDistance += 2.0f;
        s._speedMin += 1.0f;
        s._speedMax += 1.0f;
    }
}

// The drawn values are negated to get pitch coordinates: distance 20 with side -5 becomes reset(5,
// -20). A positive side value therefore puts the ball at negative X.
void place(Shoot& s) {
    s.reset(-s.BallDistanceFromGoal_Xaxis, -s.BallDistanceFromGoal_Zaxis);
}

// A reference can still be non-null while its object is waiting to be destroyed; such an object
// counts as gone.
bool isLive(const ObjectRef& o) {
    return o && !o->markedForDestroy();
}

// A copy of the template in the slot, under the level's obstacle parent, shown.
platform::GameObject* buildInto(Shoot& s, std::size_t slot, const ObjectRef& templ) {
    // A bad slot is logged and nothing is built. Callers that ignore the null result simply go on
    // with the kick.
    if (slot >= s.HurdleInstance.size()) {
        platform::Log::error("BallPositionResetterAccordingToMode: HurdleInstance slot out of range: " +
                             std::to_string(slot));
        return nullptr;
    }
    // Checked before the dereference below. element returns an empty reference for an index past
    // the end of a list, so a template list that is too short ends up here as a logged error.
    if (!templ) {
        platform::Log::error("BallPositionResetterAccordingToMode: template missing for slot " +
                             std::to_string(slot));
        return nullptr;
    }
    platform::GameObject& copy = platform::instantiate(*templ);
    if (s.ParentLevelHurdles) copy.transform().setParent(&s.ParentLevelHurdles->transform(), true);
    // The copy is switched on explicitly because the dartboard types hide their templates just
    // before copying them.
    copy.setActive(true);
    // The previous reference is overwritten without destroying its object, so callers run
    // HurdleInstanceDestroyer before they build.
    s.HurdleInstance[slot] = ObjectRef(&copy);
    return &copy;
}

// Bounds-checked access that returns a reference. The empty fallback is static so that the
// reference stays valid after the function returns.
const ObjectRef& element(const std::vector<ObjectRef>& list, std::size_t i) {
    static const ObjectRef missing;
    return i < list.size() ? list[i] : missing;
}

// For types whose single obstacle is replaced on every kick. The old set must go first, since slot
// 0 is about to be reused.
void build(Shoot& s, const ObjectRef& templ) {
    s.HurdleInstanceDestroyer();
    buildInto(s, 0, templ);
}

// The count is an upper limit: asking for 10 with 6 boards in the array hides 6. Empty entries are
// skipped.
void hideDartboards(Shoot& s, std::size_t count, bool logEach) {
    for (std::size_t i = 0; i < count && i < s.DartboardArray.size(); ++i) {
        if (logEach) platform::Log::debug("inside reset For Loop");
        if (s.DartboardArray[i]) s.DartboardArray[i]->setActive(false);
    }
}

// Clears the hit flag so the new kick starts without a hit, hides the original boards and shows a
// copy of the first one in slot 0.
void dartboard(Shoot& s) {
    s.HurdleInstanceDestroyer();
    Shoot::DartBoardHitBool() = false;
    hideDartboards(s, s.DartboardArray.size(), false);
    buildInto(s, 0, element(s.DartboardArray, 0));
}

// Reads the shared Shoot rather than the one being placed, and gives the origin when there is no
// shared object or it has no cached transform.
glm::vec3 sharedBallPosition() {
    if (Shoot::share() && Shoot::share()->_cachedTrans) return Shoot::share()->_cachedTrans->position();
    return glm::vec3(0.0f);
}

// Does nothing in a scene without a wall. The wall is set from the ball's position, so calling
// this before place would line it up with the previous spot.
void wall(Shoot& s) {
    if (!Wall::share()) return;
    Wall::share()->IsWall(true);
    Wall::share()->setWall(s._cachedTrans ? s._cachedTrans->position() : glm::vec3(0.0f));
}

// Hands the current ball position to HurdlesSetter, so it belongs after place. A missing setter is
// logged and the kick goes on without the layout.
void layout() {
    if (!HurdlesSetter::instance()) {
        platform::Log::error("BallPositionResetterAccordingToMode: HurdlesSetter.instance is null");
        return;
    }
    HurdlesSetter::instance()->SetHurdles(sharedBallPosition());
}

// Without a manager this reads as no restart, and keptSet then decides only by whether its pieces
// are still live.
bool levelRestart() {
    return GamePlayManager::instance() && GamePlayManager::instance()->LevelRestart;
}

// Uses up the restart request. If it stayed set, keptSet would rebuild its obstacles on every
// kick.
void clearLevelRestart() {
    if (GamePlayManager::instance()) GamePlayManager::instance()->LevelRestart = false;
}

// Built on the first kick of a level and left standing between kicks, unless the level restarts or both
// pieces are gone.
void keptSet(Shoot& s, const ObjectRef& first, const ObjectRef* second) {
    // One live piece is enough to keep the set: with slot 0 destroyed and slot 1 still standing,
    // gone is false and the kick reuses what is left.
    const bool gone = !isLive(element(s.HurdleInstance, 0)) && !isLive(element(s.HurdleInstance, 1));
    if (!levelRestart() && !gone) return;
    s.HurdleInstanceDestroyer();
    clearLevelRestart();
    buildInto(s, 0, first);
    // A null pointer means a set of one piece. A pointer to an empty reference is different: it
    // asks for a second piece and ends in buildInto's error.
    if (second) buildInto(s, 1, *second);
}

// Unlike keptSet it rebuilds on every kick, whatever the state of the old piece. It still clears
// the restart flag, so the request doesn't linger into a later kick.
void rebuiltSet(Shoot& s, const ObjectRef& templ) {
    s.HurdleInstanceDestroyer();
    clearLevelRestart();
    buildInto(s, 0, templ);
}

// Returns by value so that a missing setter can yield an empty reference. buildInto then logs the
// missing template as a second error if the caller goes on to build.
ObjectRef hurdleSet(bool beach, std::size_t i) {
    if (!HurdlesSetter::instance()) {
        platform::Log::error("BallPositionResetterAccordingToMode: HurdlesSetter.instance is null");
        return {};
    }
    const auto& sets =
        beach ? HurdlesSetter::instance()->BeachHurdlesSet : HurdlesSetter::instance()->GroundHurdlesSet;
    return element(sets, i);
}

// The board goes to the first point before its tween is created, so the movement starts from
// there. If the board or a point is missing, the steps that need it are skipped and the ball is
// still drawn and placed.
void movingDartboard(Shoot& s) {
    s.HurdleInstanceDestroyer();
    s.GoalKeeperTurnOff();
    Shoot::DartBoardHitBool() = false;
    platform::GameObject* board = buildInto(s, 0, s.DartBoardMoving);
    const ObjectRef& from = element(s.DartBoardMovingPoint, 0);
    const ObjectRef& to = element(s.DartBoardMovingPoint, 1);
    if (board && from) board->transform().setPosition(from->transform().position());
    draw(s);
    place(s);
    if (board && to)
        platform::Tweens::move(board->transform(), to->transform().position(), 4.0f)
            .ease(platform::Ease::Linear)
            .loops(-1, platform::LoopType::PingPong)
            .delay(2.0f);
}

}  // namespace

// Within a case, goalkeeper and obstacle calls may stand before or after the draw because they
// don't use the new spot; wall and layout do and must follow place. A type without a
// GoalKeeperTurnOff call leaves the goalkeeper alone here.
void Shoot::BallPositionResetterAccordingToMode() {
    platform::Log::debug("Call reset");
    if (GamePlayManager::FireBallActive()) {
        if (GamePlayManager::instance())
            GamePlayManager::instance()->restoreGKDifficulty();
        else
            platform::Log::error("BallPositionResetterAccordingToMode: GamePlayManager.sInstance is null");
    }

    Shoot& s = *this;
    switch (GameConstants::Mode()) {
        case 1:
            ranges(s, 16, 18, -2, 2);
            draw(s);
            place(s);
            break;
        case 2:
            ranges(s, 18, 22, -10, 10);
            drawProgressive(s);
            place(s);
            break;
        case 3:
            ranges(s, 18, 22, -10, 10);
            GoalKeeperTurnOff();
            draw(s);
            place(s);
            dartboard(s);
            break;
        case 4:
            if (Wall::share()) Wall::share()->IsWall(true);
            ranges(s, 25, 30, -15, 15);
            draw(s);
            place(s);
            wall(s);
            break;
        case 5:
            ranges(s, 25, 30, -15, 15);
            speeds(s, 27, 31);
            draw(s);
            place(s);
            wall(s);
            dartboard(s);
            break;
        case 6:
            ranges(s, 45, 50, -2, 2);
            speeds(s, 33, 37);
            GoalKeeperTurnOff();
            keptSet(s, element(Boxes, 0), &element(Boxes, 1));
            draw(s);
            place(s);
            break;
        case 7:
            ranges(s, 25, 20, -15, 15);  // written in this order: the maximum lies below the minimum
            GoalKeeperTurnOff();
            build(s, element(BrickwallArray, 0));
            draw(s);
            place(s);
            break;
        case 8:
            ranges(s, 25, 20, -15, 15);
            GoalKeeperTurnOff();
            // This type plays at the pole built below, so the goal and its detection objects are
            // switched off. No other case here switches them back on.
            if (GoalPost) GoalPost->setActive(false);
            if (GoalDetermineComponents) GoalDetermineComponents->setActive(false);
            build(s, PoleGlow);
            draw(s);
            place(s);
            break;
        case 9:
            ranges(s, 25, 30, -3, 3);
            HurdleInstanceDestroyer();
            draw(s);
            place(s);
            layout();
            break;
        case 10:
            ranges(s, 25, 30, -15, 15);
            speeds(s, 28, 33);
            draw(s);
            place(s);
            break;
        case 11:
            ranges(s, 25, 30, -3, 3);
            GoalKeeperTurnOff();
            HurdleInstanceDestroyer();
            draw(s);
            place(s);
            layout();
            wall(s);
            break;
        case 12:
            ranges(s, 25, 30, -15, 15);
            draw(s);
            place(s);
            wall(s);
            break;
        case 13:
            ranges(s, 25, 30, -15, 15);
            draw(s);
            place(s);
            wall(s);
            HurdleInstanceDestroyer();
            DartBoardHitBool() = false;
            // The originals are hidden so that the copies built next are the boards on show, one
            // for each of the slots 0 to 3.
            hideDartboards(s, DartboardArray.size(), true);
            for (std::size_t i = 0; i < 4; ++i)
                buildInto(s, i, element(DartboardArray, i));
            break;
        case 14:
        case 15:
        case 17:
            ranges(s, 25, 30, -15, 15);
            draw(s);
            place(s);
            layout();
            break;
        case 16:
        case 19:
            ranges(s, 20, 22, -10, 10);
            draw(s);
            place(s);
            layout();
            break;
        case 18:
            ranges(s, 45, 50, -2, 2);
            speeds(s, 32, 35);
            GoalKeeperTurnOff();
            keptSet(s, element(DrumSet, 0), &element(DrumSet, 1));
            draw(s);
            place(s);
            break;
        case 20:
            ranges(s, 18, 22, -1, 1);
            GoalKeeperTurnOff();
            build(s, element(PillarsVariations, 0));
            draw(s);
            place(s);
            layout();
            break;
        case 21:
            // Both side bounds are 0, so the range leaves no sideways spread and only the distance
            // varies.
            ranges(s, 18, 22, 0, 0);
            // Index 9 needs at least ten entries in the list; with fewer, the old obstacle is
            // removed and the missing template is logged.
            build(s, element(PillarsVariations, 9));
            draw(s);
            place(s);
            break;
        case 22:
            ranges(s, 18, 22, 0, 0);
            draw(s);
            place(s);
            layout();
            break;
        case 23:
        case 24:
            ranges(s, 20, 21, -5, 5);
            draw(s);
            place(s);
            layout();
            break;
        case 25:
            ranges(s, 18, 19, 0, 0);
            GoalKeeperTurnOff();
            build(s, element(PillarsVariations, 0));
            draw(s);
            place(s);
            break;
        case 26:
            ranges(s, 18, 22, 0, 0);
            GoalKeeperTurnOff();
            build(s, element(PillarsVariations, 9));
            draw(s);
            place(s);
            break;
        case 27:
            ranges(s, 25, 30, -15, 15);
            draw(s);
            place(s);
            GoalKeeperTurnOff();
            HurdleInstanceDestroyer();
            DartBoardHitBool() = false;
            // At most the first ten originals are hidden, while the loop below tries to fill every
            // HurdleInstance slot from the board with the same index. Each slot without a matching
            // board logs an error.
            hideDartboards(s, 10, false);
            for (std::size_t i = 0; i < HurdleInstance.size(); ++i)
                buildInto(s, i, element(DartboardArray, i));
            break;
        case 28:
            ranges(s, 25, 30, -15, 15);
            draw(s);
            place(s);
            dartboard(s);
            layout();
            break;
        case 29:
            ranges(s, 18, 19, -15, 15);
            draw(s);
            place(s);
            GoalKeeperTurnOff();
            layout();
            break;
        case 30:
            ranges(s, 18, 19, -15, 15);
            draw(s);
            place(s);
            layout();
            break;
        case 31:
            ranges(s, 18, 22, -10, 10);
            draw(s);
            place(s);
            layout();
            break;
        case 32:
        case 35:
            ranges(s, 18, 22, -2, 2);
            draw(s);
            place(s);
            GoalKeeperTurnOff();
            layout();
            break;
        case 33:
        case 34:
        case 37:
        case 38:
            ranges(s, 18, 22, -2, 2);
            draw(s);
            place(s);
            layout();
            break;
        case 36:
            ranges(s, 20, 21, -20, 20);
            draw(s);
            place(s);
            GoalKeeperTurnOff();
            layout();
            break;
        case 39:
            ranges(s, 18, 22, -15, 15);
            HurdleInstanceDestroyer();
            // No speeds call comes before this, so each speed raise for a goal stays in force for
            // the following kicks.
            drawProgressive(s);
            place(s);
            layout();
            break;
        case 40:
            ranges(s, 24, 25, -10, 10);
            GoalKeeperTurnOff();
            HurdleInstanceDestroyer();
            draw(s);
            place(s);
            layout();
            break;
        case 41:
        case 58:
            ranges(s, 18, 22, -20, 20);
            GoalKeeperTurnOff();
            dartboard(s);
            draw(s);
            place(s);
            layout();
            break;
        case 42:
            ranges(s, 18, 22, -20, 20);
            movingDartboard(s);
            break;
        case 44:
            platform::Log::debug("Settings hurdles");
            ranges(s, 24, 25, 0, 0);
            speeds(s, 28, 30);
            GoalKeeperTurnOff();
            draw(s);
            place(s);
            // The bonus obstacles go up on the first kick only; the level controller re-arms the flag.
            if (GameConstants::bonusLevelHurdles()) {
                layout();
                GameConstants::bonusLevelHurdles() = false;
            }
            break;
        case 45:
            ranges(s, 18, 22, -20, -19);
            speeds(s, 28, 33);
            GoalKeeperTurnOff();
            HurdleInstanceDestroyer();
            draw(s);
            place(s);
            layout();
            break;
        case 46:
            ranges(s, 18, 22, -20, 20);
            HurdleInstanceDestroyer();
            draw(s);
            place(s);
            layout();
            break;
        case 48:
        case 49:
            ranges(s, 22, 24, -1, 1);
            // Resets the pace before drawProgressive. After a goal this kick runs at 29 to 34, and
            // the next one starts from 28 to 33 again, while the distance increment keeps growing.
            speeds(s, 28, 33);
            build(s, element(BlocksArray, GameConstants::Mode() == 48 ? 0 : 1));
            drawProgressive(s);
            place(s);
            break;
        case 50:
        case 52:
        case 53:
            ranges(s, 20, 21, -5, 5);
            draw(s);
            place(s);
            layout();
            break;
        case 51:
            ranges(s, 20, 21, -5, 5);
            speeds(s, 26, 30);
            draw(s);
            place(s);
            layout();
            break;
        case 54:
        case 55:
        case 56:
        case 57:
            // These types make no speeds call, as it would wipe out the raise of 3 at the end of
            // the case. Bounds of 20 and 25 would stand at 23 and 28 after one placement and at 26
            // and 31 after two.
            if (GameConstants::Mode() == 54)
                ranges(s, 30, 35, -5, 5);
            else
                ranges(s, 34, 35, -5, 5);
            GoalKeeperTurnOff();
            draw(s);
            if (GameConstants::Mode() == 55) platform::Log::debug("Call reset");
            place(s);
            layout();
            // Each kick of these levels comes faster than the one before.
            _speedMin += 3.0f;
            _speedMax += 3.0f;
            break;
        case 59:
        case 60:
        // The braces give m its own scope; without them the later case labels would jump past its
        // initialisation, which C++ rejects.
        case 61: {
            // Equal bounds leave a single spot in the range, distance 1 and side -20, which place
            // turns into reset(20, -1).
            ranges(s, 1, 1, -20, -20);
            GoalKeeperTurnOff();
            const int m = GameConstants::Mode();
            build(s, m == 59 ? Player_HeaderCorner_hurdle
                             : (m == 60 ? Player_BicycleKickCorner_hurdle : Player_VolleyCorner_hurdle));
            draw(s);
            place(s);
            layout();
            break;
        }
        case 62:
            ranges(s, 22, 25, -20, -21);
            speeds(s, 28, 33);
            // The set is looked up on every kick, but it is built only when the level restarts or
            // no live piece remains.
            keptSet(s, hurdleSet(true, 0), nullptr);
            draw(s);
            place(s);
            break;
        case 63:
        case 64:
            ranges(s, 22, 25, -1, 1);
            speeds(s, 28, 33);
            keptSet(s, hurdleSet(true, GameConstants::Mode() == 63 ? 1 : 2), nullptr);
            draw(s);
            place(s);
            break;
        case 65:
            ranges(s, 18, 20, 16, 18);
            speeds(s, 28, 33);
            keptSet(s, hurdleSet(false, 0), nullptr);
            draw(s);
            place(s);
            break;
        case 66:
            ranges(s, 26, 30, -1, 1);
            speeds(s, 28, 33);
            // From here to type 68 the obstacle is built afresh for each kick, where types 62 to
            // 65 keep a standing one.
            rebuiltSet(s, hurdleSet(false, 1));
            draw(s);
            place(s);
            break;
        case 67:
            ranges(s, 22, 25, -1, 1);
            speeds(s, 28, 33);
            rebuiltSet(s, hurdleSet(false, 2));
            draw(s);
            place(s);
            break;
        case 68:
            ranges(s, 16, 18, 13, 15);
            speeds(s, 24, 26);
            rebuiltSet(s, hurdleSet(false, 3));
            draw(s);
            place(s);
            break;
        // This branch itself touches no speeds, obstacles, wall or goalkeeper.
        default:
            // 43, 47 and unknown types keep the ranges of the previous placement.
            draw(s);
            platform::Log::debug("Call reset");
            place(s);
            break;
    }
}
