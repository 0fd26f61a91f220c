#pragma once
// The customisation screen's life on hub panel 1: what it shows and offers when it opens (in the menus or
// over play), the advert unlock and free coins, the tab dots, placing the menu character; and the seasonal
// pop-up that leads into it.
#include <memory>
#include <vector>

#include "data/SessionSingletons.h"
#include "menus/CustomizationScript.h"
#include "platform/component.h"
#include "platform/object.h"
#include "platform/routine.h"

namespace platform::ui {
class Image;
class Sprite;
}  // namespace platform::ui

class CustomiazationMenuScript : public platform::Component {
  public:
    using ObjectRef = platform::Ref<platform::GameObject>;
    using Category = ItemKind;

    static CustomiazationMenuScript* instance() { return sessionInstance<CustomiazationMenuScript>(); }

    void awake() override;
    void onEnable() override;
    void onDisable() override;

    // The kind and number of the item last tapped.
    Category categoryState = Category::body;
    int ItemNumber = 0;

    platform::Ref<platform::ui::Image> videoBtnImage;
    std::shared_ptr<platform::ui::Sprite> videoBtnSP;
    std::vector<ObjectRef> winterObjects;
    ObjectRef backHandPointer, genderChangeButton, BackButton, UIPlayer;
    std::vector<ObjectRef> NotificationsIcon;  // 2 balls, 3 celebrations, 4 head props

    void BackButtonPressed();
    void OnClickGetCustomizationRewardAdButton();
    void giveCustomizationReward();
    void OnClickGiveFreeCoinsReward();
    void GiveFreeCoins();
    void SetSelectedCharacterToPosition();
    void checkNotificationOnIcons(int index);
    void DisableNewNotication(int index);

  private:
    platform::Routine offerNewUserReward();
    platform::Routine showBackButton();
    // The item the advert was asked for: a tap while it loads changes the item last tapped.
    Category adCategory_ = Category::body;
    int adItem_ = -1;
};

class HalloweenMenu : public platform::Component {
  public:
    void onEnable() override;
    void OnClickCloseMenu();
};
