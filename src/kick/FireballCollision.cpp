/*
 * Switches colliders off while the fireball is active and gives them back later. onEnable turns
 * off tagged objects according to the mode, and a hit in onTriggerEnter turns off the ball or the
 * hoop and starts a short timer. switched_ records what was turned off; restore gives back the
 * part a filter selects, after the timer or in full in onDisable.
 */
#include "kick/FireballCollision.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>

#include "data/GameConstants.h"
#include "platform/clone.h"
#include "platform/log.h"
#include "platform/objects.h"
#include "platform/physics.h"

using platform::Log;

namespace {

constexpr const char* kObjectColliderLine = "Colliding with ball.. turn off object collider";

bool isOneOf(int value, std::initializer_list<int> set) {
    return std::find(set.begin(), set.end(), value) != set.end();
}

bool isOneOf(std::string_view value, std::initializer_list<std::string_view> set) {
    return std::find(set.begin(), set.end(), value) != set.end();
}

void setShown(const platform::Ref<platform::GameObject>& object, bool shown) {
    if (object) object->setActive(shown);
}

}  // namespace

void FireballCollision::awake() {
    registerSingleton(*this, SingletonRule::FirstWinsDestroyCopies);
}

bool FireballCollision::switchOff(platform::GameObject& object) {
    bool any = false;
    for (platform::Collider* c : object.getComponents<platform::Collider>()) {
        // Colliders that are already off are not recorded, so restore does not turn on something
        // that was off before, and a second call for the same object adds no duplicates.
        if (!c->enabled()) continue;
        c->setEnabled(false);
        switched_.push_back({c, &object});
        any = true;
    }
    return any;
}

void FireballCollision::switchOffTagged(const char* tag) {
    for (platform::GameObject* o : platform::findGameObjectsWithTag(tag)) {
        switchOff(*o);
        objectsForOfCollider.emplace_back(o);
        Log::debug(kObjectColliderLine);
    }
}

void FireballCollision::onEnable() {
    setShown(HitPartical, false);
    objectsForOfCollider.clear();
    switchOffTagged("OfColliderOnForFirball");
    const int type = GameConstants::Mode();
    // At most one further tag is switched off for each mode, on top of the general one above.
    if (isOneOf(type, {65, 68, 28, 64, 46, 36, 34, 16, 31}))
        switchOffTagged("Wall");
    else if (isOneOf(type, {33, 20, 21, 66, 25, 40}))
        switchOffTagged("Hurdles");
    else if (type == 14)
        switchOffTagged("Obstacle");
}

// Turns the recorded colliders whose object passes the filter back on and forgets them; the others
// stay recorded, in order, for a later call. Entries whose object or collider no longer exists are
// dropped whatever the filter says.
template <class Filter>
void FireballCollision::restore(Filter&& filter) {
    std::vector<Switched> kept;
    const platform::GameObject* lastObject = nullptr;
    for (Switched& s : switched_) {
        platform::GameObject* object = s.object.get();
        platform::Collider* collider = s.collider.get();
        if (!object || !collider) continue;  // gone with its object
        if (!filter(*object)) {
            kept.push_back(s);
            continue;
        }
        if (!object->markedForDestroy() && !collider->markedForDestroy()) collider->setEnabled(true);
        // An object's colliders are recorded one after another, so comparing with the previous
        // object gives one log line per object instead of one per collider.
        if (object != lastObject && !object->compareTag("Ball")) Log::debug(kObjectColliderLine);
        lastObject = object;
    }
    switched_ = std::move(kept);
}

void FireballCollision::onDisable() {
    // Leaving with the scene: nothing to give back.
    if (gameObject().markedForDestroy()) {
        switched_.clear();
        return;
    }
    // Everything still recorded comes back, including walls and hoops that the timer did not
    // restore.
    restore([](const platform::GameObject&) { return true; });
}

void FireballCollision::onTriggerEnter(platform::Collider& other) {
    platform::GameObject& o = other.gameObject();
    Log::debug("Colliding with ball...out" + o.name() + o.tag());
    // Contacts with these tags leave the colliders and the hit effect alone, as do all contacts in
    // the modes listed below.
    if (isOneOf(o.tag(), {"ground", "Player", "Net", "NoFireballEffect", "GoalCircle", "DartBoard",
                          "Trampoline", "RewardKey"}))
        return;
    if (isOneOf(GameConstants::Mode(), {8, 6, 18, 301, 44, 45, 59, 3, 61})) return;
    setShown(HitPartical, true);
    Log::debug("Colliding with ball..." + o.name());
    Log::debug("Colliding with ball..." + o.tag());
    // For the hoop its own colliders go off and the ball keeps its own; for any other object it is
    // the ball that stops colliding.
    if (o.name() == "HoopNew") {
        Log::debug(kObjectColliderLine);
        switchOff(o);
    } else {
        if (Ball) switchOff(*Ball);
        Log::debug("Colliding with ball...turn off ball collider");
    }
    EnableCollider();
}

void FireballCollision::EnableCollider() {
    startRoutine(enableColliderAfter(0.1f));
}

platform::Routine FireballCollision::enableColliderAfter(float seconds) {
    co_await platform::WaitForSeconds{seconds};
    const platform::GameObject* ball = Ball.get();
    // Only the ball's entries are taken here. A hoop stays recorded, and so stays off, unless the
    // wall filter below matches it.
    restore([ball](const platform::GameObject& o) { return &o == ball; });
    // Goes past the record: every collider on the ball ends up on, even one that was off before
    // the hit.
    if (ball)
        for (platform::Collider* c : ball->getComponents<platform::Collider>())
            c->setEnabled(true);
    setShown(HitPartical, false);
    // In these modes the walls return after the first hit. In modes 36, 34, 16 and 31, whose walls
    // onEnable also switched off, they wait for onDisable.
    if (isOneOf(GameConstants::Mode(), {65, 68, 28, 64, 46}))
        restore([](const platform::GameObject& o) { return o.compareTag("Wall"); });
}

void FireballCollision::remapReferences(const platform::CloneMap& map) {
    map.remap(Ball);
    map.remap(HitPartical);
    map.remap(objectsForOfCollider);
}
