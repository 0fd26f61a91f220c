#include "modes/cups/WorldCupStageScreens.h"

#include <string>

#include "data/CupKeys.h"
#include "kick/CameraManager.h"
#include "kick/GoalKeeper.h"
#include "kick/Shoot.h"
#include "levelend/LevelEndCelebrationManager.h"
#include "levelplay/GamePlayManager.h"
#include "levelplay/HudManager.h"
#include "menus/MenuManager.h"
#include "menus/SoundManagerNew.h"
#include "modes/cups/CupScreens.h"
#include "modes/cups/WorldCupHandlerGameplay.h"
#include "modes/cups/WorldCupManager.h"
#include "platform/gameobject.h"
#include "platform/log.h"

namespace gc = GameConstants;
using cupscreens::CupPanel;
using platform::Log;

namespace {

void hideStaging() {
    if (LevelEndCelebrationManager* staging = LevelEndCelebrationManager::instance())
        if (staging->Screen) staging->Screen->setActive(false);
}

void gamePlayMusic() {
    if (SoundManagerNew* sound = SoundManagerNew::instance()) sound->playMusic("GamePlayBG", true);
}

// The knockout opponent of `cursor`: the second slot of the round the player is in.
void setKnockoutOpponent(int cursor, int team) {
    gc::setLeagues_CurrentOppositionTeamIndex_GroupStage(cursor);
    gc::setLeagues_OppositionTeams(cursor, team);
    if (MenuManager* hub = MenuManager::Instance()) hub->setSettingsButton(true);
}

}  // namespace

namespace cupscreens {

void startNextMatch() {
    if (HudManager* hud = HudManager::instance()) hud->setPlayerAndOppoentFlag_Name_WorldCup();
    if (LevelEndCelebrationManager* staging = LevelEndCelebrationManager::instance())
        staging->DisableLevelEnd();
    if (GamePlayManager* gpm = GamePlayManager::instance()) gpm->LevelEndBool = false;
    Log::debug("Shoot.share.reset();");
    if (Shoot* shoot = Shoot::share()) shoot->reset();
    if (CameraManager* camera = CameraManager::share()) camera->reset();
    if (GoalKeeper* keeper = GoalKeeper::share()) keeper->reset();
    if (WorldCupHandlerGameplay* match = WorldCupHandlerGameplay::instance()) match->BeginSeries();
}

}  // namespace cupscreens

void WorldCupKnockOutStageMenuScript::awake() {
    registerSingleton(*this, SingletonRule::FirstWins);
}

void WorldCupKnockOutStageMenuScript::ContinueButtonClicked() {
    hideStaging();
    gamePlayMusic();
    const std::string stage = gc::getLeaguesStage().value_or("GroupStage");
    bool next = true;
    if (stage == "QuarterFinal") {
        setKnockoutOpponent(3, gc::getLeaguesRoundOf8Teams(1));
    } else if (stage == "SemiFinal") {
        setKnockoutOpponent(4, gc::getLeaguesRoundOf4Teams(1));
    } else if (stage == "Final") {
        setKnockoutOpponent(5, gc::getLeaguesRoundOf2Teams(1));
    } else {
        next = false;
        if (stage == "WorldCupWon") {
            cupscreens::open(CupPanel::Won);
            if (WorldCupVictoryText) WorldCupVictoryText->setText("Victory");
        }
    }
    if (next) {
        cupscreens::startNextMatch();
    } else {
        if (HudManager* hud = HudManager::instance()) hud->setPlayerAndOppoentFlag_Name_WorldCup();
        if (LevelEndCelebrationManager* staging = LevelEndCelebrationManager::instance())
            staging->DisableLevelEnd();
        if (GamePlayManager* gpm = GamePlayManager::instance()) gpm->LevelEndBool = false;
        if (Shoot* shoot = Shoot::share()) shoot->reset();
    }
    gameObject().setActive(false);
}

void WorldCupKnockOutStageMenuScript::HomeButtonClicked() {
    if (MenuManager* hub = MenuManager::Instance()) hub->SettingsMainButton();
    gameObject().setActive(false);
}

void WorldCupStagePassMenu::awake() {
    registerSingleton(*this, SingletonRule::FirstWins);
}

void WorldCupStagePassMenu::continueButtonClicked() {
    Log::debug("Click on World Cup stage pass menu");
    if (WorldCupHandlerGameplay* match = WorldCupHandlerGameplay::instance()) match->RoundEnd();
    hideStaging();
    gameObject().setActive(false);
}
