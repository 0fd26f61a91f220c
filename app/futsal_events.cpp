/*
 * Turns three futsal match notices, the draw, each kick and the end, into event lines. The
 * handlers are filed under this object, so the remove method must run before it is destroyed, or a
 * later notice would call into an object that is gone.
 */
#include "game_events.h"
#include "modes/cups/FutsalMatchHandler.h"

namespace app {

void GameEvents::addFutsalEvents() {
    using Match = FutsalMatchHandler;
    Match::ScenarioDrawn().add(this, [this](const Match::StartInfo& i) {
        out_.emit("futsal_start", {{"scenario", i.scenario},
                                   {"player", i.player},
                                   {"opponent", i.opponent},
                                   {"kicks", i.kicks},
                                   {"minute", i.minute},
                                   {"kit", i.kit}});
    });
    Match::Kicked().add(this, [this](const Match::KickInfo& k) {
        out_.emit("futsal_kick",
                  {{"goal", k.goal}, {"player", k.player}, {"kicks", k.kicks}, {"minute", k.minute}});
    });
    Match::EndStarted().add(this, [this](const Match::EndInfo& e) {
        // Win and Draw are tested by name, and whatever remains is told as "lost".
        const char* result = e.result == Match::Win ? "won" : e.result == Match::Draw ? "drawn" : "lost";
        out_.emit("futsal_end", {{"result", result}, {"player", e.player}, {"opponent", e.opponent}});
    });
}

void GameEvents::removeFutsalEvents() {
    FutsalMatchHandler::ScenarioDrawn().remove(this);
    FutsalMatchHandler::Kicked().remove(this);
    FutsalMatchHandler::EndStarted().remove(this);
}

}  // namespace app
