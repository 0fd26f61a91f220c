#pragma once
// The defensive wall: members drawn from a pool and lined up between the ball and the near post for the
// free kicks of the wall level types. Fewer members stand the wider the angle of the kick.
#include <vector>

#include <glm/glm.hpp>

#include "data/SessionSingletons.h"
#include "kick/Country.h"
#include "platform/component.h"
#include "platform/object.h"

namespace platform {
class GameObject;
class Renderer;
class Transform;
}  // namespace platform

class Wall : public platform::Component {
  public:
    using ObjectRef = platform::Ref<platform::GameObject>;
    using TransformRef = platform::Ref<platform::Transform>;

    Wall() = default;
    Wall(const Wall&) = default;

    // The latest created instance.
    static Wall* share() { return sessionInstance<Wall>(); }

    // Members stand this far in front of the ball, along the line to the near post.
    static constexpr float kDistanceFromBall = 11.0f;
    static constexpr float kMemberSpacing = 0.6f;

    std::vector<ObjectRef> _bodiesEditor;   // the pool of members not standing
    std::vector<ObjectRef> _bodies;         // the members standing, in line order
    std::vector<ObjectRef> dummyDefenders;  // training dummies, index-matched to humanDefenders
    std::vector<ObjectRef> humanDefenders;  // the figures the dummies replace in level types 12 and 13
    TransformRef _poleLeft, _poleRight;
    TransformRef _sphere, _sphere1;  // not read
    bool _isWall = false;            // the wall is wanted for this kick
    // The members' renderers: two number materials, then the shirt.
    std::vector<platform::Ref<platform::Renderer>> _renderers;

    bool IsWall() const { return _isWall; }
    void IsWall(bool value);
    // Shows or hides every member, standing or in the pool.
    void SetActiveWall(bool active);
    void OnToggle_Wall(bool active) { SetActiveWall(active); }
    // Places the wall for a kick from the ball position.
    void setWall(glm::vec3 ballPosition);
    // The ball the keeper's target marker follows, or the origin.
    glm::vec3 getPos() const;
    // Member count for a kick angle in degrees: 6 near the centre line down to 2 at 40 degrees or wider.
    static int MemberCount(float angle);

    void setWallAlpha(bool opaque);
    void setWallUniform(Country country);

    void awake() override;
    void start() override;
    void remapReferences(const platform::CloneMap& map) override;
};
