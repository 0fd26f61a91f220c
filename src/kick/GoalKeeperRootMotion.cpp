/*
 * Shifts the keeper along world x each frame by the animator's "move" value and the current
 * level's speed. The speed arrives through GoalKeeperLevel's event, subscribed to in awake so that
 * a level set during start is not missed. Until the first event there is no row and no drift.
 */
#include "kick/GoalKeeperRootMotion.h"

#include "kick/GoalKeeperLevel.h"
#include "modes/versus/MultiplayerMatchLogic.h"
#include "platform/animator.h"
#include "platform/clone.h"
#include "platform/gameobject.h"
#include "platform/time.h"
#include "platform/transform.h"

void GoalKeeperRootMotion::awake() {
    registerSingleton(*this, SingletonRule::LatestWins);
    GoalKeeperLevel::EventChangeLevel().add(this, &GoalKeeperRootMotion::onChangeLevel);
}

void GoalKeeperRootMotion::start() {
    _animator = getComponent<platform::Animator>();
}

void GoalKeeperRootMotion::onDestroy() {
    GoalKeeperLevel::EventChangeLevel().remove(this, &GoalKeeperRootMotion::onChangeLevel);
}

void GoalKeeperRootMotion::remapReferences(const platform::CloneMap& map) {
    map.remap(_animator);
}

void GoalKeeperRootMotion::onChangeLevel(const LevelGK& row, int) {
    _levelGK = row;
}

void GoalKeeperRootMotion::lateUpdate() {
    const platform::Animator* animator = _animator.get();
    const MultiplayerMatchLogic* match = MultiplayerMatchLogic::instance();
    if (!animator || !_levelGK || !_shouldMove || !match || !match->Running() ||
        match->MultiplayerLevelEndBool)
        return;
    const float move = static_cast<float>(animator->getInteger("move"));
    glm::vec3 p = transform().position();
    // Negated because the keeper's right, move 1, is world -x. With _moveSpeed 0.8 and baseSpeed
    // 0.4, move 1 shifts x by -0.32 per second.
    p.x += _levelGK->_moveSpeed * baseSpeed * platform::Time::deltaTime() * -move;
    transform().setPosition(p);
}
