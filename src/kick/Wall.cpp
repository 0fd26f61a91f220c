#include "kick/Wall.h"

#include "platform/clone.h"
#include "platform/gameobject.h"

Wall::~Wall() {
    if (share == this) share = nullptr;
}

void Wall::awake() {
    share = this;
    _bodies.clear();
    _isWall = false;
    SetActiveWall(false);
}

void Wall::remapReferences(const platform::CloneMap& map) {
    map.remap(_bodiesEditor);
    map.remap(_bodies);
    map.remap(_poleLeft);
    map.remap(_poleRight);
}

void Wall::IsWall(bool value) {
    _isWall = value;
    SetActiveWall(value);
}

void Wall::SetActiveWall(bool active) {
    for (auto* list : {&_bodies, &_bodiesEditor})
        for (auto& member : *list)
            if (member && member->activeSelf() != active) member->setActive(active);
}

void Wall::setWall(glm::vec3) {
    if (!_isWall) {
        SetActiveWall(false);
        return;
    }
    // Lining the members up in front of the ball comes with the wall's own work.
}
