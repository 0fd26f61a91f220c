#pragma once
// The gameplay head-up display. Only the members the kick core reads so far live here.
#include "platform/component.h"
#include "platform/gameobject.h"
#include "platform/object.h"

class HudManager : public platform::Component {
  public:
    using ObjectRef = platform::Ref<platform::GameObject>;

    // The one display; the first created wins, a later copy destroys its own scene object.
    static inline HudManager* instance = nullptr;

    // Side buttons closed when a Classic swipe begins.
    ObjectRef MultiplayerButton;
    ObjectRef flyingFreeRewardButton;
    ObjectRef ChallengesButton;
    ObjectRef InAppsButton;
    ObjectRef ItemBuyButton;
    ObjectRef CustomizeButton;

    void awake() override;
    void onDestroy() override;

    void UpdateDistance();
};
