#pragma once
// The two end-of-cup timelines of the gameplay scene: the trophy won after the final, and the trophy lost
// when a cup is lost in the final or found unfinished in a knockout round. The scene's kicker and keeper are
// put into the timeline; its stop hands over to the match's won or failed routine, which opens the menu.
#include <string_view>

#include "data/SessionSingletons.h"
#include "platform/component.h"
#include "platform/gameobject.h"
#include "platform/object.h"
#include "platform/routine.h"

namespace platform {
class TimelinePlayer;
}

class WorldCupCutSceneManager : public platform::Component {
  public:
    using ObjectRef = platform::Ref<platform::GameObject>;
    using DirectorRef = platform::Ref<platform::TimelinePlayer>;

    static WorldCupCutSceneManager* instance() { return sessionInstance<WorldCupCutSceneManager>(); }

    ObjectRef PlayerObj;
    ObjectRef GoalkeeperObj;
    ObjectRef Screen;  // the overlay while a timeline waits or plays
    ObjectRef WorldCupWonLevelEndTimelineObject;
    ObjectRef WorldCupWonTimelineMainCamera;
    DirectorRef WorldCupWonPlayableDirector;
    ObjectRef WorldCupFailLevelEndTimelineObject;
    ObjectRef WorldCupFailTimelineMainCamera;
    DirectorRef WorldCupFailPlayableDirector;

    void awake() override;
    void start() override;
    void onEnable() override;
    void onDisable() override;

    void WorldCupTrophyWon(float delay);
    void WorldCupTrophyFail(float delay);
    void WorldCupWonSetCharacter(std::string_view characterType, platform::GameObject* character);
    void WorldCupFailSetCharacter(std::string_view characterType, platform::GameObject* character);
    void WorldCupWon_PlayCutscene_TrophyWon();
    void WorldCupFail_PlayCutscene_TrophyWon();
    void WorldCupWon(platform::TimelinePlayer& director);
    void WorldCupFail(platform::TimelinePlayer& director);

    // Puts both timelines away unplayed, handing nothing over: a cup started or left in place.
    void Stop();

  private:
    struct Set {
        ObjectRef root;
        ObjectRef camera;
        DirectorRef director;
    };
    Set set(bool won) const;
    void begin(bool won, float delay);
    platform::Routine play(bool won, float delay);
    void takeCharacters();

    platform::RoutineHandle pending_;
};
