#pragma once
// Rendering state the game reads and writes: materials as named state (main texture, shader, named colours)
// and renderers with the world bounds of their mesh box. Nothing is drawn from here.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "platform/component.h"

namespace platform {

// Axis-aligned box in world space.
struct Bounds {
    glm::vec3 center{0.0f};
    glm::vec3 extents{0.0f};  // half the size

    glm::vec3 min() const { return center - extents; }
    glm::vec3 max() const { return center + extents; }
    // Faces included.
    bool contains(const glm::vec3& p) const;
};

class Material {
  public:
    explicit Material(std::string name = "Default-Material") : name(std::move(name)) {}

    std::string name;
    std::string shader = "Standard";
    std::string mainTexture;  // resource name; empty for none

    bool hasColor(std::string_view property) const { return colors_.find(property) != colors_.end(); }
    // Opaque white when the property was never set.
    glm::vec4 getColor(std::string_view property) const;
    void setColor(std::string_view property, const glm::vec4& color);

  private:
    std::map<std::string, glm::vec4, std::less<>> colors_;
};

// A mesh's box: localCenter and localSize in the object's own space. Copies share the material, as
// instances of one template do.
class Renderer : public Component {
  public:
    std::shared_ptr<Material> sharedMaterial;
    glm::vec3 localCenter{0.0f};
    glm::vec3 localSize{1.0f};

    // The world box that holds the transformed mesh box.
    Bounds bounds() const;
};

}  // namespace platform
