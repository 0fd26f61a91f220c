#pragma once
// Paints the interface model over the scene: the root canvases in drawing order, each laid out in its
// reference pixels (1080 × 1920) and scaled to the picture. Images are their colour with their fill, in
// rounded corners (a button raised with an outline and a shadow, a backdrop over the whole screen
// square); a sprite named for an icon is drawn as that icon in vector shapes. Texts are set in the DejaVu
// font through SDL2_ttf, light ones outside a panel with a dark outline; a button that cannot be pressed is
// dimmed. Without the font file, texts are skipped (logged once).
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include <glm/glm.hpp>

#include "platform/window/gl.h"
#include "platform/window/shader.h"
#include "platform/window/viewport.h"

namespace platform {
class FigureRenderer;
class GameObject;
}  // namespace platform
namespace platform::ui {
class Canvas;
class Image;
class Text;
struct Rect;
}  // namespace platform::ui

namespace platform::window {

inline constexpr const char* kDefaultFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// The font file: $TOPBIN_FONT when set, else the DejaVu font's usual place.
std::string fontPath();

class UiPainter {
  public:
    UiPainter(const Gl& gl, const Shader& shader, std::string fontFile);
    ~UiPainter();
    UiPainter(const UiPainter&) = delete;
    UiPainter& operator=(const UiPainter&) = delete;

    void draw(const Viewport& viewport);
    // Draws a figure standing on a canvas over its parent element and under the element's children: the
    // figure and the canvas's pixels-to-picture projection. Unset, such figures are not drawn.
    std::function<void(const FigureRenderer&, const glm::mat4&)> figures;
    bool hasFont() const { return fontReady_; }

  private:
    struct TextImage {
        GLuint texture = 0;
        int width = 0;
        int height = 0;
        std::uint64_t lastUsed = 0;
    };
    using TextKey = std::tuple<std::string, int, int, int>;  // text, pixel size, wrap width, alignment

    void drawElement(GameObject& object, float scale);
    void drawFigure(const FigureRenderer& figure);
    void drawImage(const ui::Image& image, const ui::Rect& rect, const glm::vec4& color, bool button,
                   const glm::vec2& canvas);
    // Sprites named for an icon (Star, StarEmpty, Coin, Diamond, Energy, Fireball, Key, Lock, Gift, Ball,
    // Clock) are drawn as that icon; false for any other name.
    bool drawIcon(const std::string& name, const ui::Rect& rect, const glm::vec4& tint);
    void drawText(const ui::Text& text, const ui::Rect& rect, float scale, float alpha, bool outline);
    const TextImage* textImage(const std::string& text, int pixelSize, int wrap, int align);
    void* font(int pixelSize);
    // Shapes wait in one batch, drawn in order with one call when a text or another canvas comes: each
    // draw call costs a software renderer more than the few pixels of a shape.
    void fillPolygon(const std::vector<glm::vec2>& points, const glm::vec4& color);
    void flushShapes();

    const Gl& gl_;
    const Shader& shader_;
    std::string fontFile_;
    bool fontReady_ = false;
    bool ttfStarted_ = false;
    MeshBuffer quads_;
    std::vector<Vertex> shapes_;
    std::vector<std::uint32_t> shapeIndices_;
    glm::mat4 projection_{1.0f};
    glm::vec2 canvas_{1080.0f, 1920.0f};
    std::map<int, void*> fonts_;
    std::map<TextKey, TextImage> texts_;
    std::uint64_t frame_ = 0;
};

}  // namespace platform::window
