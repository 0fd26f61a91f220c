/*
 * Paints the game's canvases over the window, back to front, with no depth test, so the order of
 * drawing decides what covers what. Each canvas is walked element by element, and images and icons
 * become coloured triangle fans gathered in one shared batch. Texts are rendered by SDL_ttf into
 * cached textures, while figures are drawn by a callback. Both force the batch out first, because
 * it has to lie beneath them. Positions are in canvas units with y upwards, and `scale` is the
 * number of screen pixels per unit.
 */
#include "platform/window/ui_painter.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <vector>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/figure.h"
#include "platform/gameobject.h"
#include "platform/log.h"
#include "platform/transform.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/hit_test.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace platform::window {

namespace {

// A button that cannot be pressed, as the engine's colour tint shows it.
constexpr glm::vec4 kDimmed{0.78f, 0.78f, 0.78f, 0.5f};
// Texts not drawn for this many frames give their picture back.
constexpr std::uint64_t kTextLifetime = 120;

// The anchors count along rows of three from the upper left, so 5 means column 5 % 3 = 2, right,
// and row 5 / 3 = 1, middle. Reordering the enum would break both helpers.
int horizontalOf(ui::TextAnchor a) {  // 0 left, 1 centre, 2 right
    return static_cast<int>(a) % 3;
}
int verticalOf(ui::TextAnchor a) {  // 0 upper, 1 middle, 2 lower
    return static_cast<int>(a) / 3;
}

// How far a ray from `from` along `dir` runs before leaving the rectangle.
float exitDistance(const ui::Rect& r, glm::vec2 from, glm::vec2 dir) {
    // Starts beyond any rectangle, then takes the nearest side the ray heads for. Components under
    // 1e-6 count as parallel to that side, which avoids dividing by almost zero. From the middle
    // of a 100 by 50 rectangle along +x the result is 50.
    float t = 1e9f;
    if (dir.x > 1e-6f) t = std::min(t, (r.xMax() - from.x) / dir.x);
    if (dir.x < -1e-6f) t = std::min(t, (r.xMin() - from.x) / dir.x);
    if (dir.y > 1e-6f) t = std::min(t, (r.yMax() - from.y) / dir.y);
    if (dir.y < -1e-6f) t = std::min(t, (r.yMin() - from.y) / dir.y);
    // A centre lying on an edge can give a slightly negative distance through rounding.
    return std::max(t, 0.0f);
}

// The filled share of an image as a polygon.
std::vector<glm::vec2> filledShape(const ui::Image& image, const ui::Rect& r) {
    const float f = image.fillAmount();
    const int origin = image.fillOrigin();
    if (image.fillMethod() == ui::FillMethod::Horizontal) {
        const float w = r.width * f;
        // Origin 1 fills from the far side: a bar 200 wide at 0.25 covers its last 50 units.
        const float x = origin == 1 ? r.xMax() - w : r.x;
        return {{x, r.y}, {x + w, r.y}, {x + w, r.yMax()}, {x, r.yMax()}};
    }
    if (image.fillMethod() == ui::FillMethod::Vertical) {
        const float h = r.height * f;
        const float y = origin == 1 ? r.yMax() - h : r.y;
        return {{r.x, y}, {r.xMax(), y}, {r.xMax(), y + h}, {r.x, y + h}};
    }
    // Radial fills sweep from a start direction around a centre: the middle (360), an edge's middle
    // (180) or a corner (90).
    glm::vec2 centre = r.center();
    float start = 0.0f, sweep = 0.0f;  // radians, counter-clockwise from +x
    const float pi = glm::pi<float>();
    switch (image.fillMethod()) {
        case ui::FillMethod::Radial360: {
            const float starts[4] = {-pi / 2, 0.0f, pi / 2, pi};  // bottom, right, top, left
            // An origin outside the table is pulled to its nearest end instead of reading past it.
            start = starts[std::clamp(origin, 0, 3)];
            sweep = 2.0f * pi;
            break;
        }
        case ui::FillMethod::Radial180: {
            const glm::vec2 centres[4] = {{r.center().x, r.y},
                                          {r.x, r.center().y},
                                          {r.center().x, r.yMax()},
                                          {r.xMax(), r.center().y}};  // bottom, left, top, right
            const float starts[4] = {0.0f, pi / 2, pi, -pi / 2};
            const int o = std::clamp(origin, 0, 3);
            centre = centres[o];
            start = starts[o];
            sweep = pi;
            break;
        }
        default: {
            const glm::vec2 corners[4] = {{r.x, r.y}, {r.x, r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.y}};
            const float starts[4] = {pi / 2, 0.0f, -pi / 2,
                                     pi};  // bottom-left, top-left, top-right, bottom-right
            const int o = std::clamp(origin, 0, 3);
            centre = corners[o];
            start = starts[o];
            sweep = pi / 2;
            break;
        }
    }
    const float dirSign = image.fillClockwise() ? -1.0f : 1.0f;
    const float total = sweep * f;
    // Angles here are measured from the start in the direction of the sweep, so they grow from 0
    // to `total` whichever way the fill turns.
    std::vector<float> angles = {0.0f, total};
    // The rectangle's corners as seen from the centre, where the outline bends.
    for (glm::vec2 c : {glm::vec2(r.x, r.y), glm::vec2(r.xMax(), r.y), glm::vec2(r.xMax(), r.yMax()),
                        glm::vec2(r.x, r.yMax())}) {
        const glm::vec2 d = c - centre;
        // A corner that is itself the centre has no direction to measure.
        if (glm::length(d) < 1e-4f) continue;
        float a = (std::atan2(d.y, d.x) - start) * dirSign;
        // Adding two full turns before fmod makes the value positive, so the result falls in one
        // turn. For a square filled by half from the bottom, counter-clockwise, the corners come
        // out at 45, 135, 225 and 315 degrees. The first two are below 180 and are kept, giving
        // the right half.
        a = std::fmod(a + 4.0f * pi, 2.0f * pi);
        if (a > 0.0f && a < total) angles.push_back(a);
    }
    // Corners were found in a fixed order, not the sweep's. Unsorted, the outline would cross
    // itself.
    std::sort(angles.begin(), angles.end());
    // The centre comes first because fillPolygon fans from its first point. That lets a wedge of
    // more than half a turn, which isn't convex, fill correctly.
    std::vector<glm::vec2> out = {centre};
    for (float a : angles) {
        const float world = start + dirSign * a;
        const glm::vec2 d(std::cos(world), std::sin(world));
        out.push_back(centre + d * exitDistance(r, centre, d));
    }
    return out;
}

// A circle (or an ellipse filling the rectangle) as a fan around its centre.
std::vector<glm::vec2> ellipse(glm::vec2 c, glm::vec2 radius, int steps = 28) {
    std::vector<glm::vec2> out = {c};
    // The last step repeats the first rim point to close the fan: 28 steps need 29 rim points.
    for (int i = 0; i <= steps; ++i) {
        const float a = static_cast<float>(i) / static_cast<float>(steps) * glm::two_pi<float>();
        out.push_back(c + radius * glm::vec2(std::cos(a), std::sin(a)));
    }
    return out;
}

// A five-pointed star around its centre, point up.
std::vector<glm::vec2> star(glm::vec2 c, float outer, float inner) {
    std::vector<glm::vec2> out = {c};
    // Points are 36 degrees apart, even ones on the outer radius and odd ones on the inner. The
    // eleventh repeats the first to close the shape.
    for (int i = 0; i <= 10; ++i) {
        const float a = glm::half_pi<float>() + static_cast<float>(i) * glm::pi<float>() / 5.0f;
        out.push_back(c + (i % 2 == 0 ? outer : inner) * glm::vec2(std::cos(a), std::sin(a)));
    }
    return out;
}

// A rectangle with rounded corners, as a fan around its centre.
std::vector<glm::vec2> roundedRect(const ui::Rect& r, float radius) {
    // A radius over half the shorter side would make the corner arcs overlap. A 100 by 20 box
    // asked for 24 gets 10 and becomes a capsule.
    radius = std::min(radius, 0.5f * std::min(r.width, r.height));
    std::vector<glm::vec2> out = {r.center()};
    // Counter-clockwise from the upper right, so corner c covers the angles from c to c + 1
    // quarter turns, as the loop below relies on.
    const glm::vec2 corners[4] = {{r.xMax() - radius, r.yMax() - radius},
                                  {r.x + radius, r.yMax() - radius},
                                  {r.x + radius, r.y + radius},
                                  {r.xMax() - radius, r.y + radius}};
    for (int c = 0; c < 4; ++c)
        for (int i = 0; i <= 5; ++i) {
            const float a = (static_cast<float>(c) + static_cast<float>(i) / 5.0f) * glm::half_pi<float>();
            out.push_back(corners[c] + radius * glm::vec2(std::cos(a), std::sin(a)));
        }
    // Repeats the first rim point, not the centre at index 0, so that the last side is filled too.
    out.push_back(out[1]);
    return out;
}

// A box narrower than twice the margin shrinks to zero width instead of turning inside out.
ui::Rect inset(const ui::Rect& r, float by) {
    return ui::Rect{r.x + by, r.y + by, std::max(r.width - 2.0f * by, 0.0f),
                    std::max(r.height - 2.0f * by, 0.0f)};
}

// The largest square that fits, centred, so icons keep their proportions in a wide or tall box.
ui::Rect square(const ui::Rect& r) {
    const float side = std::min(r.width, r.height);
    return ui::Rect{r.center().x - side * 0.5f, r.center().y - side * 0.5f, side, side};
}

// True when `name` begins with `what`, in either case; anything may follow. Where one icon name
// begins another, the longer must be tested first.
bool named(const std::string& name, std::string_view what) {
    return name.size() >= what.size() &&
           std::equal(what.begin(), what.end(), name.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) ==
                      std::tolower(static_cast<unsigned char>(b));
           });
}

glm::vec4 rgba(float r, float g, float b, float a) {
    return {r, g, b, a};
}

}  // namespace

std::string fontPath() {
    const char* env = std::getenv("TOPBIN_FONT");
    // A variable that is set but empty counts as unset.
    return env && *env ? std::string(env) : std::string(kDefaultFont);
}

UiPainter::UiPainter(const Gl& gl, const Shader& shader, std::string fontFile)
    : gl_(gl), shader_(shader), fontFile_(std::move(fontFile)), quads_(gl) {
    std::error_code ec;
    // The error_code form reports a failed lookup as false instead of throwing from the
    // constructor.
    if (!std::filesystem::is_regular_file(fontFile_, ec)) {
        Log::error("Window: no font at " + fontFile_ + ": texts are not drawn");
        return;
    }
    if (TTF_Init() != 0) {
        Log::error(std::string("Window: the font library did not start: ") + TTF_GetError());
        return;
    }
    // Kept apart from fontReady_: the library has to be shut down again even if the font file
    // turns out to be unreadable.
    ttfStarted_ = true;
    fontReady_ = true;
    // Opening one size tests the file now, so a bad font is reported once. The opened size stays
    // in the cache.
    if (!font(40)) {
        Log::error("Window: cannot read the font " + fontFile_ + ": texts are not drawn");
        fontReady_ = false;
    }
}

// Fonts must be closed before TTF_Quit, and deleting textures needs the GL context to be still
// current. Sizes that failed to open are stored as null and skipped.
UiPainter::~UiPainter() {
    for (auto& [key, t] : texts_)
        gl_.DeleteTextures(1, &t.texture);
    for (auto& [size, f] : fonts_)
        if (f) TTF_CloseFont(static_cast<TTF_Font*>(f));
    if (ttfStarted_) TTF_Quit();
}

void* UiPainter::font(int pixelSize) {
    auto it = fonts_.find(pixelSize);
    if (it != fonts_.end()) return it->second;
    TTF_Font* f = TTF_OpenFont(fontFile_.c_str(), pixelSize);
    // A failure is stored too, so a size that cannot be opened isn't tried again every frame.
    fonts_[pixelSize] = f;
    return f;
}

// Adds a fan to the batch without drawing it. Every point must be visible from the first one, so
// pass a convex outline or put the centre first. Colour sits in the vertices, which lets shapes of
// different colours share one draw. Fewer than three points add nothing.
void UiPainter::fillPolygon(const std::vector<glm::vec2>& points, const glm::vec4& color) {
    if (points.size() < 3) return;
    const auto first = static_cast<std::uint32_t>(shapes_.size());
    for (const glm::vec2& p : points)
        shapes_.push_back(Vertex{glm::vec3(p, 0.0f), glm::vec3(0, 0, 1), glm::vec2(0.0f), color});
    // Indices are offset by what the batch already holds. Four points starting at vertex 10 give
    // (10, 11, 12) and (10, 12, 13).
    for (std::uint32_t i = 1; i + 1 < points.size(); ++i)
        shapeIndices_.insert(shapeIndices_.end(), {first, first + i, first + i + 1});
}

// Must run before anything that isn't a batched shape is drawn, and before the projection changes,
// or shapes would land over later content or in the wrong place. The mode is set each time because
// drawing text leaves it on textured, and white leaves the vertex colours as they are.
void UiPainter::flushShapes() {
    if (shapeIndices_.empty()) return;
    quads_.upload(shapes_, shapeIndices_, true);
    shader_.setMode(ShadeMode::Flat);
    shader_.setColor(glm::vec4(1.0f));
    quads_.draw(GL_TRIANGLES);
    shapes_.clear();
    shapeIndices_.clear();
}

// Tries the cases in order: a known icon name, a partial fill, a near full-screen backdrop, a
// raised button, then a plain rounded panel. A sprite recognised by drawIcon therefore ignores the
// fill and button styles.
void UiPainter::drawImage(const ui::Image& image, const ui::Rect& r, const glm::vec4& color, bool button,
                          const glm::vec2& canvas) {
    if (color.a <= 0.001f || r.width <= 0.0f || r.height <= 0.0f) return;
    if (image.sprite() && drawIcon(image.sprite()->name(), r, color)) return;
    if (image.type() == ui::ImageType::Filled) {
        // A bar shows its empty track too.
        if (image.fillMethod() == ui::FillMethod::Horizontal ||
            image.fillMethod() == ui::FillMethod::Vertical)
            fillPolygon(roundedRect(r, 0.5f * std::min(r.width, r.height)),
                        rgba(0.0f, 0.0f, 0.0f, 0.35f * color.a));
        // Checked after the track is queued, so an empty bar still shows its background.
        if (image.fillAmount() <= 0.0f) return;
        fillPolygon(filledShape(image, r), color);
        return;
    }
    // Backdrops keep square corners, since rounded ones would let the scene show through at the
    // screen's corners. On a 1080 by 1920 canvas this starts at 972 by 1728.
    const bool whole = r.width >= canvas.x * 0.9f && r.height >= canvas.y * 0.9f;
    if (whole) {  // a backdrop over the whole screen
        fillPolygon({{r.x, r.y}, {r.xMax(), r.y}, {r.xMax(), r.yMax()}, {r.x, r.yMax()}}, color);
        return;
    }
    // A quarter of the shorter side up to 24 units: a panel 60 high gets 15, one 200 high gets 24.
    const float radius = std::min(24.0f, 0.25f * std::min(r.width, r.height));
    if (button) {
        // Raised: a soft shadow below, a dark outline, the face, a lighter band over its top half.
        ui::Rect shadow = r;
        // y points up, so subtracting moves the shadow down.
        shadow.y -= 6.0f;
        fillPolygon(roundedRect(shadow, radius), rgba(0.0f, 0.0f, 0.0f, 0.3f * color.a));
        fillPolygon(roundedRect(r, radius), rgba(0.1f, 0.12f, 0.18f, color.a));
        // The 4 units left around the face show the dark shape beneath as an outline. Taking the
        // same 4 off the radius keeps that border even around the corners.
        const ui::Rect face = inset(r, 4.0f);
        fillPolygon(roundedRect(face, radius - 4.0f), color);
        ui::Rect shine = face;
        shine.y += face.height * 0.5f;
        shine.height *= 0.5f;
        fillPolygon(roundedRect(shine, radius - 4.0f), rgba(1.0f, 1.0f, 1.0f, 0.18f * color.a));
        return;
    }
    fillPolygon(roundedRect(r, radius), color);
}

// Queues the shapes of an icon picked by its sprite's name. For an unknown name it returns false
// with nothing queued, so the caller can draw an ordinary image. Shapes within an icon overlap on
// purpose, later ones covering earlier ones. The tint's alpha fades every icon, while its colour
// reaches only some of them.
bool UiPainter::drawIcon(const std::string& name, const ui::Rect& box, const glm::vec4& tint) {
    // A plain flag, "...Flag.N": three bands whose colours follow from N, so each team's differs.
    if (const auto dot = name.rfind("Flag."); dot != std::string::npos) {
        static constexpr glm::vec3 kColours[] = {{0.85f, 0.1f, 0.1f}, {1.0f, 1.0f, 1.0f}, {0.1f, 0.3f, 0.8f},
                                                 {0.1f, 0.6f, 0.2f},  {1.0f, 0.8f, 0.1f}, {0.1f, 0.1f, 0.1f},
                                                 {0.95f, 0.5f, 0.1f}};
        constexpr std::size_t kCount = sizeof(kColours) / sizeof(kColours[0]);
        // The 5 skips "Flag.". For "Flag.2", n = 2 * 3 + 6 = 12 and the step is 12 % 5 + 1 = 3, so
        // the bands take entries 5, 1 and 4: black, white, yellow. With seven colours and a step
        // of 1 to 5, the three bands differ from each other.
        const std::size_t n = static_cast<std::size_t>(std::atoi(name.c_str() + dot + 5)) * 3 + name.size();
        for (std::size_t band = 0; band < 3; ++band) {
            const glm::vec3 c = kColours[(n + band * (n % 5 + 1)) % kCount];
            const float x0 = box.x + box.width * static_cast<float>(band) / 3.0f;
            fillPolygon({{x0, box.y},
                         {x0 + box.width / 3.0f, box.y},
                         {x0 + box.width / 3.0f, box.yMax()},
                         {x0, box.yMax()}},
                        rgba(c.r, c.g, c.b, tint.a));
        }
        return true;
    }
    // Tested before the square is cut, as this panel fills the whole box whatever its shape.
    if (named(name, "QuestionMark")) {
        fillPolygon(roundedRect(box, 0.2f * std::min(box.width, box.height)),
                    rgba(0.55f, 0.58f, 0.65f, tint.a));
        fillPolygon(roundedRect(inset(box, 0.25f * std::min(box.width, box.height)), 4.0f),
                    rgba(0.3f, 0.32f, 0.38f, tint.a));
        return true;
    }
    const ui::Rect r = square(box);
    const glm::vec2 c = r.center();
    // Half the side, so icon coordinates run from -1 to 1 around the centre with y upwards.
    const float s = r.width * 0.5f;
    const float a = tint.a;
    const glm::vec4 gold = rgba(1.0f, 0.78f, 0.12f, a), goldDark = rgba(0.72f, 0.48f, 0.05f, a);
    const glm::vec4 ink = rgba(0.12f, 0.1f, 0.1f, a);
    auto rect = [&](float x0, float y0, float x1, float y1, const glm::vec4& col) {  // in units of s
        fillPolygon({c + s * glm::vec2(x0, y0), c + s * glm::vec2(x1, y0), c + s * glm::vec2(x1, y1),
                     c + s * glm::vec2(x0, y1)},
                    col);
    };
    // Must precede "Star", which is a prefix of this name and would match it first.
    if (named(name, "StarEmpty")) {
        fillPolygon(star(c, s, s * 0.45f), rgba(0.1f, 0.1f, 0.12f, 0.55f * a));
        fillPolygon(star(c, s * 0.8f, s * 0.36f), rgba(0.35f, 0.35f, 0.4f, 0.6f * a));
    } else if (named(name, "Star")) {
        fillPolygon(star(c, s, s * 0.45f), goldDark);
        // Only the face takes the tint's colour; the darker rim stays the same for every star.
        fillPolygon(star(c, s * 0.82f, s * 0.37f), glm::vec4(glm::vec3(tint), a));
    } else if (named(name, "Coin")) {
        fillPolygon(ellipse(c, glm::vec2(s)), goldDark);
        fillPolygon(ellipse(c, glm::vec2(s * 0.84f)), gold);
        fillPolygon(ellipse(c, glm::vec2(s * 0.6f)), goldDark);
        fillPolygon(ellipse(c, glm::vec2(s * 0.5f)), gold);
    } else if (named(name, "Diamond")) {
        const glm::vec4 blue = rgba(0.3f, 0.8f, 1.0f, a), deep = rgba(0.1f, 0.45f, 0.85f, a);
        fillPolygon(
            {c + s * glm::vec2(0.0f, -0.95f), c + s * glm::vec2(0.95f, 0.25f), c + s * glm::vec2(0.5f, 0.7f),
             c + s * glm::vec2(-0.5f, 0.7f), c + s * glm::vec2(-0.95f, 0.25f)},
            deep);
        fillPolygon({c + s * glm::vec2(0.0f, -0.8f), c + s * glm::vec2(0.45f, 0.25f),
                     c + s * glm::vec2(-0.45f, 0.25f)},
                    blue);
    } else if (named(name, "Energy")) {
        const glm::vec4 bolt = rgba(1.0f, 0.85f, 0.1f, a);
        fillPolygon({c + s * glm::vec2(0.15f, 1.0f), c + s * glm::vec2(-0.55f, -0.1f),
                     c + s * glm::vec2(0.05f, -0.1f)},
                    bolt);
        fillPolygon({c + s * glm::vec2(-0.15f, -1.0f), c + s * glm::vec2(0.55f, 0.15f),
                     c + s * glm::vec2(-0.05f, 0.15f)},
                    bolt);
        // Covers the seam where the two triangles meet, so the bolt reads as one piece.
        rect(-0.3f, -0.12f, 0.3f, 0.17f, bolt);
    } else if (named(name, "Fireball")) {
        fillPolygon(
            {c + s * glm::vec2(-0.62f, 0.0f), c + s * glm::vec2(0.0f, 1.0f), c + s * glm::vec2(0.62f, 0.0f)},
            rgba(1.0f, 0.45f, 0.05f, a));
        // The same orange as the spike above, so the two merge into one drop shape; the smaller
        // yellow disc then forms its core.
        fillPolygon(ellipse(c - glm::vec2(0.0f, s * 0.25f), glm::vec2(s * 0.68f)),
                    rgba(1.0f, 0.45f, 0.05f, a));
        fillPolygon(ellipse(c - glm::vec2(0.0f, s * 0.3f), glm::vec2(s * 0.42f)), rgba(1.0f, 0.85f, 0.2f, a));
    } else if (named(name, "Key")) {
        fillPolygon(ellipse(c + s * glm::vec2(-0.5f, 0.0f), glm::vec2(s * 0.42f)), gold);
        fillPolygon(ellipse(c + s * glm::vec2(-0.5f, 0.0f), glm::vec2(s * 0.18f)), ink);
        rect(-0.15f, -0.1f, 0.95f, 0.1f, gold);
        rect(0.55f, -0.4f, 0.7f, -0.1f, gold);
        rect(0.8f, -0.35f, 0.95f, -0.1f, gold);
    } else if (named(name, "Lock")) {
        const glm::vec4 steel = rgba(0.6f, 0.62f, 0.66f, a);
        // The shackle goes first and its legs reach down to 0.1, so the body, whose top is at 0.2,
        // hides their ends.
        rect(-0.5f, 0.1f, -0.32f, 0.7f, steel);
        rect(0.32f, 0.1f, 0.5f, 0.7f, steel);
        rect(-0.5f, 0.6f, 0.5f, 0.85f, steel);
        rect(-0.7f, -0.95f, 0.7f, 0.2f, gold);
        rect(-0.1f, -0.6f, 0.1f, -0.2f, ink);
    } else if (named(name, "Gift")) {
        // This `box` is a colour and hides the rectangle parameter of the same name within the
        // branch.
        const glm::vec4 box = rgba(0.85f, 0.15f, 0.25f, a), ribbon = rgba(1.0f, 0.85f, 0.2f, a);
        rect(-0.85f, -0.9f, 0.85f, 0.35f, box);
        rect(-0.95f, 0.35f, 0.95f, 0.65f, box);
        rect(-0.12f, -0.9f, 0.12f, 0.65f, ribbon);
        fillPolygon(ellipse(c + s * glm::vec2(-0.3f, 0.82f), glm::vec2(s * 0.28f, s * 0.18f)), ribbon);
        fillPolygon(ellipse(c + s * glm::vec2(0.3f, 0.82f), glm::vec2(s * 0.28f, s * 0.18f)), ribbon);
    } else if (named(name, "Ball")) {
        fillPolygon(ellipse(c, glm::vec2(s)), ink);
        fillPolygon(ellipse(c, glm::vec2(s * 0.9f)), rgba(0.97f, 0.97f, 0.97f, a));
        // Centre first, then six rim points, the sixth repeating the first to close the pentagon.
        std::vector<glm::vec2> pentagon = {c};
        for (int i = 0; i <= 5; ++i) {
            const float t = glm::half_pi<float>() + static_cast<float>(i) * glm::two_pi<float>() / 5.0f;
            pentagon.push_back(c + s * 0.38f * glm::vec2(std::cos(t), std::sin(t)));
        }
        fillPolygon(pentagon, ink);
    } else if (named(name, "Clock")) {
        fillPolygon(ellipse(c, glm::vec2(s)), ink);
        fillPolygon(ellipse(c, glm::vec2(s * 0.82f)), rgba(0.97f, 0.97f, 0.97f, a));
        // The longer hand points up and the shorter one right, so the clock shows three.
        rect(-0.07f, -0.05f, 0.07f, 0.62f, ink);
        rect(-0.05f, -0.07f, 0.5f, 0.07f, ink);
    } else if (named(name, "Wheel")) {
        fillPolygon(ellipse(c, glm::vec2(s)), goldDark);
        fillPolygon(ellipse(c, glm::vec2(s * 0.94f)), glm::vec4(glm::vec3(tint), a));
        fillPolygon(ellipse(c, glm::vec2(s * 0.12f)), goldDark);
    } else if (named(name, "Pin")) {
        fillPolygon(
            {c + s * glm::vec2(-0.6f, 0.8f), c + s * glm::vec2(0.6f, 0.8f), c + s * glm::vec2(0.0f, -0.9f)},
            glm::vec4(glm::vec3(tint), a));
    } else if (named(name, "Face")) {
        fillPolygon(ellipse(c, glm::vec2(s)), ink);
        fillPolygon(ellipse(c, glm::vec2(s * 0.9f)), glm::vec4(glm::vec3(tint), a));
        fillPolygon(ellipse(c + s * glm::vec2(-0.32f, 0.2f), glm::vec2(s * 0.12f)), ink);
        fillPolygon(ellipse(c + s * glm::vec2(0.32f, 0.2f), glm::vec2(s * 0.12f)), ink);
        fillPolygon(ellipse(c + s * glm::vec2(0.0f, -0.38f), glm::vec2(s * 0.36f, s * 0.1f)), ink);
    } else {
        return false;
    }
    return true;
}

// Returns a cached texture of white letters, rendering it on first use. Colour isn't part of the
// key because the vertices supply it, so a text that fades or changes colour reuses its picture.
// Null means the font or the rendering failed; nothing is cached then, and the next call tries
// again.
const UiPainter::TextImage* UiPainter::textImage(const std::string& text, int pixelSize, int wrap,
                                                 int align) {
    // The key is built before `wrap` is widened below. It must hold the width as asked for, or the
    // next frame's lookup would miss.
    TextKey key{text, pixelSize, wrap, align};
    auto it = texts_.find(key);
    if (it != texts_.end()) {
        it->second.lastUsed = frame_;
        return &it->second;
    }
    auto* f = static_cast<TTF_Font*>(font(pixelSize));
    if (!f) return nullptr;
    // Lines break between words only: a word wider than the box runs over its edges.
    for (std::size_t from = 0; from < text.size();) {
        std::size_t end = text.find_first_of(" \n", from);
        if (end == std::string::npos) end = text.size();
        int w = 0, h = 0;
        // The wrap width grows to the widest word plus one pixel, so the renderer needn't split
        // it. With a wrap of 100 and words 60 and 130 wide it becomes 131. Empty stretches between
        // doubled spaces are skipped.
        if (end > from && TTF_SizeUTF8(f, text.substr(from, end - from).c_str(), &w, &h) == 0)
            wrap = std::max(wrap, w + 1);
        from = end + 1;
    }
    // Alignment is a setting of the font, which texts of the same size share, so it is set before
    // each rendering.
    TTF_SetFontWrappedAlign(f, align == 0
                                   ? TTF_WRAPPED_ALIGN_LEFT
                                   : (align == 1 ? TTF_WRAPPED_ALIGN_CENTER : TTF_WRAPPED_ALIGN_RIGHT));
    SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), SDL_Color{255, 255, 255, 255},
                                                    static_cast<Uint32>(std::max(wrap, 0)));
    if (!s) return nullptr;
    // RGBA32 means red, green, blue, alpha in memory order on any machine, matching GL_RGBA with
    // unsigned bytes below.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    if (!rgba) return nullptr;
    TextImage img;
    img.width = rgba->w;
    img.height = rgba->h;
    img.lastUsed = frame_;
    // Rows as the surface holds them, top first: the quad maps its top edge to v = 0.
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(img.width) *
                                     static_cast<std::size_t>(img.height) * 4);
    // Copied row by row because a surface's pitch may be larger than width * 4; the upload expects
    // rows with no gap between them.
    for (int y = 0; y < img.height; ++y)
        std::copy_n(
            static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::size_t>(y) * rgba->pitch,
            static_cast<std::size_t>(img.width) * 4,
            pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(img.width) * 4);
    SDL_FreeSurface(rgba);
    gl_.GenTextures(1, &img.texture);
    gl_.BindTexture(GL_TEXTURE_2D, img.texture);
    gl_.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    gl_.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, img.width, img.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                   pixels.data());
    // There are no smaller mipmap levels, so the default minifying filter, which needs them, would
    // leave the texture incomplete.
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Without clamping, linear filtering at an edge would blend in pixels from the opposite side.
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return &texts_.emplace(std::move(key), img).first->second;
}

// Renders at the final pixel size and converts the picture's size back to canvas units for
// placing, so letters are not stretched from another size. The box sets the wrap width and the
// alignment, but a tall or wide text may run past it.
void UiPainter::drawText(const ui::Text& text, const ui::Rect& r, float scale, float alpha, bool outline) {
    if (!fontReady_ || text.text().empty()) return;
    glm::vec4 color = text.color();
    color.a *= alpha;
    if (color.a <= 0.001f) return;
    // A font size of 40 at scale 0.5 is rendered at 20 pixels, and a tiny one at no less than 1.
    const int pixelSize =
        std::max(1, static_cast<int>(std::lround(static_cast<float>(text.fontSize()) * scale)));
    const int wrap = std::max(1, static_cast<int>(std::lround(r.width * scale)));
    const int h = horizontalOf(text.alignment());
    const TextImage* img = textImage(text.text(), pixelSize, wrap, h);
    if (!img) return;
    const float w = static_cast<float>(img->width) / scale;
    const float hgt = static_cast<float>(img->height) / scale;
    // A picture 120 pixels wide at scale 0.5 is 240 units wide. Centred in a box from 0 to 400 it
    // starts at 200 - 120 = 80.
    float x = h == 0 ? r.x : (h == 1 ? r.center().x - w * 0.5f : r.xMax() - w);
    const int v = verticalOf(text.alignment());
    // With y upwards, upper text hangs from yMax and lower text rests on the box's bottom edge.
    float y = v == 0 ? r.yMax() - hgt : (v == 1 ? r.center().y - hgt * 0.5f : r.y);
    // On whole pixels, so the letters stay sharp.
    x = std::round(x * scale) / scale;
    y = std::round(y * scale) / scale;
    // Panels queued so far belong under these letters, and the flush uses quads_, which is
    // refilled below.
    flushShapes();
    // The outline's four offset copies and the letters in one draw, each quad in its own colour.
    std::vector<Vertex> quads;
    std::vector<std::uint32_t> indices;
    auto addQuad = [&](glm::vec2 d, const glm::vec4& c) {
        const auto first = static_cast<std::uint32_t>(quads.size());
        quads.push_back({{x + d.x, y + d.y, 0}, {0, 0, 1}, {0, 1}, c});
        quads.push_back({{x + w + d.x, y + d.y, 0}, {0, 0, 1}, {1, 1}, c});
        quads.push_back({{x + w + d.x, y + hgt + d.y, 0}, {0, 0, 1}, {1, 0}, c});
        quads.push_back({{x + d.x, y + hgt + d.y, 0}, {0, 0, 1}, {0, 0}, c});
        indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    };
    // Light letters standing over the pitch get a dark outline, so they read on grass and sky alike.
    const float lum = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
    if (outline && lum > 0.6f) {
        // Two units rounded to whole pixels, at least one, then turned back into units. At scale
        // 0.5 that is 1 pixel, or 2 units.
        const float o = std::max(1.0f, std::round(2.0f * scale)) / scale;
        for (glm::vec2 d : {glm::vec2(o, 0), glm::vec2(-o, 0), glm::vec2(0, o), glm::vec2(0, -o)})
            addQuad(d, glm::vec4(0.0f, 0.0f, 0.0f, 0.55f * color.a));
    }
    // Added last so the letters lie over their dark copies; triangles in one draw are blended in
    // index order.
    addQuad(glm::vec2(0.0f), color);
    gl_.ActiveTexture(GL_TEXTURE0);
    gl_.BindTexture(GL_TEXTURE_2D, img->texture);
    shader_.setMode(ShadeMode::Textured);
    shader_.setColor(glm::vec4(1.0f));
    quads_.upload(quads, indices, true);
    quads_.draw(GL_TRIANGLES);
}

void UiPainter::drawFigure(const FigureRenderer& figure) {
    // With no callback set, figures are left out and the rest of the interface still draws.
    if (!figures || !figure.isVisible() || ui::effectiveAlpha(figure.gameObject()) <= 0.001f) return;
    flushShapes();
    // Deep enough for a figure shown hundreds of pixels tall, turned any way.
    figures(figure, glm::ortho(0.0f, canvas_.x, 0.0f, canvas_.y, -1e4f, 1e4f));
    // Back to flat, blended shapes.
    shader_.use();
    shader_.setMatrices(projection_, glm::mat3(1.0f));
    shader_.setChecker(glm::vec2(0.0f));
    gl_.Disable(GL_DEPTH_TEST);
    gl_.Enable(GL_BLEND);
    gl_.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

// Draws one element in a fixed order: its image, its text over that, then any figures among its
// direct children. An element without a RectTransform, or faded to nothing, is skipped together
// with such figures.
void UiPainter::drawElement(GameObject& o, float scale) {
    const auto* rect = o.getComponent<ui::RectTransform>();
    if (!rect) return;
    const ui::Rect r = rect->canvasRect();
    const float alpha = ui::effectiveAlpha(o);
    if (alpha <= 0.001f) return;
    // A scroll list's rows outside its masked viewport are not drawn; one cut by the edge is left out whole.
    if (!ui::insideMasks(o, {r.xMin(), r.yMin()}) || !ui::insideMasks(o, {r.xMax(), r.yMax()})) return;
    const auto* mask = o.getComponent<ui::Mask>();
    // A mask may limit its children without being seen; then its image is skipped while its text
    // and figures are still handled.
    const bool maskHidden = mask && mask->enabled() && !mask->showMaskGraphic;
    if (const auto* image = o.getComponent<ui::Image>(); image && image->enabled() && !maskHidden) {
        glm::vec4 c = image->color();
        c.a *= alpha;
        const auto* button = o.getComponent<ui::Button>();
        // A disabled button component counts as a plain image, neither raised nor dimmed. An
        // enabled one that can't be pressed, by itself or through its groups, stays raised but
        // loses half its alpha.
        const bool pressable = button && button->enabled();
        if (pressable && (!button->interactable() || !ui::groupsAllowInteraction(o))) c *= kDimmed;
        drawImage(*image, r, c, pressable, canvas_);
    }
    if (const auto* text = o.getComponent<ui::Text>(); text && text->enabled()) {
        // A label on a button or panel face needs no outline.
        const GameObject* parent = o.parent();
        const bool onFace = parent && parent->getComponent<ui::Image>();
        drawText(*text, r, scale, alpha, text->outline || !onFace);
    }
    // A figure on an element stands behind the element's own children (it stands deeper in the
    // canvas), over the element itself.
    for (const Transform* child : o.transform().children())
        if (const auto* figure = child->gameObject().getComponent<FigureRenderer>();
            figure && !child->gameObject().getComponent<ui::RectTransform>())
            drawFigure(*figure);
}

// Call once per frame with the GL context current; the frame count drives the text cache. It sets
// the viewport, blending and program itself, and leaves depth testing and blending off. The order
// of the steps inside matters, since elements rely on the projection and canvas size set just
// before they are walked.
void UiPainter::draw(const Viewport& vp) {
    ++frame_;
    if (vp.width <= 0 || vp.height <= 0) return;
    gl_.Viewport(vp.x, vp.y, vp.width, vp.height);
    gl_.Disable(GL_DEPTH_TEST);
    gl_.Enable(GL_BLEND);
    // Colour blends by the source's alpha, while the alpha channel uses a factor of one, so
    // translucent shapes over an opaque background leave it opaque.
    gl_.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    shader_.use();
    shader_.setChecker(glm::vec2(0.0f));
    for (ui::Canvas* canvas : ui::rootCanvasesInDrawOrder()) {
        const glm::vec2 ref = canvas->referenceResolution;
        // A zero size would divide by zero in the projection and the scale.
        if (ref.x <= 0.0f || ref.y <= 0.0f) continue;
        // The canvas's lower left corner is the origin, and its full size is stretched over the
        // viewport.
        projection_ = glm::ortho(0.0f, ref.x, 0.0f, ref.y, -1.0f, 1.0f);
        canvas_ = ref;
        shader_.setMatrices(projection_, glm::mat3(1.0f));
        // Taken from the height alone: a canvas 1920 high in a viewport of 960 pixels gives 0.5.
        // Text sizes and pixel rounding use it for both axes.
        const float scale = static_cast<float>(vp.height) / ref.y;
        ui::forEachDrawn(canvas->gameObject(), [&](GameObject& o) { drawElement(o, scale); });
        // Shapes left over must go out under this canvas's projection, before the next one
        // replaces it.
        flushShapes();
    }
    gl_.Disable(GL_BLEND);
    // Runs after drawing, when texts in use have just been stamped with this frame. One last drawn
    // in frame 100 is deleted in frame 221, the first where the gap exceeds 120. The texture is
    // released before its entry is erased, as the entry holds its only id.
    for (auto it = texts_.begin(); it != texts_.end();) {
        if (frame_ - it->second.lastUsed > kTextLifetime) {
            gl_.DeleteTextures(1, &it->second.texture);
            it = texts_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace platform::window
