/*
 * Builds the vertex and index lists for the renderer's shapes on the CPU. Round shapes describe a
 * half outline as a profile that lathe() sweeps around y, with disc() closing the cylinder's ends;
 * flat ones place their corners by hand and join them with quad(). Indices count from the vertices
 * already in the mesh, so pieces can be appended one after another to the same MeshData, which is
 * also how several ribbons share one mesh.
 */
#include "platform/window/meshes.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

namespace platform::window {

namespace {

std::uint32_t add(MeshData& m, const glm::vec3& p, const glm::vec3& n, const glm::vec2& uv) {
    m.vertices.push_back(Vertex{p, n, uv});
    return static_cast<std::uint32_t>(m.vertices.size() - 1);
}

// Corners go in order around the edge; the two triangles share the diagonal from a to c.
void quad(MeshData& m, std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    m.indices.insert(m.indices.end(), {a, b, c, a, c, d});
}

// A ring of rings around y: rings[k] = (y, radius, normal y, normal radial, v) gives the profile.
struct ProfilePoint {
    float y, radius, ny, nr, v;
};

// Lays down one ring of vertices per profile point, then joins neighbouring rings with quads.
// `slices` must be at least 1, because u divides by it; a profile of fewer than two points gives
// no faces.
void lathe(MeshData& m, const std::vector<ProfilePoint>& profile, int slices) {
    const auto base = static_cast<std::uint32_t>(m.vertices.size());
    // The seam column is stored twice, with u 0 and u 1, so that the pattern doesn't run backwards
    // across the last slice: 24 slices make 25 columns.
    const auto columns = static_cast<std::uint32_t>(slices + 1);
    for (const ProfilePoint& p : profile) {
        for (int s = 0; s <= slices; ++s) {
            const float u = static_cast<float>(s) / static_cast<float>(slices);
            const float a = u * glm::two_pi<float>();
            const glm::vec3 radial(std::cos(a), 0.0f, std::sin(a));
            add(m, glm::vec3(radial.x * p.radius, p.y, radial.z * p.radius),
                glm::vec3(radial.x * p.nr, p.ny, radial.z * p.nr), glm::vec2(u, p.v));
        }
    }
    for (std::uint32_t r = 0; r + 1 < profile.size(); ++r)
        for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(slices); ++s) {
            // With base 0 and 10 slices (11 columns), r = 1 and s = 2 give a = 13 and b = 24, the
            // same column on the next ring.
            const std::uint32_t a = base + r * columns + s;
            const std::uint32_t b = a + columns;
            quad(m, a, b, b + 1, a + 1);
        }
}

// A fan around a centre vertex, with radius 0.5. It has vertices of its own because its normals
// point along y, while those of the wall at the same rim point outwards.
void disc(MeshData& m, float y, float ny, int slices) {
    const std::uint32_t centre = add(m, glm::vec3(0.0f, y, 0.0f), glm::vec3(0.0f, ny, 0.0f), glm::vec2(0.5f));
    const auto first = static_cast<std::uint32_t>(m.vertices.size());
    for (int s = 0; s <= slices; ++s) {
        const float a = static_cast<float>(s) / static_cast<float>(slices) * glm::two_pi<float>();
        add(m, glm::vec3(0.5f * std::cos(a), y, 0.5f * std::sin(a)), glm::vec3(0.0f, ny, 0.0f),
            glm::vec2(0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)));
    }
    for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(slices); ++s)
        m.indices.insert(m.indices.end(), {centre, first + s, first + s + 1});
}

}  // namespace

MeshData boxMesh() {
    MeshData m;
    // Each face: its normal and two in-face axes.
    const glm::vec3 faces[6][3] = {{{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},  {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
                                   {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},  {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}},
                                   {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}}, {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}}};
    // In each row the cross product of the two in-face axes is minus the normal. That gives the
    // six faces the same winding, which the renderer relies on when it culls boxes; a new or
    // changed row must keep it.
    for (const auto& f : faces) {
        const glm::vec3 n = f[0], u = f[1], v = f[2];
        const glm::vec3 c = n * 0.5f;
        const std::uint32_t a = add(m, c - u * 0.5f - v * 0.5f, n, {0, 0});
        const std::uint32_t b = add(m, c + u * 0.5f - v * 0.5f, n, {1, 0});
        const std::uint32_t d = add(m, c + u * 0.5f + v * 0.5f, n, {1, 1});
        const std::uint32_t e = add(m, c - u * 0.5f + v * 0.5f, n, {0, 1});
        quad(m, a, b, d, e);
    }
    return m;
}

MeshData sphereMesh(int slices, int stacks) {
    MeshData m;
    std::vector<ProfilePoint> profile;
    for (int k = 0; k <= stacks; ++k) {
        const float v = static_cast<float>(k) / static_cast<float>(stacks);
        const float phi = v * glm::pi<float>();  // from the bottom pole
        // On a sphere the normal is the direction from the centre, so one pair serves both
        // position and normal. phi 0 gives (-1, 0), the bottom pole with a ring of radius 0; phi
        // of half pi gives (0, 1), the equator.
        const float ny = -std::cos(phi), nr = std::sin(phi);
        profile.push_back({0.5f * ny, 0.5f * nr, ny, nr, v});
    }
    lathe(m, profile, slices);
    return m;
}

MeshData cylinderMesh(int slices) {
    MeshData m;
    lathe(m, {{-0.5f, 0.5f, 0.0f, 1.0f, 0.0f}, {0.5f, 0.5f, 0.0f, 1.0f, 1.0f}}, slices);
    disc(m, 0.5f, 1.0f, slices);
    disc(m, -0.5f, -1.0f, slices);
    return m;
}

MeshData capsuleMesh(float diameter, float height, int slices, int stacks) {
    MeshData m;
    const float r = std::max(diameter, 1e-4f) * 0.5f;
    // Half the length of the straight wall. Diameter 0.5 and height 2 give r 0.25, straight 0.75
    // and total 2; a height of 0.3 gives straight 0 and total 0.5, a plain sphere.
    const float straight = std::max(height - 2.0f * r, 0.0f) * 0.5f;
    const float total = straight * 2.0f + 2.0f * r;
    std::vector<ProfilePoint> profile;
    const int half = std::max(stacks / 2, 2);
    for (int k = 0; k <= half; ++k) {  // lower cap, pole to equator
        const float phi = static_cast<float>(k) / static_cast<float>(half) * glm::half_pi<float>();
        const float ny = -std::cos(phi), nr = std::sin(phi);
        const float y = -straight + r * ny;
        // v follows the real height, not the ring number, so a pattern keeps an even scale over
        // caps and wall.
        profile.push_back({y, r * nr, ny, nr, (y + total * 0.5f) / total});
    }
    // The equator is written a second time, at +straight; the quads between the two equator rings
    // form the wall.
    for (int k = 0; k <= half; ++k) {  // upper cap, equator to pole
        const float phi = static_cast<float>(k) / static_cast<float>(half) * glm::half_pi<float>();
        const float ny = std::sin(phi), nr = std::cos(phi);
        const float y = straight + r * ny;
        profile.push_back({y, r * nr, ny, nr, (y + total * 0.5f) / total});
    }
    lathe(m, profile, slices);
    return m;
}

MeshData planeMesh() {
    MeshData m;
    const glm::vec3 n(0, 1, 0);
    const std::uint32_t a = add(m, {-0.5f, 0, -0.5f}, n, {0, 0});
    const std::uint32_t b = add(m, {0.5f, 0, -0.5f}, n, {1, 0});
    const std::uint32_t c = add(m, {0.5f, 0, 0.5f}, n, {1, 1});
    const std::uint32_t d = add(m, {-0.5f, 0, 0.5f}, n, {0, 1});
    quad(m, a, d, c, b);
    return m;
}

MeshData quadMesh() {
    MeshData m;
    const glm::vec3 n(0, 0, -1);
    const std::uint32_t a = add(m, {-0.5f, -0.5f, 0}, n, {0, 0});
    const std::uint32_t b = add(m, {0.5f, -0.5f, 0}, n, {1, 0});
    const std::uint32_t c = add(m, {0.5f, 0.5f, 0}, n, {1, 1});
    const std::uint32_t d = add(m, {-0.5f, 0.5f, 0}, n, {0, 1});
    quad(m, a, b, c, d);
    return m;
}

MeshData wireBoxMesh() {
    MeshData m;
    for (int i = 0; i < 8; ++i)
        add(m, glm::vec3(i & 1 ? 0.5f : -0.5f, i & 2 ? 0.5f : -0.5f, i & 4 ? 0.5f : -0.5f),
            glm::vec3(0, 1, 0), glm::vec2(0.0f));
    // Corner numbers hold one bit per axis, so an edge joins two corners that differ in one bit.
    // Emitting it from the corner whose bit is clear gives each edge once: corner 5 links only to
    // 7.
    for (std::uint32_t i = 0; i < 8; ++i)
        for (std::uint32_t bit : {1u, 2u, 4u})
            if (!(i & bit)) m.indices.insert(m.indices.end(), {i, i | bit});
    return m;
}

void appendRibbon(MeshData& out, const std::vector<glm::vec3>& points, const glm::vec3& eye,
                  const std::function<float(std::size_t)>& width,
                  const std::function<Color(std::size_t)>& color,
                  const std::function<float(const glm::vec3&)>& minWidth) {
    const std::size_t n = points.size();
    if (n < 2) return;
    const auto base = static_cast<std::uint32_t>(out.vertices.size());
    glm::vec3 lastSide(1.0f, 0.0f, 0.0f);
    for (std::size_t i = 0; i < n; ++i) {
        // An end point stands in for its missing neighbour, so the direction there comes from a
        // single segment.
        const glm::vec3 prev = points[i > 0 ? i - 1 : i];
        const glm::vec3 next = points[i + 1 < n ? i + 1 : i];
        glm::vec3 along = next - prev;
        glm::vec3 toEye = eye - points[i];
        glm::vec3 side = glm::cross(along, toEye);
        const float len = glm::length(side);
        // The cross product vanishes where the band runs straight at the eye or its points
        // coincide; reusing the previous side avoids a division by zero and a sudden twist.
        side = len > 1e-9f ? side / len : lastSide;
        lastSide = side;
        const float w = std::max(width(i), minWidth(points[i])) * 0.5f;
        const glm::vec3 normal = glm::length(toEye) > 1e-9f ? glm::normalize(toEye) : glm::vec3(0, 1, 0);
        const float v = static_cast<float>(i) / static_cast<float>(n - 1);
        const Color c = color(i);
        out.vertices.push_back(Vertex{points[i] - side * w, normal, glm::vec2(0.0f, v), c});
        out.vertices.push_back(Vertex{points[i] + side * w, normal, glm::vec2(1.0f, v), c});
    }
    for (std::uint32_t i = 0; i + 1 < static_cast<std::uint32_t>(n); ++i) {
        const std::uint32_t a = base + 2 * i;
        // Point i owns vertices a and a + 1, the next point a + 2 and a + 3.
        out.indices.insert(out.indices.end(), {a, a + 1, a + 3, a, a + 3, a + 2});
    }
}

}  // namespace platform::window
