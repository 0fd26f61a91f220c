#pragma once
// The places the hub's counter icons and timer texts reach: the practice end menu's and the wheels'.
#include "levelend/FortuneWheels.h"
#include "levelend/PracticeModeEndMenu.h"
