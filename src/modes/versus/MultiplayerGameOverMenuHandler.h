#pragma once
// The post-match screen of the shoot-outs, shared by the passed and failed screens: the score, the
// opponent's name, the coins flying to the winner (a win pays its prize once) and a scripted exchange with
// the simulated opponent, who asks for a rematch or leaves. Rematch reloads the match against the same
// opponent; Continue goes back the way the player came in.
#include <array>

#include "data/SessionSingletons.h"
#include "platform/component.h"
#include "platform/event.h"
#include "platform/gameobject.h"
#include "platform/object.h"
#include "platform/routine.h"
#include "platform/ui/text.h"

class MultiplayerGameOverMenuHandler : public platform::Component {
  public:
    using ObjectRef = platform::Ref<platform::GameObject>;
    using TextRef = platform::Ref<platform::ui::Text>;

    static constexpr int kWish = 2;  // RematchAvailable when the opponent wants a rematch
    static constexpr float kPayAfter = 2.5f;

    // The first created wins; a later copy destroys its own object.
    static MultiplayerGameOverMenuHandler* instance() {
        return sessionInstance<MultiplayerGameOverMenuHandler>();
    }

    struct SessionState {
        platform::Event<bool> RematchWishDrawn;  // the opponent wants a rematch
    };
    static platform::Event<bool>& RematchWishDrawn() { return sessionPart<SessionState>().RematchWishDrawn; }

    bool femaleCheck = false;
    TextRef PlayerScore, OpponentScoreScore, OpponentPlayerNameScore;
    std::array<ObjectRef, 2> PlayerChatText;    // asks for a rematch, says goodbye
    std::array<ObjectRef, 2> OpponentChatText;  // wants a rematch, leaves or declines
    ObjectRef PlayerChat, OpponentPlayerChat;   // the two chat bubbles
    ObjectRef RematchButton, ContinueButton, HandTutorial, CoinsPanel;
    platform::RoutineHandle OpponentLeaveCoroutine, OpponentWantsRematchCoroutine;
    int RematchAvailable = 1;

    void awake() override;
    void onEnable() override;
    void onDisable() override;

    void RematchButtonClick();
    void ContinueButtonPressed();
    void SetNameScoreDetails();

  private:
    platform::Routine UserCoinsCollectShow();
    platform::Routine OpponentWantsRematch(float delay);
    platform::Routine OpponentleftAfterWait(float delay);
    platform::Routine DelayRematchButtonClickedRematchIsAvailable();
    platform::Routine DelayRematchButtonClickedRematchIsNotAvailable();
    platform::Routine DelayContinueButtonPressed();
    void payPrize();
    void hideScreens();  // this panel and both screens it serves
    void interactable(const ObjectRef& button, bool value);
    void chat(const std::array<ObjectRef, 2>& texts, const ObjectRef& bubble, int line);

    bool prizePending_ = false;  // a win's coins, paid once: by the wait or at the latest when hidden
};

// The leave-confirmation menu of the versus modes.
class MultiplayerPauseMenu : public platform::Component {
  public:
    void OnCloseButtonClick();
    void OnHomeButtonClick();
};

// Shows the shared post-match panel while either screen it serves is shown.
class SharedPanelLink : public platform::Component {
  public:
    platform::Ref<platform::GameObject> panel;
    void onEnable() override;
    void onDisable() override;
};
