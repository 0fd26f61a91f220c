#pragma once
// The window's shader, one program per shade mode and pattern behind one interface, and the vertex buffers
// it draws: every mesh, line ribbon and interface quad uses the same vertex layout.
#include <array>
#include <cstddef>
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
inline constexpr std::size_t kModes = 3, kPatterns = 5;

class Shader {
  public:
    explicit Shader(const Gl& gl) : gl_(gl) {}
    ~Shader();
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;

    bool build(std::string& error);
    // Makes the program of the current mode and pattern the one drawing, with every value set so far.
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
    struct Program {
        GLuint id = 0;
        GLint mvp = -1, normal = -1, color = -1, light = -1, ambient = -1, checker = -1, checkerColor = -1;
    };
    // What the setters set, given again to each program it switches to.
    struct State {
        glm::mat4 mvp{1.0f};
        glm::mat3 normal{1.0f};
        glm::vec4 color{1.0f};
        glm::vec3 light{0.0f, -1.0f, 0.0f}, ambient{1.0f};
        glm::vec2 counts{0.0f};
        glm::vec4 other{0.0f, 0.0f, 0.0f, 1.0f};
        ShadeMode mode = ShadeMode::Flat;
        Pattern pattern = Pattern::None;
    };
    const Program& current() const;

    const Gl& gl_;
    std::array<Program, kModes * kPatterns> programs_{};
    mutable State state_;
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
