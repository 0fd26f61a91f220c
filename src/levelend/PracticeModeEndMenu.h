#pragma once
// The end screen of a practice run: the score, the practice stars one by one, the score paid out as coins
// with a coin flight, then play again or back to the main menu.
#include <vector>

#include "data/SessionSingletons.h"
#include "platform/component.h"
#include "platform/gameobject.h"
#include "platform/object.h"
#include "platform/routine.h"

namespace platform::ui {
class Text;
}

class PracticeModeEndMenu : public platform::Component {
  public:
    using ObjectRef = platform::Ref<platform::GameObject>;
    using TextRef = platform::Ref<platform::ui::Text>;

    // The first one; a later copy destroys its own object.
    static PracticeModeEndMenu* instance() { return sessionInstance<PracticeModeEndMenu>(); }

    ObjectRef continueButton;
    ObjectRef mainmenuButton;
    TextRef coins;        // the practice score
    ObjectRef coinImage;  // where the coin flight starts
    ObjectRef coinBar;    // where it lands while this screen is shown
    TextRef CoinsTxt;     // the coin balance
    std::vector<ObjectRef> StarsImage;
    int stars = 0;

    void awake() override { registerSingleton(*this, SingletonRule::FirstWinsDestroyCopies); }
    void onEnable() override;

    void TurnOffButtons();
    void TurnOffAllStars();
    platform::Routine StarsFiller();
    platform::Routine DelayShowButtons();
    void RestartPracticeMode();
    void BackToMainMenu();

  private:
    platform::Routine deactivateMenuAfterDelay();
};
