#pragma once
// Holds the in-play gift's reward number, read again whenever the gift is shown.
#include "platform/component.h"

class GiftBoxReward : public platform::Component {
  public:
    int RewardIndex = 0;

    void onEnable() override;
};
