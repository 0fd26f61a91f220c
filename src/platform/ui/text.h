#pragma once
// A text label.
#include <string>

#include <glm/glm.hpp>

#include "platform/color.h"
#include "platform/component.h"

namespace platform::ui {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

class Text : public Component {
  public:
    const std::string& text() const { return text_; }
    void setText(std::string text) { text_ = std::move(text); }
    const Color& color() const { return color_; }
    void setColor(const Color& c) { color_ = c; }
    int fontSize() const { return fontSize_; }
    void setFontSize(int size) { fontSize_ = size; }
    TextAnchor alignment() const { return alignment_; }
    void setAlignment(TextAnchor a) { alignment_ = a; }

    // Best fit shrinks or grows the drawn size within [minSize, maxSize] to fit the rectangle.
    bool bestFit = false;
    int minSize = 10;
    int maxSize = 40;
    bool bold = false;
    // A shadow copy drawn behind the text at the offset (canvas pixels).
    bool outline = false;
    Color outlineColor = colors::black;
    glm::vec2 outlineOffset{1.0f, -1.0f};

  private:
    std::string text_;
    Color color_ = colors::black;
    int fontSize_ = 14;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
};

}  // namespace platform::ui
