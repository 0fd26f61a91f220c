#pragma once
// The futsal pass cutscenes: before each kick of a match the build-up plays with copies of the player's
// team and the opponents, stops for the player's pass presses and ends with the ball placed for the kick.
#include <string>
#include <vector>

#include "data/GameConstants.h"
#include "data/SessionSingletons.h"
#include "platform/component.h"
#include "platform/gameobject.h"
#include "platform/object.h"
#include "platform/routine.h"
#include "platform/timeline.h"

// One pass cutscene.
struct PassCutsceneData {
    platform::Ref<platform::GameObject> CutsceneObject;
    int NumberOfPasses = 2;        // presses asked of the player: 2 or 3, any other value one
    int goalPosition = 0;          // ball spot of the shot that ends the pass sequence
    std::vector<float> pauseTime;  // game seconds from a press to the next pause
    platform::Ref<platform::GameObject> LevelsCutsceneBall, Camera, Team1Parent, Team2Parent;
    std::vector<std::string> PlayersTeam1;
    std::string GkPlayerTeam2;
    std::vector<std::string> PlayersTeam2;
};

class FutsalPasCutsceneHandler : public platform::Component {
  public:
    using ObjectRef = platform::Ref<platform::GameObject>;

    static constexpr float kFirstPause = 0.2f;

    // Present in every gameplay scene; the first wins, a later copy destroys its own scene object.
    static FutsalPasCutsceneHandler* instance() { return sessionInstance<FutsalPasCutsceneHandler>(); }
    // A pass cutscene stands still for the player's press: the flag set and the pass button shown.
    static bool WaitingForPress();

    std::vector<PassCutsceneData> passCutsceneData;
    int cutsceneIndex = 0;  // the pass sequence being played
    int tempKit = 0;
    platform::Ref<platform::TimelinePlayer> playableDirector;
    int DonePassCount = 0;
    std::vector<ObjectRef> PlayerObjectTeam1, PlayerObjectTeam2;
    ObjectRef GKPlayerTeam2;

    void awake() override;
    void start() override;
    void onDisable() override;
    void onDestroy() override;

    // The scene's start and every in-place mode start: a mode other than "Futasl" drops the binding, the
    // copies and the flags of a pass cutscene under way.
    void startMode(GameMode mode);
    void ActivePassTimeline(int i);
    void OnPassButtonClick();
    // The end of a pass cutscene; heard on the director's "stopped" while a pass plays.
    void EndStartCutscene(platform::TimelinePlayer& director);
    void enablesounds();

  private:
    void PauseCutcam(float delay);
    platform::Routine pauseAfter(float delay);
    void stopPass();
    void unbind();
    platform::RoutineHandle pause_;
};
