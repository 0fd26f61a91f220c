#include "platform/window/scene_renderer.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/gameobject.h"
#include "platform/material.h"
#include "platform/render_settings.h"
#include "platform/transform.h"
#include "platform/window/meshes.h"

namespace platform::window {

namespace {

constexpr Color kBars{0.08f, 0.08f, 0.09f, 1.0f};
constexpr Color kSky{0.52f, 0.72f, 0.92f, 1.0f};
// Sun high over the kicker's shoulder, towards the goal, and a bright sky: white woodwork facing the
// kicker reads as white.
const glm::vec3 kLight = glm::normalize(glm::vec3(0.25f, -0.6f, 0.75f));
constexpr float kMinAmbient = 0.55f;

enum class Blend { Opaque, Alpha, Add };

bool startsWith(std::string_view s, std::string_view prefix) {
    return s.substr(0, prefix.size()) == prefix;
}

Color skyColor() {
    auto sky = RenderSettings::skybox();
    if (sky) {
        if (sky->hasProperty("_SkyTint")) return sky->color("_SkyTint");
        if (sky->hasProperty("_Tint")) return sky->color("_Tint");
        if (sky->hasProperty("_Color")) return sky->color("_Color");
    }
    return kSky;
}

struct Look {
    Color color{1.0f};
    Blend blend = Blend::Opaque;
    glm::vec2 checker{0.0f};
    Color second{0.0f, 0.0f, 0.0f, 1.0f};  // the check's other colour
};

// The window has no picture files: a texture stands as a colour picked from its name, the same each run.
Color pictureColor(const std::string& name) {
    static constexpr Color kPalette[] = {
        {0.95f, 0.55f, 0.1f, 1.0f},  {0.95f, 0.85f, 0.15f, 1.0f}, {0.15f, 0.75f, 0.85f, 1.0f},
        {0.55f, 0.25f, 0.75f, 1.0f}, {0.9f, 0.35f, 0.6f, 1.0f},   {0.15f, 0.3f, 0.8f, 1.0f},
        {0.1f, 0.1f, 0.12f, 1.0f},   {0.85f, 0.15f, 0.15f, 1.0f}, {0.6f, 0.85f, 0.2f, 1.0f},
    };
    std::uint32_t h = 2166136261u;
    for (unsigned char c : name) {
        h ^= c;
        h *= 16777619u;
    }
    return kPalette[h % (sizeof kPalette / sizeof kPalette[0])];
}

Look lookOf(const Renderer& r, const Color& base, MeshKind kind) {
    Look look;
    look.color = base;
    if (auto m = r.sharedMaterial()) {
        if (startsWith(m->shader(), "Particles/")) {
            look.color *= m->color("_TintColor");
            look.blend = m->shader().find("Additive") != std::string::npos ? Blend::Add : Blend::Alpha;
            return look;
        }
        look.color *= m->color("_Color");
        if (auto texture = m->mainTexture()) {
            // A ball shows its picture's colour in panels, so that its spin shows; anything else wears it.
            look.second = pictureColor(texture->name());
            if (kind == MeshKind::Sphere) {
                look.checker = {8.0f, 4.0f};
            } else {
                look.color = Color(glm::vec3(look.second) * glm::vec3(m->color("_Color")), look.color.a);
            }
        }
    }
    if (look.color.a < 0.999f) look.blend = Blend::Alpha;
    return look;
}

void setBlend(const Gl& gl, Blend b) {
    switch (b) {
        case Blend::Opaque:
            gl.Disable(GL_BLEND);
            gl.DepthMask(GL_TRUE);
            break;
        case Blend::Alpha:
            gl.Enable(GL_BLEND);
            gl.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            gl.DepthMask(GL_FALSE);
            break;
        case Blend::Add:
            gl.Enable(GL_BLEND);
            gl.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
            gl.DepthMask(GL_FALSE);
            break;
    }
}

}  // namespace

struct SceneRenderer::Item {
    glm::mat4 model{1.0f};
    glm::mat3 normal{1.0f};
    const MeshBuffer* mesh = nullptr;
    GLenum primitive = GL_TRIANGLES;
    Look look;
    bool lit = true;
    float distance = 0.0f;
};

SceneRenderer::SceneRenderer(const Gl& gl, const Shader& shader)
    : gl_(gl),
      shader_(shader),
      box_(gl),
      sphere_(gl),
      cylinder_(gl),
      plane_(gl),
      quad_(gl),
      wireBox_(gl),
      bands_(gl) {
    auto upload = [](MeshBuffer& b, const MeshData& m) { b.upload(m.vertices, m.indices); };
    upload(box_, boxMesh());
    upload(sphere_, sphereMesh(32, 16));
    upload(cylinder_, cylinderMesh(24));
    upload(plane_, planeMesh());
    upload(quad_, quadMesh());
    upload(wireBox_, wireBoxMesh());
}

SceneRenderer::~SceneRenderer() = default;

const MeshBuffer& SceneRenderer::capsule(const glm::vec3& size) {
    // Millimetres: the same capsule is built once.
    const std::pair<int, int> key{static_cast<int>(std::lround(size.x * 1000.0f)),
                                  static_cast<int>(std::lround(size.y * 1000.0f))};
    auto& slot = capsules_[key];
    if (!slot) {
        slot = std::make_unique<MeshBuffer>(gl_);
        const MeshData m = capsuleMesh(size.x, size.y, 24, 12);
        slot->upload(m.vertices, m.indices);
    }
    return *slot;
}

void SceneRenderer::recordTrails(double now) {
    Engine* engine = Engine::currentOrNull();
    if (!engine) return;
    for (TrailRenderer* t : engine->world().findObjectsOfType<TrailRenderer>()) {
        TrailHistory& h = trails_[t->instanceId()];
        h.trail = t;
        if (t->clearCount() != h.clears) {
            h.points.clear();
            h.clears = t->clearCount();
        }
        const float keep = t->time();
        while (!h.points.empty() && (keep <= 0.0f || now - h.points.front().time > keep))
            h.points.pop_front();
        if (!t->emitting() || keep <= 0.0f || !t->isVisible()) continue;
        const glm::vec3 p = t->transform().position();
        if (h.points.empty() || glm::distance(h.points.back().position, p) > 0.01f)
            h.points.push_back({p, now});
    }
    for (auto it = trails_.begin(); it != trails_.end();)
        it = it->second.trail ? std::next(it) : trails_.erase(it);
}

void SceneRenderer::draw(const Viewport& vp, glm::ivec2 drawable, const ScreenSize& screen) {
    gl_.Viewport(0, 0, drawable.x, drawable.y);
    gl_.Disable(GL_SCISSOR_TEST);
    gl_.ClearColor(kBars.r, kBars.g, kBars.b, 1.0f);
    gl_.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (vp.width <= 0 || vp.height <= 0) return;
    gl_.Viewport(vp.x, vp.y, vp.width, vp.height);
    gl_.Scissor(vp.x, vp.y, vp.width, vp.height);
    gl_.Enable(GL_SCISSOR_TEST);
    const Color sky = skyColor();
    gl_.ClearColor(sky.r, sky.g, sky.b, 1.0f);
    gl_.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    Engine* engine = Engine::currentOrNull();
    if (!engine) return;
    recordTrails(engine->time().time);

    shader_.use();
    const Color ambient = RenderSettings::ambientLight();
    shader_.setLight(kLight, glm::max(glm::vec3(ambient), glm::vec3(kMinAmbient)));
    gl_.Enable(GL_DEPTH_TEST);
    gl_.DepthFunc(GL_LEQUAL);
    gl_.Disable(GL_CULL_FACE);

    const std::vector<Renderer*> renderers = engine->world().findObjectsOfType<Renderer>();
    const std::vector<Camera*> cameras = Camera::allCameras();
    bool first = true;
    for (Camera* camera : cameras) {
        // Every camera sees the whole screen and clears to the sky: one above another replaces its picture
        // rather than showing through where it draws nothing.
        if (!first) gl_.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        first = false;
        const CameraModel cam = camera->model();
        const glm::mat4 viewProjection = cam.projectionMatrix(screen) * cam.worldToCameraMatrix();
        const glm::vec3 eye = cam.position;
        const float pixel = cam.orthographic ? 2.0f * cam.orthographicSize / static_cast<float>(vp.height)
                                             : 2.0f * std::tan(glm::radians(cam.fieldOfView) * 0.5f) /
                                                   static_cast<float>(vp.height);
        auto onePixel = [&](const glm::vec3& p) {
            return cam.orthographic ? pixel : pixel * glm::dot(p - eye, cam.forward());
        };

        std::vector<Item> opaque, blended;
        MeshData bands;
        for (Renderer* r : renderers) {
            if (!r->isVisible()) continue;
            const Color base = r->shape().color;
            if (auto* line = dynamic_cast<LineRenderer*>(r)) {
                const int n = line->positionCount();
                if (n < 2) continue;
                std::vector<glm::vec3> points;
                points.reserve(static_cast<std::size_t>(n) + (line->loop ? 1 : 0));
                for (const glm::vec3& p : line->positions())
                    points.push_back(line->useWorldSpace ? p : line->transform().transformPoint(p));
                if (line->loop) points.push_back(points.front());
                const Look look = lookOf(*r, base, MeshKind::Lines);
                const float last = static_cast<float>(points.size() - 1);
                appendRibbon(
                    bands, points, eye,
                    [&](std::size_t i) {
                        const float t = static_cast<float>(i) / last;
                        return line->startWidth + (line->endWidth - line->startWidth) * t;
                    },
                    [&](std::size_t i) { return look.color * line->colorAt(static_cast<float>(i) / last); },
                    onePixel);
                continue;
            }
            if (auto* trail = dynamic_cast<TrailRenderer*>(r)) {
                auto it = trails_.find(trail->instanceId());
                if (it == trails_.end() || it->second.points.empty()) continue;
                std::vector<glm::vec3> points;
                for (const TrailPoint& p : it->second.points)
                    points.push_back(p.position);
                const glm::vec3 head = trail->transform().position();
                if (glm::distance(points.back(), head) > 1e-4f) points.push_back(head);
                if (points.size() < 2) continue;
                const Look look = lookOf(*r, base, MeshKind::Lines);
                const float last = static_cast<float>(points.size() - 1);
                // The head is at the object; the band narrows and fades towards the oldest point.
                appendRibbon(
                    bands, points, eye,
                    [&](std::size_t i) {
                        const float t = static_cast<float>(i) / last;
                        return trail->endWidth + (trail->startWidth - trail->endWidth) * t;
                    },
                    [&](std::size_t i) {
                        Color c = look.color;
                        c.a *= static_cast<float>(i) / last;
                        return c;
                    },
                    [](const glm::vec3&) { return 0.0f; });
                continue;
            }

            const Shape& shape = r->shape();
            Item item;
            glm::vec3 size = shape.size;
            glm::vec3 centre(0.0f);
            switch (shape.kind) {
                case MeshKind::Box:
                    item.mesh = &box_;
                    break;
                case MeshKind::Sphere:
                    item.mesh = &sphere_;
                    break;
                case MeshKind::Cylinder:
                    item.mesh = &cylinder_;
                    break;
                case MeshKind::Capsule:
                    item.mesh = &capsule(size);
                    size = glm::vec3(1.0f);  // built to size; only the transform scales it
                    break;
                case MeshKind::Plane:
                    item.mesh = &plane_;
                    break;
                case MeshKind::Quad:
                    item.mesh = &quad_;
                    break;
                case MeshKind::Lines:
                    item.mesh = &wireBox_;
                    item.primitive = GL_LINES;
                    item.lit = false;
                    break;
                case MeshKind::None: {
                    item.mesh = &box_;
                    const Bounds& b = r->localBounds();
                    centre = b.center;
                    size = glm::all(glm::lessThanEqual(b.size, glm::vec3(0.0f))) ? glm::vec3(1.0f) : b.size;
                    break;
                }
            }
            item.look = lookOf(*r, base, shape.kind);
            if (item.look.color.a <= 0.001f) continue;
            if (item.look.blend == Blend::Add &&
                glm::all(glm::lessThan(glm::vec3(item.look.color), glm::vec3(1e-3f))))
                continue;
            if (item.look.blend != Blend::Opaque) item.lit = false;
            size = glm::max(size, glm::vec3(1e-4f));
            item.model = r->transform().localToWorldMatrix() * glm::translate(glm::mat4(1.0f), centre) *
                         glm::scale(glm::mat4(1.0f), size);
            const glm::mat3 m3(item.model);
            if (std::abs(glm::determinant(m3)) < 1e-15f) continue;
            item.normal = glm::transpose(glm::inverse(m3));
            item.distance = glm::distance(eye, glm::vec3(item.model[3]));
            (item.look.blend == Blend::Opaque ? opaque : blended).push_back(item);
        }

        auto drawItem = [&](const Item& item) {
            setBlend(gl_, item.look.blend);
            shader_.setMatrices(viewProjection * item.model, item.normal);
            shader_.setColor(item.look.color);
            shader_.setMode(item.lit ? ShadeMode::Lit : ShadeMode::Flat);
            shader_.setChecker(item.look.checker, item.look.second);
            item.mesh->draw(item.primitive);
        };
        for (const Item& item : opaque)
            drawItem(item);
        // Far to near; equal distances keep creation order.
        std::stable_sort(blended.begin(), blended.end(),
                         [](const Item& a, const Item& b) { return a.distance > b.distance; });
        for (const Item& item : blended)
            drawItem(item);
        if (!bands.indices.empty()) {
            bands_.upload(bands.vertices, bands.indices, true);
            setBlend(gl_, Blend::Alpha);
            shader_.setMatrices(viewProjection, glm::mat3(1.0f));
            shader_.setColor(glm::vec4(1.0f));
            shader_.setMode(ShadeMode::Flat);
            shader_.setChecker(glm::vec2(0.0f));
            bands_.draw(GL_TRIANGLES);
        }
    }
    setBlend(gl_, Blend::Opaque);
    shader_.setChecker(glm::vec2(0.0f));
    gl_.Disable(GL_DEPTH_TEST);
}

}  // namespace platform::window
