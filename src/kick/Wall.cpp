#include "kick/Wall.h"

void Wall::awake() {
    share = this;
}

void Wall::onDestroy() {
    if (share == this) share = nullptr;
}

void Wall::SetActiveWall(bool) {}

void Wall::setWall(glm::vec3) {}
