/*
 * Connects game components to their simulated counterparts. Enabling a Rigidbody or Collider
 * registers it with the engine's PhysicsSystem, which creates the counterpart and keeps raw
 * pointers to the component, so a component must be taken out again before its memory goes.
 * Settings such as mass or trigger are stored in the component and also forwarded while a
 * counterpart exists. Placement versions and the last synced pose let the service tell a transform
 * moved by game code from one it wrote itself.
 */
#include "platform/physics.h"

#include <algorithm>

#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/gameobject.h"

namespace platform {

namespace {

// Compares floats exactly, so the smallest difference counts as a move.
bool samePose(const Pose& a, const Pose& b) {
    return a.position == b.position && a.rotation == b.rotation;
}

Pose worldPoseOf(const Transform& t) {
    return Pose{t.position(), t.rotation()};
}

ContactPhase toPhase(ContactEvent::Phase p) {
    switch (p) {
        case ContactEvent::Phase::Enter:
            return ContactPhase::Enter;
        case ContactEvent::Phase::Stay:
            return ContactPhase::Stay;
        case ContactEvent::Phase::Exit:
            break;
    }
    return ContactPhase::Exit;
}

// A contact side can receive events only while its simulated collider is alive, switched on and
// still names its component.
bool usable(const PhysicsCollider* c) {
    return c->alive() && c->enabled() && c->user();
}

}  // namespace

// ---------------------------------------------------------------------------------------------------------------
// Rigidbody

Rigidbody::Rigidbody(const Rigidbody& other)
    : Component(other),
      mass_(other.mass_),
      useGravity_(other.useGravity_),
      kinematic_(other.kinematic_),
      drag_(other.drag_),
      angularDrag_(other.angularDrag_),
      detection_(other.detection_),
      velocity_(other.velocity()),
      angularVelocity_(other.angularVelocity()) {}

Rigidbody::~Rigidbody() {
    // Covers destruction without an earlier onDisable or onDestroy. After either of those body_ is
    // null and nothing is left to do.
    if (body_ && system_) system_->remove(*this);
}

void Rigidbody::onEnable() {
    system_ = &PhysicsSystem::of(gameObject().engine());
    system_->add(*this);
}

void Rigidbody::onDisable() {
    if (system_) system_->remove(*this);
}

void Rigidbody::onDestroy() {
    if (body_ && system_) system_->remove(*this);
}

glm::vec3 Rigidbody::velocity() const {
    // While a body exists, it holds the current value. velocity_ only bridges the time without
    // one: PhysicsSystem::remove saves into it and add restores from it.
    return body_ ? body_->velocity() : velocity_;
}

void Rigidbody::setVelocity(const glm::vec3& v) {
    // A kinematic body ignores the call, and the stored velocity stays unchanged too.
    if (kinematic_) return;
    if (body_) {
        body_->setVelocity(v);
    } else {
        velocity_ = v;
    }
}

glm::vec3 Rigidbody::angularVelocity() const {
    return body_ ? body_->angularVelocity() : angularVelocity_;
}

void Rigidbody::setAngularVelocity(const glm::vec3& w) {
    if (kinematic_) return;
    if (body_) {
        body_->setAngularVelocity(w);
    } else {
        angularVelocity_ = w;
    }
}

void Rigidbody::addForce(const glm::vec3& force, ForceMode mode) {
    // Without a body the force is dropped, not kept for later.
    if (body_) body_->addForce(force, mode);
}

void Rigidbody::addTorque(const glm::vec3& torque, ForceMode mode) {
    if (body_) body_->addTorque(torque, mode);
}

void Rigidbody::setMass(float mass) {
    // Keeps the mass above zero: 0 or a negative value becomes 1e-7.
    mass_ = std::max(mass, 1e-7f);
    if (body_) body_->setMass(mass_);
}

void Rigidbody::setUseGravity(bool on) {
    useGravity_ = on;
    if (body_) body_->setUseGravity(on);
}

void Rigidbody::setIsKinematic(bool kinematic) {
    kinematic_ = kinematic;
    if (body_) body_->setKinematic(kinematic);
}

void Rigidbody::setDrag(float drag) {
    drag_ = drag;
    if (body_) body_->setDrag(drag);
}

void Rigidbody::setAngularDrag(float drag) {
    angularDrag_ = drag;
    if (body_) body_->setAngularDrag(drag);
}

void Rigidbody::setCollisionDetectionMode(CollisionDetectionMode mode) {
    detection_ = mode;
    if (body_) body_->setContinuous(mode != CollisionDetectionMode::Discrete);
}

// ---------------------------------------------------------------------------------------------------------------
// Colliders

Collider::Collider(const Collider& other)
    : Component(other), trigger_(other.trigger_), material_(other.material_) {}

Collider::~Collider() {
    // The derived part is already destroyed here, so this path must not reach the pure virtual
    // shapeDesc(). A release after onDestroy finds physics_ null and changes nothing more.
    if (system_) system_->release(*this);
}

void Collider::onEnable() {
    system_ = &PhysicsSystem::of(gameObject().engine());
    system_->add(*this);
}

void Collider::onDisable() {
    if (system_) system_->remove(*this);
}

void Collider::onDestroy() {
    if (system_) system_->release(*this);
}

void Collider::setIsTrigger(bool trigger) {
    trigger_ = trigger;
    if (physics_) physics_->setTrigger(trigger);
}

void Collider::setMaterial(const PhysicsMaterial& material) {
    material_ = material;
    if (physics_) physics_->setMaterial(material);
}

void Collider::shapeChanged() {
    // Without a simulated collider there is nothing to update; add() reads the current shape when
    // it creates or re-enables one.
    if (system_ && physics_) system_->shapeChanged(*this);
}

void SphereCollider::setCenter(const glm::vec3& c) {
    center_ = c;
    shapeChanged();
}

void SphereCollider::setRadius(float r) {
    radius_ = r;
    shapeChanged();
}

ShapeDesc SphereCollider::shapeDesc() const {
    ShapeDesc s;
    s.kind = ShapeKind::Sphere;
    s.center = center_;
    s.radius = radius_;
    return s;
}

void BoxCollider::setCenter(const glm::vec3& c) {
    center_ = c;
    shapeChanged();
}

void BoxCollider::setSize(const glm::vec3& s) {
    size_ = s;
    shapeChanged();
}

ShapeDesc BoxCollider::shapeDesc() const {
    ShapeDesc s;
    s.kind = ShapeKind::Box;
    s.center = center_;
    s.size = size_;
    return s;
}

void CapsuleCollider::setCenter(const glm::vec3& c) {
    center_ = c;
    shapeChanged();
}

void CapsuleCollider::setRadius(float r) {
    radius_ = r;
    shapeChanged();
}

void CapsuleCollider::setHeight(float h) {
    height_ = h;
    shapeChanged();
}

void CapsuleCollider::setDirection(int d) {
    // Out-of-range axes go to the nearest valid one: -1 becomes 0 and 5 becomes 2.
    direction_ = std::clamp(d, 0, 2);
    shapeChanged();
}

ShapeDesc CapsuleCollider::shapeDesc() const {
    ShapeDesc s;
    s.kind = ShapeKind::Capsule;
    s.center = center_;
    s.radius = radius_;
    s.height = height_;
    s.direction = direction_;
    return s;
}

// ---------------------------------------------------------------------------------------------------------------
// Facade

std::optional<RaycastHit> Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                           float maxDistance, bool hitTriggers) {
    Engine* engine = Engine::currentOrNull();
    // Looks the service up without creating it, so a ray cast on an engine without physics is
    // simply a miss.
    PhysicsSystem* physics = engine ? engine->service<PhysicsSystem>() : nullptr;
    if (!physics) return std::nullopt;  // nothing to hit
    return physics->raycast(origin, direction, maxDistance, hitTriggers);
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, bool hitTriggers) {
    return Raycast(ray.origin, ray.direction, maxDistance, hitTriggers);
}

glm::vec3 Physics::gravity() {
    Engine* engine = Engine::currentOrNull();
    PhysicsSystem* physics = engine ? engine->service<PhysicsSystem>() : nullptr;
    // Falls back to a default while no physics service exists. setGravity instead creates the
    // service, so that the new value has somewhere to live.
    return physics ? physics->world().gravity() : glm::vec3(0.0f, -9.81f, 0.0f);
}

void Physics::setGravity(const glm::vec3& g) {
    PhysicsSystem::of(Engine::current()).world().setGravity(g);
}

// ---------------------------------------------------------------------------------------------------------------
// Service

PhysicsSystem& PhysicsSystem::of(Engine& engine) {
    if (PhysicsSystem* s = engine.service<PhysicsSystem>()) return *s;
    return engine.emplaceService<PhysicsSystem>();
}

void PhysicsSystem::add(Rigidbody& rb) {
    // A second add would create another body and list the component twice.
    if (rb.body_) return;
    BodyDesc d;
    d.pose = worldPoseOf(rb.transform());
    d.mass = rb.mass_;
    d.kinematic = rb.kinematic_;
    d.useGravity = rb.useGravity_;
    d.drag = rb.drag_;
    d.angularDrag = rb.angularDrag_;
    d.continuous = rb.detection_ != CollisionDetectionMode::Discrete;
    d.user = &rb;
    rb.body_ = world_.createBody(d);
    // Hands back the velocities saved by remove(), or set while there was no body.
    rb.body_->setVelocity(rb.velocity_);
    rb.body_->setAngularVelocity(rb.angularVelocity_);
    // Pose and version are recorded as already agreed, so the next sync does not push the same
    // placement again.
    rb.synced_ = d.pose;
    rb.syncedVersion_ = rb.transform().placementVersion();
    bodies_.push_back(&rb);
    // Colliders enabled before this body existed may now belong to it.
    resolveOwners();
}

void PhysicsSystem::remove(Rigidbody& rb) {
    if (!rb.body_) return;
    // Must be read before the body is destroyed, so that enabling the component again resumes with
    // the same motion.
    rb.velocity_ = rb.body_->velocity();
    rb.angularVelocity_ = rb.body_->angularVelocity();
    world_.destroyBody(rb.body_);
    // Has to be null before resolveOwners(), which passes over Rigidbodies without a body. The
    // colliders then go to the next one above, or become static.
    rb.body_ = nullptr;
    std::erase(bodies_, &rb);
    resolveOwners();
}

void PhysicsSystem::add(Collider& c) {
    const glm::vec3 scale = c.transform().lossyScale();
    if (!c.physics_) {
        // Starts unattached at its world pose; resolveOwner() at the end attaches it if a live
        // Rigidbody sits above.
        c.physics_ =
            world_.createCollider(c.shapeDesc(), nullptr, worldPoseOf(c.transform()), c.trigger_, &c);
        c.physics_->setMaterial(c.material_);
        if (scale != glm::vec3(1.0f)) c.physics_->setShape(c.shapeDesc(), scale);
    } else {
        // The simulated collider was kept while disabled. Shape and scale are pushed again because
        // the transform may have been rescaled meanwhile.
        c.physics_->setShape(c.shapeDesc(), scale);
        c.physics_->setEnabled(true);
    }
    c.syncedScale_ = scale;
    c.syncedVersion_ = 0;
    c.owner_ = nullptr;
    colliders_.push_back(&c);
    resolveOwner(c);
}

void PhysicsSystem::remove(Collider& c) {
    // Only switched off, not destroyed, so add() can reuse it.
    if (c.physics_) c.physics_->setEnabled(false);
    c.owner_ = nullptr;
    std::erase(colliders_, &c);
}

void PhysicsSystem::release(Collider& c) {
    // Takes the collider off the list first, since a sync dereferences physics_ of whatever is
    // listed.
    remove(c);
    if (c.physics_) world_.destroyCollider(c.physics_);
    c.physics_ = nullptr;
}

void PhysicsSystem::shapeChanged(Collider& c) {
    // Uses the scale last pushed in; a newer transform scale is picked up by the next sync.
    c.physics_->setShape(c.shapeDesc(), c.syncedScale_);
}

// Pose relative to the owning body, or the world pose without one. Example: body at (1,0,0) turned
// 90 degrees about y, collider at (1,0,-2): the offset (0,0,-2) turned back gives (2,0,0). Scale
// is not divided out, so the offset stays in world units.
Pose PhysicsSystem::localPose(const Collider& c) const {
    const Pose world = worldPoseOf(c.transform());
    if (!c.owner_) return world;
    const Pose body = worldPoseOf(c.owner_->transform());
    const glm::quat inv = glm::inverse(body.rotation);
    return Pose{inv * (world.position - body.position), inv * world.rotation};
}

void PhysicsSystem::resolveOwner(Collider& c) {
    Rigidbody* owner = nullptr;
    // Climbs from the collider's own object and stops at the first Rigidbody that has a body;
    // disabled ones are passed over.
    for (const GameObject* o = &c.gameObject(); o && !owner; o = o->parent()) {
        Rigidbody* rb = o->getComponent<Rigidbody>();
        if (rb && rb->body_) owner = rb;
    }
    // Both comparisons are needed: remove() clears owner_ without detaching the simulated
    // collider, so after re-enabling, owner_ can be null while the old body is still attached.
    if (owner == c.owner_ && c.physics_->body() == (owner ? owner->body_ : nullptr)) return;
    // Set before attach, because localPose() measures against owner_.
    c.owner_ = owner;
    c.syncedVersion_ = 0;
    world_.attach(c.physics_, owner ? owner->body_ : nullptr, localPose(c));
}

void PhysicsSystem::resolveOwners() {
    for (Collider* c : colliders_)
        resolveOwner(*c);
}

// Only what moved since the last sync is read: a collider's version covers its body's transform too, since
// the body sits at or above it.
void PhysicsSystem::syncTransforms() {
    for (Rigidbody* rb : bodies_) {
        const Transform& t = rb->transform();
        if (t.placementVersion() == rb->syncedVersion_) continue;
        rb->syncedVersion_ = t.placementVersion();
        const Pose p = worldPoseOf(t);
        // A new version alone does not touch the body; a transform set back to the same pose
        // leaves it undisturbed.
        if (!samePose(p, rb->synced_)) {
            rb->body_->setPose(p);
            rb->synced_ = p;
        }
    }
    for (Collider* c : colliders_) {
        const Transform& t = c->transform();
        if (t.placementVersion() == c->syncedVersion_) continue;
        c->syncedVersion_ = t.placementVersion();
        const glm::vec3 scale = t.lossyScale();
        if (scale != c->syncedScale_) {
            c->syncedScale_ = scale;
            c->physics_->setShape(c->shapeDesc(), scale);
        }
        c->physics_->setPose(localPose(*c));
    }
}

void PhysicsSystem::fixedStep(float dt) {
    syncTransforms();
    world_.step(dt);
    for (Rigidbody* rb : bodies_) {
        // A sleeping body was not moved by this step (it fell asleep before the step moved anything).
        if (rb->kinematic_ || rb->body_->asleep()) continue;
        const Pose p = rb->body_->pose();
        Transform& t = rb->transform();
        t.setPositionAndRotation(p.position, p.rotation);
        // Stored as the transform reports it rather than as p: samePose is exact, and any rounding
        // inside the transform would look like a move at the next sync.
        rb->synced_ = worldPoseOf(t);
        rb->syncedVersion_ = t.placementVersion();
    }
    // Comes last so that handlers see the transforms this step produced.
    dispatch();
}

void PhysicsSystem::dispatch() {
    const std::vector<ContactEvent>& events = world_.events();
    for (std::size_t i = 0; i < events.size(); ++i) {
        // Copied, so no reference into the event list is held while handlers run.
        const ContactEvent e = events[i];
        const ContactPhase phase = toPhase(e.phase);
        // A handler may switch colliders off; the later deliveries then skip them.
        auto live = [&] { return usable(e.a) && usable(e.b); };
        if (!live()) continue;
        auto* a = static_cast<Collider*>(e.a->user());
        auto* b = static_cast<Collider*>(e.b->user());
        if (e.trigger) {
            // Two passes with the roles swapped, so each side hears about the other.
            for (auto [self, other] : {std::pair{a, b}, std::pair{b, a}}) {
                if (!live()) break;
                GameObject& own = self->gameObject();
                own.sendTrigger(phase, *other);
                // Read after the first delivery, as that handler may have changed the owner.
                Rigidbody* rb = self->owner_;
                // The Rigidbody's object is told separately only if it is a different object; one
                // holding both components gets a single call.
                if (rb && &rb->gameObject() != &own && live()) rb->gameObject().sendTrigger(phase, *other);
            }
            continue;
        }
        Collision toA{b, b->owner_, e.point, e.normal, e.relativeVelocity};
        (a->owner_ ? a->owner_->gameObject() : a->gameObject()).sendCollision(phase, toA);
        // The first side's handler has just run and may have disabled either collider.
        if (!live()) continue;
        // The mirrored view: a normal of (0,1,0) for the first side becomes (0,-1,0) for the
        // second.
        Collision toB{a, a->owner_, e.point, -e.normal, -e.relativeVelocity};
        (b->owner_ ? b->owner_->gameObject() : b->gameObject()).sendCollision(phase, toB);
    }
}

std::optional<RaycastHit> PhysicsSystem::raycast(const glm::vec3& origin, const glm::vec3& direction,
                                                 float maxDistance, bool hitTriggers) {
    // Lets a cast between steps see transforms moved since the last one.
    syncTransforms();
    const float len = glm::length(direction);
    // Written as a negated comparison so that a NaN length is rejected along with zero.
    if (!(len > 1e-6f)) return std::nullopt;
    // Unit length keeps distances in world units: direction (0,0,5) with maxDistance 10 reaches 10
    // units, not 50.
    const glm::vec3 dir = direction / len;
    // Past a collider on the ignored layer the ray goes on from just behind the hit; a ray that starts
    // inside a convex shape does not hit it again.
    constexpr int kMaxSkips = 8;
    constexpr float kSkipGap = 1e-3f;
    glm::vec3 from = origin;
    float travelled = 0.0f;
    // One cast plus at most eight more; a ninth hit on the ignored layer ends as a miss.
    for (int skips = 0; skips <= kMaxSkips; ++skips) {
        // With maxDistance 10 and an ignored hit at 4, travelled becomes 4.001 and 5.999 remains.
        // A hit 2 further on is reported at 6.001 from the origin. An infinite maxDistance stays
        // infinite.
        const float reach = maxDistance - travelled;
        const auto hit = world_.raycast(from, dir, reach, hitTriggers);
        if (!hit || !hit->collider->user()) return std::nullopt;
        auto* collider = static_cast<Collider*>(hit->collider->user());
        if (collider->gameObject().layer() != Physics::kIgnoreRaycastLayer)
            return RaycastHit{collider, hit->point, hit->normal, travelled + hit->distance};
        travelled += hit->distance + kSkipGap;
        from = origin + dir * travelled;
    }
    return std::nullopt;
}

}  // namespace platform
