#pragma once
// Whether this is a development build (CMake option TOPBIN_DEV_TOOLS): only such a build has the test
// buttons (currencies, next level, the display's win and lose). A player's build never makes them, so no
// installed package can bring them up.
#ifndef TOPBIN_DEV_TOOLS
#define TOPBIN_DEV_TOOLS 0
#endif

inline constexpr bool kDevToolsBuild = TOPBIN_DEV_TOOLS != 0;
