#pragma once
// The cup manager: which of the three cups is active. Cup code and the cup key sets read it.

// The cup that is current; not stored.
enum class LeagueState : int { None = 0, WorldCup = 1, ChampionsLeague = 2, WomensLeague = 3 };

// TODO(platform core): becomes a scene component that publishes itself when enabled (first one wins).
class WorldCupManager {
  public:
    WorldCupManager();
    ~WorldCupManager();
    WorldCupManager(const WorldCupManager&) = delete;
    WorldCupManager& operator=(const WorldCupManager&) = delete;

    static WorldCupManager* instance;

    LeagueState _leagueState = LeagueState::None;
};
