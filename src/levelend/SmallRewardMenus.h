#pragma once
// The small one-off reward pop-ups: the new-user bonus (coins, the first unowned chest football and kit,
// for an advert or free when none is ready), the comeback and offline rewards (an amount, or twice it for an
// advert) and the kit choice (one of three still-locked kits for an advert). Each listens to its advert
// reward only while shown; none sets the reward code back.
#include <array>
#include <memory>
#include <vector>

#include "platform/component.h"
#include "platform/event.h"
#include "platform/gameobject.h"
#include "platform/object.h"
#include "platform/routine.h"

namespace platform::ui {
class Image;
class Sprite;
class Text;
}  // namespace platform::ui

class NewUserBonusMenuScript : public platform::Component {
  public:
    using ImageRef = platform::Ref<platform::ui::Image>;
    using TextRef = platform::Ref<platform::ui::Text>;
    using ObjectRef = platform::Ref<platform::GameObject>;

    int coins = 0;
    ImageRef reward_1Image, reward_2Image, reward_3Image;
    std::shared_ptr<platform::ui::Sprite> halloweenKitSP, halloweenFootballSP, halloweenSkinSP;
    TextRef reward_1Text, reward_2Text, reward_3Text;
    ObjectRef rewardBtn, freeBtn, nothanksBtn;

    NewUserBonusMenuScript() = default;
    NewUserBonusMenuScript(const NewUserBonusMenuScript&) = default;

    void onEnable() override;
    void onDisable() override;
    void onclickGetIt();
    void GetFreeReward();
    void onclickLoseIt();
    void giveReward();
};

// An amount for free, or twice it for a rewarded advert of its code; the comeback reward and the offline
// earning differ only in their code, their event and whether a claim clears the comeback flag.
class DoubleCoinsMenu : public platform::Component {
  public:
    int coins = 0;

    void onEnable() override;
    void onDisable() override;
    void onClickClaim();
    void onClickClaim2x();
    void onClickClose();
    void Claim2xReward();

  protected:
    virtual platform::Event<>& rewardEvent() const = 0;
    virtual int rewardCode() const = 0;
    virtual void claimed(bool /*doubled*/) {}
};

class CoinRewardMenuScript : public DoubleCoinsMenu {
  protected:
    platform::Event<>& rewardEvent() const override;
    int rewardCode() const override { return 24; }
    void claimed(bool doubled) override;
};

class OfflineEarningMenu : public DoubleCoinsMenu {
  protected:
    platform::Event<>& rewardEvent() const override;
    int rewardCode() const override { return 23; }
};

class AdRewardItemsMenu : public platform::Component {
  public:
    using ObjectRef = platform::Ref<platform::GameObject>;

    static constexpr float kPauseDelay = 0.8f;

    ObjectRef kitsOptionPanel;
    ObjectRef earnedItemPanel;
    std::array<platform::Ref<platform::ui::Image>, 3> itemsSprite;
    platform::Ref<platform::ui::Image> earnedItemSprite;
    std::vector<int> RewardIndex;  // candidate kits, in offer order
    int item1Index = 0, item2Index = 0, item3Index = 0;
    int lastLockedItem = 0;

    AdRewardItemsMenu() = default;
    AdRewardItemsMenu(const AdRewardItemsMenu&) = default;

    void onEnable() override;
    void onDisable() override;

    void OnClickItem1Reward();
    void OnClickItem2Reward();
    void OnClickItem3Reward();
    void GiveItem1Reward();
    void GiveItem2Reward();
    void GiveItem3Reward();
    void CloseButton();
    void SelectKitReward();
    void RewardToShow() { SelectKitReward(); }
    bool SettingItemsIndex();
    bool CheckLockedItem1();
    bool CheckLockedItem2();
    bool CheckLockedItem3();
    int CheckLockedKits(int start);
    void SetKitsOptionPanel(bool state);
    platform::Routine PauseGame(float seconds);
    void ResumeGame();

  private:
    void pressOption(void (AdRewardItemsMenu::*grant)());
    void grant(int kit, int option);
    int firstLockedFrom(int position) const;
    void dropOptionHandlers();
};
