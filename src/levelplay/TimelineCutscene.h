#pragma once
// The long introduction of the very first Classic level: a timeline with the player's own kicker and
// keeper bound into it, two skip buttons offered in timed windows that jump the timeline forward, and a
// hand-over to the gameplay tutorial when it ends. It also holds the scene's main camera and real ball,
// which the level-start cutscenes switch.
#include <string_view>
#include <vector>

#include "data/SessionSingletons.h"
#include "platform/component.h"
#include "platform/gameobject.h"
#include "platform/object.h"
#include "platform/routine.h"
#include "platform/timeline.h"

class TimelineCutscene : public platform::Component {
  public:
    using ObjectRef = platform::Ref<platform::GameObject>;

    // Times of the skip windows and jumps, in seconds of the introduction.
    static constexpr float kSkipButtonDelay = 3.5f;
    static constexpr float kFirstWindow = 22.0f;
    static constexpr float kSecondWindow = 8.0f;
    static constexpr float kFirstJump = 27.0f;
    static constexpr float kSecondJump = 42.0f;

    // The first created wins, a later copy destroys its own scene object.
    static TimelineCutscene* instance() { return sessionInstance<TimelineCutscene>(); }

    platform::Ref<platform::TimelinePlayer> playableDirector;
    ObjectRef BallReal;
    ObjectRef BallCutscene;
    ObjectRef CutscenePanel;  // holds the skip buttons
    std::vector<ObjectRef> CutsceneCams;
    // Display panels switched with the introduction; item 1 is the fireball button, item 3 the key row.
    std::vector<ObjectRef> HudPanels;
    ObjectRef SkipButtonObj1;
    ObjectRef SkipButtonObj2;
    ObjectRef TimeLineObjects;  // root of the introduction's set
    ObjectRef MainCameraBrain;  // follows the introduction's cameras
    ObjectRef MainCamera;       // the gameplay camera
    ObjectRef PlayerObject;
    ObjectRef GoalKeeperObject;
    platform::RoutineHandle closingRoutine;  // closes the first skip window; a click stops it

    void awake() override;
    void onEnable() override;
    void start() override;
    void onDisable() override;

    void PlayCutscene();
    void ActivateHudPanels(bool state);
    void OnClickSkipButton1();
    void OnClickSkipButton2();
    // The introduction's timeline has stopped.
    void DisableCutscene(platform::TimelinePlayer& director);
    void SkipButton();
    void SkipToTutorial();
    // Play state without the introduction.
    void NoCutsceneLevel();
    // Binds every track whose stream name starts with characterType to character.
    void SetCharacter(std::string_view characterType, platform::GameObject& character);

  private:
    platform::Routine firstSkipWindow();
    platform::Routine closeFirstSkipWindow();
    platform::Routine secondSkipWindow();
    platform::Routine closeSecondSkipWindow();
    void jumpTo(float seconds);
    void announce(platform::TimelinePlayer& director, bool started);
};
