#pragma once
// The futsal start cutscene: both teams line up, dressed, the opponent in a kit unlike the player's, which
// the match's later cutscenes keep; its end hands over to the first pass cutscene and the match scenario.
#include <string>
#include <vector>

#include "data/GameConstants.h"
#include "data/SessionSingletons.h"
#include "platform/component.h"
#include "platform/gameobject.h"
#include "platform/object.h"
#include "platform/timeline.h"

// One start cutscene.
struct StartCutsceneData {
    platform::Ref<platform::GameObject> CutsceneObject, LevelsCutsceneBall, Camera, Team1Parent;
    std::string GkPlayerTeam1;
    std::vector<std::string> PlayersTeam1;
    platform::Ref<platform::GameObject> Team2Parent;
    std::string GkPlayerTeam2;
    std::vector<std::string> PlayersTeam2;
};

class FutsalStartCutCamHandler : public platform::Component {
  public:
    using ObjectRef = platform::Ref<platform::GameObject>;

    static constexpr float kComponentsOffDelay = 2.0f;

    static FutsalStartCutCamHandler* instance() { return sessionInstance<FutsalStartCutCamHandler>(); }

    std::vector<StartCutsceneData> startCutseneData;
    int cutsceneIndex = 1;  // the entry used
    int tempKit = 0;
    platform::Ref<platform::TimelinePlayer> playableDirector;
    std::vector<ObjectRef> PlayerObjectTeam1, PlayerObjectTeam2;
    ObjectRef GKPlayerTeam1, GKPlayerTeam2;

    void awake() override;
    void start() override;
    void onDisable() override;
    void onDestroy() override;

    // The scene's start and every in-place mode start: the start cutscene in "Futasl", else its binding,
    // copies and flag dropped.
    void startMode(GameMode mode);
    void EndPassCutscene(platform::TimelinePlayer& director);
    void OffCompnent();

  private:
    void takeDown();
    void unbind();
};
