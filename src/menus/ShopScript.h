#pragma once
// The shop panel: diamond and coin packs sold through the purchase wrapper, energy and fireballs for
// diamonds, small amounts for rewarded adverts (two of them paying only on every second advert), and the
// restore and subscription buttons. ShopMenuScript holds the labels the store's prices go into.
#include <array>
#include <string>
#include <vector>

#include "data/SessionSingletons.h"
#include "platform/component.h"
#include "platform/gameobject.h"
#include "platform/object.h"

namespace platform::ui {
class Button;
class Text;
}  // namespace platform::ui

class ShopScript : public platform::Component {
  public:
    using ObjectRef = platform::Ref<platform::GameObject>;
    using ButtonRef = platform::Ref<platform::ui::Button>;
    using TextRef = platform::Ref<platform::ui::Text>;

    static ShopScript* instance() { return sessionInstance<ShopScript>(); }

    // What consumable n of the purchase wrapper's list credits: 0 to 6 diamonds, 7 to 10 coins.
    struct Credit {
        bool diamonds;
        int amount;
    };
    static constexpr int kLastDiamondPack = 6;
    static constexpr std::array<Credit, 11> kCredits = {{{true, 25},
                                                         {true, 100},
                                                         {true, 3000},
                                                         {true, 6000},
                                                         {true, 7500},
                                                         {true, 9000},
                                                         {true, 35000},
                                                         {false, 250},
                                                         {false, 650},
                                                         {false, 9000},
                                                         {false, 35000}}};
    static constexpr int kEnergyPerRecharge = 10;

    // Fresh with every game session.
    struct SessionState {
        std::string ProductId;  // of the purchase under way
    };
    static std::string& ProductId() { return sessionPart<SessionState>().ProductId; }

    ObjectRef RestoreButton, SubscriptionButton, SubscriptionMenu, energyButton, backButton, contentShop;
    ObjectRef ShopMenu;  // the panel the back button hides
    ButtonRef SecondFireBuyButton, ThirdFireBuyButton;
    int SecondFireBuyprice = 0, SecondFireBuyamount = 0;
    int ThirdFireBuyprice = 0, ThirdFireBuyamount = 0;
    TextRef coinAdText, diamondAdText;

    ShopScript() = default;
    ShopScript(const ShopScript&) = default;

    void awake() override;
    void start() override;
    void onEnable() override;
    void onDisable() override;

    // Consumable index 0 to 10; any other index does nothing.
    void onPurchase(int index);
    void onRechargeEnergyPressed(int price);
    void recharge(int price);
    void onClickFirePurchase(int price, int amount);
    void onClickFireRewardAd();
    void OnClickCoinsRewardAd1();
    void OnClickDiamondRewardAd1();
    void OnClickCoinsRewardAd2();
    void OnClickDiamondsRewardAd2();
    void giveRewardFire();
    void giveCoinsReward1();
    void giveDiamondsReward1();
    void giveCoinsReward2();
    void giveDiamondsReward2();
    // The success actions: each credits the pack whose identifier is ProductId, if one of its range is.
    static void PurchaseDiamonds();
    static void PurchaseCoins();
    void SetCoinAndDiamondsAdAmount();
    void ResetContentPos();
    void EnableDisableBackButton(bool active);
    void BackButtonPressed();
    void EnableDisableSubscriptionButton(bool value);
    void OnClickRestorePurchases();
    void ShowSubscriptionMenu();

    static constexpr float kContentY = -1108.0f;  // the content's world height when the shop opens

  private:
    void subscribe(bool on);
};

class ShopMenuScript : public platform::Component {
  public:
    using TextRef = platform::Ref<platform::ui::Text>;
    static ShopMenuScript* instance() { return sessionInstance<ShopMenuScript>(); }

    std::vector<TextRef> DiamondsOfferText;  // 5
    std::vector<TextRef> CoinsOfferText;     // 2

    ShopMenuScript() = default;
    ShopMenuScript(const ShopMenuScript&) = default;

    void awake() override;
    void onEnable() override;
};
