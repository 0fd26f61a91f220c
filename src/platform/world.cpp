/*
 * Keeps scene objects in one creation-ordered list and carries their components from awake to
 * destruction. New and copied objects come out of make; attached and hierarchyChanged then wake
 * their components, or leave them in pendingWake_ until the outermost batch closes. Enabling
 * queues a start, and the step functions call only components that are live, started and unmarked.
 * Destroying first marks and queues, and flushDestroys later runs the callbacks, clears the raw
 * pointers out of the work lists and frees the memory, in that order.
 */
#include "platform/world.h"

#include <algorithm>

#include "platform/clone.h"
#include "platform/engine.h"
#include "platform/log.h"

namespace platform {

World::World(Engine& engine) : engine_(engine) {}

// Destroy callbacks may create new objects, so marking and flushing repeats until nothing is left.
// The cap of eight rounds ends the teardown even if a callback creates something each time.
World::~World() {
    // Everything goes, kept objects included, with their disable and destroy callbacks.
    for (int round = 0; round < 8 && !objects_.empty(); ++round) {
        for (auto& o : objects_)
            if (!o->parent()) markTree(*o);
        flushDestroys();
    }
    objects_.clear();  // created by destroy callbacks of the last round: no callbacks left to run
}

// A parent is visited before its children. hierarchyChanged depends on this, since a child's
// activity is computed from its parent's flag, which must already be settled.
template <class F>
void World::preorder(GameObject& root, F&& f) {
    f(root);
    // The size is read again on each pass, so children appended during the walk are visited too.
    for (std::size_t i = 0; i < root.transform_.children_.size(); ++i)
        preorder(root.transform_.children_[i]->gameObject(), f);
}

GameObject& World::make(std::string name, Transform* parent) {
    // Each object has its own allocation, so references handed out stay valid when the vector
    // grows.
    objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
    GameObject& g = *objects_.back();
    g.scene_ = activeScene_;
    if (parent) {
        GameObject& p = parent->gameObject();
        g.transform_.link(parent);
        g.template_ = p.template_;
        g.kept_ = p.kept_;
        g.scene_ = p.scene_;
        // A child of a template stays inactive whatever its parent's activity, so nothing attached
        // to it wakes.
        g.activeInHierarchy_ = !g.template_ && p.activeInHierarchy_;
    } else {
        g.activeInHierarchy_ = true;
    }
    return g;
}

GameObject& World::create(std::string name, Transform* parent) {
    return make(std::move(name), parent);
}

GameObject& World::createTemplate(std::string name) {
    GameObject& g = make(std::move(name), nullptr);
    g.template_ = true;
    g.activeInHierarchy_ = false;
    return g;
}

// Builds the copy depth first and records each original with its counterpart in the map, for the
// remapping that follows. It must run inside a batch: attach would otherwise wake components whose
// references still point into the original.
GameObject& World::copyTree(const GameObject& original, Transform* parent, CloneMap& map,
                            std::vector<Component*>& copies) {
    GameObject& g = make(original.name_, parent);
    // Undoes what make may have inherited: copies of a template are live objects.
    g.template_ = false;
    g.tag_ = original.tag_;
    g.layer_ = original.layer_;
    g.activeSelf_ = original.activeSelf_;
    // Worked out from the copied activeSelf_, because make assumed an active object.
    g.activeInHierarchy_ = g.activeSelf_ && (!parent || parent->gameObject().activeInHierarchy_);
    g.transform_.localPosition_ = original.transform_.localPosition_;
    g.transform_.localRotation_ = original.transform_.localRotation_;
    g.transform_.localScale_ = original.transform_.localScale_;
    g.transform_.placementChanged();
    map.add(original, g);
    map.add(original.transform_, g.transform_);
    for (auto& c : original.components_) {
        if (!c->cloner_) {
            Log::error("Instantiate: a component of '" + original.name_ + "' cannot be copied");
            continue;
        }
        std::unique_ptr<Component> copy = c->cloner_(*c);
        map.add(*c, *copy);
        copies.push_back(copy.get());
        g.attach(std::move(copy), c->hooks_, c->cloner_);
    }
    for (std::size_t i = 0; i < original.transform_.children_.size(); ++i)
        copyTree(original.transform_.children_[i]->gameObject(), &g.transform_, map, copies);
    return g;
}

// The batch holds back every awake until placement, parent and references are final; it closes as
// the function returns.
GameObject& World::instantiate(const GameObject& original, Transform* parent, bool worldPositionStays) {
    Batch batch(*this);
    CloneMap map;
    std::vector<Component*> copies;
    const glm::vec3 p = original.transform_.position();
    const glm::quat q = original.transform_.rotation();
    // Copied without a parent even when one is given. If the parent lay inside the original,
    // linking first would grow the very tree being walked.
    GameObject& copy = copyTree(original, nullptr, map, copies);
    copy.name_ = original.name_ + "(Clone)";
    // A root's local placement is its world placement. An original at local x 2 under an
    // unrotated, unscaled parent at x 3 gives a copy at x 5.
    copy.transform_.localPosition_ = p;
    copy.transform_.localRotation_ = q;
    copy.transform_.placementChanged();
    if (parent) {
        if (worldPositionStays) {
            copy.transform_.setParent(parent, true);
        } else {
            copy.transform_.localPosition_ = original.transform_.localPosition_;
            copy.transform_.localRotation_ = original.transform_.localRotation_;
            copy.transform_.link(parent);  // drops the cached placement too
            // The flags were computed as for a root, so template, kept, scene and activity are
            // settled again under the new parent.
            hierarchyChanged(copy);
        }
    }
    // Done after the whole tree is copied, as a component may refer to one that was copied later.
    for (Component* c : copies)
        c->remapReferences(map);
    return copy;
}

GameObject& World::instantiate(const GameObject& original, const glm::vec3& position,
                               const glm::quat& rotation, Transform* parent) {
    // The inner call's batch closes at depth one or more, so awake runs only after the position
    // below is set.
    Batch batch(*this);
    GameObject& copy = instantiate(original, parent, false);
    copy.transform_.setPositionAndRotation(position, rotation);
    return copy;
}

// Enters the step lists at once, even while inactive; stepList does the filtering.
void World::attached(Component& c) {
    if (c.hooks_ & Component::kFixed) fixedList_.push_back(&c);
    if (c.hooks_ & Component::kUpdate) updateList_.push_back(&c);
    if (c.hooks_ & Component::kLate) lateList_.push_back(&c);
    GameObject& o = *c.gameObject_;
    // A component added to a doomed object is doomed with it and never wakes, so it gets no
    // callbacks.
    if (o.marked_) {
        c.marked_ = true;
        return;
    }
    if (o.activeInHierarchy_) wake(c);
}

void World::wake(Component& c) {
    if (batchDepth_ > 0) {
        pendingWake_.push_back(&c);
        return;
    }
    // Checked again when a batch drains, since the object may have been hidden or destroyed
    // meanwhile. A component queued twice is stopped here by awoken_.
    if (c.awoken_ || c.marked_ || !c.gameObject_->activeInHierarchy_) return;
    // Set before the call, so an awake that changes activity cannot wake the same component again.
    c.awoken_ = true;
    c.awake();
    enable(c);
}

void World::endBatch() {
    if (--batchDepth_ > 0) return;
    while (!pendingWake_.empty()) {
        std::vector<Component*> list;
        // Swapped out because an awake may open a batch of its own, which fills and drains
        // pendingWake_ while this loop runs.
        list.swap(pendingWake_);
        for (Component* c : list)
            wake(*c);
    }
}

void World::enable(Component& c) {
    GameObject& o = *c.gameObject_;
    if (!c.enabled_ || !c.awoken_ || c.live_ || c.marked_ || o.marked_ || !o.activeInHierarchy_) return;
    c.live_ = true;
    c.onEnable();
    // onEnable may have switched the component off again, in which case no start is queued.
    if (c.live_) queueStart(c);
}

void World::disable(Component& c) {
    // Pairs each onDisable with an earlier onEnable, so repeated calls do nothing.
    if (!c.live_) return;
    c.live_ = false;
    c.onDisable();
}

void World::queueStart(Component& c) {
    if (c.started_ || c.startQueued_) return;
    c.startQueued_ = true;
    pendingStart_.push_back(&c);
}

// A tree takes these flags from its new parent; a root keeps its own. Moving a live object under a
// template therefore makes its whole subtree part of the template.
void World::propagateRootFlags(GameObject& root) {
    GameObject* p = root.parent();
    if (!p) return;
    const bool tmpl = p->template_, kept = p->kept_;
    const int scene = p->scene_;
    preorder(root, [&](GameObject& o) {
        o.template_ = tmpl;
        o.kept_ = kept;
        o.scene_ = scene;
    });
}

void World::hierarchyChanged(GameObject& root) {
    propagateRootFlags(root);
    // Settle every flag first, then call out: callbacks see a consistent tree and may change it again.
    std::vector<GameObject*> shown, hidden;
    preorder(root, [&](GameObject& o) {
        GameObject* p = o.parent();
        const bool active = o.activeSelf_ && !o.template_ && (!p || p->activeInHierarchy_);
        if (active == o.activeInHierarchy_) return;
        o.activeInHierarchy_ = active;
        (active ? shown : hidden).push_back(&o);
    });
    for (GameObject* o : hidden) {
        for (std::size_t i = 0; i < o->components_.size(); ++i) {
            // An earlier callback may have shown the object again; its remaining components then
            // stay as they are.
            if (o->activeInHierarchy_) break;
            Component& c = *o->components_[i];
            // Hiding ends routines but leaves delayed calls scheduled, whereas marking for
            // destruction removes both.
            engine_.scheduler().stopAll(c);
            disable(c);
        }
    }
    for (GameObject* o : shown) {
        for (std::size_t i = 0; i < o->components_.size(); ++i) {
            if (!o->activeInHierarchy_ || o->marked_) break;
            Component& c = *o->components_[i];
            if (!c.awoken_)
                wake(c);
            else
                enable(c);
        }
    }
}

void World::runStarts() {
    // A start may bring more components to life; they start in this same call.
    while (!pendingStart_.empty()) {
        startScratch_.swap(pendingStart_);
        // Components were queued in the order they were enabled, which can differ from the order
        // they were created.
        std::sort(startScratch_.begin(), startScratch_.end(),
                  [](const Component* a, const Component* b) { return a->instanceId() < b->instanceId(); });
        for (Component* c : startScratch_) {
            // Cleared before the checks, so a component skipped while disabled can queue again
            // when next enabled.
            c->startQueued_ = false;
            if (!c->live_ || c->marked_ || c->started_) continue;
            c->started_ = true;
            c->start();
        }
        startScratch_.clear();
    }
}

template <class F>
void World::stepList(const std::vector<Component*>& list, F&& call) {
    // Components added during the pass wait for the next frame (they have not started anyway).
    const std::size_t n = list.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = list[i];
        if (c->live_ && c->started_ && !c->marked_) call(*c);
    }
}

void World::fixedUpdate() {
    stepList(fixedList_, [](Component& c) { c.fixedUpdate(); });
}
void World::update() {
    stepList(updateList_, [](Component& c) { c.update(); });
}
void World::lateUpdate() {
    stepList(lateList_, [](Component& c) { c.lateUpdate(); });
}

void World::markComponent(Component& c) {
    if (c.marked_) return;
    c.marked_ = true;
    engine_.scheduler().cancelInvokes(c);
    engine_.scheduler().stopAll(c);
}

// Marks the whole subtree but queues only its root. A child destroyed earlier has its own queue
// entry, which destroyNow drops.
void World::markTree(GameObject& root) {
    if (root.marked_) return;
    preorder(root, [&](GameObject& o) {
        o.marked_ = true;
        for (auto& c : o.components_)
            markComponent(*c);
    });
    destroyQueue_.push_back(&root);
}

void World::destroy(GameObject& object) {
    markTree(object);
}

void World::destroy(Component& component) {
    if (component.marked_) return;
    markComponent(component);
    componentDestroyQueue_.push_back(&component);
}

void World::dontDestroyOnLoad(GameObject& object) {
    // The whole tree is flagged from its root, because unloadScene looks at kept_ on roots only.
    preorder(object.root(), [](GameObject& o) { o.kept_ = true; });
}

void World::flushDestroys() {
    // Callbacks may destroy further objects; those form the next round.
    while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
        std::vector<GameObject*> roots;
        std::vector<Component*> comps;
        roots.swap(destroyQueue_);
        comps.swap(componentDestroyQueue_);
        destroyNow(roots, comps);
    }
}

// Runs every onDisable before the first onDestroy, then cancels work, purges the lists and frees
// memory. Freeing any earlier would leave raw pointers to dead components.
void World::destroyNow(std::vector<GameObject*>& roots, std::vector<Component*>& comps) {
    // An object under another doomed one goes with that one's tree.
    std::erase_if(roots, [](GameObject* o) { return o->parent() && o->parent()->marked_; });
    std::erase_if(comps, [](Component* c) { return c->gameObject_->marked_; });

    std::vector<GameObject*> doomed;
    for (GameObject* r : roots)
        preorder(*r, [&](GameObject& o) { doomed.push_back(&o); });
    for (GameObject* o : doomed)
        for (auto& c : o->components_)
            disable(*c);
    for (Component* c : comps)
        disable(*c);
    for (GameObject* o : doomed)
        for (std::size_t i = 0; i < o->components_.size(); ++i) {
            Component& c = *o->components_[i];
            // A component that never awoke gets no onDestroy; clearing the flag first prevents a
            // second one.
            if (!c.awoken_) continue;
            c.awoken_ = false;
            c.onDestroy();
        }
    for (Component* c : comps)
        if (c->awoken_) {
            c->awoken_ = false;
            c->onDestroy();
        }
    // Callbacks may have scheduled work on the doomed; none of it may outlive them.
    for (GameObject* o : doomed)
        for (auto& c : o->components_) {
            c->marked_ = true;
            engine_.scheduler().cancelInvokes(*c);
            engine_.scheduler().stopAll(*c);
        }
    for (Component* c : comps) {
        engine_.scheduler().cancelInvokes(*c);
        engine_.scheduler().stopAll(*c);
    }

    auto gone = [](Component* c) { return c->marked_; };
    std::erase_if(fixedList_, gone);
    std::erase_if(updateList_, gone);
    std::erase_if(lateList_, gone);
    std::erase_if(pendingStart_, gone);
    std::erase_if(pendingWake_, gone);

    // Separates this round's objects from those that callbacks have merely marked, which must
    // survive until their own round.
    for (GameObject* o : doomed)
        o->finalized_ = true;
    // Walks a copy of the child list, as unlinking may edit the original.
    for (GameObject* o : doomed)
        for (Transform* ch : std::vector<Transform*>(o->transform_.children_))
            if (!ch->gameObject().finalized_) ch->link(nullptr);  // attached after the destroy call
    // Detaches the doomed tree from a surviving parent, which would otherwise keep a dangling
    // child.
    for (GameObject* r : roots)
        r->transform_.link(nullptr);
    for (Component* c : comps) {
        auto& v = c->gameObject_->components_;
        std::erase_if(v, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
    }
    if (!doomed.empty())
        std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return o->finalized_; });
}

void World::unloadScene() {
    // Settles earlier destroys first, so their callbacks run before the scene's roots are chosen.
    // Root templates that are not kept go as well.
    flushDestroys();
    for (auto& o : objects_)
        if (!o->parent() && !o->kept_) markTree(*o);
    flushDestroys();
}

// An object marked for destruction can still be found until the flush, as marking leaves its
// activity alone.
GameObject* World::find(std::string_view name) const {
    for (auto& o : objects_)
        if (findable(*o, false) && o->name_ == name) return o.get();
    return nullptr;
}

GameObject* World::findWithTag(std::string_view tag) const {
    for (auto& o : objects_)
        if (findable(*o, false) && o->tag_ == tag) return o.get();
    return nullptr;
}

std::vector<GameObject*> World::findAllWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    for (auto& o : objects_)
        if (findable(*o, false) && o->tag_ == tag) out.push_back(o.get());
    return out;
}

}  // namespace platform
