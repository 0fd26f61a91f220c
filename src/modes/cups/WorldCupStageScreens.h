#pragma once
// The cup screens between matches besides the group stage: the knockout bracket's continue, the stage-pass
// pop-up and the level-fail panel. Each cup has its own copy on the hub; the scripts are shared.
#include "data/SessionSingletons.h"
#include "platform/component.h"
#include "platform/object.h"
#include "platform/ui/text.h"

class WorldCupKnockOutStageMenuScript : public platform::Component {
  public:
    static WorldCupKnockOutStageMenuScript* instance() {
        return sessionInstance<WorldCupKnockOutStageMenuScript>();
    }

    platform::Ref<platform::ui::Text> WorldCupDefeatText;
    platform::Ref<platform::ui::Text> WorldCupVictoryText;

    void awake() override;
    // Starts the next knockout match, or leaves the won menu on top once the cup is won.
    void ContinueButtonClicked();
    void HomeButtonClicked();
};

class WorldCupStagePassMenu : public platform::Component {
  public:
    static WorldCupStagePassMenu* instance() { return sessionInstance<WorldCupStagePassMenu>(); }

    void awake() override;
    void continueButtonClicked();
};

namespace cupscreens {

// What the group-stage play and the knockout continue share: the next match's kick, with the pause button
// and the display's teams, and the series counting from here.
void startNextMatch();

}  // namespace cupscreens
