/*
 * Turns sideways finger or pointer travel into keeper steps while a match runs. update reads the
 * first touch and MoveInput the primary pointer; both write the same startPos and endPos. They
 * then hand over to stepKeeper, which picks the direction from the difference in x.
 */
#include "kick/GkSwipeInputManager.h"

#include <cmath>

#include "kick/GoalKeeperHorizontalFly.h"
#include "modes/versus/MultiplayerMatchLogic.h"
#include "platform/input.h"

namespace {

// Only while a shoot-out is running.
bool matchLive() {
    const MultiplayerMatchLogic* match = MultiplayerMatchLogic::instance();
    return match && match->Running() && !match->MultiplayerLevelEndBool;
}

}  // namespace

void GkSwipeInputManager::start() {
    startPos = endPos;
}

void GkSwipeInputManager::stepKeeper() {
    // Travel of exactly the threshold does nothing: from x 100, 100.5 is ignored and 101 steps
    // right. startPos stays put during a drag, so the step is requested again each frame.
    if (std::fabs(endPos.x - startPos.x) <= threshold) return;
    GoalKeeperHorizontalFly* fly = GoalKeeperHorizontalFly::share();
    if (!fly) return;
    if (endPos.x > startPos.x)
        fly->MoveGKToRight();
    else
        fly->MoveGKToLeft();
}

void GkSwipeInputManager::update() {
    if (!matchLive() || platform::Input::touchCount() < 1) return;
    const platform::Touch touch = platform::Input::getTouch(0);
    const glm::vec3 p(touch.position, 0.0f);
    if (touch.phase == platform::TouchPhase::Began) {
        // A new touch starts from where it lands, not from where the last one moved to.
        startPos = p;
        endPos = p;
    } else if (touch.phase == platform::TouchPhase::Moved) {
        endPos = p;
    }
    stepKeeper();
}

void GkSwipeInputManager::MoveInput() {
    if (!matchLive()) return;
    const glm::vec3 p(platform::Input::primaryPosition(), 0.0f);
    if (platform::Input::primaryDown()) {
        startPos = p;
        endPos = p;
    } else if (platform::Input::primaryHeld()) {
        endPos = p;
    } else {
        // Without a press the stored positions are stale and must not step the keeper.
        return;
    }
    stepKeeper();
}
