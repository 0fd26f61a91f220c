#pragma once
// The one-time pre-dialogue before the tracking step: once confirmed (or at once after the first
// installation's showing) it switches on the scene objects, the reward dispatch and the advert start-up.
// No tracking authorisation is asked of the platform.
#include "platform/component.h"
#include "platform/gameobject.h"
#include "platform/object.h"
#include "platform/routine.h"

class AppTrackingHandler : public platform::Component {
  public:
    static constexpr float kDialogueDelay = 0.5f;  // game seconds

    platform::Ref<platform::GameObject> SceneObjects, PluginCallBackManager, AdsInitializer, Dialogue;

    AppTrackingHandler() = default;
    AppTrackingHandler(const AppTrackingHandler&) = default;

    void onEnable() override;
    void onClickOkay();

  private:
    platform::Routine showDialogue();
};
