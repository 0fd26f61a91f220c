/*
 * Listens to the played event of the player beside it and writes timeScale into that player's
 * graph.
 */
#include "levelplay/TimeLineSpeedController.h"

void TimeLineSpeedController::awake() {
    if (auto* director = getComponent<platform::TimelinePlayer>()) {
        director->played.add(this, &TimeLineSpeedController::SetSpeed);
        // Covers a player already running at awake, whose played event has passed.
        SetSpeed(*director);
    }
}

void TimeLineSpeedController::onDestroy() {
    if (auto* director = getComponent<platform::TimelinePlayer>())
        director->played.remove(this, &TimeLineSpeedController::SetSpeed);
}

void TimeLineSpeedController::SetSpeed(platform::TimelinePlayer& director) {
    if (director.graphValid()) director.setSpeed(timeScale);
}
