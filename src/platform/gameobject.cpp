/*
 * Implements the scene object as a thin layer over its World and Transform: activity changes and
 * new components are reported to the World, while parent and root come from the Transform. Physics
 * contacts fan out from sendCollision and sendTrigger through deliverContact, which calls the
 * handler matching the phase on each eligible component.
 */
#include "platform/gameobject.h"

#include "platform/world.h"

namespace platform {

GameObject::GameObject(World& world, std::string name)
    : world_(&world), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

void GameObject::setActive(bool active) {
    // Setting the same value again returns here, so the World hears only real changes, and it
    // hears them after activeSelf_ holds the new value.
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    world_->hierarchyChanged(*this);
}

GameObject* GameObject::parent() const {
    Transform* p = transform_.parent();
    return p ? &p->gameObject() : nullptr;
}

GameObject& GameObject::root() {
    return transform_.root().gameObject();
}

bool GameObject::isTemplate() const {
    return template_;
}
bool GameObject::keptAcrossLoads() const {
    return kept_;
}
int GameObject::sceneIndex() const {
    return scene_;
}

Engine& GameObject::engine() const {
    return world_->engine();
}

void GameObject::attach(std::unique_ptr<Component> c, std::uint8_t hooks, Component::Cloner cloner) {
    Component& ref = *c;
    // The back-pointer, hook mask and cloner must be set before the World is told, because the
    // component may wake during that call and look up its siblings.
    ref.gameObject_ = this;
    ref.hooks_ = hooks;
    ref.cloner_ = cloner;
    components_.push_back(std::move(c));
    world_->attached(ref);
}

template <class F>
void GameObject::deliverContact(F&& deliver) {
    // A handler may add components; only those present at the start hear this contact.
    const std::size_t n = components_.size();
    // Indexing survives a handler's addComponent reallocating the vector, and the second bound
    // covers a list that has shrunk.
    for (std::size_t i = 0; i < n && i < components_.size(); ++i) {
        if (marked_) return;
        Component& c = *components_[i];
        if (c.marked_ || !c.awoken_) continue;
        deliver(c);
    }
}

void GameObject::sendCollision(ContactPhase phase, const Collision& collision) {
    deliverContact([&](Component& c) {
        switch (phase) {
            case ContactPhase::Enter:
                c.onCollisionEnter(collision);
                break;
            case ContactPhase::Stay:
                c.onCollisionStay(collision);
                break;
            case ContactPhase::Exit:
                c.onCollisionExit(collision);
                break;
        }
    });
}

void GameObject::sendTrigger(ContactPhase phase, Collider& other) {
    deliverContact([&](Component& c) {
        switch (phase) {
            case ContactPhase::Enter:
                c.onTriggerEnter(other);
                break;
            case ContactPhase::Stay:
                c.onTriggerStay(other);
                break;
            case ContactPhase::Exit:
                c.onTriggerExit(other);
                break;
        }
    });
}

}  // namespace platform
