#pragma once
// The gameplay tutorial. Only the members the kick core and the level controller use so far live here.
#include "data/SessionSingletons.h"
#include "platform/component.h"
#include "platform/gameobject.h"
#include "platform/object.h"
#include "platform/routine.h"

class TutorialManager : public platform::Component {
  public:
    using ObjectRef = platform::Ref<platform::GameObject>;

    // Absent outside the tutorial's scenes.
    static TutorialManager* instance() { return sessionInstance<TutorialManager>(); }

    ObjectRef TutorialScreen;   // the tutorial hints
    ObjectRef BlackScreen;      // dark backdrop
    ObjectRef ExtraBallObject;  // the tutorial's extra-ball object
    ObjectRef HandObject;       // the pointing hand of the keeper hint

    int tutorialNumber = 0;         // the step shown
    bool FireTutorialBool = false;  // the level-2 fire-button tutorial is running

    void awake() override;

    // Shows the tutorial hints.
    void TurnOnGameplayTutorial();
    void TurnOffGameplayTutorial();
    // Ends the level-two tutorial for good.
    void TurnOffLevelTwoTutorial();
    // Shows what the current step asks for.
    void TutorialDecider();
    // The shoot-out's keeper hint, the first time the player keeps goal: shown, then hidden 1 s later.
    void TutorialGoalkeeperEnabler(bool active);

  private:
    platform::Routine keeperHint(bool active);
};
