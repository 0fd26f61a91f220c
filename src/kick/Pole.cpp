/*
 * Reacts to the ball striking the woodwork with a vibration, a report to goal detection and a
 * sound. Each receiver is checked first, so a scene lacking one still gets the others.
 */
#include "kick/Pole.h"

#include "data/GameConstants.h"
#include "kick/GoalDetermine.h"
#include "kick/GoalKeeper.h"
#include "kick/SoundManager.h"
#include "menus/VibrationsManager.h"
#include "platform/gameobject.h"
#include "platform/physics.h"

void Pole::onCollisionEnter(const platform::Collision& collision) {
    if (!collision.gameObject().compareTag("Ball")) return;
    if (VibrationsManager::Instance()) VibrationsManager::Instance()->HeavyImpact();
    if (GoalDetermine::share()) GoalDetermine::share()->hitPole(collision.point, _myPole);
    if (SoundManager::share()) SoundManager::share()->playSoundSFX(SOUND_NAME::Ball_Hit_Bar);
    // Outside QuickShootsMultiplayer a woodwork hit also clears the keeper's touch mark.
    if (GameConstants::CurrentGameMode() != GameMode::QuickShootsMultiplayer && GoalKeeper::share())
        GoalKeeper::share()->_isTouchedTheBall = 0;
}
