#pragma once
// Asks the store's in-app review flow for a rating: request the review information, then launch the review
// with it. Nothing is stored and no result is reported.
#include "platform/component.h"
#include "platform/routine.h"

class InappReviewManager : public platform::Component {
  public:
    static constexpr float kRequestDelay = 0.1f;  // real seconds

    platform::Routine requireRate();
    void showRateMenu();
};
