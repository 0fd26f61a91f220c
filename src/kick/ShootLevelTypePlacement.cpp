// Ball placement by level type for Classic and practice levels. Every level type keeps the ranges as
// they stand until its own row is filled in.
#include "kick/Shoot.h"
#include "platform/log.h"

void Shoot::BallPositionResetterAccordingToMode() {
    platform::Log::debug("Call reset");
    BallDistanceFromGoal_Zaxis = ShotDistanceOrFixed(_distanceMinZ, _distanceMaxZ);
    BallDistanceFromGoal_Xaxis = ShotDistanceOrFixed(_distanceMinX, _distanceMaxX);
    platform::Log::debug("Call reset");
    reset(-BallDistanceFromGoal_Xaxis, -BallDistanceFromGoal_Zaxis);
}
