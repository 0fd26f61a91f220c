#pragma once
// Physics components: Rigidbody, the colliders, the collision record, ray casts, and the engine service that
// runs them. Colliders on an object or its children belong to the nearest Rigidbody above them (itself
// included) and move with it; colliders without one are static geometry that follows its transform.
//
// Each fixed step the service reads moved transforms into the simulation, steps it, writes the dynamic bodies
// back to their transforms and then delivers the contacts: collisions to the Rigidbody's object (a static
// collider's own object when it has none), trigger contacts to the collider's object and its Rigidbody's.
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "platform/component.h"
#include "platform/physics_world.h"
#include "platform/system.h"

namespace platform {

class Engine;
class PhysicsSystem;
class Rigidbody;
struct Ray;

enum class CollisionDetectionMode { Discrete, Continuous };

class Rigidbody : public Component {
  public:
    Rigidbody() = default;
    Rigidbody(const Rigidbody& other);
    ~Rigidbody() override;

    glm::vec3 velocity() const;
    void setVelocity(const glm::vec3& v);
    glm::vec3 angularVelocity() const;  // radians per second
    void setAngularVelocity(const glm::vec3& w);
    void addForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
    void addTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);

    float mass() const { return mass_; }
    void setMass(float mass);
    bool useGravity() const { return useGravity_; }
    void setUseGravity(bool on);
    bool isKinematic() const { return kinematic_; }
    void setIsKinematic(bool kinematic);
    float drag() const { return drag_; }
    void setDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void setAngularDrag(float drag);
    CollisionDetectionMode collisionDetectionMode() const { return detection_; }
    void setCollisionDetectionMode(CollisionDetectionMode mode);

    // While the component is live; null otherwise.
    PhysicsBody* body() const { return body_; }

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

  private:
    friend class PhysicsSystem;
    float mass_ = 1.0f;
    bool useGravity_ = true;
    bool kinematic_ = false;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    CollisionDetectionMode detection_ = CollisionDetectionMode::Discrete;
    glm::vec3 velocity_{0.0f};  // kept while no body exists
    glm::vec3 angularVelocity_{0.0f};
    PhysicsSystem* system_ = nullptr;
    PhysicsBody* body_ = nullptr;
    Pose synced_;                      // the transform's placement the body last agreed with
    std::uint64_t syncedVersion_ = 0;  // the transform's placement version synced_ was read at
};

class Collider : public Component {
  public:
    Collider() = default;
    Collider(const Collider& other);
    ~Collider() override;

    bool isTrigger() const { return trigger_; }
    void setIsTrigger(bool trigger);
    const PhysicsMaterial& material() const { return material_; }
    void setMaterial(const PhysicsMaterial& material);
    // The Rigidbody it moves with, or null for static geometry.
    Rigidbody* attachedRigidbody() const { return owner_; }

    PhysicsCollider* physicsCollider() const { return physics_; }

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

  protected:
    virtual ShapeDesc shapeDesc() const = 0;
    void shapeChanged();

  private:
    friend class PhysicsSystem;
    bool trigger_ = false;
    PhysicsMaterial material_;
    PhysicsSystem* system_ = nullptr;
    PhysicsCollider* physics_ = nullptr;
    Rigidbody* owner_ = nullptr;
    glm::vec3 syncedScale_{1.0f};
    std::uint64_t syncedVersion_ = 0;  // placement version last pushed in; 0 forces the next sync
};

class SphereCollider : public Collider {
  public:
    glm::vec3 center() const { return center_; }
    void setCenter(const glm::vec3& c);
    float radius() const { return radius_; }
    void setRadius(float r);

  protected:
    ShapeDesc shapeDesc() const override;

  private:
    glm::vec3 center_{0.0f};
    float radius_ = 0.5f;
};

class BoxCollider : public Collider {
  public:
    glm::vec3 center() const { return center_; }
    void setCenter(const glm::vec3& c);
    glm::vec3 size() const { return size_; }
    void setSize(const glm::vec3& s);

  protected:
    ShapeDesc shapeDesc() const override;

  private:
    glm::vec3 center_{0.0f};
    glm::vec3 size_{1.0f};
};

class CapsuleCollider : public Collider {
  public:
    glm::vec3 center() const { return center_; }
    void setCenter(const glm::vec3& c);
    float radius() const { return radius_; }
    void setRadius(float r);
    float height() const { return height_; }
    void setHeight(float h);
    int direction() const { return direction_; }  // 0 x, 1 y, 2 z
    void setDirection(int d);

  protected:
    ShapeDesc shapeDesc() const override;

  private:
    glm::vec3 center_{0.0f};
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
};

// What one side of a contact learns about the other.
class Collision {
  public:
    Collider* collider = nullptr;      // the other collider
    Rigidbody* rigidbody = nullptr;    // the other's Rigidbody, if any
    glm::vec3 point{0.0f};             // first contact point (zero on exit)
    glm::vec3 normal{0.0f};            // from the other towards this side
    glm::vec3 relativeVelocity{0.0f};  // the other's velocity relative to this side's, as they met

    GameObject& gameObject() const { return collider->gameObject(); }
    Transform& transform() const { return collider->transform(); }
};

struct RaycastHit {
    Collider* collider = nullptr;
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float distance = 0.0f;

    GameObject& gameObject() const { return collider->gameObject(); }
    Transform& transform() const { return collider->transform(); }
    Rigidbody* rigidbody() const { return collider->attachedRigidbody(); }
};

// Static facade over the current engine's physics.
class Physics {
  public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();
    // Objects on this layer are never hit by ray casts (props the finger must see through).
    static constexpr int kIgnoreRaycastLayer = 2;

    // Closest collider along the ray within maxDistance; triggers only when asked.
    static std::optional<RaycastHit> Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                             float maxDistance = kInfinity, bool hitTriggers = false);
    static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = kInfinity,
                                             bool hitTriggers = false);
    static glm::vec3 gravity();
    static void setGravity(const glm::vec3& g);
};

// The engine service: owns the simulation and drives it from the fixed step.
class PhysicsSystem : public System {
  public:
    // The engine's physics, added on first use.
    static PhysicsSystem& of(Engine& engine);

    PhysicsWorld& world() { return world_; }
    void fixedStep(float dt) override;
    // Brings moved transforms, scales and colliders into the simulation (the fixed step does it first).
    void syncTransforms();
    std::optional<RaycastHit> raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                      bool hitTriggers);

    void add(Rigidbody& rb);
    void remove(Rigidbody& rb);
    void add(Collider& c);
    void remove(Collider& c);
    void release(Collider& c);  // destroys its simulated collider
    void shapeChanged(Collider& c);

  private:
    void resolveOwner(Collider& c);
    void resolveOwners();
    Pose localPose(const Collider& c) const;
    void dispatch();

    PhysicsWorld world_;
    std::vector<Rigidbody*> bodies_;    // live, in the order they came to life
    std::vector<Collider*> colliders_;  // live
};

}  // namespace platform
