/*
 * Prints the course of a race as event lines: its start with the target, each counted result with
 * both totals, and its end with the won flag. The three handlers are registered under this, so the
 * removal has to undo the same three.
 */
#include <cmath>

#include "game_events.h"
#include "modes/versus/QuickShootsMultiplayerManager.h"

namespace app {

namespace {
// Drops the fraction, toward zero: 2.9 prints as 2.
int whole(float v) {
    return static_cast<int>(v);
}
// Rounds to three decimals as a double, so 0.7f prints as 0.7 and not as 0.699999988.
double r3(float v) {
    return std::round(static_cast<double>(v) * 1000.0) / 1000.0;
}
}  // namespace

void GameEvents::addRaceEvents() {
    using Race = QuickShootsMultiplayerManager;
    Race::RaceStarted().add(this, [this](int target) { out_.emit("race_start", {{"target", target}}); });
    Race::ResultCounted().add(this, [this](const Race::ResultInfo& i) {
        out_.emit("race_result", {{"side", i.side == Race::Side::player ? "player" : "opponent"},
                                  {"area", areaName(i.area)},
                                  {"points", i.points},
                                  {"score", {whole(i.playerTotal), whole(i.opponentTotal)}}});
    });
    Race::RaceDecided().add(this, [this](const Race::EndInfo& e) {
        out_.emit("race_end", {{"won", e.won},
                               {"score", {whole(e.playerTotal), whole(e.opponentTotal)}},
                               {"difficulty", r3(e.difficulty)}});
    });
}

void GameEvents::removeRaceEvents() {
    QuickShootsMultiplayerManager::RaceStarted().remove(this);
    QuickShootsMultiplayerManager::ResultCounted().remove(this);
    QuickShootsMultiplayerManager::RaceDecided().remove(this);
}

}  // namespace app
