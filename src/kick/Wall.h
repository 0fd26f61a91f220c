#pragma once
// The defensive wall: members drawn from a pool and lined up between the ball and the near post for the
// free kicks of the wall level types.
#include <vector>

#include <glm/glm.hpp>

#include "platform/component.h"
#include "platform/object.h"

namespace platform {
class GameObject;
class Transform;
}  // namespace platform

class Wall : public platform::Component {
  public:
    using ObjectRef = platform::Ref<platform::GameObject>;

    Wall() = default;
    Wall(const Wall&) = default;
    ~Wall() override;

    // The instance, set when created.
    static inline Wall* share = nullptr;

    std::vector<ObjectRef> _bodiesEditor;  // the pool of members not standing
    std::vector<ObjectRef> _bodies;        // the members standing, in line order
    platform::Ref<platform::Transform> _poleLeft, _poleRight;
    bool _isWall = false;  // the wall is wanted for this kick

    bool IsWall() const { return _isWall; }
    void IsWall(bool value);
    // Shows or hides every member, standing or in the pool.
    void SetActiveWall(bool active);
    // Places the wall for a kick from the ball position.
    void setWall(glm::vec3 ballPosition);

    void awake() override;
    void remapReferences(const platform::CloneMap& map) override;
};
