/*
 * Places a kicker and steps its animator through a turn. Shoot calls updatePlayerPosition when it
 * puts the ball down, ReloadShootAnim when a turn is ready and ApplyShootAnim once the ball is
 * struck. The shootDone flag ties the last two together: the kick sets it, and the reload or the
 * level end clears it.
 */
#include "kick/PlayerScript.h"

#include <string>

#include "levelplay/GamePlayManager.h"
#include "platform/animator_controller.h"
#include "platform/clone.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/resources.h"

using platform::Log;

void PlayerScript::awake() {
    registerSingleton(*this, SingletonRule::FirstWins);
}

void PlayerScript::remapReferences(const platform::CloneMap& map) {
    map.remap(TargetBall);
    map.remap(Target);
    map.remap(anim);
}

void PlayerScript::start() {
    // The animator must be found before a controller is loaded, since loadRandomController does
    // nothing without one.
    anim = getComponentInChildren<platform::Animator>(true);
    loadRandomController();
    if (!isOpponent) moveToKickSpot();
}

void PlayerScript::updatePlayerPosition() {
    if (!isOpponent) moveToKickSpot();
    loadRandomController();
}

void PlayerScript::moveToKickSpot() {
    // The menus dress a kicker too, and that scene has no level controller.
    const GamePlayManager* gpm = GamePlayManager::instance();
    if (!gpm) {
        Log::debug("PlayerScript: no level controller, the kicker keeps its place");
        return;
    }
    if (!gpm->TargetBall) {
        Log::error("PlayerScript: GamePlayManager.sInstance.TargetBall is null");
        return;
    }
    // The spot comes from the level controller's TargetBall, not from the member of the same name
    // here.
    const platform::Transform& spot = gpm->TargetBall->transform();
    transform().setPositionAndRotation(spot.position(), spot.rotation());
}

void PlayerScript::loadRandomController() {
    platform::Animator* animator = anim.get();
    if (!animator) return;
    // The upper bound is left out of the draw, so k is 1, 2 or 3 and the resource is "Player1" to
    // "Player3".
    const int k = platform::Random::Range(1, 4);
    animator->setController(
        platform::Resources::load<platform::AnimatorControllerBase>("Player" + std::to_string(k)));
}

void PlayerScript::ApplyShootAnim() {
    // Shoot calls this on each frame after the launch, so the flag turns the repeats into no-ops.
    if (shootDone) return;
    shootDone = true;
    if (platform::Animator* animator = anim.get()) {
        animator->setBool("Shoot", true);
        animator->setBool("NextTurn", false);
    }
}

void PlayerScript::ReloadShootAnim() {
    // Cleared ahead of the animator check, so the next kick is armed even on a model without an
    // animator.
    shootDone = false;
    platform::Animator* animator = anim.get();
    if (!animator) return;
    Log::debug("Anim name" + name());
    animator->setBool("Shoot", false);
    animator->setBool("NextTurn", true);
    animator->setFloat("Speed", 0.75f);
}

void PlayerScript::LevelEndStopAnim() {
    shootDone = false;
    if (platform::Animator* animator = anim.get()) animator->setBool("NextTurn", false);
}

void PlayerScript::RefreshAnimation() {
    if (platform::Animator* animator = anim.get()) animator->rebind();
}
