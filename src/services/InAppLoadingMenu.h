#pragma once
// The overlay shown while a rewarded advert loads on demand, or while a purchase waits for the store. It
// closes itself, removing its whole object tree: once the request no longer waits (the advert is showing),
// or after kGiveUpSeconds of real time, when the request ends without an advert; a purchase's closes at
// the store's answer.
#include "platform/component.h"

class InAppLoadingMenu : public platform::Component {
  public:
    static constexpr float kGiveUpSeconds = 10.0f;

    void update() override;
    void onDestroy() override;  // removed another way (a scene load): the request ends too
    void CloseLoading();
    void WaitForPurchase() { purchase_ = true; }

  private:
    void endRequest();

    float waited_ = 0.0f;
    bool closed_ = false;
    bool purchase_ = false;
};
