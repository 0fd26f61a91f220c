/*
 * Edits the text in whole UTF-8 characters. Typing, deleting and a new limit all go through
 * setText, which cuts to the limit and raises the change event only if the stored text differs.
 */
#include "platform/ui/input_field.h"

namespace platform::ui {

namespace {
bool continuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0u) == 0x80u;
}
}  // namespace

std::size_t utf8Length(std::string_view s) {
    std::size_t n = 0;
    for (char c : s)
        n += continuation(c) ? 0 : 1;
    return n;
}

std::string_view utf8Prefix(std::string_view s, std::size_t characters) {
    std::size_t seen = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (continuation(s[i])) continue;
        // Cutting at the next lead byte keeps the last character whole: "é1" cut to 1 character
        // gives two bytes.
        if (seen == characters) return s.substr(0, i);
        ++seen;
    }
    return s;
}

void InputField::setText(std::string_view text) {
    const std::string_view fitted = limit_ > 0 ? utf8Prefix(text, static_cast<std::size_t>(limit_)) : text;
    if (fitted == text_) return;
    text_.assign(fitted);
    onValueChanged.raise(text_);
}

void InputField::setCharacterLimit(int limit) {
    limit_ = limit < 0 ? 0 : limit;
    // Passes a copy, since setText assigns to text_ while still reading its argument.
    setText(std::string(text_));
}

void InputField::type(std::string_view characters) {
    if (!interactable || !isActiveAndEnabled()) return;
    setText(text_ + std::string(characters));
}

void InputField::backspace() {
    if (!interactable || !isActiveAndEnabled() || text_.empty()) return;
    std::size_t i = text_.size() - 1;
    while (i > 0 && continuation(text_[i]))
        --i;
    setText(text_.substr(0, i));
}

void InputField::submit() {
    onEndEdit.raise(text_);
}

}  // namespace platform::ui
