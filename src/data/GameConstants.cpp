#include "data/GameConstants.h"
