#pragma once
// Asks the store's in-app review flow for a rating. Only the routine the advert controller starts lives
// here so far; the flow itself comes with the rate dialogs.
#include "platform/component.h"
#include "platform/routine.h"

class InappReviewManager : public platform::Component {
  public:
    platform::Routine requireRate();
};
