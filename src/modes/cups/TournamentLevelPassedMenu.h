#pragma once
// The round-passed pop-up's stage captions: 0 quarter-final passed, 1 semi-final passed, 2 never shown.
#include <vector>

#include "data/SessionSingletons.h"
#include "platform/component.h"
#include "platform/object.h"
#include "platform/ui/text.h"

class TournamentLevelPassedMenu : public platform::Component {
  public:
    static TournamentLevelPassedMenu* instance() { return sessionInstance<TournamentLevelPassedMenu>(); }

    std::vector<platform::Ref<platform::ui::Text>> TournamentStageText;

    void awake() override { registerSingleton(*this, SingletonRule::FirstWins); }
    // Only the passed round's caption shows.
    void showStage(int stage) {
        for (int i = 0; i < static_cast<int>(TournamentStageText.size()); ++i)
            if (TournamentStageText[static_cast<std::size_t>(i)])
                TournamentStageText[static_cast<std::size_t>(i)]->gameObject().setActive(i == stage);
    }
};
