#pragma once
// The futsal screens of the menu hub: the offer that leads to the start menu, the start menu with the
// team name, and the result panel that pays the match's coins.
#include <vector>

#include "data/SessionSingletons.h"
#include "modes/versus/PausingOfferDialog.h"
#include "platform/component.h"
#include "platform/gameobject.h"
#include "platform/object.h"
#include "platform/routine.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"

class FutsalMatchStartMenu : public platform::Component {
  public:
    static constexpr int kNameLimit = 15;

    platform::Ref<platform::ui::Text> TeamNametxt;  // the name shown
    platform::Ref<platform::ui::InputField> TextField;
    platform::Ref<platform::ui::Text> NewTeamName;  // the text typed
    std::string input;

    // On its first showing, so that typing at once is heard.
    void awake() override;
    void ReadStringInput(const std::string& typed);
    void OnClickStartMatch();
    void onClickcloseButton();

  private:
    void onTyped(const std::string& typed);
};

class FutsalOfferDialogMenuScript : public PausingOfferDialog {
  public:
    static constexpr float kPauseDelay = 1.5f;
    FutsalOfferDialogMenuScript() : PausingOfferDialog(kPauseDelay) {}

    void onClickPlayButton();
    void CloseButtonPressed();
};

class FutsalMatchEndMenuScript : public platform::Component {
  public:
    using ObjectRef = platform::Ref<platform::GameObject>;
    using TextRef = platform::Ref<platform::ui::Text>;

    static constexpr float kCoinFlightDelay = 0.4f;
    static constexpr float kBalanceDelay = 2.0f;

    static FutsalMatchEndMenuScript* instance() { return sessionInstance<FutsalMatchEndMenuScript>(); }

    std::vector<ObjectRef> EndLevelStated;  // 0 win, 1 draw, 2 lose
    TextRef NumberOfCoinstxt;
    int numberOfCoins = 0;
    ObjectRef HomeButton, LevelsButton, coinImage;
    TextRef CoinsTxt;

    void awake() override;
    void onEnable() override;
    void onDisable() override;

    void onClickContinueButton();
    void onClickLevelsButton();
    void onClickHomeButton();

  private:
    platform::Routine coins();
    int paidFor_ = 0;  // the match end last paid
};
