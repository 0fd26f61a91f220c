#pragma once
// A curve of keyframes, as scenes author them for weights and progress over time: cubic Hermite pieces
// between keys (each key has an in and an out slope), held flat at the first and last key outside them.
//
//   platform::AnimationCurve c = platform::AnimationCurve::easeInOut(0.0f, 0.0f, 1.0f, 1.0f);
//   float w = c.evaluate(0.5f);   // 0.5
#include <vector>

namespace platform {

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;   // slope arriving at the key
    float outTangent = 0.0f;  // slope leaving it
};

class AnimationCurve {
  public:
    AnimationCurve() = default;
    // Keys are kept sorted by time.
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // A straight line between two keys.
    static AnimationCurve linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // Flat at both keys: slow out of the first, slow into the second.
    static AnimationCurve easeInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve constant(float value);

    void addKey(const Keyframe& key);
    const std::vector<Keyframe>& keys() const { return keys_; }
    bool empty() const { return keys_.empty(); }

    // 0 without keys; a time that is not finite gives the first key's value.
    float evaluate(float time) const;

  private:
    std::vector<Keyframe> keys_;
};

}  // namespace platform
