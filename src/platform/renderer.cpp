/*
 * Works out world-space boxes for shapes and lines, and manages which materials a renderer shares
 * and which are its own. materials_ and instanced_ run in parallel, one flag per slot, so whatever
 * resizes or replaces one must update the other. A slot is copied only when material() or
 * materials() asks for it; setting a shared material clears its flag, so the next request copies
 * again.
 */
#include "platform/renderer.h"

#include <algorithm>
#include <limits>

#include "platform/gameobject.h"
#include "platform/transform.h"

namespace platform {

bool Bounds::contains(const glm::vec3& p) const {
    const glm::vec3 lo = min(), hi = max();
    return p.x >= lo.x && p.y >= lo.y && p.z >= lo.z && p.x <= hi.x && p.y <= hi.y && p.z <= hi.z;
}

namespace {
Bounds boundsOf(const glm::vec3& lo, const glm::vec3& hi) {
    return Bounds{(lo + hi) * 0.5f, hi - lo};
}
}  // namespace

// The flags start false instead of being copied, since both renderers now point at the same
// material objects.
Renderer::Renderer(const Renderer& other)
    : Component(other),
      shape_(other.shape_),
      localBounds_(other.localBounds_),
      materials_(other.materials_),
      instanced_(other.materials_.size(), false) {}

void Renderer::setShape(MeshKind kind, const glm::vec3& size, const Color& color) {
    shape_ = Shape{kind, size, color};
    localBounds_ = Bounds{glm::vec3(0.0f), size};
}

Bounds Renderer::bounds() const {
    const glm::mat4 m = transform().localToWorldMatrix();
    const glm::vec3 lo = localBounds_.min(), hi = localBounds_.max();
    // Starts inside out, so the first corner sets both ends.
    glm::vec3 wlo(std::numeric_limits<float>::max()), whi(std::numeric_limits<float>::lowest());
    for (int i = 0; i < 8; ++i) {
        // Each bit of i picks one axis's end: i = 5 gives hi.x, lo.y, hi.z. All eight are needed
        // because a rotation can make any corner the outermost.
        const glm::vec3 corner(i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z);
        const glm::vec3 w = glm::vec3(m * glm::vec4(corner, 1.0f));
        wlo = glm::min(wlo, w);
        whi = glm::max(whi, w);
    }
    return boundsOf(wlo, whi);
}

void Renderer::setSharedMaterial(std::shared_ptr<Material> m) {
    if (materials_.empty()) {
        materials_.push_back(std::move(m));
        instanced_.push_back(false);
    } else {
        // Only the first slot changes; later slots keep their materials and flags.
        materials_[0] = std::move(m);
        instanced_[0] = false;
    }
}

void Renderer::setSharedMaterials(std::vector<std::shared_ptr<Material>> ms) {
    materials_ = std::move(ms);
    instanced_.assign(materials_.size(), false);
}

// The caller must pass an index within materials_. An empty slot gives null and stays unflagged; a
// flagged slot returns the same copy every time.
std::shared_ptr<Material> Renderer::instanceAt(std::size_t i) {
    if (!materials_[i]) return nullptr;
    if (!instanced_[i]) {
        materials_[i] = materials_[i]->instance();
        instanced_[i] = true;
    }
    return materials_[i];
}

std::shared_ptr<Material> Renderer::material() {
    return materials_.empty() ? nullptr : instanceAt(0);
}

std::vector<std::shared_ptr<Material>> Renderer::materials() {
    std::vector<std::shared_ptr<Material>> out;
    out.reserve(materials_.size());
    for (std::size_t i = 0; i < materials_.size(); ++i)
        out.push_back(instanceAt(i));
    return out;
}

void LineRenderer::setPositionCount(int n) {
    // A negative count empties the line; growing or shrinking keeps the points that remain.
    positions_.resize(static_cast<std::size_t>(std::max(n, 0)), glm::vec3(0.0f));
}

void LineRenderer::setPosition(int index, const glm::vec3& p) {
    // An index out of range is ignored and never grows the line.
    if (index >= 0 && index < positionCount()) positions_[static_cast<std::size_t>(index)] = p;
}

glm::vec3 LineRenderer::position(int index) const {
    return index >= 0 && index < positionCount() ? positions_[static_cast<std::size_t>(index)]
                                                 : glm::vec3(0.0f);
}

// Times outside the keys take the nearest end's colour. With keys at 0 and 0.5, t = 0.25 gives f =
// 0.5, an even mix. Two keys at one position make a hard step: the earlier colour applies exactly
// there, the later one just past it.
Color LineRenderer::colorAt(float t) const {
    if (gradient.empty()) return colors::white;
    if (t <= gradient.front().first) return gradient.front().second;
    for (std::size_t i = 1; i < gradient.size(); ++i) {
        const auto& [t1, c1] = gradient[i];
        if (t <= t1) {
            const auto& [t0, c0] = gradient[i - 1];
            const float f = t1 > t0 ? (t - t0) / (t1 - t0) : 1.0f;
            return c0 + (c1 - c0) * f;
        }
    }
    return gradient.back().second;
}

// Covers the points alone, without the line's width; with no points it is a box of zero size.
Bounds LineRenderer::bounds() const {
    if (positions_.empty())
        return Bounds{useWorldSpace ? glm::vec3(0.0f) : transform().position(), glm::vec3(0.0f)};
    glm::vec3 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
    for (const auto& p : positions_) {
        const glm::vec3 w = useWorldSpace ? p : transform().transformPoint(p);
        lo = glm::min(lo, w);
        hi = glm::max(hi, w);
    }
    return boundsOf(lo, hi);
}

}  // namespace platform
