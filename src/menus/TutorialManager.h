#pragma once
// The gameplay tutorial. Only the members the kick core reads so far live here.
#include "platform/component.h"
#include "platform/gameobject.h"
#include "platform/object.h"

class TutorialManager : public platform::Component {
  public:
    using ObjectRef = platform::Ref<platform::GameObject>;

    // Absent outside the tutorial's scenes.
    static inline TutorialManager* instance = nullptr;

    ObjectRef TutorialScreen;  // the tutorial hints
    ObjectRef BlackScreen;     // dark backdrop

    void awake() override;
    void onDestroy() override;

    void TurnOffGameplayTutorial();
};
