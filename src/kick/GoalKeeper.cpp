#include "kick/GoalKeeper.h"

#include "kick/Shoot.h"

GoalKeeper::~GoalKeeper() {
    if (share == this) share = nullptr;
}

void GoalKeeper::awake() {
    share = this;
}

void GoalKeeper::start() {
    if (Shoot::share) _ball = &Shoot::share->transform();
}

void GoalKeeper::reset() {}
