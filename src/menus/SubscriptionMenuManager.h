#pragma once
// The subscription offer on the hub's SubscriptionMenu: it sells the store's subscription, whose bundle is
// granted at once and again each day while the receipt stays active, and links to the privacy document and
// the store's subscription page. Its back button appears a few seconds after it opens.
#include <optional>

#include "data/SessionSingletons.h"
#include "platform/component.h"
#include "platform/gameobject.h"
#include "platform/object.h"
#include "platform/routine.h"
#include "platform/services/purchases.h"

namespace platform::ui {
class Text;
}

class SubscriptionMenuManager : public platform::Component {
  public:
    static SubscriptionMenuManager* instance() { return sessionInstance<SubscriptionMenuManager>(); }
    static constexpr float kBackButtonSeconds = 3.0f;  // real time

    platform::Ref<platform::GameObject> backButton, startButton_FreeTrail, startButton_Subscription,
        detailsText, privacyBtn, termsOfUseBtn;
    std::optional<platform::SubscriptionInfo> info;  // read as the menu was shown

    SubscriptionMenuManager() = default;
    SubscriptionMenuManager(const SubscriptionMenuManager&) = default;

    void awake() override;
    void onEnable() override;

    void OnClickSubscriptionButton();
    void OnClickCloseButton();
    void OnClickRestoreButton();
    void OnClickPrivacyPolicyButton();
    void OnClickHereButton();
    void OnClickTermConditionsButton() {}
    // The purchase's success action.
    void PurchaseSubscription();
    void LoadSubscriptionRewardShowMenu();

  private:
    platform::Routine EnableBackButton();
};

// What the subscription granted, on the hub's SubscriptionRewardShowMenu.
class SubscriptionRewardShowMenu : public platform::Component {
  public:
    void OnClickContinueButton();
};

class MenuManager;
// The offer's buttons and texts and the reward screen, on the hub's panels of those names.
void buildSubscriptionMenus(MenuManager& hub);
