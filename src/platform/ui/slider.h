#pragma once
// A slider: a value kept between its minimum and maximum (whole numbers when asked), with change
// listeners.
#include "platform/component.h"
#include "platform/listeners.h"

namespace platform::ui {

class Slider : public Component {
  public:
    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    // Both keep the value inside the new range.
    void setMinValue(float v);
    void setMaxValue(float v);
    bool wholeNumbers() const { return whole_; }
    void setWholeNumbers(bool on);
    bool interactable = true;

    float value() const { return value_; }
    void setValue(float v);  // clamped (rounded half to even for whole numbers); listeners hear a change
    void setValueWithoutNotify(float v);
    float normalizedValue() const;
    void setNormalizedValue(float t);

    Listeners<float> onValueChanged;

  private:
    float constrain(float v) const;
    bool assign(float v);
    float min_ = 0.0f;
    float max_ = 1.0f;
    float value_ = 0.0f;
    bool whole_ = false;
};

}  // namespace platform::ui
