#include "kick/GoalKeeperLevel.h"

void GoalKeeperLevel::awake() {
    share = this;
}

void GoalKeeperLevel::onDestroy() {
    if (share == this) share = nullptr;
}

void GoalKeeperLevel::setLevel(int level) {
    _level = level;
}
