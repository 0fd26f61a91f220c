#pragma once
// What the post-match screens of the shoot-outs and of the race share: the scripted exchange with the
// simulated opponent (a rematch wish or a departure on timers), the rematch and continue chat, and a win's
// prize paid once, by its wait or at the latest when the screen hides.
#include <array>
#include <vector>

#include "platform/component.h"
#include "platform/event.h"
#include "platform/gameobject.h"
#include "platform/object.h"
#include "platform/routine.h"

class VersusPostMatchScreen : public platform::Component {
  public:
    using ObjectRef = platform::Ref<platform::GameObject>;

    static constexpr int kWish = 2;  // RematchAvailable when the opponent wants a rematch
    static constexpr float kPayAfter = 2.5f;

    struct SessionState {
        platform::Event<bool> RematchWishDrawn;  // the opponent wants a rematch
    };
    // Either screen draws the opponent's wish as it opens (the runner prints it).
    static platform::Event<bool>& RematchWishDrawn();

    bool femaleCheck = false;
    std::array<ObjectRef, 2> PlayerChatText;    // asks for a rematch, says goodbye
    std::array<ObjectRef, 2> OpponentChatText;  // wants a rematch, leaves or declines
    ObjectRef PlayerChat, OpponentPlayerChat;   // the two chat bubbles
    ObjectRef RematchButton, ContinueButton, HandTutorial;
    ObjectRef CoinImage;                                           // where the coins fly from
    ObjectRef PlayerImageForCoinsDrag, OpponentImageForCoinsDrag;  // where they land, by the winner
    std::vector<ObjectRef> tempList;                               // the coins flown
    platform::RoutineHandle OpponentLeaveCoroutine, OpponentWantsRematchCoroutine;
    int RematchAvailable = 1;

    void onDisable() override;

    void RematchButtonClick();
    void ContinueButtonPressed();

    // Three coins fly from CoinImage to the winner's image within a second and go a second later.
    void moveConsumable();
    void moveFunc();
    void stopMove();
    void DestroyObjects();

  protected:
    struct Timing {
        float wishAfter;      // the opponent asks this long after showing
        float leaveAfter;     // without a wish the opponent leaves this long after showing
        float continueAdAt;   // Continue asks for an interstitial this long after pressing; < 0 none
        float continueAfter;  // Continue goes back this long after pressing
    };
    explicit VersusPostMatchScreen(Timing timing) : timing_(timing) {}

    // Draws the opponent's wish and starts its timers; the runner hears it.
    void drawWish();
    // The coins fly to the winner; a win pays its prize.
    void startCoins(bool won);
    void payPrize();

    // Hooks of each screen.
    virtual void onWishShown() {}
    virtual void beforeRematchLoad() {}
    virtual void beforeContinueBack() {}
    virtual void onRefusalCoins(bool end) { (void)end; }
    virtual void hideScreen() = 0;

  private:
    platform::Routine UserCoinsCollectShow();
    platform::Routine OpponentCoinsCollectShow();
    platform::Routine OpponentWantsRematch(float delay);
    platform::Routine OpponentleftAfterWait(float delay);
    platform::Routine DelayRematchButtonClickedRematchIsAvailable();
    platform::Routine DelayRematchButtonClickedRematchIsNotAvailable();
    platform::Routine DelayContinueButtonPressed();

    Timing timing_;
    bool prizePending_ = false;
};
