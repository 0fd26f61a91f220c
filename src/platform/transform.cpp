/*
 * Stores local placement and derives the world values from the parent chain on demand, caching
 * each one behind a bit in cached_. A setter that changes a local value calls placementChanged(),
 * which clears the caches down the subtree and gives new version numbers; reading a value marks
 * the chain upwards again through observe(). All of it rests on one rule: a marked transform has
 * marked ancestors, so both walks may stop early. World setters convert to local values and go
 * through the same path, and setParent() re-links first and then restores the world placement.
 */
#include "platform/transform.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/gameobject.h"
#include "platform/log.h"
#include "platform/world.h"

namespace platform {

namespace {
// Equals translation × rotation × scale without the matrix products: scaling a column of the
// rotation scales that local axis before it is turned.
glm::mat4 trs(const glm::vec3& p, const glm::quat& q, const glm::vec3& s) {
    glm::mat4 m = glm::mat4_cast(q);
    m[0] *= s.x;
    m[1] *= s.y;
    m[2] *= s.z;
    m[3] = glm::vec4(p, 1.0f);
    return m;
}

// Rotation with +z along forward and +y as near to up as possible.
glm::quat lookRotation(const glm::vec3& forward, const glm::vec3& up) {
    glm::vec3 f = glm::normalize(forward);
    glm::vec3 r = glm::cross(up, f);
    if (glm::dot(r, r) < 1e-12f) {
        // Looking along the up axis: any right perpendicular to it will do; prefer world +x.
        r = glm::cross(glm::vec3(0, 1, 0), f);
        // Reached when forward is vertical: for (0, 1, 0) this gives a right of (1, 0, 0).
        if (glm::dot(r, r) < 1e-12f) r = glm::cross(glm::vec3(0, 0, -1), f);
    }
    r = glm::normalize(r);
    glm::vec3 u = glm::cross(f, r);
    glm::mat3 m(r, u, f);
    return glm::normalize(glm::quat_cast(m));
}

// Bit for bit, so that writing the same value again is a no-op while -0 over +0 is still a change.
template <typename T>
bool sameBits(const T& a, const T& b) {
    // Compared as 32-bit words, so T must consist of whole ones. A NaN equals itself here, whereas
    // == would make every repeated write of it a change.
    static_assert(sizeof(T) % sizeof(std::uint32_t) == 0);
    constexpr std::size_t n = sizeof(T) / sizeof(std::uint32_t);
    std::uint32_t x[n], y[n];
    std::memcpy(x, &a, sizeof(T));
    std::memcpy(y, &b, sizeof(T));
    for (std::size_t i = 0; i < n; ++i)
        if (x[i] != y[i]) return false;
    return true;
}

// One sequence per thread: an engine and its transforms live on one thread.
thread_local std::uint64_t lastVersion = 0;
}  // namespace

// Counts up before returning, so the first number is 1 and a mirror can keep 0 for "nothing seen
// yet". Numbers are unique within a thread.
std::uint64_t Transform::newVersion() {
    return ++lastVersion;
}

// A subtree nobody looked at since its last change needs nothing: see observe().
void Transform::placementChanged() {
    // Zero here means zero in the whole subtree, so the walk can end. Three setters in a row with
    // no read between them walk the subtree once.
    if (!cached_) return;
    version_ = newVersion();
    cached_ = 0;
    for (Transform* c : children_)
        c->placementChanged();
}

void Transform::observe() const {
    // Stops at the first marked ancestor, since everything above that one is marked already.
    for (const Transform* t = this; t && !t->cached_; t = t->parent_)
        t->cached_ = kObserved;
}

void Transform::setLocalPosition(const glm::vec3& p) {
    if (sameBits(p, localPosition_)) return;
    localPosition_ = p;
    placementChanged();
}

namespace {
glm::quat normalized(const glm::quat& q) {
    float len = glm::length(q);
    // A zero quaternion has no direction and becomes the identity; a NaN length fails the test too
    // and ends the same way.
    return len > 0.0f ? q / len : glm::quat(1, 0, 0, 0);
}
}  // namespace

void Transform::setLocalRotation(const glm::quat& q) {
    // Normalised before the comparison because the stored value is: writing twice the current
    // rotation is no real change.
    const glm::quat n = normalized(q);
    if (sameBits(n, localRotation_)) return;
    localRotation_ = n;
    placementChanged();
}

void Transform::setLocalScale(const glm::vec3& s) {
    if (sameBits(s, localScale_)) return;
    localScale_ = s;
    placementChanged();
}

const glm::mat4& Transform::worldMatrix() const {
    if (!(cached_ & kMatrix)) {
        // Multiplies upwards from this transform in a fixed order. Starting from the parent's
        // cached matrix would group the products differently and could round to other bits.
        glm::mat4 m = trs(localPosition_, localRotation_, localScale_);
        for (const Transform* p = parent_; p; p = p->parent_)
            m = trs(p->localPosition_, p->localRotation_, p->localScale_) * m;
        worldMatrix_ = m;
        // Must come before the bit is set: observe() stops at a transform whose cached_ is not 0,
        // so the ancestors would stay unmarked and their later changes would not clear this
        // matrix.
        observe();
        cached_ |= kMatrix;
    }
    return worldMatrix_;
}

const glm::mat4& Transform::inverseWorldMatrix() const {
    if (!(cached_ & kInverse)) {
        inverseMatrix_ = glm::inverse(worldMatrix());
        observe();
        cached_ |= kInverse;
    }
    return inverseMatrix_;
}

glm::mat4 Transform::localToWorldMatrix() const {
    // Returned as a copy, because the cached matrix is overwritten in place when it is next
    // recomputed.
    return worldMatrix();
}

glm::mat4 Transform::worldToLocalMatrix() const {
    return inverseWorldMatrix();
}

glm::vec3 Transform::position() const {
    // A root's local value is its world value, so nothing is cached or marked.
    if (!parent_) return localPosition_;
    if (!(cached_ & kPosition)) {
        // Goes through the parent's matrix, which siblings can share, and does not build this
        // transform's own.
        worldPosition_ = glm::vec3(parent_->worldMatrix() * glm::vec4(localPosition_, 1.0f));
        observe();
        cached_ |= kPosition;
    }
    return worldPosition_;
}

glm::quat Transform::rotation() const {
    if (!parent_) return localRotation_;
    if (!(cached_ & kRotation)) {
        glm::quat q = localRotation_;
        for (const Transform* p = parent_; p; p = p->parent_)
            q = p->localRotation_ * q;
        worldRotation_ = q;
        observe();
        cached_ |= kRotation;
    }
    return worldRotation_;
}

glm::vec3 Transform::lossyScale() const {
    if (!parent_) return localScale_;
    if (!(cached_ & kScale)) {
        // Multiplied per axis with rotations ignored: scale (3, 1, 1) under a parent scaled (2, 1,
        // 1) gives (6, 1, 1) even if the child is turned.
        glm::vec3 s = localScale_;
        for (const Transform* p = parent_; p; p = p->parent_)
            s *= p->localScale_;
        worldScale_ = s;
        observe();
        cached_ |= kScale;
    }
    return worldScale_;
}

void Transform::setPosition(const glm::vec3& p) {
    if (!parent_) {
        setLocalPosition(p);
        return;
    }
    // The parent's scale counts as well: under an unrotated parent at (10, 0, 0) with scale 2,
    // world (14, 0, 0) becomes local (2, 0, 0).
    setLocalPosition(glm::vec3(parent_->inverseWorldMatrix() * glm::vec4(p, 1.0f)));
}

void Transform::setRotation(const glm::quat& q) {
    if (!parent_) {
        setLocalRotation(q);
        return;
    }
    // Solves world = parent rotation × local rotation for the local part.
    setLocalRotation(glm::inverse(parent_->rotation()) * q);
}

// Both from the parent as it stands, so one walk down the subtree does for both.
void Transform::setPositionAndRotation(const glm::vec3& p, const glm::quat& q) {
    const glm::vec3 lp = parent_ ? glm::vec3(parent_->inverseWorldMatrix() * glm::vec4(p, 1.0f)) : p;
    const glm::quat lq = normalized(parent_ ? glm::inverse(parent_->rotation()) * q : q);
    if (sameBits(lp, localPosition_) && sameBits(lq, localRotation_)) return;
    localPosition_ = lp;
    localRotation_ = lq;
    placementChanged();
}

glm::vec3 Transform::forward() const {
    return rotation() * glm::vec3(0, 0, 1);
}
glm::vec3 Transform::right() const {
    return rotation() * glm::vec3(1, 0, 0);
}
glm::vec3 Transform::up() const {
    return rotation() * glm::vec3(0, 1, 0);
}

void Transform::lookAt(const glm::vec3& worldPoint, const glm::vec3& worldUp) {
    glm::vec3 d = worldPoint - position();
    // Closer than one millionth of a unit there is no usable direction, and normalising it could
    // give NaN.
    if (glm::dot(d, d) < 1e-12f) return;
    setRotation(lookRotation(d, worldUp));
}

void Transform::lookAt(const Transform& target, const glm::vec3& worldUp) {
    lookAt(target.position(), worldUp);
}

void Transform::translate(const glm::vec3& delta, Space space) {
    // Self turns the delta but does not scale it: an object of scale 2 moved by (0, 0, 1) goes one
    // world unit forward.
    glm::vec3 d = space == Space::Self ? rotation() * delta : delta;
    setPosition(position() + d);
}

void Transform::rotate(const glm::vec3& axis, float degrees, Space space) {
    // An axis of no length cannot be normalised, so the call does nothing.
    if (glm::dot(axis, axis) < 1e-12f) return;
    glm::quat r = glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
    // The right factor acts first, so multiplying on the right turns about the object's own axes
    // and on the left about the world's.
    if (space == Space::Self)
        setLocalRotation(localRotation_ * r);
    else
        setRotation(r * rotation());
}

glm::vec3 Transform::transformPoint(const glm::vec3& p) const {
    return glm::vec3(localToWorldMatrix() * glm::vec4(p, 1.0f));
}
glm::vec3 Transform::inverseTransformPoint(const glm::vec3& p) const {
    return glm::vec3(worldToLocalMatrix() * glm::vec4(p, 1.0f));
}
glm::vec3 Transform::transformDirection(const glm::vec3& d) const {
    return rotation() * d;
}
glm::vec3 Transform::inverseTransformDirection(const glm::vec3& d) const {
    return glm::inverse(rotation()) * d;
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_)
        t = t->parent_;
    return *t;
}

bool Transform::isChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &ancestor) return true;
    return false;
}

void Transform::link(Transform* parent) {
    if (parent_) std::erase(parent_->children_, this);
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    // Needed for the marks as well as the values: a subtree seen under its old parent may now hang
    // below an unmarked one, which would break the rule observe() relies on.
    placementChanged();
}

void Transform::setParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    // isChildOf() is true for the transform itself, so this refuses self-parenting too. A cycle
    // would make the loops up the parent chain endless.
    if (parent && parent->isChildOf(*this)) {
        Log::error("Transform.setParent: '" + owner_->name() + "' cannot become a child of its own subtree");
        return;
    }
    // Read before link(), after which the same calls would answer from the new chain.
    glm::vec3 p = position();
    glm::quat q = rotation();
    glm::vec3 s = lossyScale();
    link(parent);
    if (worldPositionStays) {
        setPosition(p);
        setRotation(q);
        if (parent_) {
            glm::vec3 ps = parent_->lossyScale();
            // World scale 6 under a parent scale of 2 becomes local 3. A zero parent scale cannot
            // be divided out, so the old world value is kept as the local one.
            auto div = [](float a, float b) { return b != 0.0f ? a / b : a; };
            setLocalScale(glm::vec3(div(s.x, ps.x), div(s.y, ps.y), div(s.z, ps.z)));
        } else {
            setLocalScale(s);
        }
    }
    // Told last, when the links and the placement are final.
    owner_->world().hierarchyChanged(*owner_);
}

Transform* Transform::find(std::string_view childName) const {
    // With duplicate names the first in sibling order wins.
    for (Transform* c : children_)
        if (c->owner_->name() == childName) return c;
    return nullptr;
}

int Transform::siblingIndex() const {
    if (!parent_) return 0;
    auto& v = parent_->children_;
    return static_cast<int>(std::find(v.begin(), v.end(), this) - v.begin());
}

void Transform::setSiblingIndex(int index) {
    if (!parent_) return;
    auto& v = parent_->children_;
    // Removed first, so the index counts places among the other children: in [A, B, C], moving A
    // to 1 gives [B, A, C].
    std::erase(v, this);
    // Anything out of range means the end, including the -1 from setAsLastSibling().
    if (index < 0 || index > static_cast<int>(v.size())) index = static_cast<int>(v.size());
    v.insert(v.begin() + index, this);
}

}  // namespace platform
