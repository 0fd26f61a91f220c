#pragma once
// Plain types both advert services use.
#include <string>

namespace platform {

enum class AdPosition {
    TopLeft,
    TopCenter,
    TopRight,
    Centered,
    CenterLeft,
    CenterRight,
    BottomLeft,
    BottomCenter,
    BottomRight
};

// code: a fixed name the game may log ("NoFill", "NotReady", ...); message: a sentence.
struct AdError {
    std::string code;
    std::string message;
};

}  // namespace platform
