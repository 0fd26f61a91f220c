#pragma once
// What both balls' goal detection read of the goal: the box a goal must be in, its marked zones, their
// highlights and the success icon shown where a ball went in.
#include <memory>

#include <glm/glm.hpp>

#include "kick/Area.h"

namespace platform {
class Component;
class GameObject;
class Material;
class Renderer;
class Texture;
class Transform;
}  // namespace platform

namespace goalbox {

// A ball past the line is in the goal when it is within the back-net depth, strictly between the posts
// and strictly between the ground and the bar.
bool inside(const glm::vec3& p, const platform::Transform& left, const platform::Transform& right,
            const platform::Transform& up, const platform::Transform& back);

// The first marker that holds p, in the order top, left, right, corner left, corner right (the order
// decides where markers overlap); Normal when none does.
Area zoneOf(const glm::vec3& p, const platform::Renderer* top, const platform::Renderer* left,
            const platform::Renderer* right, const platform::Renderer* cornerLeft,
            const platform::Renderer* cornerRight);

struct Highlights {
    platform::GameObject* top;
    platform::GameObject* left;
    platform::GameObject* right;
    platform::GameObject* cornerLeft;
    platform::GameObject* cornerRight;
};
// The highlight of a zone; none for Normal and None.
platform::GameObject* highlightOf(Area area, const Highlights& h);
void hideAll(const Highlights& h);

// Shows the icon at the position, with the plain or the marked-zone picture, grows it for a second and
// hides it; its tint fades in over half a second and out over the next.
void playSuccessIcon(platform::Component& owner, platform::GameObject& icon, platform::Material* centre,
                     const std::shared_ptr<platform::Texture>& normal,
                     const std::shared_ptr<platform::Texture>& critical, Area area,
                     const glm::vec3& position);

}  // namespace goalbox
