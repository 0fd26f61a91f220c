#include "kick/GoalKeeper.h"

GoalKeeper::~GoalKeeper() {
    if (share == this) share = nullptr;
}

void GoalKeeper::awake() {
    share = this;
}

void GoalKeeper::reset() {}
