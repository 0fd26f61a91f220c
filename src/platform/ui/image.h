#pragma once
// Images: a sprite tinted by a colour; a filled image shows only a share of itself (progress bars and
// countdown rings), its fill amount kept in [0, 1].
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "platform/color.h"
#include "platform/component.h"
#include "platform/resources.h"

namespace platform::ui {

// A picture with its native size in pixels.
class Sprite : public Asset {
  public:
    explicit Sprite(std::string name, glm::vec2 size = glm::vec2(100.0f))
        : Asset(std::move(name)), size_(size) {}
    glm::vec2 size() const { return size_; }

  private:
    glm::vec2 size_;
};

enum class ImageType { Simple, Sliced, Tiled, Filled };
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

class Image : public Component {
  public:
    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void setSprite(std::shared_ptr<Sprite> s) { sprite_ = std::move(s); }
    const Color& color() const { return color_; }
    void setColor(const Color& c) { color_ = c; }
    ImageType type() const { return type_; }
    void setType(ImageType t) { type_ = t; }
    FillMethod fillMethod() const { return fillMethod_; }
    void setFillMethod(FillMethod m) { fillMethod_ = m; }
    int fillOrigin() const { return fillOrigin_; }
    void setFillOrigin(int o) { fillOrigin_ = o; }
    bool fillClockwise() const { return fillClockwise_; }
    void setFillClockwise(bool cw) { fillClockwise_ = cw; }
    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float amount);  // clamped to [0, 1]; not a number gives 0
    bool preserveAspect() const { return preserveAspect_; }
    void setPreserveAspect(bool on) { preserveAspect_ = on; }
    bool raycastTarget = true;

    // The element takes the sprite's native size, its anchors drawn together (nothing without a sprite or
    // a rect transform).
    void setNativeSize();

  private:
    std::shared_ptr<Sprite> sprite_;
    Color color_ = colors::white;
    ImageType type_ = ImageType::Simple;
    FillMethod fillMethod_ = FillMethod::Radial360;
    int fillOrigin_ = 0;
    bool fillClockwise_ = true;
    float fillAmount_ = 1.0f;
    bool preserveAspect_ = false;
};

}  // namespace platform::ui
