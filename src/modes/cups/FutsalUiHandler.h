#pragma once
// The futsal score board over play: both team names and scores, the clock minute, the title bar shown
// during the start cutscene and the final score board.
#include <string>
#include <vector>

#include "data/SessionSingletons.h"
#include "platform/component.h"
#include "platform/gameobject.h"
#include "platform/object.h"
#include "platform/ui/text.h"

class FutsalUiHandler : public platform::Component {
  public:
    using ObjectRef = platform::Ref<platform::GameObject>;
    using TextRef = platform::Ref<platform::ui::Text>;

    static FutsalUiHandler* instance() { return sessionInstance<FutsalUiHandler>(); }

    TextRef PlayerTeamName1Txt, OpponentTeamName2Txt, PlayerScoreTxt, OpponentScoreTxt, time;
    ObjectRef scoringPenal, teamtitle, EndingPenal;
    TextRef Team1Txt, Team2Txt, ScoreTeam1, ScoreTeam2;
    std::vector<std::string> OpponentTeamNames;

    void awake() override;

    void SetPlayerScore(int score);
    void SetOpponentScore(int score);
    void SetTime(int minute);
    // The stored team name, and an opponent of the list but its last entry.
    void SetTeamNames();
    void EnableEndingPenal();
};
