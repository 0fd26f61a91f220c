/*
 * Runs a Bullet dynamics world and hands out bodies and colliders as raw pointers that the world
 * owns. A solid collider with a body lends its shape to that body's rigid object, while a trigger
 * or a bodiless collider gets a collision object of its own; a change of shape or role takes the
 * object out of Bullet, rebuilds it and puts it back. Each step simulates, moves the triggers
 * along, gathers the touching pairs and compares them with the previous sorted list to make
 * events. Destroyed objects stay in memory until the next step begins, so pointers in the last
 * events can still be read.
 */
#include "platform/physics_world.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

#include <BulletCollision/CollisionShapes/btEmptyShape.h>

namespace platform {

namespace {

// Which of our objects a Bullet collision object stands for (its user index).
constexpr int kBodyTag = 1;
// An object with neither tag belongs to no side, so the pair rules and the ray test pass it over.
constexpr int kColliderTag = 2;

// Points closer than this count as touching, like a contact offset.
constexpr float kContactOffset = 0.01f;
// Contacts closing slower than this do not bounce.
constexpr float kBounceThreshold = 2.0f;
// A body slower than these for kSleepAfter seconds may sleep.
constexpr float kSleepLinear = 0.05f;   // m/s
constexpr float kSleepAngular = 0.05f;  // rad/s
// Soon enough that boxes laid for a turn rest by the time its kick flies.
constexpr float kSleepAfter = 0.5f;

btVector3 toBt(const glm::vec3& v) {
    return btVector3(v.x, v.y, v.z);
}
glm::vec3 toGlm(const btVector3& v) {
    return glm::vec3(v.x(), v.y(), v.z());
}
// btQuaternion takes w last and glm::quat takes it first, so both conversions name every
// component.
btQuaternion toBt(const glm::quat& q) {
    return btQuaternion(q.x, q.y, q.z, q.w);
}
glm::quat toGlm(const btQuaternion& q) {
    return glm::quat(q.w(), q.x(), q.y(), q.z());
}
btTransform toBt(const Pose& p) {
    return btTransform(toBt(p.rotation), toBt(p.position));
}
Pose toPose(const btTransform& t) {
    return Pose{toGlm(t.getOrigin()), toGlm(t.getRotation())};
}

// Takes the child from its parent's frame to the frame the parent is given in. A parent at (1,0,0)
// turned 90 degrees about Z puts a child at (2,0,0) on (1,2,0).
Pose compose(const Pose& parent, const Pose& child) {
    return Pose{parent.position + parent.rotation * child.position, parent.rotation * child.rotation};
}

// compose(inverse(p), q) expresses q in p's frame, which is how child shapes are placed around a
// centre of mass.
Pose inverse(const Pose& p) {
    const glm::quat inv = glm::inverse(p.rotation);
    return Pose{inv * -p.position, inv};
}

// Bullet would multiply the two values by default. Here 0.6 against 0.2 gives 0.4, not 0.12.
btScalar averageFriction(const btCollisionObject* a, const btCollisionObject* b) {
    return (a->getFriction() + b->getFriction()) * btScalar(0.5);
}

btScalar averageRestitution(const btCollisionObject* a, const btCollisionObject* b) {
    return (a->getRestitution() + b->getRestitution()) * btScalar(0.5);
}

// Bullet's damping factor per second that gives v *= 1 - dt * drag over one fixed step.
btScalar dampingFor(float drag) {
    // Without the floor at zero, a large drag would turn the velocity round instead of stopping
    // it.
    const double perStep = std::max(0.0, 1.0 - static_cast<double>(PhysicsWorld::kFixedStep) * drag);
    // Bullet multiplies velocity by pow(1 - damping, dt), so the per-step factor is raised to the
    // number of steps in a second. With a step of 0.02 s and a drag of 1, the factor is 0.98,
    // 0.98^50 is about 0.364, and the damping comes out near 0.636.
    return static_cast<btScalar>(1.0 - std::pow(perStep, 1.0 / PhysicsWorld::kFixedStep));
}

struct BuiltShape {
    std::unique_ptr<btCollisionShape> shape;
    // Radius of a sphere that fits inside the shape, used for continuous detection and for
    // sweeping triggers.
    float sweptRadius = 0.0f;
    float volume = 0.0f;  // weighs the shape in its body's centre of mass
};

// The sign of the scale is dropped and radii and half extents are kept at kMin or more, so a zero
// size still gives a shape with some volume.
BuiltShape buildShape(const ShapeDesc& s, const glm::vec3& scale) {
    constexpr float kMin = 1e-4f;
    const glm::vec3 sc = glm::abs(scale);
    BuiltShape out;
    switch (s.kind) {
        case ShapeKind::Sphere: {
            // A sphere can't be stretched, so the largest axis scale wins: radius 0.5 at scale
            // (1,2,3) becomes 1.5.
            const float r = std::max(std::fabs(s.radius) * std::max({sc.x, sc.y, sc.z}), kMin);
            out.shape = std::make_unique<btSphereShape>(r);
            out.sweptRadius = r;
            out.volume = 4.0f / 3.0f * glm::pi<float>() * r * r * r;
            break;
        }
        case ShapeKind::Box: {
            // The size holds full edge lengths, while btBoxShape wants half extents: an edge of 2
            // at scale 0.5 gives 0.5.
            const glm::vec3 half = glm::max(glm::abs(s.size) * sc * 0.5f, glm::vec3(kMin));
            out.shape = std::make_unique<btBoxShape>(toBt(half));
            out.sweptRadius = std::min({half.x, half.y, half.z});
            out.volume = 8.0f * half.x * half.y * half.z;
            break;
        }
        case ShapeKind::Capsule: {
            // The direction is an axis index, 0 to 2 for X, Y and Z. The clamp keeps the sc[]
            // lookups in range, and the two modulo terms pick the axes across the capsule.
            const int d = std::clamp(s.direction, 0, 2);
            const float across = std::max(sc[(d + 1) % 3], sc[(d + 2) % 3]);
            const float r = std::max(std::fabs(s.radius) * across, kMin);
            // The height includes the round caps, but Bullet wants the straight part alone: height
            // 2 with radius 0.5 leaves 1. A height below two radii leaves 0, and the capsule
            // becomes a sphere.
            const float cylinder = std::max(std::fabs(s.height) * sc[d] - 2.0f * r, 0.0f);
            if (d == 0) {
                out.shape = std::make_unique<btCapsuleShapeX>(r, cylinder);
            } else if (d == 1) {
                out.shape = std::make_unique<btCapsuleShape>(r, cylinder);
            } else {
                out.shape = std::make_unique<btCapsuleShapeZ>(r, cylinder);
            }
            out.sweptRadius = r;
            out.volume = glm::pi<float>() * r * r * (cylinder + 4.0f / 3.0f * r);
            break;
        }
    }
    return out;
}

// Unlike the dimensions, the centre keeps the sign of the scale: centre (1,0,0) at scale (-2,1,1)
// moves to (-2,0,0).
glm::vec3 scaledCenter(const PhysicsCollider& c) {
    return c.shape().center * c.scale();
}

// Where a collider's shape sits in its owner's frame.
Pose shapeFrame(const PhysicsCollider& c) {
    return compose(c.pose(), Pose{scaledCenter(c), glm::quat(1, 0, 0, 0)});
}

// The owner of a Bullet object, as the pair rules see it.
struct Side {
    // null for a collider without a body
    PhysicsBody* body = nullptr;
    PhysicsCollider* collider = nullptr;  // null for a body's own object
    bool trigger = false;
};

// A body's own object leaves the collider null because its shape may stand for several colliders;
// colliderOf tells them apart once a contact is known.
Side sideOf(const btCollisionObject* o) {
    Side s;
    if (o->getUserIndex() == kBodyTag) {
        s.body = static_cast<PhysicsBody*>(o->getUserPointer());
    } else if (o->getUserIndex() == kColliderTag) {
        s.collider = static_cast<PhysicsCollider*>(o->getUserPointer());
        s.body = s.collider->body();
        s.trigger = s.collider->isTrigger();
    }
    return s;
}

// Solids meet when at least one side is a dynamic body; triggers report when at least one side has a body.
// Colliders of one body never meet.
bool allowPair(const btCollisionObject* o0, const btCollisionObject* o1) {
    const Side s0 = sideOf(o0);
    const Side s1 = sideOf(o1);
    if (!s0.body && !s0.collider) return false;
    if (!s1.body && !s1.collider) return false;
    if (s0.body && s0.body == s1.body) return false;
    // A body without solid colliders carries the empty shape and must not pair. A side without a
    // collider is sure to have a body by now, so the dereference holds.
    if ((!s0.collider && s0.body->colliders().empty()) || (!s1.collider && s1.body->colliders().empty()))
        return false;
    // This comes before the dynamic test, so a trigger also reports kinematic bodies, and another
    // trigger if one of the two has a body.
    if (s0.trigger || s1.trigger) return s0.body || s1.body;
    const bool dynamic0 = s0.body && !s0.body->isKinematic();
    const bool dynamic1 = s1.body && !s1.body->isKinematic();
    return dynamic0 || dynamic1;
}

// Bullet asks this when two bounds begin to overlap, not in every step. A change that alters the
// answer, such as kinematic or trigger, must therefore take the object out of the world and add it
// again. With this callback set, Bullet doesn't consult the filter groups for pairs.
struct PairFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        return allowPair(static_cast<const btCollisionObject*>(p0->m_clientObject),
                         static_cast<const btCollisionObject*>(p1->m_clientObject));
    }
};

class StepWorld : public btDiscreteDynamicsWorld {
  public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

  protected:
    // Contacts come from the narrow phase of the next step rather than from speculative points: those carry
    // no bounciness, so a fast ball stopped by continuous detection would die on the wall instead of
    // bouncing.
    void createPredictiveContacts(btScalar) override { releasePredictiveContacts(); }
};

}  // namespace

// Members are destroyed in reverse order, so the world must stay last: it holds pointers to the
// dispatcher, broadphase, solver and configuration above it.
struct PhysicsWorld::Impl {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    PairFilter filter;
    // Shared by all bodies that have no solid collider, since Bullet expects every object to have
    // a shape.
    btEmptyShape empty;
    StepWorld world{&dispatcher, &broadphase, &solver, &config};
};

// ---------------------------------------------------------------------------------------------------------------
// World

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {
    // These callbacks and the deactivation time are Bullet globals, so they hold for every Bullet
    // world in the process.
    gCalculateCombinedFrictionCallback = &averageFriction;
    gCalculateCombinedRestitutionCallback = &averageRestitution;
    gDeactivationTime = kSleepAfter;
    // Bullet's own profiling is of no use here and costs a little in every step.
    btSetCustomEnterProfileZoneFunc([](const char*) {});
    btSetCustomLeaveProfileZoneFunc([] {});
    impl_->broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&impl_->filter);
    impl_->world.setGravity(toBt(gravity_));
    // The step now refreshes the bounds of active objects only. Whatever moves a sleeping or
    // static object has to call updateSingleAabb itself, as placeCollider and setPose do.
    impl_->world.setForceUpdateAllAabbs(false);
    btContactSolverInfo& solver = impl_->world.getSolverInfo();
    solver.m_restitutionVelocityThreshold = kBounceThreshold;
    // Push overlaps apart without adding speed, so a landing ball settles instead of hopping.
    solver.m_splitImpulsePenetrationThreshold = 0;
}

// Bullet keeps raw pointers to these objects, so they leave its world before their owners are
// freed. Destroyed ones left it when they were destroyed.
PhysicsWorld::~PhysicsWorld() {
    btDiscreteDynamicsWorld& w = impl_->world;
    for (auto& c : colliders_) {
        if (c->inWorld_) w.removeCollisionObject(c->object_.get());
    }
    for (auto& b : bodies_) {
        if (b->inWorld_) w.removeRigidBody(b->rigid_.get());
    }
}

namespace {
// Builds a new list on each call. A pointer in it stays good until the step after its object is
// destroyed.
template <typename T>
std::vector<const T*> readOnly(const std::vector<std::unique_ptr<T>>& owned) {
    std::vector<const T*> out;
    out.reserve(owned.size());
    for (const auto& p : owned)
        out.push_back(p.get());
    return out;
}
}  // namespace

std::vector<const PhysicsBody*> PhysicsWorld::bodies() const {
    return readOnly(bodies_);
}

std::vector<const PhysicsCollider*> PhysicsWorld::colliders() const {
    return readOnly(colliders_);
}

void PhysicsWorld::setGravity(const glm::vec3& g) {
    // Kept as well as handed to Bullet, because setUseGravity reads it when a body turns gravity
    // back on.
    gravity_ = g;
    // Bullet hands the new gravity to awake bodies only.
    for (auto& b : bodies_)
        b->wake();
    impl_->world.setGravity(toBt(g));  // bodies without gravity keep theirs at zero
}

PhysicsBody* PhysicsWorld::createBody(const BodyDesc& desc) {
    auto body = std::unique_ptr<PhysicsBody>(new PhysicsBody());
    PhysicsBody& b = *body;
    b.world_ = this;
    // Bodies and colliders draw from one rising counter, so a serial is never given out twice;
    // contact pairs are keyed and ordered by it.
    b.serial_ = nextSerial_++;
    // Bullet takes a mass of zero for a static body, and addForce divides by the mass, so it is
    // kept above zero.
    b.mass_ = std::max(desc.mass, 1e-7f);
    b.kinematic_ = desc.kinematic;
    b.useGravity_ = desc.useGravity;
    b.drag_ = desc.drag;
    b.angularDrag_ = desc.angularDrag;
    b.continuous_ = desc.continuous;
    b.user_ = desc.user;
    btRigidBody::btRigidBodyConstructionInfo info(b.mass_, nullptr, &impl_->empty, btVector3(0, 0, 0));
    info.m_startWorldTransform = toBt(desc.pose);
    b.rigid_ = std::make_unique<btRigidBody>(info);
    b.rigid_->setUserPointer(&b);
    b.rigid_->setUserIndex(kBodyTag);
    bodies_.push_back(std::move(body));
    // Needs the start transform set above, as it reads the pose back from the rigid body. It also
    // applies drag, flags and gravity and puts the body in the world.
    rebuildBody(b);
    return &b;
}

// The colliders outlive their body: each stays where it was in the world, as a collider without a
// body.
void PhysicsWorld::destroyBody(PhysicsBody* body) {
    if (!body || !body->alive_ || body->world_ != this) return;
    const Pose pose = body->pose();
    removeBodyFromWorld(*body);
    // Must be cleared before the colliders are detached. Each detachment calls rebuildBody, which
    // would put the body back into the world if it were still alive.
    body->alive_ = false;
    // Walks a copy, because attach erases from attached_.
    for (PhysicsCollider* c : std::vector<PhysicsCollider*>(body->attached_)) {
        attach(c, nullptr, compose(pose, c->pose_));
    }
    auto it = std::find_if(bodies_.begin(), bodies_.end(), [&](const auto& p) { return p.get() == body; });
    // Held until the next step starts, so pointers to the body last that long.
    deadBodies_.push_back(std::move(*it));
    bodies_.erase(it);
}

PhysicsCollider* PhysicsWorld::createCollider(const ShapeDesc& shape, PhysicsBody* body, const Pose& pose,
                                              bool trigger, void* user) {
    auto collider = std::unique_ptr<PhysicsCollider>(new PhysicsCollider());
    PhysicsCollider& c = *collider;
    c.world_ = this;
    c.serial_ = nextSerial_++;
    c.trigger_ = trigger;
    c.shape_ = shape;
    c.pose_ = pose;
    c.user_ = user;
    colliders_.push_back(std::move(collider));
    if (body && body->alive_) {
        c.body_ = body;
        body->attached_.push_back(&c);
    }
    addCollider(c);
    return &c;
}

// removeCollider runs while body_ is still set, so that it can rebuild the body without this
// shape. Dropping the pairs means that no Exit event follows.
void PhysicsWorld::destroyCollider(PhysicsCollider* collider) {
    if (!collider || !collider->alive_ || collider->world_ != this) return;
    removeCollider(*collider);
    forgetPairs(*collider);
    if (PhysicsBody* b = collider->body_) std::erase(b->attached_, collider);
    collider->body_ = nullptr;
    collider->alive_ = false;
    auto it = std::find_if(colliders_.begin(), colliders_.end(),
                           [&](const auto& p) { return p.get() == collider; });
    deadColliders_.push_back(std::move(*it));
    colliders_.erase(it);
}

// The pose is in the body's frame, or in the world's if body is null or dead. Known pairs are
// kept, so a contact that lasts through the change is reported as Stay, and one that ends as Exit.
void PhysicsWorld::attach(PhysicsCollider* collider, PhysicsBody* body, const Pose& pose) {
    if (!collider || !collider->alive_) return;
    if (body && !body->alive_) body = nullptr;
    removeCollider(*collider);
    if (PhysicsBody* old = collider->body_) std::erase(old->attached_, collider);
    collider->body_ = body;
    collider->pose_ = pose;
    if (body) body->attached_.push_back(collider);
    addCollider(*collider);
}

void PhysicsWorld::addCollider(PhysicsCollider& c) {
    if (!c.enabled_ || !c.alive_) return;
    BuiltShape built = buildShape(c.shape_, c.scale_);
    // This frees any earlier shape, so a collider that was in the world must have gone through
    // removeCollider first.
    c.btShape_ = std::move(built.shape);
    c.sweptRadius_ = built.sweptRadius;
    c.volume_ = built.volume;
    // A solid collider on a body has no object of its own. rebuildBody picks up the shape just
    // built, so inWorld_ stays false for it.
    if (c.body_ && !c.trigger_) {
        rebuildBody(*c.body_);
        return;
    }
    if (!c.object_) {
        c.object_ = std::make_unique<btCollisionObject>();
        c.object_->setUserPointer(&c);
        c.object_->setUserIndex(kColliderTag);
    }
    btCollisionObject& o = *c.object_;
    o.setCollisionShape(c.btShape_.get());
    // A trigger is static to Bullet even when it rides on a body: placeCollider moves it, and the
    // flag below keeps its contacts from pushing anything.
    int flags = btCollisionObject::CF_STATIC_OBJECT;
    if (c.trigger_) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    o.setCollisionFlags(flags);
    o.setFriction(c.material_.friction);
    o.setRestitution(c.material_.bounciness);
    // inWorld_ is still false, so this only sets the transform; adding the object computes its
    // bounds.
    placeCollider(c);
    impl_->world.addCollisionObject(&o, btBroadphaseProxy::AllFilter, btBroadphaseProxy::AllFilter);
    // Static geometry is refreshed by hand when it moves; a trigger riding on a body follows it every step.
    o.forceActivationState(c.body_ ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    c.inWorld_ = true;
    if (!c.body_) wakeAround(o);
}

void PhysicsWorld::removeCollider(PhysicsCollider& c) {
    if (c.inWorld_) {
        // Wakes the neighbours while the object still has its broadphase proxy, so that a body
        // resting on it can fall.
        if (!c.body_) wakeAround(*c.object_);
        impl_->world.removeCollisionObject(c.object_.get());
        c.inWorld_ = false;
    }
    PhysicsBody* b = c.body_;
    // Looks in colliders_, the solids in use, rather than attached_, so a trigger or a disabled
    // collider causes no rebuild.
    if (b && std::find(b->colliders_.begin(), b->colliders_.end(), &c) != b->colliders_.end()) {
        rebuildBody(*b, &c);  // the shape leaves the body before anything may free it
    }
}

void PhysicsWorld::placeCollider(PhysicsCollider& c) {
    if (!c.object_) return;
    // Static geometry leaving a sleeping body's side, or arriving at it, wakes it.
    const bool wakes = c.inWorld_ && !c.body_ && anyAsleep_;
    // Done once with the old bounds and again with the new ones at the end, to reach bodies on
    // both sides of the move.
    if (wakes) wakeAround(*c.object_);
    const Pose world = c.worldPose();
    c.object_->setWorldTransform(toBt(compose(world, Pose{scaledCenter(c), glm::quat(1, 0, 0, 0)})));
    c.object_->setInterpolationWorldTransform(c.object_->getWorldTransform());
    if (c.inWorld_) impl_->world.updateSingleAabb(c.object_.get());
    if (wakes) wakeAround(*c.object_);
}

namespace {

struct WakeSleepers : btBroadphaseAabbCallback {
    bool process(const btBroadphaseProxy* proxy) override {
        auto* o = static_cast<btCollisionObject*>(proxy->m_clientObject);
        // The tag test leaves bodiless colliders alone: ISLAND_SLEEPING is their normal state.
        if (o->getUserIndex() == kBodyTag && o->getActivationState() == ISLAND_SLEEPING) o->activate();
        return true;
    }
};

}  // namespace

// Wakes sleeping bodies whose bounds come within kContactOffset of the object's. anyAsleep_ is set
// after each step, and bodies fall asleep only during one, so it can be true too long but not
// false too early.
void PhysicsWorld::wakeAround(const btCollisionObject& o) {
    const btBroadphaseProxy* proxy = o.getBroadphaseHandle();
    if (!anyAsleep_ || !proxy) return;
    const btVector3 margin(kContactOffset, kContactOffset, kContactOffset);
    WakeSleepers wake;
    impl_->broadphase.aabbTest(proxy->m_aabbMin - margin, proxy->m_aabbMax + margin, wake);
}

void PhysicsWorld::addBodyToWorld(PhysicsBody& b) {
    btRigidBody& r = *b.rigid_;
    impl_->world.addRigidBody(&r, btBroadphaseProxy::AllFilter, btBroadphaseProxy::AllFilter);
    if (!b.useGravity_) r.setGravity(btVector3(0, 0, 0));
    // A kinematic body never sleeps: its placements become its velocity only while it is awake.
    if (b.kinematic_) {
        r.forceActivationState(DISABLE_DEACTIVATION);
    } else {
        // Forced, because the plain setter won't leave DISABLE_DEACTIVATION, the state of a body
        // that was kinematic until now.
        r.forceActivationState(ACTIVE_TAG);
        r.setDeactivationTime(0);
        r.setSleepingThresholds(kSleepLinear, kSleepAngular);
    }
    b.inWorld_ = true;
    wakeAround(r);
}

void PhysicsWorld::removeBodyFromWorld(PhysicsBody& b) {
    if (!b.inWorld_) return;
    wakeAround(*b.rigid_);
    impl_->world.removeRigidBody(b.rigid_.get());
    b.inWorld_ = false;
}

// Rebuilds the rigid body from attached_ and the stored settings while keeping the body's pose.
// The leaving collider is left out even though its own flags still count it in.
void PhysicsWorld::rebuildBody(PhysicsBody& b, const PhysicsCollider* leaving) {
    if (!b.alive_) return;
    // Read before massFrame_ changes, since pose() is worked out from it.
    const Pose objectPose = b.pose();
    // Out of the world while its shape changes, so no cached pair or contact outlives the old
    // shape; adding it again also runs the pair filter afresh.
    removeBodyFromWorld(b);
    btRigidBody& r = *b.rigid_;

    b.colliders_.clear();
    for (PhysicsCollider* c : b.attached_) {
        if (c != leaving && c->enabled_ && !c->trigger_ && c->btShape_) b.colliders_.push_back(c);
    }
    b.shape_.reset();
    b.sweptRadius_ = 0.0f;
    // The simulated body sits at the centre of mass of its shapes, weighed by volume; a single shape is used
    // as it is, which keeps continuous detection (Bullet sweeps only plain convex shapes).
    btCollisionShape* shape = &impl_->empty;
    // The place of the simulated frame within the body's own frame. The rigid body's transform is
    // pose() composed with this.
    b.massFrame_ = Pose{};
    if (b.colliders_.size() == 1) {
        shape = b.colliders_[0]->btShape_.get();
        b.sweptRadius_ = b.colliders_[0]->sweptRadius_;
        b.massFrame_ = shapeFrame(*b.colliders_[0]);
    } else if (!b.colliders_.empty()) {
        glm::vec3 weighted(0.0f);
        float total = 0.0f;
        for (const PhysicsCollider* c : b.colliders_) {
            // Volumes of 1 at x = 0 and 3 at x = 4 give 12 / 4, a centre at x = 3.
            weighted += shapeFrame(*c).position * c->volume_;
            total += c->volume_;
        }
        if (total > 0.0f) b.massFrame_.position = weighted / total;
        auto compound = std::make_unique<btCompoundShape>(true, static_cast<int>(b.colliders_.size()));
        for (const PhysicsCollider* c : b.colliders_) {
            // Children go in with the same order as colliders_. colliderOf and moveChild rely on a
            // child's index being its collider's index.
            compound->addChildShape(toBt(compose(inverse(b.massFrame_), shapeFrame(*c))), c->btShape_.get());
        }
        shape = compound.get();
        b.shape_ = std::move(compound);
    }
    r.setCollisionShape(shape);
    const btTransform placed = toBt(compose(objectPose, b.massFrame_));
    r.setWorldTransform(placed);
    // Moved too, so that the shift of the frame isn't taken for motion; a kinematic body draws its
    // velocity from the gap between the two transforms.
    r.setInterpolationWorldTransform(placed);

    int flags = r.getCollisionFlags() &
                ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
    if (b.kinematic_) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    r.setCollisionFlags(flags);
    if (b.kinematic_) {
        r.setMassProps(0, btVector3(0, 0, 0));
        r.setLinearVelocity(btVector3(0, 0, 0));
        r.setAngularVelocity(btVector3(0, 0, 0));
    } else {
        btVector3 inertia(0, 0, 0);
        // Without shapes the inertia stays zero, which Bullet treats as no turning at all under
        // torque.
        if (!b.colliders_.empty()) shape->calculateLocalInertia(b.mass_, inertia);
        r.setMassProps(b.mass_, inertia);
    }
    // setMassProps changes the local inertia only; this brings the world-space tensor into line
    // with it.
    r.updateInertiaTensor();
    r.setFlags(b.useGravity_ ? 0 : BT_DISABLE_WORLD_GRAVITY);
    if (!b.useGravity_) r.setGravity(btVector3(0, 0, 0));
    r.setDamping(dampingFor(b.drag_), dampingFor(b.angularDrag_));
    // A rigid body has one friction and one bounciness, so the first solid collider speaks for all
    // of them. setMaterial follows the same rule.
    const PhysicsMaterial m = b.colliders_.empty() ? PhysicsMaterial{} : b.colliders_[0]->material_;
    r.setFriction(m.friction);
    r.setRestitution(m.bounciness);
    // The swept radius is set only for a lone shape, so a body with several never gets continuous
    // detection.
    const bool ccd = b.continuous_ && !b.kinematic_ && b.sweptRadius_ > 0.0f;
    // Bullet sweeps a body once it moves further than this in a step: with a radius of 0.2, beyond
    // 0.1.
    r.setCcdMotionThreshold(ccd ? b.sweptRadius_ * 0.5f : 0.0f);
    // The sweep must stop the ball a little inside what it hits: stopped exactly at touching, the sphere and
    // box tests inside a compound find no contact, and the ball hangs there with its speed.
    r.setCcdSweptSphereRadius(ccd ? b.sweptRadius_ * 0.95f : 0.0f);
    // From here a radius above zero also tells sweepTriggers that the body is swept.
    if (!ccd) b.sweptRadius_ = 0.0f;
    addBodyToWorld(b);
}

void PhysicsWorld::moveChild(PhysicsCollider& c) {
    PhysicsBody& b = *c.body_;
    const auto it = std::find(b.colliders_.begin(), b.colliders_.end(), &c);
    if (it == b.colliders_.end()) {
        rebuildBody(b);
        return;
    }
    // An awake body isn't woken again, as that would restart its sleep timer each time a child
    // moves.
    if (b.asleep()) b.wake();
    // An animated child moves without rebuilding the body: a lone shape moves the body's frame with it, one
    // of several moves inside the compound (the centre of mass stays where it was).
    if (auto* compound = dynamic_cast<btCompoundShape*>(b.shape_.get())) {
        compound->updateChildTransform(static_cast<int>(it - b.colliders_.begin()),
                                       toBt(compose(inverse(b.massFrame_), shapeFrame(c))), true);
    } else {
        // The pose is taken before the frame changes, and the rigid body is then placed so that
        // pose() gives the same result as before.
        const Pose objectPose = b.pose();
        b.massFrame_ = shapeFrame(c);
        b.placeRigid(compose(objectPose, b.massFrame_));
    }
    if (b.inWorld_) impl_->world.updateSingleAabb(b.rigid_.get());
}

// A dropped pair gets no Exit event, and a later touch counts as a new Enter.
void PhysicsWorld::forgetPairs(const PhysicsCollider& c) {
    std::erase_if(touching_, [&](const Touching& t) { return t.a == &c || t.b == &c; });
}

// Events and destroyed objects go together at the start, as the old events may point at those
// objects.
void PhysicsWorld::step(float dt) {
    deadBodies_.clear();
    deadColliders_.clear();
    events_.clear();

    for (auto& bp : bodies_) {
        PhysicsBody& b = *bp;
        btRigidBody& r = *b.rigid_;
        if (b.kinematic_) continue;
        if (b.pendingAngularAcceleration_ != glm::vec3(0.0f)) {
            // Turned into velocity here because only the step knows dt: 10 rad/s2 over 0.02 s adds
            // 0.2 rad/s.
            r.setAngularVelocity(r.getAngularVelocity() + toBt(b.pendingAngularAcceleration_ * dt));
            b.pendingAngularAcceleration_ = glm::vec3(0.0f);
        }
        // Kept from before the solver runs: the position starts the trigger sweep, and the
        // velocity gives events the speed before the impact rather than after the bounce.
        b.stepStartPosition_ = toGlm(r.getWorldTransform().getOrigin());
        b.stepStartVelocity_ = toGlm(r.getLinearVelocity());
    }

    // Zero substeps makes Bullet take one step of exactly dt, with no interpolation. Forces
    // gathered since the last step are cleared afterwards.
    impl_->world.stepSimulation(dt, 0);

    for (auto& bp : bodies_) {
        PhysicsBody& b = *bp;
        // A kinematic body's velocity is that of its placement over this step.
        if (b.kinematic_) b.stepStartVelocity_ = toGlm(b.rigid_->getLinearVelocity());
        // Among a body's colliders only triggers are in the world themselves. They take the pose
        // the body has now, and Bullet tests them there in the next step.
        for (PhysicsCollider* c : b.attached_) {
            if (c->inWorld_) placeCollider(*c);
        }
    }

    anyAsleep_ = std::any_of(bodies_.begin(), bodies_.end(), [](const auto& b) { return b->asleep(); });
    collectTouching();
    // Comes after collectTouching because it skips pairs already found, and before the sort
    // because emitEvents needs both lists in key order.
    sweepTriggers();
    std::sort(current_.begin(), current_.end(),
              [](const Touching& x, const Touching& y) { return x.key < y.key; });
    emitEvents();
    touching_.swap(current_);
    current_.clear();
}

namespace {

// Bullet's index is the child's place in a compound, so it matters only when a body has several
// solids. Callers must expect null.
PhysicsCollider* colliderOf(const btCollisionObject* o, int index) {
    if (o->getUserIndex() == kColliderTag) return static_cast<PhysicsCollider*>(o->getUserPointer());
    if (o->getUserIndex() != kBodyTag) return nullptr;
    const auto& solids = static_cast<PhysicsBody*>(o->getUserPointer())->colliders();
    if (solids.size() == 1) return solids[0];
    if (index >= 0 && static_cast<size_t>(index) < solids.size()) return solids[static_cast<size_t>(index)];
    return nullptr;
}

}  // namespace

// Linear velocity only; spin is left out. A trigger on a body takes the body's velocity.
glm::vec3 PhysicsWorld::stepVelocity(const PhysicsCollider* c) {
    return c->body_ ? c->body_->stepStartVelocity_ : glm::vec3(0.0f);
}

void PhysicsWorld::collectTouching() {
    current_.clear();
    btCollisionDispatcher& d = impl_->dispatcher;
    const int n = d.getNumManifolds();
    for (int i = 0; i < n; ++i) {
        const btPersistentManifold* m = d.getManifoldByIndexInternal(i);
        const btCollisionObject* o0 = m->getBody0();
        const btCollisionObject* o1 = m->getBody1();
        for (int j = 0; j < m->getNumContacts(); ++j) {
            const btManifoldPoint& pt = m->getContactPoint(j);
            // A manifold also holds points that are near but still apart, so a small distance is
            // asked for. A point the solver pushed on counts at any distance.
            if (!(pt.getDistance() < kContactOffset || pt.getAppliedImpulse() > 0.0f)) continue;
            PhysicsCollider* c0 = colliderOf(o0, pt.m_index0);
            PhysicsCollider* c1 = colliderOf(o1, pt.m_index1);
            if (!c0 || !c1 || c0 == c1) continue;
            // The lower serial comes first, so a pair has the same key whichever way Bullet lists
            // it: serials 7 and 3 always give (3, 7).
            const bool swap = c1->serial_ < c0->serial_;
            PhysicsCollider* a = swap ? c1 : c0;
            PhysicsCollider* b = swap ? c0 : c1;
            // The trigger flag is part of the key, so a collider that changes role ends its old
            // pair and starts a new one.
            const PairKey key{a->serial_, b->serial_, a->trigger_ || b->trigger_};
            if (std::any_of(current_.begin(), current_.end(),
                            [&](const Touching& t) { return t.key == key; })) {
                continue;  // the first point of the pair stands for it
            }
            // Bullet's normal points from body 1 towards body 0.
            const glm::vec3 n01 = toGlm(pt.m_normalWorldOnB);
            // The normal points from b towards a, and the velocity is b's as seen from a: if a
            // falls at (0,-5,0) onto something static, it is (0,5,0).
            Touching t{key,
                       a,
                       b,
                       (toGlm(pt.getPositionWorldOnA()) + toGlm(pt.getPositionWorldOnB())) * 0.5f,
                       swap ? -n01 : n01,
                       stepVelocity(b) - stepVelocity(a)};
            current_.push_back(t);
        }
    }
}

namespace {

// Every trigger the swept sphere passes through.
struct TriggerSweep : btCollisionWorld::ConvexResultCallback {
    const btCollisionObject* self;
    std::vector<std::pair<const btCollisionObject*, btCollisionWorld::LocalConvexResult>> hits;

    explicit TriggerSweep(const btCollisionObject* me) : self(me) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (o->getUserIndex() != kColliderTag) return false;
        if (!static_cast<const PhysicsCollider*>(o->getUserPointer())->isTrigger()) return false;
        // Keeps a body from meeting its own triggers.
        return allowPair(self, o);
    }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        if (!normalInWorldSpace) {
            // Turned to world space before the result is stored, so m_hitNormalLocal is a world
            // normal in hits.
            r.m_hitNormalLocal = r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        }
        for (const auto& h : hits) {
            if (h.first == r.m_hitCollisionObject) return 1;
        }
        hits.emplace_back(r.m_hitCollisionObject, r);
        return 1;  // keep going: every trigger along the way counts
    }
};

}  // namespace

// A sweep can only meet a trigger whose bounds its own reach; most steps of a flight pass none, and the
// sweep through the broadphase is dear.
bool PhysicsWorld::triggerWithin(const glm::vec3& from, const glm::vec3& to, float radius) const {
    constexpr float kSlack = 0.1f;  // well over what the cast may count as touching
    const glm::vec3 reach(radius + kSlack);
    // Bounds of the whole path: a radius of 0.5 going from x = 0 to x = 5 reaches from -0.6 to
    // 5.6.
    const btVector3 min = toBt(glm::min(from, to) - reach);
    const btVector3 max = toBt(glm::max(from, to) + reach);
    for (const auto& c : colliders_) {
        if (!c->trigger_ || !c->inWorld_) continue;
        const btBroadphaseProxy* proxy = c->object_->getBroadphaseHandle();
        if (proxy && TestAabbAgainstAabb2(min, max, proxy->m_aabbMin, proxy->m_aabbMax)) return true;
    }
    return false;
}

// Finds triggers that a fast body crossed within one step, which the overlap test would miss. If
// the body has flown right through, the pair gets Enter now and Exit in the next step.
void PhysicsWorld::sweepTriggers() {
    for (auto& bp : bodies_) {
        PhysicsBody& b = *bp;
        if (b.kinematic_ || b.sweptRadius_ <= 0.0f || b.colliders_.empty() || !b.inWorld_) continue;
        const glm::vec3 to = toGlm(b.rigid_->getWorldTransform().getOrigin());
        if (glm::length(to - b.stepStartPosition_) < 1e-6f) continue;
        if (!triggerWithin(b.stepStartPosition_, to, b.sweptRadius_)) continue;
        btSphereShape sphere(b.sweptRadius_);
        TriggerSweep sweep(b.rigid_.get());
        btTransform from(btQuaternion::getIdentity(), toBt(b.stepStartPosition_));
        btTransform dest(btQuaternion::getIdentity(), toBt(to));
        impl_->world.convexSweepTest(&sphere, from, dest, sweep);
        // A swept body has exactly one solid collider, so the first one is the whole body.
        PhysicsCollider* self = b.colliders_[0];
        for (const auto& [object, hit] : sweep.hits) {
            auto* trigger = static_cast<PhysicsCollider*>(object->getUserPointer());
            const bool swap = trigger->serial_ < self->serial_;
            PhysicsCollider* a = swap ? trigger : self;
            PhysicsCollider* c = swap ? self : trigger;
            const PairKey key{a->serial_, c->serial_, true};
            auto same = [&](const Touching& t) { return t.key == key; };
            // Only a pair that was apart before: one already inside is left to the overlap test.
            if (std::any_of(touching_.begin(), touching_.end(), same)) continue;
            if (std::any_of(current_.begin(), current_.end(), same)) continue;
            const glm::vec3 normalOnTrigger =
                toGlm(hit.m_hitNormalLocal);  // from the trigger towards the sphere
            const glm::vec3 rel = stepVelocity(c) - stepVelocity(a);
            current_.push_back(Touching{key, a, c, toGlm(hit.m_hitPointLocal),
                                        swap ? -normalOnTrigger : normalOnTrigger, rel});
        }
    }
}

// Merges two lists sorted by key and free of duplicates: old keys 1 and 3 against new keys 2 and 3
// give Exit 1, Enter 2, Stay 3.
void PhysicsWorld::emitEvents() {
    size_t i = 0;
    size_t j = 0;
    auto exitOf = [](const Touching& t) {
        return ContactEvent{ContactEvent::Phase::Exit, t.key.trigger, t.a, t.b, {}, {}, {}};
    };
    auto eventOf = [](ContactEvent::Phase phase, const Touching& t) {
        return ContactEvent{phase, t.key.trigger, t.a, t.b, t.point, t.normal, t.relativeVelocity};
    };
    while (i < touching_.size() || j < current_.size()) {
        if (j == current_.size() || (i < touching_.size() && touching_[i].key < current_[j].key)) {
            events_.push_back(exitOf(touching_[i++]));
        } else if (i == touching_.size() || current_[j].key < touching_[i].key) {
            events_.push_back(eventOf(ContactEvent::Phase::Enter, current_[j++]));
        } else {
            events_.push_back(eventOf(ContactEvent::Phase::Stay, current_[j++]));
            ++i;
        }
    }
}

namespace {

struct ClosestRay : btCollisionWorld::RayResultCallback {
    bool hitTriggers;
    int childIndex = -1;
    btVector3 normal{0, 0, 0};

    explicit ClosestRay(bool triggers) : hitTriggers(triggers) {}

    // Hits any body with a solid collider, kinematic ones included, and bodiless solids; triggers
    // only on request.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (o->getUserIndex() == kBodyTag)
            return !static_cast<const PhysicsBody*>(o->getUserPointer())->colliders().empty();
        if (o->getUserIndex() != kColliderTag) return false;
        return hitTriggers || !static_cast<const PhysicsCollider*>(o->getUserPointer())->isTrigger();
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        if (r.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
        m_closestHitFraction = r.m_hitFraction;
        m_collisionObject = r.m_collisionObject;
        // For a compound Bullet puts the child's index in m_triangleIndex, which colliderOf then
        // turns into a collider.
        childIndex = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        normal = normalInWorldSpace ? r.m_hitNormalLocal
                                    : m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        // Returning the fraction shortens the ray, so Bullet can skip whatever lies further off.
        return r.m_hitFraction;
    }
};

}  // namespace

std::optional<PhysicsRayHit> PhysicsWorld::raycast(const glm::vec3& origin, const glm::vec3& direction,
                                                   float maxDistance, bool hitTriggers) {
    const float len = glm::length(direction);
    // Written as negated comparisons so that NaN is turned away as well as zero.
    if (!(len > 1e-6f) || !(maxDistance > 0.0f)) return std::nullopt;
    // An infinite end point can't be computed with, so an unlimited ray stops at 1e6.
    const float reach = std::isfinite(maxDistance) ? maxDistance : 1e6f;
    const glm::vec3 dir = direction / len;
    const glm::vec3 end = origin + dir * reach;
    ClosestRay ray(hitTriggers);
    impl_->world.rayTest(toBt(origin), toBt(end), ray);
    if (!ray.hasHit()) return std::nullopt;
    PhysicsCollider* c = colliderOf(ray.m_collisionObject, ray.childIndex);
    if (!c) return std::nullopt;
    PhysicsRayHit hit;
    hit.collider = c;
    // The fraction is of the reach, not of the given direction's length: 0.25 of 40 is 10.
    hit.distance = ray.m_closestHitFraction * reach;
    hit.point = origin + dir * hit.distance;
    hit.normal = glm::normalize(toGlm(ray.normal));
    return hit;
}

// ---------------------------------------------------------------------------------------------------------------
// Collider

void PhysicsCollider::setEnabled(bool enabled) {
    if (enabled == enabled_ || !alive_) return;
    if (!enabled) {
        world_->removeCollider(*this);
        // Disabling ends contacts silently, with no Exit event.
        world_->forgetPairs(*this);
        enabled_ = false;
    } else {
        // Set first, because addCollider ignores a disabled collider.
        enabled_ = true;
        world_->addCollider(*this);
    }
}

void PhysicsCollider::setTrigger(bool trigger) {
    if (trigger == trigger_ || !alive_) return;
    // Removed in its old role and added in its new one, since a solid lives in the body's shape
    // and a trigger in its own object.
    world_->removeCollider(*this);
    trigger_ = trigger;
    world_->addCollider(*this);
}

void PhysicsCollider::setShape(const ShapeDesc& shape, const glm::vec3& scale) {
    if (!alive_) return;
    // A disabled collider only stores the new shape; addCollider builds it once it is enabled.
    world_->removeCollider(*this);
    shape_ = shape;
    scale_ = scale;
    world_->addCollider(*this);
}

void PhysicsCollider::setMaterial(const PhysicsMaterial& material) {
    material_ = material;
    if (object_) {
        object_->setFriction(material.friction);
        object_->setRestitution(material.bounciness);
    }
    // Only the first solid collider sets the body's surface, as in rebuildBody.
    if (body_ && !body_->colliders_.empty() && body_->colliders_[0] == this) {
        body_->rigid_->setFriction(material.friction);
        body_->rigid_->setRestitution(material.bounciness);
    }
}

void PhysicsCollider::setPose(const Pose& pose) {
    // Setting the same pose again does nothing, so it neither wakes the body nor moves its shape.
    if (pose.position == pose_.position && pose.rotation == pose_.rotation) return;
    pose_ = pose;
    if (!alive_) return;
    if (body_ && !trigger_) {
        if (enabled_) world_->moveChild(*this);
    } else if (inWorld_) {
        world_->placeCollider(*this);
    }
}

Pose PhysicsCollider::worldPose() const {
    return body_ ? compose(body_->pose(), pose_) : pose_;
}

// ---------------------------------------------------------------------------------------------------------------
// Body

Pose PhysicsBody::pose() const {
    // Undoes the mass frame: with the centre of mass at (0,1,0), no rotation and the rigid body at
    // (5,3,0), the body is at (5,2,0).
    return compose(toPose(rigid_->getWorldTransform()), inverse(massFrame_));
}

void PhysicsBody::placeRigid(const Pose& massPose) {
    const btTransform t = toBt(massPose);
    if (kinematic_) {
        // The interpolation transform keeps the last step's placement, from which the step derives velocity.
        rigid_->setWorldTransform(t);
    } else {
        // Moves the interpolation transform as well, so a dynamic body that is placed by hand
        // keeps its velocity and gains none from the jump.
        rigid_->setCenterOfMassTransform(t);
    }
}

bool PhysicsBody::asleep() const {
    return inWorld_ && rigid_->getActivationState() == ISLAND_SLEEPING;
}

void PhysicsBody::wake() {
    if (!kinematic_) rigid_->activate();
}

void PhysicsBody::setPose(const Pose& pose) {
    if (!alive_) return;
    wake();
    placeRigid(compose(pose, massFrame_));
    // Refreshed at once, along with the triggers below, so a ray cast before the next step finds
    // the body in its new place.
    if (inWorld_) world_->impl_->world.updateSingleAabb(rigid_.get());
    for (PhysicsCollider* c : attached_) {
        if (c->inWorld_) world_->placeCollider(*c);
    }
}

glm::vec3 PhysicsBody::velocity() const {
    return toGlm(rigid_->getLinearVelocity());
}

void PhysicsBody::setVelocity(const glm::vec3& v) {
    // A kinematic body's velocity comes from its placements, so one set by hand is ignored.
    if (kinematic_) return;
    wake();
    rigid_->setLinearVelocity(toBt(v));
}

glm::vec3 PhysicsBody::angularVelocity() const {
    return toGlm(rigid_->getAngularVelocity());
}

void PhysicsBody::setAngularVelocity(const glm::vec3& w) {
    if (kinematic_) return;
    wake();
    rigid_->setAngularVelocity(toBt(w));
}

// Force and Acceleration gather until the next step and act over its dt, while Impulse and
// VelocityChange alter the velocity at once. An impulse of 6 on a mass of 2 adds 3.
void PhysicsBody::addForce(const glm::vec3& force, ForceMode mode) {
    if (kinematic_) return;
    wake();
    switch (mode) {
        case ForceMode::Force:
            rigid_->applyCentralForce(toBt(force));
            break;
        case ForceMode::Acceleration:
            rigid_->applyCentralForce(toBt(force * mass_));
            break;
        case ForceMode::Impulse:
            rigid_->setLinearVelocity(rigid_->getLinearVelocity() + toBt(force / mass_));
            break;
        case ForceMode::VelocityChange:
            rigid_->setLinearVelocity(rigid_->getLinearVelocity() + toBt(force));
            break;
    }
}

void PhysicsBody::addTorque(const glm::vec3& torque, ForceMode mode) {
    if (kinematic_) return;
    wake();
    switch (mode) {
        case ForceMode::Force:
            rigid_->applyTorque(toBt(torque));
            break;
        case ForceMode::Acceleration:
            // Kept for step, which adds it to the spin directly, so the inertia plays no part.
            pendingAngularAcceleration_ += torque;
            break;
        case ForceMode::Impulse:
            rigid_->applyTorqueImpulse(toBt(torque));
            break;
        case ForceMode::VelocityChange:
            rigid_->setAngularVelocity(rigid_->getAngularVelocity() + toBt(torque));
            break;
    }
}

void PhysicsBody::setMass(float mass) {
    mass_ = std::max(mass, 1e-7f);
    // The inertia scales with the mass, so both are set again together.
    world_->rebuildBody(*this);
}

void PhysicsBody::setUseGravity(bool on) {
    if (on == useGravity_) return;
    useGravity_ = on;
    wake();
    rigid_->setFlags(on ? 0 : BT_DISABLE_WORLD_GRAVITY);
    // Bullet hands a body the world's gravity when it is added or when gravity changes, so a
    // switch in between has to set it here.
    rigid_->setGravity(on ? toBt(world_->gravity_) : btVector3(0, 0, 0));
}

void PhysicsBody::setKinematic(bool kinematic) {
    if (kinematic == kinematic_) return;
    kinematic_ = kinematic;
    // Mass, flags and the pair filter's answer all depend on this, hence the full rebuild; a body
    // that turns kinematic loses its velocity.
    world_->rebuildBody(*this);
}

void PhysicsBody::setDrag(float drag) {
    drag_ = drag;
    // Bullet sets both dampings in one call, so the other one is passed again unchanged.
    rigid_->setDamping(dampingFor(drag_), dampingFor(angularDrag_));
}

void PhysicsBody::setAngularDrag(float drag) {
    angularDrag_ = drag;
    rigid_->setDamping(dampingFor(drag_), dampingFor(angularDrag_));
}

void PhysicsBody::setContinuous(bool on) {
    if (on == continuous_) return;
    continuous_ = on;
    // The swept radius is worked out only in rebuildBody.
    world_->rebuildBody(*this);
}

}  // namespace platform
