/*
 * Draws the engine's world once per camera. draw() paints the bars, records trail points and finds
 * the parts that figures wear; then, for each camera, renderers become Items, which place()
 * measures and which are split into opaque and blended lists for drawSorted(). Lines and trails
 * gather in one ribbon mesh drawn after them. addFigure() builds a body out of simple meshes from
 * its pose, both for the world and for drawOnCanvas(). Blend mode, depth writes and culling are
 * shared GL state, so the order of the calls that set them matters.
 */
#include "platform/window/scene_renderer.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/figure.h"
#include "platform/gameobject.h"
#include "platform/material.h"
#include "platform/render_settings.h"
#include "platform/transform.h"
#include "platform/ui/canvas.h"
#include "platform/window/meshes.h"

namespace platform::window {

namespace {

constexpr Color kBars{0.08f, 0.08f, 0.09f, 1.0f};
constexpr Color kSky{0.52f, 0.72f, 0.92f, 1.0f};
// Sun high over the kicker's shoulder, towards the goal, and a bright sky: white woodwork facing the
// kicker reads as white.
const glm::vec3 kLight = glm::normalize(glm::vec3(0.25f, -0.6f, 0.75f));
constexpr float kMinAmbient = 0.55f;
// Shadows lie just over the pitch's markings.
constexpr float kShadowHeight = 0.03f;
// Figures fade out between these distances from the eye, in figure heights.
constexpr float kFadeNear = 2.2f, kFadeFar = 3.2f;

enum class Blend { Opaque, Alpha, Add };

bool startsWith(std::string_view s, std::string_view prefix) {
    // substr() cuts the count to what is there, so a string shorter than the prefix simply
    // compares unequal.
    return s.substr(0, prefix.size()) == prefix;
}

}  // namespace

// The sky's colours and the light under it, from the sky's material: "_SkyTint" (or "_Tint", "_Color")
// at the zenith, "_GroundColor" at the horizon, "_Exposure" the sun's strength (1 in daylight).
SceneRenderer::Sky SceneRenderer::skyOf() {
    // Starts from a daylight blue and overrides what the skybox material provides; without
    // "_Exposure", the sun and ambient values keep the struct's defaults.
    Sky s;
    s.zenith = kSky;
    s.horizon = glm::mix(kSky, colors::white, 0.55f);
    if (auto sky = RenderSettings::skybox()) {
        for (const char* name : {"_SkyTint", "_Tint", "_Color"})
            if (sky->hasProperty(name)) {
                s.zenith = sky->color(name);
                // Derived again because the zenith has changed; a "_GroundColor" below still takes
                // precedence.
                s.horizon = glm::mix(s.zenith, colors::white, 0.55f);
                break;
            }
        if (sky->hasProperty("_GroundColor")) s.horizon = sky->color("_GroundColor");
        if (sky->hasProperty("_Exposure")) {
            s.sun = std::clamp(sky->getFloat("_Exposure"), 0.0f, 1.5f);
            // The ambient share stops growing at exposure 1 while the sun goes on to 1.5, and
            // never falls below 0.6: exposure 0.5 gives 0.8.
            s.ambient = 0.6f + 0.4f * std::min(s.sun, 1.0f);
        }
    }
    s.zenith.a = s.horizon.a = 1.0f;
    return s;
}

namespace {

struct Look {
    Color color{1.0f};
    Blend blend = Blend::Opaque;
    Pattern pattern = Pattern::None;
    glm::vec2 checker{0.0f};               // cells of the check or the crowd
    Color second{0.0f, 0.0f, 0.0f, 1.0f};  // the pattern's other colour
};

// The window has no picture files: a texture stands as a colour picked from its name, the same each run.
Color pictureColor(const std::string& name) {
    static constexpr Color kPalette[] = {
        {0.95f, 0.55f, 0.1f, 1.0f},  {0.95f, 0.85f, 0.15f, 1.0f}, {0.15f, 0.75f, 0.85f, 1.0f},
        {0.55f, 0.25f, 0.75f, 1.0f}, {0.9f, 0.35f, 0.6f, 1.0f},   {0.15f, 0.3f, 0.8f, 1.0f},
        {0.1f, 0.1f, 0.12f, 1.0f},   {0.85f, 0.15f, 0.15f, 1.0f}, {0.6f, 0.85f, 0.2f, 1.0f},
    };
    // FNV-1a over the bytes of the name. Its result is fixed by the algorithm, whereas std::hash
    // may differ between libraries, so a texture keeps its colour everywhere. Reordering or
    // resizing the palette changes which colour a name gets.
    std::uint32_t h = 2166136261u;
    for (unsigned char c : name) {
        h ^= c;
        h *= 16777619u;
    }
    return kPalette[h % (sizeof kPalette / sizeof kPalette[0])];
}

// Combines the renderer's colour with its material. Shadows ignore the material, and particle
// shaders return early with their tint, so the texture rules and the alpha test at the end apply
// to the remaining shaders.
Look lookOf(const Renderer& r, const Color& base, MeshKind kind) {
    Look look;
    look.color = base;
    if (kind == MeshKind::Shadow) {
        look.pattern = Pattern::SoftDisc;
        look.blend = Blend::Alpha;
        return look;
    }
    if (auto m = r.sharedMaterial()) {
        if (startsWith(m->shader(), "Particles/")) {
            look.color *= m->color("_TintColor");
            look.blend = m->shader().find("Additive") != std::string::npos ? Blend::Add : Blend::Alpha;
            return look;
        }
        look.color *= m->color("_Color");
        if (auto texture = m->mainTexture()) {
            // A ball shows its picture's colour in panels, so that its spin shows; a crowd picture fills its
            // seats; anything else wears its colour.
            look.second = pictureColor(texture->name());
            if (kind == MeshKind::Sphere) {
                look.pattern = Pattern::Panels;
            } else if (startsWith(texture->name(), "Crowd")) {
                const glm::vec3 size = r.shape().size;
                look.pattern = Pattern::Crowd;
                // About 2.2 cells per unit of width and height, at least one each way: a stand of
                // 10 by 3 gets 22 by 7 cells.
                look.checker = glm::max(glm::round(glm::vec2(size.x, size.y) * 2.2f), glm::vec2(1.0f));
            } else {
                // The picture's colour takes the place of the renderer's own colour here, tinted
                // by "_Color"; the alpha gathered so far is kept.
                look.color = Color(glm::vec3(look.second) * glm::vec3(m->color("_Color")), look.color.a);
            }
        }
    }
    // Plain materials have no blend setting of their own, so a translucent colour is what moves
    // them to the blended list.
    if (look.color.a < 0.999f) look.blend = Blend::Alpha;
    return look;
}

// Sets blending and depth writes together. Blended surfaces are still tested against depth but
// don't write it, since a translucent surface that did would hide whatever is drawn behind it
// later.
void setBlend(const Gl& gl, Blend b) {
    switch (b) {
        case Blend::Opaque:
            gl.Disable(GL_BLEND);
            gl.DepthMask(GL_TRUE);
            break;
        case Blend::Alpha:
            gl.Enable(GL_BLEND);
            // Alpha has factors of its own so that an opaque picture stays opaque: 0.5 over 1
            // gives 0.5 + 1 × 0.5 = 1, where the colour factors would give 0.75.
            gl.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            gl.DepthMask(GL_FALSE);
            break;
        case Blend::Add:
            gl.Enable(GL_BLEND);
            // Adds light to the colour and leaves the alpha already in the picture untouched.
            gl.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
            gl.DepthMask(GL_FALSE);
            break;
    }
}

}  // namespace

// One mesh draw with its sort keys. Whoever creates it fills in the mesh, model matrix and look;
// place() then derives normal, distance, nearest and mirrored, so an Item must pass through
// place() before it is sorted or drawn. Opaque items sort by nearest, blended ones by distance.
struct SceneRenderer::Item {
    glm::mat4 model{1.0f};
    glm::mat3 normal{1.0f};
    const MeshBuffer* mesh = nullptr;
    GLenum primitive = GL_TRIANGLES;
    Look look;
    bool lit = true;
    float distance = 0.0f;  // from the eye to its centre
    float nearest = 0.0f;   // from the eye to the closest point of its box
    bool mirrored = false;  // its transform turns its faces inside out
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
      bands_(gl),
      skyQuad_(gl),
      limb_(gl),
      joint_(gl) {
    // These shapes are uploaded once and sized by the model matrix of each draw. bands_ and
    // skyQuad_ get nothing here because their contents are uploaded while drawing.
    auto upload = [](MeshBuffer& b, const MeshData& m) { b.upload(m.vertices, m.indices); };
    upload(box_, boxMesh());
    upload(sphere_, sphereMesh(32, 16));
    upload(cylinder_, cylinderMesh(24));
    upload(plane_, planeMesh());
    upload(quad_, quadMesh());
    upload(wireBox_, wireBoxMesh());
    // A figure's parts are small on screen: coarser meshes keep a crowd of figures cheap to draw.
    upload(limb_, cylinderMesh(10));
    upload(joint_, sphereMesh(12, 8));
}

SceneRenderer::~SceneRenderer() = default;

// A unit capsule can't be stretched to size without flattening its round ends, so one mesh is
// built for each diameter (x) and height (y) and kept. A size of 0.5 by 1.8 has the key {500,
// 1800}.
const MeshBuffer& SceneRenderer::capsule(const glm::vec3& size) {
    // Millimetres: the same capsule is built once.
    const std::pair<int, int> key{static_cast<int>(std::lround(size.x * 1000.0f)),
                                  static_cast<int>(std::lround(size.y * 1000.0f))};
    auto& slot = capsules_[key];
    // An empty slot means that this size is asked for the first time; the mesh sits behind a
    // pointer, so the returned reference doesn't depend on where the slot itself lies.
    if (!slot) {
        slot = std::make_unique<MeshBuffer>(gl_);
        const MeshData m = capsuleMesh(size.x, size.y, 24, 12);
        slot->upload(m.vertices, m.indices);
    }
    return *slot;
}

// Samples trail positions once per draw, whatever the number of cameras. `now` is the engine's
// time, so ageing follows that clock.
void SceneRenderer::recordTrails(double now) {
    Engine* engine = Engine::currentOrNull();
    if (!engine) return;
    for (TrailRenderer* t : engine->world().findObjectsOfType<TrailRenderer>()) {
        TrailHistory& h = trails_[t->instanceId()];
        h.trail = t;
        // A clear is noticed by its counter having moved since the last draw, so the trail needs
        // no link back to this renderer.
        if (t->clearCount() != h.clears) {
            h.points.clear();
            h.clears = t->clearCount();
        }
        const float keep = t->time();
        // Points are in order of time, so checking from the front is enough. With a keep of 0.5 at
        // time 10, a point from 9.4 goes and one from 9.6 stays; a keep of 0 empties the trail.
        while (!h.points.empty() && (keep <= 0.0f || now - h.points.front().time > keep))
            h.points.pop_front();
        // Comes after the ageing, so a trail that is hidden or has stopped emitting still
        // shortens.
        if (!t->emitting() || keep <= 0.0f || !t->isVisible()) continue;
        const glm::vec3 p = t->transform().position();
        // Movement of 0.01 or less adds no point, which keeps an object at rest from piling up
        // copies of one position.
        if (h.points.empty() || glm::distance(h.points.back().position, p) > 0.01f)
            h.points.push_back({p, now});
    }
    for (auto it = trails_.begin(); it != trails_.end();)
        it = it->second.trail ? std::next(it) : trails_.erase(it);
}

void SceneRenderer::draw(const Viewport& vp, glm::ivec2 drawable, const ScreenSize& screen) {
    // The whole drawable gets the bars' colour first. The scissor has to be off for this, because
    // glClear obeys it.
    gl_.Viewport(0, 0, drawable.x, drawable.y);
    gl_.Disable(GL_SCISSOR_TEST);
    gl_.ClearColor(kBars.r, kBars.g, kBars.b, 1.0f);
    gl_.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (vp.width <= 0 || vp.height <= 0) return;
    gl_.Viewport(vp.x, vp.y, vp.width, vp.height);
    gl_.Scissor(vp.x, vp.y, vp.width, vp.height);
    // glClear ignores the viewport, so it is the scissor that keeps the clears from here on inside
    // the picture and off the bars.
    gl_.Enable(GL_SCISSOR_TEST);
    const Sky sky = skyOf();
    // The horizon colour stands in the picture even when there is no engine or no camera to draw.
    gl_.ClearColor(sky.horizon.r, sky.horizon.g, sky.horizon.b, 1.0f);
    gl_.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    Engine* engine = Engine::currentOrNull();
    if (!engine) return;
    recordTrails(engine->time().time);

    shader_.use();
    const Color ambient = RenderSettings::ambientLight();
    // A floor under the scene's own ambient light, channel by channel: with exposure 0.5 it is
    // 0.55 × 0.8 = 0.44.
    const glm::vec3 ambientLight = glm::max(glm::vec3(ambient), glm::vec3(kMinAmbient * sky.ambient));
    gl_.Disable(GL_CULL_FACE);

    const std::vector<Renderer*> renderers = engine->world().findObjectsOfType<Renderer>();
    // The parts a figure dresses from are drawn as the figure, not as themselves.
    std::set<const Renderer*> worn;
    // Only visible figures claim their parts, so the parts of a hidden figure are drawn as
    // themselves unless another visible figure wears them. The set has to be complete before the
    // drawing loop, as a part may come earlier in the list than its figure.
    for (Renderer* r : renderers)
        if (auto* figure = dynamic_cast<FigureRenderer*>(r); figure && figure->isVisible()) {
            if (figure->kitFrom) worn.insert(figure->kitFrom.get());
            if (figure->faceFrom) worn.insert(figure->faceFrom.get());
            for (const auto* list : {&figure->headWear, &figure->hairFrom})
                for (const auto& o : *list)
                    if (o)
                        if (const Renderer* r = o->getComponent<Renderer>()) worn.insert(r);
        }
    const std::vector<Camera*> cameras = Camera::allCameras();
    for (Camera* camera : cameras) {
        // Every camera sees the whole screen over its own sky: one above another replaces its picture
        // rather than showing through where it draws nothing.
        gl_.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        drawSky(sky);
        // kLight has length 1, so after the scaling the vector's length carries the sun's
        // strength.
        shader_.setLight(kLight * sky.sun, ambientLight);
        gl_.Enable(GL_DEPTH_TEST);
        gl_.DepthFunc(GL_LEQUAL);
        const CameraModel cam = camera->model();
        const glm::mat4 viewProjection = cam.projectionMatrix(screen) * cam.worldToCameraMatrix();
        const glm::vec3 eye = cam.position;
        // World height of one pixel: fixed for an orthographic camera, and at depth 1 for a
        // perspective one. An orthographic size of 5 over 1000 rows gives 0.01; a 60 degree view
        // over 1000 rows gives about 0.00115, or 0.023 at depth 20.
        const float pixel = cam.orthographic ? 2.0f * cam.orthographicSize / static_cast<float>(vp.height)
                                             : 2.0f * std::tan(glm::radians(cam.fieldOfView) * 0.5f) /
                                                   static_cast<float>(vp.height);
        auto onePixel = [&](const glm::vec3& p) {
            // Depth is measured along the view direction, not as straight distance. Behind the eye
            // it turns negative, and the line's own width then wins in appendRibbon().
            return cam.orthographic ? pixel : pixel * glm::dot(p - eye, cam.forward());
        };

        std::vector<Item> opaque, blended;
        MeshData bands;
        auto keep = [&](Item& item) {
            // place() rejects items whose matrix is flat; the rest are copied into the list that
            // fits their blend.
            if (place(item, eye)) (item.look.blend == Blend::Opaque ? opaque : blended).push_back(item);
        };
        for (Renderer* r : renderers) {
            if (!r->isVisible() || worn.count(r)) continue;
            const Color base = r->shape().color;
            if (auto* figure = dynamic_cast<FigureRenderer*>(r)) {
                // The renderer the kit comes from also acts as the figure's switch: hiding it
                // hides the whole body.
                if (figure->kitFrom && !figure->kitFrom->isVisible()) continue;
                if (onCanvas(*figure)) continue;  // the interface draws it in its panel's place
                addFigure(*figure, eye, keep, true);
                continue;
            }
            if (auto* line = dynamic_cast<LineRenderer*>(r)) {
                const int n = line->positionCount();
                if (n < 2) continue;
                std::vector<glm::vec3> points;
                points.reserve(static_cast<std::size_t>(n) + (line->loop ? 1 : 0));
                for (const glm::vec3& p : line->drawnPositions())
                    points.push_back(line->useWorldSpace ? p : line->transform().transformPoint(p));
                // Repeating the first point closes the ring, and `last` below counts it, so width
                // and colour run over the closing stretch too.
                if (line->loop) points.push_back(points.front());
                const Look look = lookOf(*r, base, MeshKind::Lines);
                const float last = static_cast<float>(points.size() - 1);
                appendRibbon(
                    bands, points, eye,
                    [&](std::size_t i) {
                        // t goes from 0 at the first point to 1 at the last: with widths 0.1 and
                        // 0.3 over five points, point 2 has t 0.5 and width 0.2.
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
                // recordTrails() skips small movements, so the live position is added to make the
                // band reach its object; the distance check avoids a doubled last point.
                if (glm::distance(points.back(), head) > 1e-4f) points.push_back(head);
                if (points.size() < 2) continue;
                const Look look = lookOf(*r, base, MeshKind::Lines);
                const float last = static_cast<float>(points.size() - 1);
                // The head is at the object; the band narrows and fades towards the oldest point.
                appendRibbon(
                    bands, points, eye,
                    [&](std::size_t i) {
                        // Points run from oldest to newest, so t = 0 is the tail with endWidth. Of
                        // three points, the alphas are scaled by 0, 0.5 and 1.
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
                case MeshKind::Shadow:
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
                    // A renderer without a shape of its own is shown as a box around its local
                    // bounds, or as a unit box when the bounds are empty on all three axes.
                    const Bounds& b = r->localBounds();
                    centre = b.center;
                    size = glm::all(glm::lessThanEqual(b.size, glm::vec3(0.0f))) ? glm::vec3(1.0f) : b.size;
                    break;
                }
            }
            item.look = lookOf(*r, base, shape.kind);
            if (item.look.color.a <= 0.001f) continue;
            // Additive black would change nothing in the picture, so it isn't worth a draw.
            if (item.look.blend == Blend::Add &&
                glm::all(glm::lessThan(glm::vec3(item.look.color), glm::vec3(1e-3f))))
                continue;
            if (item.look.blend != Blend::Opaque) item.lit = false;
            // A zero axis would make the matrix singular and place() would drop the shape: bounds
            // of (2, 0, 2) become (2, 0.0001, 2). Even three floored axes give a determinant of
            // 1e-12, above the limit there, before the object's own scale.
            size = glm::max(size, glm::vec3(1e-4f));
            // Read from the right: scale the unit mesh, move it to the centre of its bounds, then
            // apply the object's transform. The centre is therefore in local units and isn't
            // multiplied by the size.
            item.model = r->transform().localToWorldMatrix() * glm::translate(glm::mat4(1.0f), centre) *
                         glm::scale(glm::mat4(1.0f), size);
            keep(item);
        }

        drawSorted(opaque, blended, viewProjection);
        if (!bands.indices.empty()) {
            // Ribbon vertices are already in world space and carry their final colours, hence no
            // model matrix and a white base colour. Coming after the sorted items, bands lie over
            // blended surfaces whatever their depth, though opaque ones still hide them.
            bands_.upload(bands.vertices, bands.indices, true);
            setBlend(gl_, Blend::Alpha);
            shader_.setMatrices(viewProjection, glm::mat3(1.0f));
            shader_.setColor(glm::vec4(1.0f));
            shader_.setMode(ShadeMode::Flat);
            shader_.setPattern(Pattern::None);
            bands_.draw(GL_TRIANGLES);
        }
    }
    // The last draw may have left depth writes off, and glClear leaves the depth buffer alone
    // while they are; the next frame's clear depends on this.
    setBlend(gl_, Blend::Opaque);
    shader_.setPattern(Pattern::None);
    gl_.Disable(GL_DEPTH_TEST);
}

bool SceneRenderer::place(Item& item, const glm::vec3& eye) {
    const glm::mat3 m3(item.model);
    const float det = glm::determinant(m3);
    // A singular matrix has no inverse for the normals, and its shape has no volume to show.
    if (std::abs(det) < 1e-15f) return false;
    // A negative determinant, as from a scale of (-1, 1, 1), reverses the winding of the
    // triangles.
    item.mirrored = det < 0.0f;
    // The inverse transpose keeps normals perpendicular to their surface under uneven scaling,
    // where the model matrix itself would tilt them.
    item.normal = glm::transpose(glm::inverse(m3));
    const glm::vec3 centre(item.model[3]);
    item.distance = glm::distance(eye, centre);
    // The meshes span a unit box round their origin.
    const glm::vec3 half = 0.5f * (glm::abs(glm::vec3(item.model[0])) + glm::abs(glm::vec3(item.model[1])) +
                                   glm::abs(glm::vec3(item.model[2])));
    // Distance to the axis-aligned box around the item, 0 with the eye inside it: half extents of
    // 1 and an eye 4 away along x give 3. A huge ground thus sorts by its closest part and not by
    // its far-off centre.
    item.nearest = glm::length(glm::max(glm::abs(eye - centre) - half, glm::vec3(0.0f)));
    return true;
}

void SceneRenderer::drawItem(const Item& item, const glm::mat4& viewProjection, bool& culling) {
    // A solid box never shows its inner faces: skipping them spares a software renderer their pixels.
    const bool cull = item.mesh == &box_ && item.look.blend == Blend::Opaque;
    // `culling` remembers the GL state between calls, so that a run of boxes doesn't switch it
    // each time.
    if (cull != culling) {
        culling = cull;
        if (cull)
            gl_.Enable(GL_CULL_FACE);
        else
            gl_.Disable(GL_CULL_FACE);
    }
    // A mirrored box has its winding reversed, so clockwise becomes its front; otherwise its outer
    // faces would be the ones culled.
    if (cull) gl_.FrontFace(item.mirrored ? GL_CW : GL_CCW);
    setBlend(gl_, item.look.blend);
    shader_.setMatrices(viewProjection * item.model, item.normal);
    shader_.setColor(item.look.color);
    shader_.setMode(item.lit ? ShadeMode::Lit : ShadeMode::Flat);
    shader_.setPattern(item.look.pattern, item.look.checker, item.look.second);
    item.mesh->draw(item.primitive);
}

void SceneRenderer::drawSorted(std::vector<Item>& opaque, std::vector<Item>& blended,
                               const glm::mat4& viewProjection) {
    // Has to agree with the real GL state when the loop begins, because drawItem() acts only on a
    // change; draw() switches culling off beforehand.
    bool culling = false;
    // Near to far, so that hidden surfaces (the pitch under a stadium's ground, the back rows of a stand)
    // fail the depth test before they are shaded.
    std::stable_sort(opaque.begin(), opaque.end(),
                     [](const Item& a, const Item& b) { return a.nearest < b.nearest; });
    for (const Item& item : opaque)
        drawItem(item, viewProjection, culling);
    // The last opaque item may have been a box. Blended items are never culled, so culling also
    // stays off for whatever is drawn next.
    gl_.Disable(GL_CULL_FACE);
    culling = false;
    // Far to near; equal distances keep creation order.
    std::stable_sort(blended.begin(), blended.end(),
                     [](const Item& a, const Item& b) { return a.distance > b.distance; });
    // Blended items don't write depth, so this order alone decides which of them lies on top.
    for (const Item& item : blended)
        drawItem(item, viewProjection, culling);
}

bool SceneRenderer::onCanvas(const FigureRenderer& figure) {
    return figure.gameObject().getComponentInParent<ui::Canvas>() != nullptr;
}

void SceneRenderer::drawOnCanvas(const FigureRenderer& figure, const glm::mat4& canvasProjection) {
    // A canvas's world space is its pixels, seen from in front along +z: depth grows away from the eye.
    const glm::mat4 viewProjection =
        canvasProjection * glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 1.0f, -1.0f));
    // So far in front that the close-up fade in addFigure() has no effect on figures of ordinary
    // height, and parts sort practically by their z.
    const glm::vec3 eye = figure.transform().position() - glm::vec3(0.0f, 0.0f, 1e6f);
    std::vector<Item> opaque, blended;
    auto keep = [&](Item& item) {
        if (place(item, eye)) (item.look.blend == Blend::Opaque ? opaque : blended).push_back(item);
    };
    // No shadow: there is no ground on a canvas.
    addFigure(figure, eye, keep, false);
    shader_.use();
    // Full sun and a fixed ambient light, so a figure in the interface looks the same under a dim
    // sky.
    shader_.setLight(kLight, glm::vec3(kMinAmbient));
    // What was drawn earlier must not hide the figure; its parts are to be tested against one
    // another.
    gl_.Clear(GL_DEPTH_BUFFER_BIT);
    gl_.Enable(GL_DEPTH_TEST);
    gl_.DepthFunc(GL_LEQUAL);
    drawSorted(opaque, blended, viewProjection);
    setBlend(gl_, Blend::Opaque);
    shader_.setPattern(Pattern::None);
    gl_.Disable(GL_DEPTH_TEST);
}

void SceneRenderer::drawSky(const Sky& sky) {
    // From the horizon colour low in the picture to the zenith's at its top, behind everything.
    const std::vector<Vertex> quad = {{{-1, -1, 1}, {0, 0, 1}, {0, 0}, sky.horizon},
                                      {{1, -1, 1}, {0, 0, 1}, {1, 0}, sky.horizon},
                                      {{1, 1, 1}, {0, 0, 1}, {1, 1}, sky.zenith},
                                      {{-1, 1, 1}, {0, 0, 1}, {0, 1}, sky.zenith}};
    // The corners are given in clip space and drawn with identity matrices, so they fill the
    // viewport for any camera. The quad is uploaded anew because the sky's colours sit in its
    // vertices.
    skyQuad_.upload(quad, {0, 1, 2, 0, 2, 3}, true);
    // With the depth test off GL writes no depth either, so whatever follows draws over the sky.
    gl_.Disable(GL_DEPTH_TEST);
    setBlend(gl_, Blend::Opaque);
    shader_.setMatrices(glm::mat4(1.0f), glm::mat3(1.0f));
    shader_.setColor(glm::vec4(1.0f));
    shader_.setMode(ShadeMode::Flat);
    shader_.setPattern(Pattern::None);
    skyQuad_.draw(GL_TRIANGLES);
}

void SceneRenderer::addFigure(const FigureRenderer& figure, const glm::vec3& eye,
                              const std::function<void(Item&)>& keep, bool shadowed) {
    const FigurePose p = figure.pose();
    const Kit kit = figure.currentKit();
    const Face face = figure.currentFace();
    // The body's measures below are fractions of this height: a head 0.13 wide is 0.234 on a
    // figure of 1.8. Joints are in the figure's local space, and `world` carries the finished
    // parts out of it.
    const float h = p.height;
    const glm::mat4 world = figure.transform().localToWorldMatrix();
    // A figure the camera comes close to (flying over the kicker after his kick) fades out rather than
    // fill the picture with his back.
    const float near = glm::distance(eye, figure.transform().transformPoint(p[Joint::Chest]));
    // For a height of 1.8 the figure is gone within 3.96 of the eye, half faded at 4.86 and whole
    // from 5.76; its own opacity multiplies this.
    const float alpha =
        std::clamp(figure.opacity(), 0.0f, 1.0f) * glm::smoothstep(kFadeNear * h, kFadeFar * h, near);
    if (alpha <= 0.001f) return;
    using J = Joint;
    const glm::vec3 right = glm::normalize(p[J::ShoulderR] - p[J::ShoulderL]);
    const glm::vec3 up = glm::normalize(p[J::Chest] - p[J::Pelvis]);
    // With right along x and up along y this points along +z. The axes follow the pose, so they
    // lean with the body; the two shoulders must not coincide, nor chest and pelvis, or the
    // normalizing yields NaN.
    const glm::vec3 forward = glm::normalize(glm::cross(right, up));

    // Puts one mesh of the body into the scene. `local` is in the figure's space, and the fade is
    // applied here so that the parts vanish together.
    auto part = [&](const MeshBuffer& mesh, const glm::mat4& local, const Color& color,
                    Pattern pattern = Pattern::None, glm::vec2 cells = glm::vec2(0.0f),
                    const Color& second = colors::black) {
        Item item;
        item.mesh = &mesh;
        item.model = world * local;
        item.look.color = color;
        item.look.color.a *= alpha;
        if (alpha < 0.999f) item.look.blend = Blend::Alpha;
        item.look.pattern = pattern;
        item.look.checker = cells;
        item.look.second = second;
        keep(item);
    };
    // A limb from a to b: a cylinder with the given thickness across and front to back.
    auto segment = [&](const glm::vec3& a, const glm::vec3& b, float across, float depth, const Color& color,
                       const MeshBuffer* mesh = nullptr, Pattern pattern = Pattern::None,
                       glm::vec2 cells = glm::vec2(0.0f), const Color& second = colors::black) {
        const glm::vec3 d = b - a;
        const float len = glm::length(d);
        // A limb without length has no direction, and dividing by len would spoil the matrix.
        if (len < 1e-5f) return;
        const glm::vec3 y = d / len;
        // Takes the along-limb share out of the figure's right, leaving an axis square to the
        // limb. This keeps the flat torso facing with the body.
        glm::vec3 x = right - y * glm::dot(right, y);
        // A limb stretched straight sideways leaves nothing of `right`; the cross product with
        // forward gives another axis square to it.
        x = glm::length(x) > 1e-4f ? glm::normalize(x) : glm::normalize(glm::cross(y, forward));
        const glm::vec3 z = glm::cross(x, y);
        glm::mat4 m(1.0f);
        // The columns are the limb's axes times its sizes, with the midpoint as origin, because
        // the unit cylinder reaches from -0.5 to 0.5 along y.
        m[0] = glm::vec4(x * across, 0.0f);
        m[1] = glm::vec4(y * len, 0.0f);
        m[2] = glm::vec4(z * depth, 0.0f);
        m[3] = glm::vec4((a + b) * 0.5f, 1.0f);
        part(mesh ? *mesh : limb_, m, color, pattern, cells, second);
    };
    // An ellipsoid whose axes follow the torso, even for the head and hands.
    auto ball = [&](const glm::vec3& at, const glm::vec3& size, const Color& color) {
        glm::mat4 m(1.0f);
        m[0] = glm::vec4(right * size.x, 0.0f);
        m[1] = glm::vec4(up * size.y, 0.0f);
        m[2] = glm::vec4(forward * size.z, 0.0f);
        m[3] = glm::vec4(at, 1.0f);
        part(joint_, m, color);
    };

    // Torso in the shirt's pattern, shorts, and the number on the back.
    Pattern shirtPattern = Pattern::None;
    glm::vec2 shirtCells(0.0f);
    // Shirts reuse the check pattern with cells counted around the torso and then up it: 10 by 1
    // makes upright stripes, 1 by 6 makes hoops, 2 by 1 makes halves. Other kits keep a plain
    // body, and Sleeves changes the arm colour below.
    switch (kit.pattern) {
        case KitPattern::Stripes:
            shirtPattern = Pattern::Checker, shirtCells = {10.0f, 1.0f};
            break;
        case KitPattern::Hoops:
            shirtPattern = Pattern::Checker, shirtCells = {1.0f, 6.0f};
            break;
        case KitPattern::Halves:
            shirtPattern = Pattern::Checker, shirtCells = {2.0f, 1.0f};
            break;
        default:
            break;
    }
    const Color sleeve = kit.pattern == KitPattern::Sleeves ? kit.second : kit.shirt;
    const glm::vec3 waist = p[J::Pelvis] - up * (0.02f * h);
    const glm::vec3 neck = p[J::Chest] + up * (0.02f * h);
    segment(waist, neck, 0.21f * h, 0.12f * h, kit.shirt, nullptr, shirtPattern, shirtCells, kit.second);
    ball(p[J::ShoulderL], glm::vec3(0.075f * h), sleeve);
    ball(p[J::ShoulderR], glm::vec3(0.075f * h), sleeve);
    // Overlaps the shirt, which begins 0.02 below the pelvis, and is slightly wider and deeper
    // than it (0.22 against 0.21), so the shorts cover the hem and don't flicker with it.
    segment(p[J::Pelvis] - up * (0.07f * h), p[J::Pelvis] + up * (0.03f * h), 0.22f * h, 0.13f * h,
            kit.shorts);
    // The torso's back lies 0.06 of the height behind its axis, so 0.062 puts the digits just
    // proud of the shirt. Zero or less means no number.
    if (kit.number > 0)
        addNumber(kit.number, p[J::Chest] - up * (0.12f * h) - forward * (0.062f * h), right, up, -forward,
                  0.1f * h, kit.numberColor(), part);

    // Legs: shorts over the thigh, skin, socks, boots.
    for (bool left : {true, false}) {
        const glm::vec3 hip = p[left ? J::HipL : J::HipR], knee = p[left ? J::KneeL : J::KneeR];
        const glm::vec3 ankle = p[left ? J::AnkleL : J::AnkleR], toe = p[left ? J::ToeL : J::ToeR];
        // The shorts cover the upper 45% of the thigh, and skin runs on from there to the knee.
        const glm::vec3 mid = hip + (knee - hip) * 0.45f;
        segment(hip, mid, 0.095f * h, 0.095f * h, kit.shorts);
        segment(mid, knee, 0.075f * h, 0.075f * h, face.skin);
        segment(knee, ankle, 0.066f * h, 0.066f * h, kit.socks);
        // Starts a quarter of the foot's length behind the ankle to make a heel, and uses the box
        // mesh for a squared boot.
        segment(ankle - (toe - ankle) * 0.25f, toe, 0.06f * h, 0.05f * h, kit.boots, &box_);
    }
    // Arms: sleeves, skin, hands or gloves.
    const float hand = kit.gloves ? 0.11f * h : 0.065f * h;
    const Color handColor = kit.gloves ? kit.gloveColor : face.skin;
    for (bool left : {true, false}) {
        const glm::vec3 shoulder = p[left ? J::ShoulderL : J::ShoulderR];
        const glm::vec3 elbow = p[left ? J::ElbowL : J::ElbowR], wrist = p[left ? J::HandL : J::HandR];
        // The sleeve ends 60% of the way to the elbow.
        const glm::vec3 cuff = shoulder + (elbow - shoulder) * 0.6f;
        segment(shoulder, cuff, 0.07f * h, 0.07f * h, sleeve);
        segment(cuff, elbow, 0.058f * h, 0.058f * h, face.skin);
        segment(elbow, wrist, 0.05f * h, 0.05f * h, face.skin);
        ball(wrist, glm::vec3(hand), handColor);
    }
    // Neck, head, hair and eyes.
    const glm::vec3 head = p[J::Head];
    const glm::vec3 headUp = glm::normalize(head - p[J::Chest]);
    // Ends 0.04 below the head's centre, inside the head's half height of 0.07, so no gap shows.
    segment(p[J::Chest], head - headUp * (0.04f * h), 0.06f * h, 0.06f * h, face.skin);
    ball(head, glm::vec3(0.13f * h, 0.14f * h, 0.13f * h), face.skin);
    if (face.hair.a > 0.0f) {
        // Wider than the head but moved up and back, so that it wraps the skull while its front
        // stays behind the face: 0.0555 against 0.065 of the height.
        ball(head + headUp * (0.02f * h) - forward * (0.012f * h),
             glm::vec3(0.138f * h, 0.12f * h, 0.135f * h), face.hair);
        if (face.longHair)
            segment(head - forward * (0.04f * h), head - forward * (0.05f * h) - headUp * (0.13f * h),
                    0.11f * h, 0.05f * h, face.hair);
        for (float side : {-1.0f, 1.0f})
            ball(head + forward * (0.058f * h) + right * (side * 0.022f * h) + headUp * (0.008f * h),
                 glm::vec3(0.018f * h), {0.08f, 0.06f, 0.05f, 1.0f});
    }
    // A hat in its renderer's colour: a tall crown, a cap with its peak, or a round woollen one.
    if (const Renderer* hat = figure.shownHeadWear()) {
        const Color c = hat->shape().color;
        // Lower than the top of the head, which is 0.07 above its centre, so a hat sits on the
        // head and doesn't float.
        const glm::vec3 crown = head + headUp * (0.055f * h);
        switch (hat->shape().kind) {
            case MeshKind::Cylinder:
                segment(crown, crown + headUp * (0.09f * h), 0.12f * h, 0.12f * h, c);
                break;
            case MeshKind::Box:
                ball(crown, glm::vec3(0.14f * h, 0.06f * h, 0.14f * h), c);
                ball(crown + forward * (0.1f * h) - headUp * (0.03f * h),
                     glm::vec3(0.1f * h, 0.015f * h, 0.08f * h), c);
                break;
            default:
                ball(crown, glm::vec3(0.14f * h, 0.1f * h, 0.14f * h), c);
                break;
        }
    }
    if (!shadowed) return;
    // A soft shadow on the grass under the body.
    const glm::vec3 feet = figure.transform().transformPoint((p[J::AnkleL] + p[J::AnkleR]) * 0.5f);
    const glm::vec3 hips = figure.transform().transformPoint(p[J::Pelvis]);
    // Halfway between feet and hips on the ground plan, so the shadow of a lying or diving body
    // moves under it. Its height is a fixed world y, which takes the ground to be at 0.
    const glm::vec3 under((feet.x + hips.x) * 0.5f, kShadowHeight, (feet.z + hips.z) * 0.5f);
    Item shadow;
    shadow.mesh = &plane_;
    // `under` is already in world space, so `world` is left out, and the patch neither turns nor
    // scales with the figure.
    shadow.model = glm::translate(glm::mat4(1.0f), under) *
                   glm::scale(glm::mat4(1.0f), glm::vec3(0.7f * h, 1.0f, 0.5f * h));
    shadow.look.color = {0.0f, 0.0f, 0.0f, 0.45f * alpha};
    shadow.look.blend = Blend::Alpha;
    shadow.look.pattern = Pattern::SoftDisc;
    shadow.lit = false;
    keep(shadow);
}

void SceneRenderer::addNumber(int number, const glm::vec3& centre, const glm::vec3& right,
                              const glm::vec3& up, const glm::vec3& out, float size, const Color& color,
                              const std::function<void(const MeshBuffer&, const glm::mat4&, const Color&,
                                                       Pattern, glm::vec2, const Color&)>& part) {
    // Seven bars a digit: top, upper right, lower right, bottom, lower left, upper left, middle.
    static constexpr unsigned char kSegments[10] = {0x3f, 0x06, 0x5b, 0x4f, 0x66,
                                                    0x6d, 0x7d, 0x07, 0x7f, 0x6f};
    // The clamp keeps the text to one or two plain digits, which the table lookup below needs: a
    // minus sign would index outside it. 120 is shown as 99.
    const std::string digits = std::to_string(std::clamp(number, 0, 99));
    const float w = size * 0.5f, bar = size * 0.12f;
    const float gap = w * 1.45f;
    // Centres the row: one digit sits at 0, two at minus and plus half a gap. A size of 0.18 gives
    // w 0.09, gap 0.1305 and digits at about -0.065 and 0.065.
    const float first = -gap * 0.5f * static_cast<float>(digits.size() - 1);
    for (std::size_t d = 0; d < digits.size(); ++d) {
        const unsigned char bits = kSegments[digits[d] - '0'];
        const glm::vec3 c = centre + right * (first + gap * static_cast<float>(d));
        // Bar centres in units of w from the digit's centre, in the same order as the bits, so bit
        // s switches spots[s]. A digit is about one w wide and two high.
        const glm::vec2 spots[7] = {{0, 1},         {0.5f, 0.5f},  {0.5f, -0.5f}, {0, -1},
                                    {-0.5f, -0.5f}, {-0.5f, 0.5f}, {0, 0}};
        for (int s = 0; s < 7; ++s) {
            if (!(bits & (1 << s))) continue;
            const bool across = s == 0 || s == 3 || s == 6;
            const glm::vec3 at = c + right * (spots[s].x * w) + up * (spots[s].y * w);
            glm::mat4 m(1.0f);
            m[0] = glm::vec4(right * (across ? w : bar), 0.0f);
            m[1] = glm::vec4(up * (across ? bar : w), 0.0f);
            // For a number on the back, `out` points against right × up, so this matrix is
            // mirrored. place() notices that and drawItem() turns the front face round, which
            // keeps the box's outer faces in view.
            m[2] = glm::vec4(out * (size * 0.02f), 0.0f);
            m[3] = glm::vec4(at, 1.0f);
            part(box_, m, color, Pattern::None, glm::vec2(0.0f), colors::black);
        }
    }
}

}  // namespace platform::window
