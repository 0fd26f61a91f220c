#include "modes/cups/TournamentHandler.h"

#include "data/Screens.h"
#include "kick/GoalDetermine.h"
#include "levelplay/HudManager.h"
#include "menus/MenuManager.h"
#include "platform/objects.h"

void TournamentHandler::awake() {
    registerSingleton(*this, SingletonRule::FirstWinsDestroyCopies);
}

void TournamentHandler::onDestroy() {
    EnsureShootFinishUnsubscribed();
}

void TournamentHandler::OnTournamentStart() {
    HudManager* hud = HudManager::instance();
    if (hud) hud->GoalTournamentReset();
    QuarterFinal = true;
    if (hud) hud->updateTournamanentRoundName();
    if (MenuManager* hub = MenuManager::Instance()) hub->ShowTournamentsPopUp(screens::TournamentTreeFirst);
}

void TournamentHandler::EnsureShootFinishSubscribed() {
    GoalDetermine::EventFinishShoot().remove(this, &TournamentHandler::EventShootFinish);
    GoalDetermine::EventFinishShoot().add(this, &TournamentHandler::EventShootFinish);
}

void TournamentHandler::EnsureShootFinishUnsubscribed() {
    GoalDetermine::EventFinishShoot().remove(this, &TournamentHandler::EventShootFinish);
}

platform::Routine TournamentHandler::drawRoutine() {
    co_await platform::WaitForSeconds{1.0f};
    Count_penalties = 0;
    PlayerScore = 0;
    AI_Score = 0;
}

void TournamentHandler::DrawHappened() {
    startRoutine(drawRoutine());
}

// The rounds, their kicks and the level-pass screen come with the tournament.
void TournamentHandler::RoundEnd() {}
void TournamentHandler::EventShootFinish(bool, Area) {}
