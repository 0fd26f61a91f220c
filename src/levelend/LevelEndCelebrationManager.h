#pragma once
// Stages the end of a match in 3-D: a won level (the kicker celebrates, the keeper loses), a lost level
// (the other way round) and a won trophy (a timeline with kicker and keeper bound into it, then the
// celebration). The mode's controller opens its result screen after a wait of its own; the skip button
// cuts that wait short. One per gameplay scene.
#include <memory>
#include <string>
#include <vector>

#include "data/SessionSingletons.h"
#include "platform/component.h"
#include "platform/gameobject.h"
#include "platform/object.h"
#include "platform/routine.h"

namespace platform {
class AnimationClip;
class Animator;
class OverrideController;
class TimelinePlayer;
}  // namespace platform

class LevelEndCelebrationManager : public platform::Component {
  public:
    using ObjectRef = platform::Ref<platform::GameObject>;
    using AnimatorRef = platform::Ref<platform::Animator>;

    static constexpr float kSkipButtonHideDelay = 3.0f;
    static constexpr float kTrophySkipButtonDelay = 6.0f;

    // The first instance; absent outside the gameplay scene.
    static LevelEndCelebrationManager* instance() { return sessionInstance<LevelEndCelebrationManager>(); }

    ObjectRef Camera;   // the level-end camera
    ObjectRef Camera2;  // shown once the trophy timeline is over
    ObjectRef PlayerObj;
    ObjectRef GoalkeeperObj;
    ObjectRef PlayerStandPos;
    ObjectRef GKStandPos;
    ObjectRef Screen;  // the level-end overlay
    ObjectRef LookAtObject;
    ObjectRef Wall;
    ObjectRef SkipButton;
    // The staging in progress celebrates a win.
    bool LevelWon = false;
    AnimatorRef PlayerAnimator;
    AnimatorRef GoalKeeperAnimator;
    std::vector<std::shared_ptr<platform::AnimationClip>> AnimationList;  // celebration clips
    std::shared_ptr<platform::OverrideController> animatorOverrideController;
    std::shared_ptr<platform::OverrideController> animatorOverrideControllerOrginal;
    ObjectRef LevelEndTimelineObject;
    ObjectRef TimelineMainCamera;
    ObjectRef SkipButtonTrophyCutscene;
    ObjectRef playableDirector;  // the object of the trophy timeline's player
    std::vector<ObjectRef> VirtualCameraArray;

    LevelEndCelebrationManager() = default;
    LevelEndCelebrationManager(const LevelEndCelebrationManager&) = default;

    void awake() override;
    void start() override;
    void onEnable() override;
    void onDisable() override;

    // The three stagings; delay is the game-time wait before the 3-D scene changes.
    void GameWon(float delay);
    void GameLost(float delay);
    void TrophyWon(float delay);
    // Leaves the staging and puts kicker and keeper back.
    void DisableLevelEnd();
    void SkipButtonPressed();
    void SkipButtonTrophyTimeline();
    void DisableObjectOnCutsceneEnd();
    void DisableCutscene(platform::TimelinePlayer& director);
    void PlayCutscene_TrophyWon();
    void SetCharacter(const std::string& characterType, platform::GameObject* character);
    void PlayerAnimatorSetter(platform::Animator* animator);
    void PlayerAnimatorSetterAfterTrophyTimelineComplete(platform::Animator* playerAnimator,
                                                         platform::Animator* keeperAnimator);
    void ApplyOrginalAnimator(platform::Animator* animator);

  private:
    platform::Routine DelayGameWon(float delay);
    platform::Routine DelayGameLost(float delay);
    platform::Routine DelayTrophyWon(float delay);
    platform::Routine DisableObjectRoutine();
    platform::Routine DisableSkipButton();
    platform::Routine enableSkipTrophyCutsceneButton();
    int GetRandomCelebrationIndex() const;

    bool staged_ = false;  // a staging is under way: left by DisableLevelEnd

    platform::TimelinePlayer* director() const;
    void takeCharacters();
    void celebrate(platform::Animator& kicker);
    void standAt(const ObjectRef& who, const ObjectRef& where);
    void standKeeperAt(const ObjectRef& where);
    void hideWall();
    void startCelebrationScene();
    // The level controller's route: its result routine, at once, unless this level end's result is
    // already open.
    void skipClassicLevel(bool won);
    // The mission's or reward kick's pending result routine, at once, while it is still pending.
    void skipModeResult(bool mission);
    // The tournament's decided end at once, while it is still pending.
    void skipTournament();
    // The cup's won or exit menu at once; it opens once per cup end whoever asks.
    void skipCup(bool won);
};
