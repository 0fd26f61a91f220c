#pragma once
// A futsal match in the gameplay scene: it starts from a drawn late-game scenario (both scores and the
// kicks left), counts the player's kicks, shows a pass cutscene before each next kick and, when the kicks
// run out, plays the end cutscene of the result and opens the result panel.
#include <array>
#include <string>
#include <vector>

#include "data/GameConstants.h"
#include "data/GameSession.h"
#include "data/SessionSingletons.h"
#include "kick/Area.h"
#include "platform/component.h"
#include "platform/event.h"
#include "platform/gameobject.h"
#include "platform/object.h"
#include "platform/timeline.h"

// One end cutscene: its timeline object, the teams' parents and the track prefixes of each team.
struct LevelEndCutCam {
    platform::Ref<platform::GameObject> CutsceneObject;
    platform::Ref<platform::GameObject> Team1Parent, Team2Parent;
    std::vector<std::string> PlayersTeam1, PlayersTeam2;
};

class FutsalMatchHandler : public platform::Component {
  public:
    using ObjectRef = platform::Ref<platform::GameObject>;

    enum Result : int { Win = 0, Draw = 1, Lose = 2 };
    struct Scenario {
        int player, opponent, kicks;
    };
    // Scenario s is entry s - 1.
    static constexpr std::array<Scenario, 7> kScenarios = {
        {{0, 0, 1}, {1, 1, 2}, {2, 2, 1}, {0, 1, 3}, {1, 2, 2}, {0, 3, 4}, {0, 2, 4}}};
    static constexpr float kNextKickDelay = 0.8f;
    static constexpr int kPassCutscenes = 5;

    struct StartInfo {
        int scenario, player, opponent, kicks, minute, kit;
    };
    struct KickInfo {
        bool goal;
        int player, kicks, minute;
    };
    struct EndInfo {
        Result result;
        int player, opponent;
    };
    struct SessionState {
        platform::Event<const StartInfo&> ScenarioDrawn;
        platform::Event<const KickInfo&> Kicked;
        platform::Event<const EndInfo&> EndStarted;
        int matchEnds = 0;  // counts every match end of the run, so a result panel pays each once
    };
    static platform::Event<const StartInfo&>& ScenarioDrawn() {
        return sessionPart<SessionState>().ScenarioDrawn;
    }
    static platform::Event<const KickInfo&>& Kicked() { return sessionPart<SessionState>().Kicked; }
    static platform::Event<const EndInfo&>& EndStarted() { return sessionPart<SessionState>().EndStarted; }
    static int MatchEnds() { return sessionPart<SessionState>().matchEnds; }

    static FutsalMatchHandler* instance() { return sessionInstance<FutsalMatchHandler>(); }

    // The minute shown with that many kicks left: [lo, hi); none outside 1 to 4.
    struct MinuteRange {
        int lo, hi;
    };
    static bool minuteRange(int kicks, MinuteRange& out);
    static Result resultOf(int player, int opponent);
    static int coinsFor(Result result);

    int PlayerScore = 0;
    int OpponentScore = 0;
    int kicks = 0;
    int tempKit = 0;
    int minute = 0;  // the clock minute shown
    platform::Ref<platform::TimelinePlayer> playableDirector;
    std::vector<LevelEndCutCam> EndCutCam;  // 0 win, 1 draw, 2 lose
    int endLevelIndex = 0;
    std::vector<ObjectRef> PlayerObjectTeam1, PlayerObjectTeam2;

    void awake() override;
    void start() override;
    void onDisable() override;
    void onDestroy() override;

    // The scene's start and every in-place mode start: a cleared match with its shot handler in "Futasl";
    // in any other mode no shot handler and no end cutscene binding.
    void startMode(GameMode mode);
    void GetTarget();
    void getTime();
    void EventShootFinishFutsal(bool isGoal, Area area);
    void AfterEndingendLevelCutCam(platform::TimelinePlayer& director);
    void TurnOnLevelEndCutsceneComponents(int index);

  private:
    void nextKick();
    void endMatch();
    void unsubscribe();
    void unbindEnd();
};
