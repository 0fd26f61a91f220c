#pragma once
// The window's one shader program and the vertex buffers it draws: every mesh, line ribbon and interface
// quad uses the same vertex layout.
#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/window/gl.h"

namespace platform::window {

struct Vertex {
    glm::vec3 position{0.0f};
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    glm::vec2 uv{0.0f};
    glm::vec4 color{1.0f};  // multiplies the draw's colour (line gradients)
};

enum class ShadeMode : int { Flat = 0, Lit = 1, Textured = 2 };
// Drawn over the colour: a two-tone check, a ball's panels, a crowd in its seats, a soft round shadow.
enum class Pattern : int { None = 0, Checker = 1, Panels = 2, Crowd = 3, SoftDisc = 4 };

class Shader {
  public:
    explicit Shader(const Gl& gl) : gl_(gl) {}
    ~Shader();
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;

    bool build(std::string& error);
    void use() const;

    void setMatrices(const glm::mat4& mvp, const glm::mat3& normal) const;
    void setColor(const glm::vec4& c) const;
    void setMode(ShadeMode m) const;
    // Light rays' direction (world space) and the share of light every surface gets.
    void setLight(const glm::vec3& direction, const glm::vec3& ambient) const;
    // Squares across and along the mesh's texture coordinates for a two-tone check (every other square in
    // `other`); zero counts for none.
    void setChecker(const glm::vec2& counts,
                    const glm::vec4& other = glm::vec4(0.0f, 0.0f, 0.0f, 1.0f)) const;
    // Cells across and along the texture coordinates (check and crowd) and the pattern's other colour.
    void setPattern(Pattern p, const glm::vec2& counts = glm::vec2(0.0f),
                    const glm::vec4& other = glm::vec4(0.0f, 0.0f, 0.0f, 1.0f)) const;

  private:
    const Gl& gl_;
    GLuint program_ = 0;
    GLint mvp_ = -1, normal_ = -1, pattern_ = -1, color_ = -1, mode_ = -1, light_ = -1, ambient_ = -1,
          checker_ = -1, checkerColor_ = -1, texture_ = -1;
};

// A vertex array with its buffers: built once for a static mesh, or refilled every frame.
class MeshBuffer {
  public:
    explicit MeshBuffer(const Gl& gl);
    ~MeshBuffer();
    MeshBuffer(const MeshBuffer&) = delete;
    MeshBuffer& operator=(const MeshBuffer&) = delete;

    void upload(const std::vector<Vertex>& vertices, const std::vector<std::uint32_t>& indices,
                bool dynamic = false);
    // Indexed when indices were given, else the vertices in order.
    void draw(GLenum primitive) const;
    bool empty() const { return count_ == 0; }

  private:
    const Gl& gl_;
    GLuint vao_ = 0, vbo_ = 0, ebo_ = 0;
    GLsizei count_ = 0;
    bool indexed_ = false;
};

}  // namespace platform::window
