#pragma once
// A text input with a character limit (0: none). The limit counts characters, not bytes, and also holds
// for text set by code.
#include <string>
#include <string_view>

#include "platform/component.h"
#include "platform/listeners.h"

namespace platform::ui {

class InputField : public Component {
  public:
    const std::string& text() const { return text_; }
    void setText(std::string_view text);  // cut to the limit; listeners hear a change
    int characterLimit() const { return limit_; }
    void setCharacterLimit(int limit);  // negative is no limit; a shorter limit cuts the text
    bool interactable = true;

    // What a player's typing does: appends what fits the limit, when interactable.
    void type(std::string_view characters);
    void backspace();
    // Ends the edit: the end listeners get the text.
    void submit();

    Listeners<const std::string&> onValueChanged;
    Listeners<const std::string&> onEndEdit;

  private:
    std::string text_;
    int limit_ = 0;
};

// Characters (code points) of a UTF-8 text, and its first n characters.
std::size_t utf8Length(std::string_view s);
std::string_view utf8Prefix(std::string_view s, std::size_t characters);

}  // namespace platform::ui
