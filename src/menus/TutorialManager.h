#pragma once
// The gameplay tutorial of levels 1 and 2: the swipe hand, the goal-zone score cards, the fireball button,
// and the keeper hint of the shoot-outs.
#include "data/SessionSingletons.h"
#include "kick/Area.h"
#include "platform/component.h"
#include "platform/event.h"
#include "platform/gameobject.h"
#include "platform/object.h"
#include "platform/routine.h"

namespace platform {
class Animator;
namespace ui {
class Text;
}
}  // namespace platform

enum class GameMode;

class TutorialManager : public platform::Component {
  public:
    using ObjectRef = platform::Ref<platform::GameObject>;

    // Absent outside the tutorial's scenes.
    static TutorialManager* instance() { return sessionInstance<TutorialManager>(); }

    // Fresh with every game session.
    struct SessionState {
        platform::Event<int> StepTaken;  // the decider acted on this step
    };
    static platform::Event<int>& StepTaken() { return sessionPart<SessionState>().StepTaken; }

    ObjectRef TutorialScreen;  // the tutorial hints
    ObjectRef BlackScreen;     // dark backdrop
    ObjectRef HandObject;
    platform::Ref<platform::Animator> HandAnimation;
    platform::Ref<platform::Animator> HandAnimation2;
    ObjectRef FireObject;
    ObjectRef FireObject2;
    ObjectRef ExtraBallObject;  // optional; its presence selects step 7 on level 2
    platform::Ref<platform::ui::Text> TutorialText;

    int tutorialNumber = 2;         // the step shown
    bool FireTutorialBool = false;  // the level-2 fire-button tutorial is running

    TutorialManager() = default;
    TutorialManager(const TutorialManager&) = default;

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void start() override;

    // Shows what the current step asks for, after the step's delay.
    void TutorialDecider();
    void TurnOnGameplayTutorial();
    void GameplayTutorialSwing();
    void GameplayTutorialScoreCardsShow();
    void GameplayTutorialScoreCardsDisable();
    void TurnOnFireButtonTutorial();
    void TurnOffGameplayTutorial();
    void CompleteLevelText();
    void TurnOnExtraBallTutorial();
    // Ends the level-two tutorial for good.
    void TurnOffLevelTwoTutorial();
    void TutorialGoalkeeperEnabler(bool active);

  private:
    void levelStart();
    void onInPlaceStart(GameMode mode);
    platform::Routine decide(int step, float delay);
    platform::Routine scoreIndicatorsOn();
    platform::Routine goalkeeperHint(bool active);
    bool subscribed_ = false;
};
