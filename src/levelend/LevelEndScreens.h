#pragma once
// The coin sections of the practice end menu and of the level-end wheel, and the daily wheel's countdown:
// the places the hub's counter icons and timer texts reach. The screens' own steps come with their
// subsystems.
#include "data/SessionSingletons.h"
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

class LevelEndFortuneWheel : public platform::Component {
  public:
    static LevelEndFortuneWheel* Instance() { return sessionInstance<LevelEndFortuneWheel>(); }
    platform::Ref<platform::GameObject> coinBar;
    void awake() override { registerSingleton(*this, SingletonRule::FirstWins); }
};

class FortuneWheelManager : public platform::Component {
  public:
    // May be absent.
    static FortuneWheelManager* Instance() { return sessionInstance<FortuneWheelManager>(); }
    platform::Ref<platform::ui::Text> Timer;
    platform::Ref<platform::GameObject> Backbutton;
    void awake() override { registerSingleton(*this, SingletonRule::FirstWins); }
};
