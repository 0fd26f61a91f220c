#pragma once
// The standard easing curves on normalised time: ease(e, 0) = 0 and ease(e, 1) = 1 for every curve; time
// outside [0, 1] is held at its end, and NaN gives 0.
namespace platform {

// The first 22 keep the numbering game data uses (Linear 0 ... InOutCirc 21).
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InSine,
    OutSine,
    InOutSine,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

float ease(Ease e, float t);

}  // namespace platform
