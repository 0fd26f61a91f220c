#pragma once
// The dialog shown when no rewarded advert could be had; in play it pauses until closed.
#include "platform/component.h"

namespace platform {
class GameObject;
}

class NoRewardAd : public platform::Component {
  public:
    void onEnable() override;
    void OnClickClose();
};

// The dialog's close button, on the hub's dialog object.
NoRewardAd& addNoRewardAd(platform::GameObject& dialog);
