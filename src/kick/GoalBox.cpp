/*
 * Geometry tests and visual feedback for a ball reaching the goal, kept free of state so that
 * callers pass in their own markers and objects. A caller tests a point with inside, names its
 * zone with zoneOf, and uses that zone to choose the icon picture and the highlight. The icon's
 * animation outlives the call: tweens carry it on and hide it at the end.
 */
#include "kick/GoalBox.h"

#include "platform/component.h"
#include "platform/gameobject.h"
#include "platform/material.h"
#include "platform/renderer.h"
#include "platform/transform.h"
#include "platform/tween.h"

namespace goalbox {

// Has no lower limit on z, so the caller must first check that the ball has passed the goal line.
// The test is on a single point: with posts at x -3 and 3, a ball centre at exactly 3 is outside.
bool inside(const glm::vec3& p, const platform::Transform& left, const platform::Transform& right,
            const platform::Transform& up, const platform::Transform& back) {
    return p.z <= back.position().z && left.position().x < p.x && p.x < right.position().x && 0.0f < p.y &&
           p.y < up.position().y;
}

Area zoneOf(const glm::vec3& p, const platform::Renderer* top, const platform::Renderer* left,
            const platform::Renderer* right, const platform::Renderer* cornerLeft,
            const platform::Renderer* cornerRight) {
    // A missing marker is skipped, so its part of the goal falls through to a later marker or to
    // Normal.
    if (top && top->bounds().contains(p)) return Area::Top;
    if (left && left->bounds().contains(p)) return Area::Left;
    if (right && right->bounds().contains(p)) return Area::Right;
    if (cornerLeft && cornerLeft->bounds().contains(p)) return Area::CornerLeft;
    if (cornerRight && cornerRight->bounds().contains(p)) return Area::CornerRight;
    return Area::Normal;
}

platform::GameObject* highlightOf(Area area, const Highlights& h) {
    switch (area) {
        case Area::Top:
            return h.top;
        case Area::Left:
            return h.left;
        case Area::Right:
            return h.right;
        case Area::CornerLeft:
            return h.cornerLeft;
        case Area::CornerRight:
            return h.cornerRight;
        case Area::Normal:
        case Area::None:
            break;
    }
    return nullptr;
}

void hideAll(const Highlights& h) {
    for (platform::GameObject* e : {h.top, h.left, h.right, h.cornerLeft, h.cornerRight})
        if (e) e->setActive(false);
}

namespace {

// Reads the colour and writes it back so that only alpha changes. The material is the shared one,
// so whatever else draws with it fades too.
void setTintAlpha(const platform::Ref<platform::GameObject>& icon, float alpha) {
    if (!icon) return;
    auto* r = icon->getComponent<platform::Renderer>();
    auto material = r ? r->sharedMaterial() : nullptr;
    if (!material) return;
    glm::vec4 c = material->color("_TintColor");
    c.a = alpha;
    material->setColor("_TintColor", c);
}

}  // namespace

void playSuccessIcon(platform::Component& owner, platform::GameObject& icon, platform::Material* centre,
                     const std::shared_ptr<platform::Texture>& normal,
                     const std::shared_ptr<platform::Texture>& critical, Area area,
                     const glm::vec3& position) {
    icon.setActive(true);
    icon.transform().setPosition(position);
    if (centre) centre->setMainTexture((area == Area::Normal || area == Area::None) ? normal : critical);
    icon.transform().setLocalScale({0.6f, 0.6f, 1.0f});
    const platform::Ref<platform::GameObject> shown(&icon);
    // The callbacks run after this function has returned, so they hold a reference and test it
    // before touching the icon.
    platform::Tweens::scale(icon.transform(), {0.9f, 0.9f, 1.0f}, 1.0f).loops(1).onComplete([shown] {
        if (shown) shown->setActive(false);
    });
    setTintAlpha(shown, 0.5f);
    platform::GameObject* fader = &owner.gameObject();
    // The fade-out is started by the end of the fade-in: alpha goes 0.5 to 1, then 1 to 0, in two
    // halves that together match the one-second growth.
    platform::Tweens::value(fader, 0.5f, 1.0f, 0.5f, [shown](float a) { setTintAlpha(shown, a); })
        .ease(platform::Ease::InCubic)
        .onComplete([fader, shown] {
            platform::Tweens::value(fader, 1.0f, 0.0f, 0.5f, [shown](float a) {
                setTintAlpha(shown, a);
            }).ease(platform::Ease::OutCubic);
        });
}

}  // namespace goalbox
