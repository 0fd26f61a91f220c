#pragma once
// Shapes as triangle lists: unit-sized, centred on the origin, scaled by the renderer's size when drawn.
// Texture coordinates run 0 to 1 around and along each shape, which the check pattern follows.
#include <cstdint>
#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "platform/color.h"
#include "platform/window/shader.h"

namespace platform::window {

struct MeshData {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
};

MeshData boxMesh();                           // edges 1
MeshData sphereMesh(int slices, int stacks);  // diameter 1
MeshData cylinderMesh(int slices);            // diameter 1, height 1 along y, capped
// Along y: `height` from end to end (at least the diameter), its ends half spheres.
MeshData capsuleMesh(float diameter, float height, int slices, int stacks);
MeshData planeMesh();  // 1 × 1 in x and z, facing +y
MeshData quadMesh();   // 1 × 1 in x and y, facing -z (towards a camera looking along +z)
// The 12 edges of the unit box as a line list.
MeshData wireBoxMesh();

// A flat band through points that turns its face to the eye: `width(i)` and `color(i)` for point i;
// no band is narrower than `minWidth(point)`. Appended as triangles.
void appendRibbon(MeshData& out, const std::vector<glm::vec3>& points, const glm::vec3& eye,
                  const std::function<float(std::size_t)>& width,
                  const std::function<Color(std::size_t)>& color,
                  const std::function<float(const glm::vec3&)>& minWidth);

}  // namespace platform::window
