#pragma once
// Ball placement by level type is a member of the shot controller: Shoot::BallPositionResetterAccordingToMode
// (defined in BallPositionResetterAccordingToMode.cpp). Before each kick of a Classic or practice level it
// writes the type's distance, side and speed ranges, builds the type's targets and obstacles, and puts the
// ball on its spot.
#include "kick/Shoot.h"
