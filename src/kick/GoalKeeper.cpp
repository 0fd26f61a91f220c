#include "kick/GoalKeeper.h"

void GoalKeeper::awake() {
    share = this;
}

void GoalKeeper::onDestroy() {
    if (share == this) share = nullptr;
}

void GoalKeeper::reset() {}
