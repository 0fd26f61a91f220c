#pragma once
// The coin section of the practice end menu, the place the hub's counter icons reach; the wheels' own.
// The practice menu's own steps come with its subsystem.
#include "data/SessionSingletons.h"
#include "levelend/FortuneWheels.h"
#include "platform/component.h"
#include "platform/gameobject.h"
#include "platform/object.h"

namespace platform::ui {
class Text;
}

class PracticeModeEndMenu : public platform::Component {
  public:
    static PracticeModeEndMenu* instance() { return sessionInstance<PracticeModeEndMenu>(); }
    platform::Ref<platform::GameObject> coinBar;
    void awake() override { registerSingleton(*this, SingletonRule::FirstWins); }
};
