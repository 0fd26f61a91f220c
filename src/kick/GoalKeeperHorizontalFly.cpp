#include "kick/GoalKeeperHorizontalFly.h"

void GoalKeeperHorizontalFly::awake() {
    share = this;
}

void GoalKeeperHorizontalFly::onDestroy() {
    if (share == this) share = nullptr;
}

void GoalKeeperHorizontalFly::reset() {}
