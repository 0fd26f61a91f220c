/*
 * Keeps a bonus coin turning and, when the ball touches it, counts it, pays one coin, shows a
 * drifting plus sign and hides the coin.
 */
#include "levelplay/CoinsScript.h"

#include "data/GameConstants.h"
#include "data/GenericVariables.h"
#include "kick/FloatingText.h"
#include "menus/SoundManagerNew.h"
#include "menus/VibrationsManager.h"
#include "platform/clone.h"
#include "platform/math.h"
#include "platform/physics.h"

void CoinsScript::onEnable() {
    // Three full turns about its own z axis every 5 s.
    const glm::quat base = transform().localRotation();
    platform::Transform* t = &transform();
    // The earlier tween goes first, so that after a re-enable two loops don't write the same
    // rotation. 1080 degrees is a whole number of turns, so the restart at 0 shows no jump.
    spin_.kill();
    spin_ = platform::Tweens::value(&gameObject(), 0.0f, 1080.0f, 5.0f, [t, base](float degrees) {
                t->setLocalRotation(base * platform::eulerToQuat({0.0f, 0.0f, degrees}));
            }).loops(-1, platform::LoopType::Restart);
}

void CoinsScript::onTriggerEnter(platform::Collider& other) {
    // The active check ignores a further trigger that arrives once the pickup below has hidden the
    // coin, which would otherwise pay again.
    if (!other.gameObject().compareTag("Ball") || !gameObject().activeInHierarchy()) return;
    // Two counts per coin, one either side of the effect; only the developer win reads the count.
    GameConstants::BonusCoinsCount() += 1;
    if (SoundManagerNew* sound = SoundManagerNew::instance()) sound->playSound("BallHitGoalExtra", false);
    if (VibrationsManager* haptics = VibrationsManager::Instance()) haptics->LightImpact();
    GameConstants::BonusCoinsCount() += 1;
    GenericVariables::AddCoins(1);
    const glm::vec3 at = transform().position();
    if (platform::GameObject* plus =
            showFloatingText(FloatingText, at, "+", 1.2f, {1.0f, 0.92156863f, 0.015686275f, 1.0f}))
        platform::Tweens::move(plus->transform(), glm::vec3(-8.0f, 15.0f, 0.0f), 3.0f);
    gameObject().setActive(false);
}

void CoinsScript::remapReferences(const platform::CloneMap& map) {
    map.remap(FloatingText);
}
