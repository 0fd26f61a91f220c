#include "levelplay/HudManagerMultiplayer.h"

#include <string>

#include "data/GameConstants.h"
#include "platform/log.h"
#include "platform/objects.h"

namespace {

void show(const HudManagerMultiplayer::ObjectRef& object, bool shown) {
    if (object) object->setActive(shown);
}

void write(const HudManagerMultiplayer::Label& label, std::string text) {
    if (label) label->setText(std::move(text));
}

void showMarker(const HudManagerMultiplayer::Row& row, int index) {
    if (index < 0 || index >= static_cast<int>(row.size())) {
        platform::Log::warning("HudManagerMultiplayer: marker index outside its row; ignored");
        return;
    }
    show(row[static_cast<std::size_t>(index)], true);
}

void fill(const HudManagerMultiplayer::Bar& bar, float timer) {
    if (bar) bar->setFillAmount(timer / HudManagerMultiplayer::kShotClockSeconds);
}

}  // namespace

void HudManagerMultiplayer::awake() {
    registerSingleton(*this, SingletonRule::FirstWinsDestroyCopies);
}

void HudManagerMultiplayer::EnableDisableMultiplayerHud(bool value) {
    show(MultiplayerHud, value);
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
    showMarker(GoalsPlayer, index);
}
void HudManagerMultiplayer::PlayerGoalMissMultiplayerUpdate(int index) {
    showMarker(GoalsMissPlayer, index);
}
void HudManagerMultiplayer::AIGoalMultiplayerUpdate(int index) {
    showMarker(GoalsAI, index);
}
void HudManagerMultiplayer::AIGoalMissMultiplayerUpdate(int index) {
    showMarker(GoalsMissAI, index);
}

void HudManagerMultiplayer::GoalMultiplayerReset() {
    // Each row by its own length.
    for (const Row* row : {&GoalsPlayer, &GoalsMissPlayer, &GoalsAI, &GoalsMissAI})
        for (const ObjectRef& marker : *row)
            show(marker, false);
}

void HudManagerMultiplayer::UpdatePlayerTimerSlider(float timer) {
    fill(PlayerTimerSlider, timer);
}

void HudManagerMultiplayer::UpdateOpponentTimerSlider(float timer) {
    fill(OpponentTimerSlider, timer);
}
