/*
 * Scores a box once, on its first contact with the ground; a delayed routine then shows the
 * points, reports the score change and hides the box.
 */
#include "levelplay/BoxScript.h"

#include <string>

#include "data/GameConstants.h"
#include "kick/FloatingText.h"
#include "levelplay/GamePlayManager.h"
#include "levelplay/HudManager.h"
#include "platform/clone.h"
#include "platform/physics.h"

void BoxScript::onCollisionEnter(const platform::Collision& collision) {
    if (hithappenned || !collision.gameObject().compareTag("ground")) return;
    hithappenned = true;
    // The score gains GamePlayManager::boxhit, while the floating text later prints scoreValue, so
    // the two amounts are set separately.
    GameConstants::score() += static_cast<float>(GamePlayManager::boxhit);
    startRoutine(BoxesDestroyer());
}

platform::Routine BoxScript::BoxesDestroyer() {
    co_await platform::WaitForSeconds{wait1Sec};
    showFloatingText(FloatingText, transform().position(), std::to_string(scoreValue), 0.5f);
    GamePlayManager::ScoreChangedInPlay();
    gameObject().setActive(false);
}

void BoxScript::remapReferences(const platform::CloneMap& map) {
    map.remap(FloatingText);
}
