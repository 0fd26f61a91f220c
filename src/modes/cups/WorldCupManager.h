#pragma once
// The cup manager: which of the three cups is active. Cup code and the cup key sets read it.
#include <memory>
#include <string>
#include <vector>

#include "data/SessionSingletons.h"
#include "platform/component.h"
#include "platform/object.h"
#include "platform/ui/image.h"

// The cup that is current; not stored.
enum class LeagueState : int { None = 0, WorldCup = 1, ChampionsLeague = 2, WomensLeague = 3 };

class WorldCupManager : public platform::Component {
  public:
    // The first manager to be enabled; empty again once its object is gone.
    static WorldCupManager* instance() { return sessionInstance<WorldCupManager>(); }

    LeagueState _leagueState = LeagueState::None;
    // Flags and names of the active cup's teams, by team number.
    std::vector<std::shared_ptr<platform::ui::Sprite>> TeamsImages;
    std::vector<std::string> TeamsNamesList;

    void onEnable() override;
};
