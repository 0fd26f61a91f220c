/*
 * Stages a player's penalty kick and offers the small scene effects that series use at their end.
 * Each manager is looked up on use and its part is skipped when it is absent. No score is kept
 * here: callers count from the returned value.
 */
#include "modes/cups/PenaltySeries.h"

#include "kick/Shoot.h"
#include "levelplay/GamePlayManager.h"
#include "levelplay/HudManager.h"
#include "menus/SoundManagerNew.h"
#include "platform/gameobject.h"

namespace penaltyseries {

// The marks are pointers to display methods, so each mode picks its own marking while the floating
// texts, net animation and particles stay shared. The result is `goal` itself, even when there is
// no display to mark.
bool stagePlayerKick(bool goal, Area area, int pair, Mark goalMark, Mark missMark) {
    GamePlayManager* gpm = GamePlayManager::instance();
    HudManager* hud = HudManager::instance();
    if (goal) {
        if (gpm) {
            gpm->GoalScoreFloatingTextShow();
            gpm->GoalNetAnimationCaller(static_cast<int>(area));
            if (gpm->CelebrationParticles) gpm->CelebrationParticles->setActive(true);
        }
        if (hud) (hud->*goalMark)(pair);
    } else {
        if (gpm) gpm->GoalMissFloatingTextShow();
        if (hud) (hud->*missMark)(pair);
    }
    return goal;
}

void touchOff() {
    if (Shoot* shoot = Shoot::share()) shoot->disableTouch();
}

void setLevelEnded() {
    if (GamePlayManager* gpm = GamePlayManager::instance()) gpm->LevelEndBool = true;
}

void playSound(const char* name) {
    if (SoundManagerNew* sound = SoundManagerNew::instance()) sound->playSound(name, false);
}

}  // namespace penaltyseries
