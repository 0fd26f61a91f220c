/*
 * Holds a label's text, colour and sizes as plain values; the setters store what they are given
 * without range checks, and nothing here lays out or draws the text.
 */
#pragma once
// Text placed in the 3D scene (floating points over the pitch).
#include <string>

#include "platform/color.h"
#include "platform/component.h"

namespace platform {

class TextMesh : public Component {
  public:
    const std::string& text() const { return text_; }
    // Taken by value and moved in, so a temporary string is not copied.
    void setText(std::string text) { text_ = std::move(text); }
    const Color& color() const { return color_; }
    void setColor(const Color& c) { color_ = c; }
    int fontSize() const { return fontSize_; }
    void setFontSize(int size) { fontSize_ = size; }
    float characterSize() const { return characterSize_; }
    void setCharacterSize(float size) { characterSize_ = size; }

  private:
    std::string text_;
    Color color_ = colors::white;
    int fontSize_ = 0;
    float characterSize_ = 1.0f;
};

}  // namespace platform
