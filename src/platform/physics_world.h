#pragma once
// Rigid-body physics behind our own interface (Bullet underneath; only physics_world.cpp sees it).
//
// A body is a dynamic or kinematic rigid body; colliders attach to a body or stand alone as static geometry.
// The world advances in fixed steps of 0.008 s. After each step it lists the contact events of that step:
// enter, stay and exit of solid contacts and of trigger overlaps, ordered by the creation order of the
// colliders involved, so that identical inputs give identical results bit for bit.
//
// A dynamic body that has barely moved for half a second falls asleep with the bodies it rests on, and is not
// simulated until something wakes it: a moving body touching it, a pose, velocity, force or gravity change,
// or static geometry appearing, leaving or moving where it lies. A sleeping body's contacts stay as they
// were.
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <optional>
#include <vector>

class btCollisionObject;
class btCollisionShape;
class btRigidBody;

namespace platform {

struct Pose {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

// Friction and bounciness of two touching colliders are averaged.
struct PhysicsMaterial {
    float friction = 0.6f;
    float bounciness = 0.0f;
};

enum class ShapeKind { Sphere, Box, Capsule };

// Shape in the owner's local frame, before the owner's scale.
struct ShapeDesc {
    ShapeKind kind = ShapeKind::Box;
    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f};  // box: full extents
    float radius = 0.5f;   // sphere, capsule
    float height = 2.0f;   // capsule: end to end, caps included
    int direction = 1;     // capsule axis: 0 x, 1 y, 2 z
};

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

class PhysicsWorld;
class PhysicsBody;

class PhysicsCollider {
  public:
    PhysicsBody* body() const { return body_; }
    uint64_t serial() const { return serial_; }  // creation order in its world
    bool alive() const { return alive_; }

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isTrigger() const { return trigger_; }
    void setTrigger(bool trigger);
    const ShapeDesc& shape() const { return shape_; }
    const glm::vec3& scale() const { return scale_; }
    // Sphere radius scales by the largest axis; capsule radius by the larger axis across its direction.
    void setShape(const ShapeDesc& shape, const glm::vec3& scale = glm::vec3(1.0f));
    const PhysicsMaterial& material() const { return material_; }
    void setMaterial(const PhysicsMaterial& material);

    // Relative to the body when attached, else the world pose of the static collider's owner.
    const Pose& pose() const { return pose_; }
    void setPose(const Pose& pose);
    Pose worldPose() const;

    void* user() const { return user_; }
    void setUser(void* user) { user_ = user; }

  private:
    friend class PhysicsWorld;
    friend class PhysicsBody;
    PhysicsCollider() = default;

    PhysicsWorld* world_ = nullptr;
    PhysicsBody* body_ = nullptr;
    uint64_t serial_ = 0;
    bool alive_ = true;
    bool enabled_ = true;
    bool trigger_ = false;
    ShapeDesc shape_;
    glm::vec3 scale_{1.0f};
    PhysicsMaterial material_;
    Pose pose_;
    void* user_ = nullptr;
    // Own collision object: static solids and every trigger. Solids of a body live in the body's shape.
    std::unique_ptr<btCollisionShape> btShape_;
    std::unique_ptr<btCollisionObject> object_;
    float sweptRadius_ = 0.0f;
    float volume_ = 0.0f;
    bool inWorld_ = false;
};

struct BodyDesc {
    Pose pose;
    float mass = 1.0f;
    bool kinematic = false;
    bool useGravity = true;
    float drag = 0.0f;  // per second: v *= 1 - dt * drag each step
    float angularDrag = 0.05f;
    bool continuous = false;  // swept collision for a fast body (needs a single sphere, box or capsule)
    void* user = nullptr;
};

class PhysicsBody {
  public:
    uint64_t serial() const { return serial_; }
    bool alive() const { return alive_; }

    Pose pose() const;
    // Teleports the body; a kinematic body placed each step gets the velocity of that motion.
    void setPose(const Pose& pose);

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
    void setKinematic(bool kinematic);
    float drag() const { return drag_; }
    void setDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void setAngularDrag(float drag);
    bool continuous() const { return continuous_; }
    void setContinuous(bool on);

    // Enabled solid colliders, in attach order.
    const std::vector<PhysicsCollider*>& colliders() const { return colliders_; }

    void* user() const { return user_; }
    void setUser(void* user) { user_ = user; }

    bool asleep() const;
    void wake();

  private:
    friend class PhysicsWorld;
    friend class PhysicsCollider;
    PhysicsBody() = default;
    void placeRigid(const Pose& massPose);

    PhysicsWorld* world_ = nullptr;
    uint64_t serial_ = 0;
    bool alive_ = true;
    float mass_ = 1.0f;
    bool kinematic_ = false;
    bool useGravity_ = true;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    bool continuous_ = false;
    void* user_ = nullptr;
    std::vector<PhysicsCollider*> attached_;   // every collider on the body, attach order
    std::vector<PhysicsCollider*> colliders_;  // the enabled solids among them: the children of the shape
    std::unique_ptr<btRigidBody> rigid_;
    std::unique_ptr<btCollisionShape> shape_;  // compound, or the single solid's own shape
    bool inWorld_ = false;
    float sweptRadius_ = 0.0f;  // > 0 while continuous detection applies
    Pose massFrame_;            // where the simulated body sits in the object's frame: its centre of mass
    glm::vec3 pendingAngularAcceleration_{0.0f};
    glm::vec3 stepStartPosition_{0.0f};
    glm::vec3 stepStartVelocity_{0.0f};
};

// One contact between a and b, where a was created first. For exits, point, normal and velocity are zero.
struct ContactEvent {
    enum class Phase { Enter, Stay, Exit };
    Phase phase = Phase::Enter;
    bool trigger = false;
    PhysicsCollider* a = nullptr;
    PhysicsCollider* b = nullptr;
    glm::vec3 point{0.0f};             // first contact point
    glm::vec3 normal{0.0f};            // unit, from b towards a
    glm::vec3 relativeVelocity{0.0f};  // velocity of b relative to a, as they met
};

struct PhysicsRayHit {
    PhysicsCollider* collider = nullptr;
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float distance = 0.0f;
};

class PhysicsWorld {
  public:
    static constexpr float kFixedStep = 0.008f;

    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    glm::vec3 gravity() const { return gravity_; }
    void setGravity(const glm::vec3& g);

    PhysicsBody* createBody(const BodyDesc& desc = {});
    // Its colliders stay where they are as static colliders.
    void destroyBody(PhysicsBody* body);
    // pose: relative to body when given, else the world pose.
    PhysicsCollider* createCollider(const ShapeDesc& shape, PhysicsBody* body = nullptr,
                                    const Pose& pose = {}, bool trigger = false, void* user = nullptr);
    void destroyCollider(PhysicsCollider* collider);
    // Moves a collider onto another body (nullptr: static at the given world pose).
    void attach(PhysicsCollider* collider, PhysicsBody* body, const Pose& pose);

    // One fixed step; afterwards events() lists its contacts.
    void step(float dt = kFixedStep);
    const std::vector<ContactEvent>& events() const { return events_; }

    // Closest hit along the ray within maxDistance; triggers only when asked.
    std::optional<PhysicsRayHit> raycast(const glm::vec3& origin, const glm::vec3& direction,
                                         float maxDistance, bool hitTriggers = false);

    size_t bodyCount() const { return bodies_.size(); }
    size_t colliderCount() const { return colliders_.size(); }
    // The live bodies and colliders in creation order, to read them back.
    std::vector<const PhysicsBody*> bodies() const;
    std::vector<const PhysicsCollider*> colliders() const;

  private:
    friend class PhysicsBody;
    friend class PhysicsCollider;
    struct Impl;
    struct PairKey {
        uint64_t a, b;
        bool trigger;
        auto operator<=>(const PairKey&) const = default;
    };
    struct Touching {
        PairKey key;
        PhysicsCollider* a;
        PhysicsCollider* b;
        glm::vec3 point, normal, relativeVelocity;
    };

    void moveChild(PhysicsCollider& c);
    void rebuildBody(PhysicsBody& body, const PhysicsCollider* leaving = nullptr);
    static glm::vec3 stepVelocity(const PhysicsCollider* c);
    void addCollider(PhysicsCollider& c);
    void removeCollider(PhysicsCollider& c);
    void placeCollider(PhysicsCollider& c);
    void addBodyToWorld(PhysicsBody& body);
    void removeBodyFromWorld(PhysicsBody& body);
    void forgetPairs(const PhysicsCollider& c);
    // Wakes the sleeping bodies whose bounds meet the object's (static geometry changed there).
    void wakeAround(const btCollisionObject& o);
    void collectTouching();
    bool triggerWithin(const glm::vec3& from, const glm::vec3& to, float radius) const;
    void sweepTriggers();
    void emitEvents();

    std::unique_ptr<Impl> impl_;
    glm::vec3 gravity_{0.0f, -9.81f, 0.0f};
    uint64_t nextSerial_ = 1;
    std::vector<std::unique_ptr<PhysicsBody>> bodies_;
    std::vector<std::unique_ptr<PhysicsCollider>> colliders_;
    // Destroyed objects stay readable (alive() false) until the next step, so events already handed out never
    // point at freed memory.
    std::vector<std::unique_ptr<PhysicsBody>> deadBodies_;
    std::vector<std::unique_ptr<PhysicsCollider>> deadColliders_;
    std::vector<Touching> touching_;  // sorted by key
    std::vector<Touching> current_;
    std::vector<ContactEvent> events_;
    bool anyAsleep_ = false;  // as of the last step: whether static changes need to wake anything
};

}  // namespace platform
