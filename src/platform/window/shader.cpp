/*
 * Compiles one GL program for each pair of shade mode and pattern, and holds the meshes those
 * programs draw. Uniform values are kept in one state shared by all variants: a setter stores its
 * value there and also sends it to the program in use. A change of mode or pattern binds another
 * program and sends the whole state again, because GL keeps uniforms separately for each program.
 * The build step has to succeed before anything is drawn, and the setters rely on the current
 * variant still being the bound program. Meshes know nothing of this and draw with whatever
 * program is bound.
 */
#include "platform/window/shader.h"

#include <cstddef>
#include <initializer_list>
#include <string>

#include <glm/gtc/type_ptr.hpp>

namespace platform::window {

namespace {

// The attribute locations must match those set up in the MeshBuffer constructor. vLocal carries
// the position before any transform, so a pattern worked out from it turns with the object.
const char* kVertexSource = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uMvp;
uniform mat3 uNormal;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
out vec3 vLocal;
void main() {
    gl_Position = uMvp * vec4(aPosition, 1.0);
    vLocal = aPosition;
    vNormal = uNormal * aNormal;
    vUv = aUv;
    vColor = aColor;
}
)";

// Built once per shade mode and pattern (MODE, PATTERN), so that a fragment runs only its own branch:
// a software renderer would otherwise pay for every branch on every fragment.
const char* kFragmentSource = R"(
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
in vec3 vLocal;
uniform vec4 uColor;
uniform vec3 uLight;
uniform vec3 uAmbient;
uniform vec2 uChecker;
uniform vec4 uCheckerColor;
uniform sampler2D uTexture;
out vec4 fragColor;
float hash(vec2 p) {
    return fract(sin(dot(p, vec2(12.9898, 78.233))) * 43758.5453);
}
void main() {
    vec4 c = uColor * vColor;
#if PATTERN == 1
    vec2 cell = floor(vUv * uChecker);
    if (mod(cell.x + cell.y, 2.0) > 0.5) c.rgb = uCheckerColor.rgb * vColor.rgb;
#elif PATTERN == 2
    // Panels of a ball: a dark pentagon round each of the twelve corners of an icosahedron.
    vec3 n = abs(normalize(vLocal));
    float best = max(max(dot(n, vec3(0.0, 0.5257, 0.8507)), dot(n, vec3(0.5257, 0.8507, 0.0))),
                     dot(n, vec3(0.8507, 0.0, 0.5257)));
    if (best > 0.935) c.rgb = uCheckerColor.rgb;
    else if (best > 0.915) c.rgb *= 0.6;
#elif PATTERN == 3
    // A crowd: a spectator in each seat, some seats empty.
    vec2 cell = floor(vUv * uChecker);
    vec2 f = fract(vUv * uChecker);
    float seat = hash(cell);
    vec3 shirt = mix(vec3(0.5), 0.15 + 0.8 * fract(seat * vec3(13.7, 71.3, 37.9)), 0.65);
    vec3 skin = mix(vec3(0.95, 0.78, 0.62), vec3(0.4, 0.27, 0.18), fract(seat * 23.3));
    if (seat > 0.12) {
        if (f.y < 0.5 && abs(f.x - 0.5) < 0.38) c.rgb = shirt * vColor.rgb;
        else if (length(f - vec2(0.5, 0.7)) < 0.22) c.rgb = skin * vColor.rgb;
    }
#elif PATTERN == 4
    // A soft round shadow.
    float d = length(vUv - vec2(0.5)) * 2.0;
    c.a *= 1.0 - smoothstep(0.25, 1.0, d);
#endif
#if MODE == 1
    float len = length(vNormal);
    vec3 towards = len > 1e-6 ? vNormal / len : vec3(0.0, 1.0, 0.0);
    float diffuse = max(dot(towards, -uLight), 0.0);
    c.rgb *= uAmbient + (vec3(1.0) - uAmbient) * diffuse;
#elif MODE == 2
    c *= texture(uTexture, vUv);
#endif
    fragColor = c;
}
)";

// Returns 0 on failure, with the compiler's log (cut to 1023 characters) in `error` and the shader
// object already deleted. On success the caller owns the shader. GL joins the sources in order,
// and the null lengths mean each one ends at its terminating zero.
GLuint compile(const Gl& gl, GLenum kind, std::initializer_list<const char*> sources, std::string& error) {
    GLuint s = gl.CreateShader(kind);
    gl.ShaderSource(s, static_cast<GLsizei>(sources.size()), sources.begin(), nullptr);
    gl.CompileShader(s);
    GLint ok = 0;
    gl.GetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        gl.GetShaderInfoLog(s, sizeof log, nullptr, log);
        error = std::string("shader: ") + log;
        gl.DeleteShader(s);
        return 0;
    }
    return s;
}

// The same row-by-row layout that build fills: mode 1 with pattern 2 lies at 1 * kPatterns + 2.
// The enum values must therefore equal the MODE and PATTERN numbers tested in the fragment source.
std::size_t variantOf(ShadeMode m, Pattern p) {
    return static_cast<std::size_t>(m) * kPatterns + static_cast<std::size_t>(p);
}

}  // namespace

// The GL context has to be current here, as the programs are deleted through it.
Shader::~Shader() {
    for (const Program& p : programs_)
        if (p.id) gl_.DeleteProgram(p.id);
}

// Stops at the first variant that fails. Programs made up to then, including one that failed to
// link, stay in programs_ for the destructor to delete.
bool Shader::build(std::string& error) {
    GLuint vs = compile(gl_, GL_VERTEX_SHADER, {kVertexSource}, error);
    if (!vs) return false;
    bool built = true;
    for (std::size_t mode = 0; mode < kModes && built; ++mode)
        for (std::size_t pattern = 0; pattern < kPatterns && built; ++pattern) {
            // GLSL wants #version ahead of everything but comments and blanks, so the defines go
            // in as a second string after it, and the shared body follows.
            const std::string defines = "#define MODE " + std::to_string(mode) + "\n#define PATTERN " +
                                        std::to_string(pattern) + "\n";
            GLuint fs = compile(gl_, GL_FRAGMENT_SHADER,
                                {"#version 330 core\n", defines.c_str(), kFragmentSource}, error);
            if (!fs) {
                built = false;
                break;
            }
            Program& p = programs_[mode * kPatterns + pattern];
            p.id = gl_.CreateProgram();
            gl_.AttachShader(p.id, vs);
            gl_.AttachShader(p.id, fs);
            gl_.LinkProgram(p.id);
            // The shader is still attached, so this only marks it; GL frees it once the program is
            // deleted. The same holds for the vertex shader after the loops.
            gl_.DeleteShader(fs);
            GLint ok = 0;
            gl_.GetProgramiv(p.id, GL_LINK_STATUS, &ok);
            if (!ok) {
                char log[1024] = {};
                gl_.GetProgramInfoLog(p.id, sizeof log, nullptr, log);
                error = std::string("shader link: ") + log;
                built = false;
                break;
            }
            // A uniform that a variant does not use, such as uLight outside mode 1, may get
            // location -1. GL ignores writes to -1, so the setters need no check.
            p.mvp = gl_.GetUniformLocation(p.id, "uMvp");
            p.normal = gl_.GetUniformLocation(p.id, "uNormal");
            p.color = gl_.GetUniformLocation(p.id, "uColor");
            p.light = gl_.GetUniformLocation(p.id, "uLight");
            p.ambient = gl_.GetUniformLocation(p.id, "uAmbient");
            p.checker = gl_.GetUniformLocation(p.id, "uChecker");
            p.checkerColor = gl_.GetUniformLocation(p.id, "uCheckerColor");
            // Uniform1i acts on the bound program, hence the bind first. The sampler stays on
            // texture unit 0 from here on.
            gl_.UseProgram(p.id);
            gl_.Uniform1i(gl_.GetUniformLocation(p.id, "uTexture"), 0);
        }
    gl_.DeleteShader(vs);
    if (!built) return false;
    // The loops leave the last variant bound; this binds the one the state names and gives it its
    // first values.
    use();
    return true;
}

const Shader::Program& Shader::current() const {
    return programs_[variantOf(state_.mode, state_.pattern)];
}

// Sends every value, since anything set while another variant was bound reached only that program
// and state_.
void Shader::use() const {
    const Program& p = current();
    gl_.UseProgram(p.id);
    gl_.UniformMatrix4fv(p.mvp, 1, GL_FALSE, glm::value_ptr(state_.mvp));
    gl_.UniformMatrix3fv(p.normal, 1, GL_FALSE, glm::value_ptr(state_.normal));
    gl_.Uniform4fv(p.color, 1, glm::value_ptr(state_.color));
    gl_.Uniform3fv(p.light, 1, glm::value_ptr(state_.light));
    gl_.Uniform3fv(p.ambient, 1, glm::value_ptr(state_.ambient));
    gl_.Uniform2fv(p.checker, 1, glm::value_ptr(state_.counts));
    gl_.Uniform4fv(p.checkerColor, 1, glm::value_ptr(state_.other));
}

void Shader::setMatrices(const glm::mat4& mvp, const glm::mat3& normal) const {
    state_.mvp = mvp;
    state_.normal = normal;
    gl_.UniformMatrix4fv(current().mvp, 1, GL_FALSE, glm::value_ptr(mvp));
    gl_.UniformMatrix3fv(current().normal, 1, GL_FALSE, glm::value_ptr(normal));
}

void Shader::setColor(const glm::vec4& c) const {
    state_.color = c;
    gl_.Uniform4fv(current().color, 1, glm::value_ptr(c));
}

// The early return saves a program switch and a full resend when consecutive draws share a mode.
void Shader::setMode(ShadeMode m) const {
    if (m == state_.mode) return;
    state_.mode = m;
    use();
}

// `direction` is the way the light travels, and must be of unit length because the shader
// normalises only the surface normal. With direction (0, -1, 0) and ambient 0.3, a face looking up
// gets 0.3 + 0.7 * 1 = 1, and one looking down gets 0.3.
void Shader::setLight(const glm::vec3& direction, const glm::vec3& ambient) const {
    state_.light = direction;
    state_.ambient = ambient;
    gl_.Uniform3fv(current().light, 1, glm::value_ptr(direction));
    gl_.Uniform3fv(current().ambient, 1, glm::value_ptr(ambient));
}

// Only counts.x decides: zero or less turns the pattern off. With counts (4, 2), uv (0.3, 0.3)
// falls in cell (1, 0), whose odd sum takes `other`; uv (0.6, 0.3) falls in cell (2, 0) and keeps
// the main colour.
void Shader::setChecker(const glm::vec2& counts, const glm::vec4& other) const {
    setPattern(counts.x > 0.0f ? Pattern::Checker : Pattern::None, counts, other);
}

// The state is stored before the pattern is compared, so that use() already sends the new counts
// and colour to the program it switches to.
void Shader::setPattern(Pattern p, const glm::vec2& counts, const glm::vec4& other) const {
    state_.counts = counts;
    state_.other = other;
    if (p != state_.pattern) {
        state_.pattern = p;
        use();
        return;
    }
    gl_.Uniform2fv(current().checker, 1, glm::value_ptr(counts));
    gl_.Uniform4fv(current().checkerColor, 1, glm::value_ptr(other));
}

// The vertex array records the attribute layout and the element buffer, so draw needs to bind
// nothing else. It must be bound before the element buffer for that to be recorded.
MeshBuffer::MeshBuffer(const Gl& gl) : gl_(gl) {
    gl_.GenVertexArrays(1, &vao_);
    gl_.GenBuffers(1, &vbo_);
    gl_.GenBuffers(1, &ebo_);
    gl_.BindVertexArray(vao_);
    gl_.BindBuffer(GL_ARRAY_BUFFER, vbo_);
    gl_.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo_);
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    gl_.EnableVertexAttribArray(0);
    gl_.VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                            reinterpret_cast<const void*>(offsetof(Vertex, position)));
    gl_.EnableVertexAttribArray(1);
    gl_.VertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                            reinterpret_cast<const void*>(offsetof(Vertex, normal)));
    gl_.EnableVertexAttribArray(2);
    gl_.VertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride,
                            reinterpret_cast<const void*>(offsetof(Vertex, uv)));
    gl_.EnableVertexAttribArray(3);
    gl_.VertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride,
                            reinterpret_cast<const void*>(offsetof(Vertex, color)));
    gl_.BindVertexArray(0);
}

MeshBuffer::~MeshBuffer() {
    gl_.DeleteBuffers(1, &ebo_);
    gl_.DeleteBuffers(1, &vbo_);
    gl_.DeleteVertexArrays(1, &vao_);
}

// Replaces whatever was held before. The array buffer binding is not part of the vertex array, so
// it is bound again here, while the element buffer comes back with vao_. Without indices the
// vertices are drawn in their stored order; `dynamic` is only a usage hint to the driver.
void MeshBuffer::upload(const std::vector<Vertex>& vertices, const std::vector<std::uint32_t>& indices,
                        bool dynamic) {
    const GLenum usage = dynamic ? GL_STREAM_DRAW : GL_STATIC_DRAW;
    gl_.BindVertexArray(vao_);
    gl_.BindBuffer(GL_ARRAY_BUFFER, vbo_);
    gl_.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)),
                   vertices.empty() ? nullptr : vertices.data(), usage);
    indexed_ = !indices.empty();
    if (indexed_)
        gl_.BufferData(GL_ELEMENT_ARRAY_BUFFER,
                       static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)), indices.data(),
                       usage);
    // Counts what is drawn, not what is stored: a quad of 4 vertices and 6 indices gives 6.
    count_ = static_cast<GLsizei>(indexed_ ? indices.size() : vertices.size());
    gl_.BindVertexArray(0);
}

void MeshBuffer::draw(GLenum primitive) const {
    if (count_ == 0) return;
    gl_.BindVertexArray(vao_);
    // With an element buffer bound, the null pointer means offset zero into it.
    if (indexed_)
        gl_.DrawElements(primitive, count_, GL_UNSIGNED_INT, nullptr);
    else
        gl_.DrawArrays(primitive, 0, count_);
    gl_.BindVertexArray(0);
}

}  // namespace platform::window
