/*
 * Every change of value, range or rounding passes through constrain, and listeners hear it only if
 * the stored value differs.
 */
#include "platform/ui/slider.h"

#include <algorithm>
#include <cmath>

namespace platform::ui {

float Slider::constrain(float v) const {
    if (std::isnan(v)) v = min_;
    // Ordering the ends lets a slider run backwards, and clamp needs them ordered.
    const float lo = std::min(min_, max_), hi = std::max(min_, max_);
    v = std::clamp(v, lo, hi);
    return whole_ ? std::nearbyint(v) : v;
}

bool Slider::assign(float v) {
    const float c = constrain(v);
    if (c == value_) return false;
    value_ = c;
    return true;
}

void Slider::setValue(float v) {
    if (assign(v)) onValueChanged.raise(value_);
}

void Slider::setValueWithoutNotify(float v) {
    assign(v);
}

void Slider::setMinValue(float v) {
    min_ = v;
    // Setting the current value again pulls it into the new range.
    setValue(value_);
}

void Slider::setMaxValue(float v) {
    max_ = v;
    setValue(value_);
}

void Slider::setWholeNumbers(bool on) {
    whole_ = on;
    setValue(value_);
}

float Slider::normalizedValue() const {
    // Equal ends would divide by zero. A reversed range works: from 10 to 0, value 4 gives 0.6.
    return max_ == min_ ? 0.0f : (value_ - min_) / (max_ - min_);
}

void Slider::setNormalizedValue(float t) {
    setValue(min_ + (max_ - min_) * t);
}

}  // namespace platform::ui
