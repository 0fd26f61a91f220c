#pragma once
// The older builder of the level map. Only its tutorial hand lives here so far.
#include "data/SessionSingletons.h"
#include "platform/component.h"
#include "platform/gameobject.h"
#include "platform/object.h"

class ButtonFiller : public platform::Component {
  public:
    static ButtonFiller* instance() { return sessionInstance<ButtonFiller>(); }

    platform::Ref<platform::GameObject> Hand;  // the map's tutorial hand

    void awake() override { registerSingleton(*this, SingletonRule::FirstWins); }
    void TutorialHandTurnOnOFF(bool active) {
        if (Hand) Hand->setActive(active);
    }
};
