/*
 * Adds the box's points to the global score on its first contact with an object tagged ground,
 * then a routine waits, shows the points, reports the change and hides the box.
 */
#include "kick/FloatingScore.h"

#include <string>

#include "data/GameConstants.h"
#include "kick/FloatingText.h"
#include "levelplay/GamePlayManager.h"
#include "levelplay/HudManager.h"
#include "platform/clone.h"
#include "platform/physics.h"

void FloatingScore::onCollisionEnter(const platform::Collision& collision) {
    if (hithappenned || !collision.gameObject().compareTag("ground")) return;
    // Set before the routine starts, so later bounces neither score again nor start a second
    // routine.
    hithappenned = true;
    GameConstants::score() += static_cast<float>(scoreValue);
    startRoutine(showScore());
}

platform::Routine FloatingScore::showScore() {
    co_await platform::WaitForSeconds{delayForFloatingText};
    showFloatingText(FloatingText, transform().position(), std::to_string(scoreValue), 0.5f);
    GamePlayManager::ScoreChangedInPlay();
    co_await platform::WaitForSeconds{1.5f};
    gameObject().setActive(false);
}

void FloatingScore::remapReferences(const platform::CloneMap& map) {
    map.remap(FloatingText);
}
