/*
 * Measures how far sideways the save pose puts each glove, which GoalKeeperHorizontalFly subtracts
 * from the distance to its target. Each physics step poses the body before it reads the markers.
 */
#include "kick/GoalKeeperClone.h"

#include <cmath>

#include "kick/GoalKeeperBody.h"
#include "platform/clone.h"
#include "platform/gameobject.h"
#include "platform/transform.h"

void GoalKeeperClone::awake() {
    registerSingleton(*this, SingletonRule::LatestWins);
    cacheTrans = &transform();
}

void GoalKeeperClone::remapReferences(const platform::CloneMap& map) {
    map.remap(_pointLeft);
    map.remap(_pointRight);
    map.remap(cacheTrans);
}

void GoalKeeperClone::fixedUpdate() {
    refresh();
}

void GoalKeeperClone::refresh() {
    const platform::Transform* self = cacheTrans.get();
    if (!self) return;
    // The markers ride on the twin's save pose: bring it up to the latest parameters first.
    if (GoalKeeperBody* pose = getComponent<GoalKeeperBody>()) pose->apply();
    // Only world x counts and the side is dropped: with own x 1.0, markers at 2.3 and -0.3 both
    // give 1.3. A missing marker keeps its last distance.
    const float x = self->position().x;
    if (const platform::Transform* p = _pointLeft.get()) nearDistanceLeft = std::fabs(p->position().x - x);
    if (const platform::Transform* p = _pointRight.get()) nearDistanceRight = std::fabs(p->position().x - x);
}
