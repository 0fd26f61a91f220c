/*
 * Swaps a target for its broken copy when an object tagged "Ball" enters its trigger. The target's
 * name and whether a prize was picked earlier decide which entry of Circles is cloned and where it
 * is placed; the clone then takes over the target's rotation and scale, and the target is hidden.
 */
#include "kick/DartboardDestruction.h"

#include <optional>
#include <string>

#include "kick/Shoot.h"
#include "levelplay/GamePlayManager.h"
#include "platform/clone.h"
#include "platform/log.h"
#include "platform/objects.h"
#include "platform/physics.h"

namespace {

struct Breakage {
    std::size_t copy;
    bool world;  // placed in the world, else under the level's obstacle parent
};

bool contains(const std::string& s, const char* part) {
    return s.find(part) != std::string::npos;
}

// The order of the tests decides for names that match more than once. "CoinCorner" gives copy 2 in
// the world while no prize is picked, because the prize words come first, and copy 1 under the
// level's parent afterwards. An empty result means the target stays whole.
std::optional<Breakage> breakageFor(const std::string& name, bool prizePicked) {
    if (!prizePicked) {
        if (contains(name, "None")) return Breakage{6, true};
        if (contains(name, "Coin")) return Breakage{2, true};
        if (contains(name, "Diamond")) return Breakage{3, true};
        if (contains(name, "Fire")) return Breakage{4, true};
        if (contains(name, "Energy")) return Breakage{5, true};
    }
    if (contains(name, "Corner")) return Breakage{1, false};
    if (!prizePicked) return Breakage{0, false};
    return std::nullopt;
}

// A prize picked by this very pass does not count as picked before it: its own target still breaks.
bool prizePickedBefore(const platform::GameObject& target) {
    const GamePlayManager* gpm = GamePlayManager::instance();
    if (!gpm || !gpm->RewardKickItemPicked) return false;
    const Shoot* shoot = Shoot::share();
    // The flag alone cannot tell which target set it, so the picked prize is compared by address
    // with this one.
    return !(shoot && shoot->_pickedPrize.get() == &target);
}

}  // namespace

void DartboardDestruction::onEnable() {
    platform::Log::debug("===> DartboardDestruction OnEnable");
}

void DartboardDestruction::onTriggerEnter(platform::Collider& other) {
    if (!other.gameObject().compareTag("Ball")) return;
    platform::GameObject& self = gameObject();
    // A target already hidden by an earlier hit must not leave a second copy.
    if (!self.activeInHierarchy()) return;
    const std::optional<Breakage> b = breakageFor(self.name(), prizePickedBefore(self));
    if (!b) return;
    // A short list or an unset entry costs only the visual: the error is logged and the target
    // still hides below.
    if (b->copy >= Circles.size() || !Circles[b->copy]) {
        platform::Log::error("DartboardDestruction: no broken copy " + std::to_string(b->copy));
    } else {
        const platform::Transform& t = self.transform();
        platform::GameObject& copy = [&]() -> platform::GameObject& {
            if (b->world) {
                platform::GameObject& c = platform::instantiate(*Circles[b->copy]);
                c.transform().setPosition(t.position() + glm::vec3(0.0f, 0.0f, 0.5f));
                return c;
            }
            const Shoot* shoot = Shoot::share();
            platform::Transform* parent =
                shoot && shoot->ParentLevelHurdles ? &shoot->ParentLevelHurdles->transform() : nullptr;
            platform::GameObject& c = platform::instantiate(*Circles[b->copy], parent);
            // Local coordinates are used here because the copy goes under the obstacle parent;
            // without a Shoot or that parent it is created with a null parent.
            c.transform().setLocalPosition(t.localPosition() + glm::vec3(0.0f, 0.0f, 0.5f));
            return c;
        }();
        copy.transform().setLocalRotation(t.localRotation());
        copy.transform().setLocalScale(t.localScale());
        copy.setActive(true);
    }
    self.setActive(false);
}

void DartboardDestruction::remapReferences(const platform::CloneMap& map) {
    map.remap(Circles);
}
