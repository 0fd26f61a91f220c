#pragma once
// What an object looks like, for the window to draw: a shape with a size and colour, materials, a
// visibility flag and bounds. Lines and trails are renderers too.
#include <memory>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "platform/color.h"
#include "platform/component.h"
#include "platform/material.h"

namespace platform {

// Shadow: a soft round shadow lying flat, its diameter the size's x and z.
enum class MeshKind { None, Box, Sphere, Capsule, Cylinder, Plane, Quad, Lines, Shadow };

struct Shape {
    MeshKind kind = MeshKind::None;
    glm::vec3 size{1.0f};  // local extents: box edges, sphere/cylinder/capsule diameter and height
    Color color = colors::white;
};

// An axis-aligned box.
struct Bounds {
    glm::vec3 center{0.0f};
    glm::vec3 size{0.0f};
    glm::vec3 min() const { return center - size * 0.5f; }
    glm::vec3 max() const { return center + size * 0.5f; }
    bool contains(const glm::vec3& p) const;
};

class Renderer : public Component {
  public:
    Renderer() = default;
    // A copy treats the original's materials, its own ones included, as shared: its first material() makes
    // a copy of its own, so dressing a copy never touches the original.
    Renderer(const Renderer& other);
    Renderer& operator=(const Renderer&) = delete;

    const Shape& shape() const { return shape_; }
    // Also makes the local bounds the shape's box.
    void setShape(MeshKind kind, const glm::vec3& size, const Color& color = colors::white);
    void setShapeColor(const Color& c) { shape_.color = c; }

    // Drawn while the renderer is enabled on an object shown in the hierarchy.
    bool isVisible() const { return isActiveAndEnabled(); }

    const Bounds& localBounds() const { return localBounds_; }
    void setLocalBounds(const Bounds& b) { localBounds_ = b; }
    // The local box carried through the object's transform, as an axis-aligned box in world space.
    virtual Bounds bounds() const;

    // Shared materials are the assets themselves; material() gives this renderer its own copy the first
    // time it is asked for, as the engine does, so changing it touches no other object.
    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
    std::shared_ptr<Material> sharedMaterial() const { return materials_.empty() ? nullptr : materials_[0]; }
    void setSharedMaterial(std::shared_ptr<Material> m);
    void setSharedMaterials(std::vector<std::shared_ptr<Material>> ms);
    std::shared_ptr<Material> material();
    std::vector<std::shared_ptr<Material>> materials();  // every slot's own copy
    void setMaterial(std::shared_ptr<Material> m) { setSharedMaterial(std::move(m)); }

  private:
    std::shared_ptr<Material> instanceAt(std::size_t i);
    Shape shape_;
    Bounds localBounds_;
    std::vector<std::shared_ptr<Material>> materials_;
    std::vector<bool> instanced_;
};

// A polyline through points, in world space unless told otherwise.
class LineRenderer : public Renderer {
  public:
    const std::vector<glm::vec3>& positions() const { return positions_; }
    int positionCount() const { return static_cast<int>(positions_.size()); }
    void setPositionCount(int n);  // new points at the origin
    void setPosition(int index, const glm::vec3& p);
    void setPositions(std::vector<glm::vec3> ps) { positions_ = std::move(ps); }
    glm::vec3 position(int index) const;

    float startWidth = 1.0f;
    float endWidth = 1.0f;
    bool useWorldSpace = true;
    bool loop = false;
    // Colour over the line's length: (position in [0, 1], colour) keys, in order; empty is white.
    std::vector<std::pair<float, Color>> gradient;
    Color colorAt(float t) const;

    Bounds bounds() const override;

  private:
    std::vector<glm::vec3> positions_;
};

// Leaves a trail behind a moving object while emitting; the trail lasts `time` seconds.
class TrailRenderer : public Renderer {
  public:
    bool emitting() const { return emitting_; }
    void setEmitting(bool on) { emitting_ = on; }
    float time() const { return time_; }
    void setTime(float seconds) { time_ = seconds; }
    void clear() { ++clears_; }
    int clearCount() const { return clears_; }

    float startWidth = 1.0f;
    float endWidth = 0.0f;

  private:
    bool emitting_ = true;
    float time_ = 5.0f;
    int clears_ = 0;
};

}  // namespace platform
