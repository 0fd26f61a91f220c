#pragma once
// The cup dialogs a cup entered from the menus passes through: the team selection and the won menu with its
// prize. Each cup has its own copy on the hub; the scripts act on the active cup.
#include <vector>

#include "data/SessionSingletons.h"
#include "platform/component.h"
#include "platform/object.h"
#include "platform/routine.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

class WorldCupTeamSelectionMenu : public platform::Component {
  public:
    static WorldCupTeamSelectionMenu* instance() { return sessionInstance<WorldCupTeamSelectionMenu>(); }

    void onEnable() override;
    void onTeamSelection(int index);
    void playWorldCupButtonClicked();
};

class WorldCupWonMenuScript : public platform::Component {
  public:
    static constexpr int kPrize = 500;
    static constexpr float kFlightWait = 0.5f, kPayWait = 2.0f, kCloseWait = 0.2f;

    int numberOfCoins = kPrize;
    platform::Ref<platform::ui::Text> numberOfCoinsText;
    platform::Ref<platform::ui::Button> continueButton, Claim2xButton;

    void onEnable() override;
    void OnClickContinueButton();
    void onClickWonContinueButton();

  private:
    platform::Routine claim();
    void leave();
};

namespace cupscreens {

// The player's own kicker and keeper again, after a cup that forced others.
void restoreOwnPlayers();
// Out of a cup: to the Classic level it was entered from, or to the menus.
void leaveCup();

}  // namespace cupscreens
