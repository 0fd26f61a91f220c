#pragma once
// The cutscenes that open a level: a short one per family of level types, with the play objects left in
// place and only the buttons and obstacles put away; or one of five long ones, two full teams dressed at
// random on the pitch, with the play objects hidden and a skip button. Classic levels choose by level type,
// missions 1 to 5 by mission number. When a cutscene's timeline stops, the scene goes back to play.
#include <array>
#include <string_view>
#include <vector>

#include "data/SessionSingletons.h"
#include "platform/camera.h"
#include "platform/component.h"
#include "platform/gameobject.h"
#include "platform/object.h"
#include "platform/routine.h"
#include "platform/timeline.h"
#include "platform/ui/button.h"

class LevelStartCutscenesManager : public platform::Component {
  public:
    using ObjectRef = platform::Ref<platform::GameObject>;
    using Director = platform::Ref<platform::TimelinePlayer>;

    static constexpr int kTeamSize = 5;
    static constexpr int kShortCutscenes = 32;
    static constexpr int kLongCutscenes = 5;
    static constexpr float kSetUpDelay = 0.5f;
    static constexpr float kSkipButtonDelay = 3.0f;

    // The first instance; may be absent. A later manager leaves it and stays alive.
    static LevelStartCutscenesManager* Instance() { return sessionInstance<LevelStartCutscenesManager>(); }

    // The short cutscene of a Classic level type, -1 for none.
    static int ShortCutsceneIndex(int levelType);
    // The long cutscene (1 to 5) of a Classic level type or of a mission number; 0 for none.
    static int LongCutsceneOfLevelType(int levelType);
    static int LongCutsceneOfMission(int mission);

    std::array<ObjectRef, kTeamSize> Team1Players;  // bound to "Team2Player1" to "Team2Player5"
    ObjectRef Team1GK;                              // bound to "Team2GK"
    ObjectRef Team1ParentObj;
    std::array<ObjectRef, kTeamSize>
        Team2Players;   // the opponents: bound to "Team1Player1" to "Team1Player5"
    ObjectRef Team2GK;  // bound to "Team1GK"
    ObjectRef Team2ParentObj;
    Director Cutscene1;
    Director Cutscene2;
    Director Cutscene3;
    Director Cutscene4;
    Director Cutscene5;
    std::vector<Director> ShortCutscenes;
    platform::Ref<platform::ui::Button> skipButton;
    int shortCutsceneInd = 0;
    std::vector<ObjectRef> hurdles;
    platform::Ref<platform::Camera> camera1;
    platform::Ref<platform::Camera> camera2;
    ObjectRef blackShade;
    ObjectRef levelCutscenesBall;
    ObjectRef OtherSideGoalPost;
    bool isDefendersWallLevel = false;
    Director activeCutscene;

    void awake() override;
    void onEnable() override;
    void start() override;
    void onDisable() override;

    void ReplayLevelStartCutscenes();
    void LevelsStartShortCutsceneLevels();
    void CutscenesForMissions();
    void startTournamentCutscene();
    void SkipCutscene();
    void StopActiveCutscene();
    void TurnOnOffComponentsForTimeline(bool state);
    void TurnOnGameplayComponents(platform::TimelinePlayer& director);
    void StartGamePlayAfterShortCutscene(platform::TimelinePlayer& director);

    // A cutscene of this level is chosen and has not handed the scene back to play yet.
    bool CutscenePending() const { return pending_; }

    // The manager's own steps.
    platform::Routine SettingUpPlayerForCutscene();
    void SettingPlayerOutlook();
    void DestroyPreviousCutscenePlayers();
    void AssigningPlayerToTimeline();
    void SetCharacter(platform::TimelinePlayer& director, std::string_view characterType,
                      platform::GameObject& character);
    void TurnOnCutscenePlayers(bool state);
    platform::Routine ShowSkipButton(bool state);
    platform::Routine TurnOffCustomisationMultiplayerButton(bool state);
    platform::Routine TurnOnShortCutsceneTimelineObject(Director cutscene);
    void TurnOnOffComponentsForShortCutscene();
    platform::Routine TournamentLevelCutscene();
    void CheckActiveShortCutscene();

  private:
    // The long cutscene 1 to 5; null for any other number.
    platform::TimelinePlayer* longCutscene(int number) const;
    // The long cutscene of the current level or mission; null for none.
    platform::TimelinePlayer* currentLongCutscene() const;
    bool isLong(const platform::TimelinePlayer& director) const;
    void showLong(int number);
    void announce(platform::TimelinePlayer& director, bool started);
    void listen(platform::TimelinePlayer& director, bool longCutscene);

    bool pending_ = false;
};
