#pragma once
// The in-play quick-buy item offer. Only the members the hub and the level-start cutscenes call so far
// live here.
#include "data/SessionSingletons.h"
#include "platform/component.h"

class CustomisationItemToBuy : public platform::Component {
  public:
    // May be absent.
    static CustomisationItemToBuy* Instance() { return sessionInstance<CustomisationItemToBuy>(); }

    void awake() override;
    // Chooses an offer and shows the display's item button when one is found.
    void EnableQuickBuyItemButton();
    void TurnOnInRangeItemButton(bool state);
};
