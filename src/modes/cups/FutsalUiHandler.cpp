/*
 * Writes the futsal match's names, scores and minute into text fields, passing over fields that
 * are not set. The final board has no values of its own: EnableEndingPenal copies whatever the
 * live texts show, so names and scores must be written before it is called.
 */
#include "modes/cups/FutsalUiHandler.h"

#include "data/GenericVariables.h"
#include "platform/log.h"
#include "platform/random.h"

namespace {

void write(const FutsalUiHandler::TextRef& text, const std::string& value) {
    if (text) text->setText(value);
}

std::string read(const FutsalUiHandler::TextRef& text) {
    return text ? text->text() : std::string();
}

}  // namespace

void FutsalUiHandler::awake() {
    registerSingleton(*this, SingletonRule::FirstWinsDestroyCopies);
}

void FutsalUiHandler::SetPlayerScore(int score) {
    write(PlayerScoreTxt, std::to_string(score));
}

void FutsalUiHandler::SetOpponentScore(int score) {
    write(OpponentScoreTxt, std::to_string(score));
}

void FutsalUiHandler::SetTime(int minute) {
    write(time, std::to_string(minute));
}

void FutsalUiHandler::SetTeamNames() {
    write(PlayerTeamName1Txt, GenericVariables::GetPlayerTeamName());
    // The last name of the list is kept out of the draw.
    const int count = static_cast<int>(OpponentTeamNames.size());
    // Leaving out the last entry takes at least two names: five names give Range(0, 4), so indexes
    // 0 to 3. A single name is used as it is, and an empty list leaves the opponent's text
    // unchanged.
    if (count < 2) {
        platform::Log::error("FutsalUiHandler: fewer than two opponent team names");
        if (count == 1) write(OpponentTeamName2Txt, OpponentTeamNames[0]);
        return;
    }
    write(OpponentTeamName2Txt,
          OpponentTeamNames[static_cast<std::size_t>(platform::Random::Range(0, count - 1))]);
}

void FutsalUiHandler::EnableEndingPenal() {
    write(Team1Txt, read(PlayerTeamName1Txt));
    write(Team2Txt, read(OpponentTeamName2Txt));
    write(ScoreTeam1, read(PlayerScoreTxt));
    write(ScoreTeam2, read(OpponentScoreTxt));
    if (EndingPenal) EndingPenal->setActive(true);
}
