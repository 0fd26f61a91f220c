#pragma once
// Placement of an object: local position, rotation and scale relative to its parent, ordered children, and
// the world-space views derived from them. +z is forward, +y up, +x right; a positive yaw turns +z towards
// +x.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/object.h"

namespace platform {

class GameObject;

enum class Space { Self, World };

class Transform : public Object {
  public:
    explicit Transform(GameObject& owner) : owner_(&owner), version_(newVersion()) {}
    Transform(const Transform&) = delete;

    GameObject& gameObject() const { return *owner_; }

    glm::vec3 localPosition() const { return localPosition_; }
    glm::quat localRotation() const { return localRotation_; }
    glm::vec3 localScale() const { return localScale_; }
    void setLocalPosition(const glm::vec3& p);
    void setLocalRotation(const glm::quat& q);  // normalised on the way in
    void setLocalScale(const glm::vec3& s);

    glm::vec3 position() const;
    glm::quat rotation() const;
    glm::vec3 lossyScale() const;  // product of the scales up the chain (no skew)
    void setPosition(const glm::vec3& p);
    void setRotation(const glm::quat& q);
    void setPositionAndRotation(const glm::vec3& p, const glm::quat& q);

    glm::vec3 forward() const;  // rotation × +z
    glm::vec3 right() const;    // rotation × +x
    glm::vec3 up() const;       // rotation × +y

    // Turns +z towards the point and +y as near to worldUp as it allows. A point at the own position
    // changes nothing.
    void lookAt(const glm::vec3& worldPoint, const glm::vec3& worldUp = glm::vec3(0, 1, 0));
    void lookAt(const Transform& target, const glm::vec3& worldUp = glm::vec3(0, 1, 0));
    void translate(const glm::vec3& delta, Space space = Space::Self);
    void rotate(const glm::vec3& axis, float degrees, Space space = Space::Self);

    glm::mat4 localToWorldMatrix() const;
    glm::mat4 worldToLocalMatrix() const;
    glm::vec3 transformPoint(const glm::vec3& p) const;
    glm::vec3 inverseTransformPoint(const glm::vec3& p) const;
    glm::vec3 transformDirection(const glm::vec3& d) const;  // rotation only
    glm::vec3 inverseTransformDirection(const glm::vec3& d) const;

    Transform* parent() const { return parent_; }
    // Keeps the world placement when worldPositionStays, else keeps the local values. Parenting under the
    // own subtree is refused with an error line.
    void setParent(Transform* parent, bool worldPositionStays = true);
    Transform& root();
    bool isChildOf(const Transform& ancestor) const;  // true for itself too

    std::size_t childCount() const { return children_.size(); }
    Transform* child(std::size_t i) const { return i < children_.size() ? children_[i] : nullptr; }
    const std::vector<Transform*>& children() const { return children_; }
    Transform* find(std::string_view childName) const;  // direct child by name
    int siblingIndex() const;
    void setSiblingIndex(int index);
    void setAsFirstSibling() { setSiblingIndex(0); }
    void setAsLastSibling() { setSiblingIndex(-1); }

    // Changes whenever the world placement may have changed: a local value of this object or of an
    // ancestor, or its parent. Whoever mirrors the placement keeps the number it last saw and skips the work
    // while it is unchanged. Numbers are never reused, not even by another transform, so a kept number
    // cannot match a transform created later at the same address.
    std::uint64_t placementVersion() const {
        if (!cached_) observe();
        return version_;
    }

  private:
    friend class World;
    void link(Transform* parent);  // plain re-link, no placement or activity change
    // Drops the cached world values of this subtree and raises its versions.
    void placementChanged();
    // Marks this transform and its ancestors as looked at. A change walks down only through transforms looked
    // at since their last change (cached_ not 0): one nobody looked at holds no cached value and a version
    // nobody has seen, and so does everything below it. Reading a value or the version keeps that true.
    void observe() const;
    static std::uint64_t newVersion();

    // Each world value is cached apart and composed exactly as a walk up the chain composes it, so a cached
    // answer has the same bits as a fresh one.
    enum Cached : std::uint8_t {
        kObserved = 1,
        kPosition = 2,
        kRotation = 4,
        kScale = 8,
        kMatrix = 16,
        kInverse = 32,
    };
    const glm::mat4& worldMatrix() const;
    const glm::mat4& inverseWorldMatrix() const;

    GameObject* owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f};
    std::uint64_t version_;
    mutable std::uint8_t cached_ = 0;
    mutable glm::vec3 worldPosition_{0.0f};
    mutable glm::quat worldRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    mutable glm::vec3 worldScale_{1.0f};
    mutable glm::mat4 worldMatrix_{1.0f};
    mutable glm::mat4 inverseMatrix_{1.0f};
};

}  // namespace platform
