#pragma once
// The not-enough-currency dialogs: each offers a rewarded advert for a small amount of its currency and a
// way into the shop. AlertDialogManager is the coins dialog, AlertDialogueDiamonds the diamonds one.
#include "platform/component.h"
#include "platform/event.h"
#include "platform/gameobject.h"
#include "platform/object.h"

namespace platform::ui {
class Button;
}

class NotEnoughCurrencyDialog : public platform::Component {
  public:
    using ButtonRef = platform::Ref<platform::ui::Button>;

    ButtonRef backButton;

    void onEnable() override;
    void onDisable() override;
    void GotoShopClicked();
    void ClickCloseButton();

  protected:
    virtual platform::Event<>& rewardEvent() const = 0;
    virtual void reward() = 0;
    virtual ButtonRef otherButton() const = 0;
    virtual bool showsMrec() const = 0;
    void giveReward(bool diamonds, int amount);
};

class AlertDialogManager : public NotEnoughCurrencyDialog {
  public:
    static constexpr int kCoins = 100;
    ButtonRef GoToShopButton;

    void watchAdClicked();
    void GiveCoinsOnRewardAd();
    void giveCoinsReward();

  protected:
    platform::Event<>& rewardEvent() const override;
    void reward() override { giveCoinsReward(); }
    ButtonRef otherButton() const override { return GoToShopButton; }
    bool showsMrec() const override;  // only outside play
};

class AlertDialogueDiamonds : public NotEnoughCurrencyDialog {
  public:
    static constexpr int kDiamonds = 25;
    ButtonRef watchAdButton;

    void watchAdClicked();
    void GiveDiamondsOnRewardAd();
    void giveDiamondsReward();

  protected:
    platform::Event<>& rewardEvent() const override;
    void reward() override { giveDiamondsReward(); }
    ButtonRef otherButton() const override { return watchAdButton; }
    bool showsMrec() const override { return true; }
};
