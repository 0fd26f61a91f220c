#pragma once
// Draws the current engine's scene: every visible renderer, through each active camera in depth order,
// lit by one directional light. Shapes are the renderers' own (box, sphere, capsule, cylinder, plane, quad,
// wire box for a line shape); a renderer with no shape shows its local bounds as a box. Lines and trails
// are bands turned to the eye. Colours are the shape's times the material's ("_Color", or "_TintColor"
// for particle shaders, which add light). There are no picture files: a texture stands as a colour
// picked from its name, worn by the surface, or on a sphere in panels with the surface's own colour, so
// that a spinning ball is seen to spin.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "platform/object.h"
#include "platform/renderer.h"
#include "platform/screen.h"
#include "platform/window/gl.h"
#include "platform/window/shader.h"
#include "platform/window/viewport.h"

namespace platform {
class FigureRenderer;
}

namespace platform::window {

class SceneRenderer {
  public:
    SceneRenderer(const Gl& gl, const Shader& shader);
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // Clears the window (bars around the picture), then draws the scene into the viewport. Figures on an
    // interface canvas are left to drawOnCanvas.
    void draw(const Viewport& viewport, glm::ivec2 drawable, const ScreenSize& screen);
    // A figure standing on a canvas, over what is drawn: its world space is the canvas's pixels, which
    // `canvasProjection` maps to the picture.
    void drawOnCanvas(const FigureRenderer& figure, const glm::mat4& canvasProjection);
    static bool onCanvas(const FigureRenderer& figure);

    // Where a trail has been, oldest first: points kept for the trail's time in game seconds.
    struct TrailPoint {
        glm::vec3 position;
        double time;
    };

  private:
    struct Item;
    struct Sky {
        Color zenith, horizon;
        float sun = 1.0f;      // the sunlight's strength
        float ambient = 1.0f;  // share of the usual ambient light
    };
    static Sky skyOf();
    void drawSky(const Sky& sky);
    void addFigure(const FigureRenderer& figure, const glm::vec3& eye, const std::function<void(Item&)>& keep,
                   bool shadowed);
    // Its normal matrix and distances from the eye; false for an item squashed flat.
    static bool place(Item& item, const glm::vec3& eye);
    void drawItem(const Item& item, const glm::mat4& viewProjection, bool& culling);
    void drawSorted(std::vector<Item>& opaque, std::vector<Item>& blended, const glm::mat4& viewProjection);
    void addNumber(int number, const glm::vec3& centre, const glm::vec3& right, const glm::vec3& up,
                   const glm::vec3& out, float size, const Color& color,
                   const std::function<void(const MeshBuffer&, const glm::mat4&, const Color&, Pattern,
                                            glm::vec2, const Color&)>& part);
    struct TrailHistory {
        Ref<TrailRenderer> trail;
        std::deque<TrailPoint> points;
        int clears = 0;
    };

    void recordTrails(double now);
    const MeshBuffer& capsule(const glm::vec3& size);

    const Gl& gl_;
    const Shader& shader_;
    MeshBuffer box_, sphere_, cylinder_, plane_, quad_, wireBox_, bands_, skyQuad_, limb_, joint_;
    std::map<std::pair<int, int>, std::unique_ptr<MeshBuffer>> capsules_;
    std::map<std::uint64_t, TrailHistory> trails_;
};

}  // namespace platform::window
