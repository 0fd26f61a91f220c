#pragma once
// The in-game offer pop-up on the hub's InAppMenu: four bundles shown one at a time, with arrows between
// the ones not bought yet. A confirmed offer grants at once, so closing the pop-up or the frozen play
// behind it never loses what was paid; the coin flight and the ticks that follow are only shown.
#include <string>
#include <vector>

#include "data/SessionSingletons.h"
#include "platform/component.h"
#include "platform/gameobject.h"
#include "platform/object.h"
#include "platform/routine.h"

namespace platform::ui {
class Text;
}

class Purchaser;

struct InApps {
    platform::Ref<platform::GameObject> InApp;  // the offer's panel
    float OldAmounts = 0.0f;
    float InAppAmount = 0.0f;  // the price shown offline
    platform::Ref<platform::GameObject> tick;
    int numberOfCoins = 0;
    platform::Ref<platform::GameObject> CoinImage;  // where the coin flight starts
};

class InAppHandler : public platform::Component {
  public:
    static InAppHandler* instance() { return sessionInstance<InAppHandler>(); }
    static constexpr int kOffers = 4;
    static constexpr int kCoins[kOffers] = {5000, 0, 0, 25000};  // offers 0 and 3 pay coins

    // Fresh with every game session.
    struct SessionState {
        std::string ProductId;  // of the offer being bought
    };
    static std::string& ProductId() { return sessionPart<SessionState>().ProductId; }

    std::vector<InApps> InApp;
    platform::Ref<platform::ui::Text> InAppOldAmountText, InAppAmountText;
    platform::Ref<platform::GameObject> continueButton, RewordButton, swapleft, swaprigh, CoinImage;

    InAppHandler() = default;
    InAppHandler(const InAppHandler&) = default;

    void awake() override;
    void onEnable() override;
    void onDisable() override;

    void OnButtonClickSwapRight();
    void OnButtonClickSwapLeft();
    void OnButtonClickGetReward();
    void OnButtonClickClose();

    // The success actions, for the offer that was bought.
    void GetCoins(int offer);
    void UnlockKits(int offer);
    void AddBlocker(int offer);
    void AfterGettingReword(int offer);
    void LocalizeAmount();

    // The store product of an offer: consumable 11, non-consumables 1, 0, 2; empty when not configured.
    static std::string productOf(const Purchaser& lists, int offer);

  private:
    bool swapRight(bool mayHandOver);
    bool swapLeft(bool mayHandOver);
    void showOffer(int offer);
    void showPanel(int offer, bool shown);
    platform::Routine timeScaleLater();
    platform::Routine coinFlight(int offer);
};

// The pop-up's offers, arrows, buy, continue and close buttons on the hub's InAppMenu.
InAppHandler& buildInAppMenu(platform::GameObject& menu);
