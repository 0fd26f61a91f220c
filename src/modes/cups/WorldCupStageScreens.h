#pragma once
// The cup screens between matches besides the group stage: the knockout bracket's continue, the stage-pass
// pop-up and the level-fail panel. Each cup has its own copy on the hub; the scripts are shared.
#include <array>
#include <memory>

#include "data/SessionSingletons.h"
#include "platform/component.h"
#include "platform/gameobject.h"
#include "platform/object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

class WorldCupKnockOutStageMenuScript : public platform::Component {
  public:
    static WorldCupKnockOutStageMenuScript* instance() {
        return sessionInstance<WorldCupKnockOutStageMenuScript>();
    }

    using Slot = platform::Ref<platform::GameObject>;  // children: 0 the flag, 1 the name

    // The bracket, left to right; each row in bracket order.
    std::array<Slot, 8> QuarterFinalTeams;
    std::array<Slot, 4> SemiFinalTeams;
    std::array<Slot, 2> FinalTeams;
    std::shared_ptr<platform::ui::Sprite> QuestionMarkImage;
    platform::Ref<platform::ui::Text> WorldCupDefeatText;
    platform::Ref<platform::ui::Text> WorldCupVictoryText;

    void awake() override;
    // Question marks everywhere, then the rounds the stored stage has reached.
    void onEnable() override;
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

// Child `i` of a row or slot object, or its component T; null when absent.
platform::GameObject* part(platform::GameObject& row, std::size_t i);
template <class T>
T* partOf(platform::GameObject& row, std::size_t i) {
    platform::GameObject* o = part(row, i);
    return o ? o->getComponent<T>() : nullptr;
}
// A team's flag, at its sprite's native size, and its name into two children of a row or slot; false (with a
// log line, the row left as it was) for a team the active cup's lists do not hold.
bool showTeam(platform::GameObject& row, std::size_t flagChild, std::size_t nameChild, int team);

// What the group-stage play and the knockout continue share: the next match's kick, with the pause button
// and the display's teams, and the series counting from here.
void startNextMatch();

}  // namespace cupscreens
