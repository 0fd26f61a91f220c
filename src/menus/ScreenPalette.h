#pragma once
// The colours the screens' builders share, so one panel or coin looks the same on every screen.
#include "platform/color.h"

namespace screenpalette {

inline constexpr platform::Color kDim{0.0f, 0.0f, 0.0f, 0.7f};  // the backdrop behind a pop-up
inline constexpr platform::Color kPanel{0.08f, 0.12f, 0.3f, 1.0f};
inline constexpr platform::Color kGold{1.0f, 0.8f, 0.1f, 1.0f};
inline constexpr platform::Color kEnergy{0.2f, 0.9f, 0.4f, 1.0f};
inline constexpr platform::Color kDiamond{0.4f, 0.8f, 1.0f, 1.0f};
inline constexpr platform::Color kFire{1.0f, 0.4f, 0.1f, 1.0f};
inline constexpr platform::Color kGreen{0.1f, 0.8f, 0.2f, 1.0f};
inline constexpr platform::Color kBarColor{0.2f, 0.6f, 1.0f, 1.0f};

}  // namespace screenpalette
