/*
 * Puts the state of a versus shoot-out on screen whenever it is called. Names and scores are read
 * from GameConstants at that moment, while kick numbers and clock times come in as arguments.
 * Nothing refreshes by itself, so a caller stores a new score first and then calls the matching
 * update.
 */
#include "levelplay/HudManagerMultiplayer.h"

#include <string>

#include "data/GameConstants.h"
#include "levelplay/MarkerRows.h"
#include "platform/log.h"
#include "platform/objects.h"

namespace {

void show(const HudManagerMultiplayer::ObjectRef& object, bool shown) {
    if (object) object->setActive(shown);
}

void write(const HudManagerMultiplayer::Label& label, std::string text) {
    if (label) label->setText(std::move(text));
}

// The bar shows the share of the clock that is left: 10 s fills it, 5 s gives 0.5 and 0 s empties
// it.
void fill(const HudManagerMultiplayer::Bar& bar, float timer) {
    if (bar) bar->setFillAmount(timer / HudManagerMultiplayer::kShotClockSeconds);
}

}  // namespace

void HudManagerMultiplayer::awake() {
    registerSingleton(*this, SingletonRule::FirstWinsDestroyCopies);
}

void HudManagerMultiplayer::EnableDisableMultiplayerHud(bool value) {
    show(MultiplayerHud, value);
    // The name is written again at each showing, so it must be stored before the display is
    // switched on.
    if (value) OpponentNameSetter();
}

void HudManagerMultiplayer::OpponentNameSetter() {
    write(opponentName, GameConstants::MultiplayerOpponentName());
}

void HudManagerMultiplayer::EnableDisableGKLeftRightButtons(bool value) {
    show(Area_GK_Control, value);
}

void HudManagerMultiplayer::UpdatePlayerScore() {
    write(PlayerScore, std::to_string(GameConstants::MultiplayerPlayerScore()));
}

void HudManagerMultiplayer::UpdateOpponentScore() {
    write(OpponentScore, std::to_string(GameConstants::MultiplayerOpponentScore()));
}

void HudManagerMultiplayer::PlayerGoalMultiplayerUpdate(int index) {
    markerrows::showMarker(GoalsPlayer, index, "HudManagerMultiplayer");
}
void HudManagerMultiplayer::PlayerGoalMissMultiplayerUpdate(int index) {
    markerrows::showMarker(GoalsMissPlayer, index, "HudManagerMultiplayer");
}
void HudManagerMultiplayer::AIGoalMultiplayerUpdate(int index) {
    markerrows::showMarker(GoalsAI, index, "HudManagerMultiplayer");
}
void HudManagerMultiplayer::AIGoalMissMultiplayerUpdate(int index) {
    markerrows::showMarker(GoalsMissAI, index, "HudManagerMultiplayer");
}

void HudManagerMultiplayer::GoalMultiplayerReset() {
    // All four rows are cleared, because a side's goal and miss markers share the same places and
    // an old one would cover or contradict a new result.
    for (const Row* row : {&GoalsPlayer, &GoalsMissPlayer, &GoalsAI, &GoalsMissAI})
        markerrows::hideRow(*row);
}

void HudManagerMultiplayer::UpdatePlayerTimerSlider(float timer) {
    fill(PlayerTimerSlider, timer);
}

void HudManagerMultiplayer::UpdateOpponentTimerSlider(float timer) {
    fill(OpponentTimerSlider, timer);
}
