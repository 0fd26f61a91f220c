#pragma once
// The game-over interstitial after a level end, with a rule per game mode. A double-coins or skip-level
// advert just watched stands in for it; asking also ends the fail panel's one continue of this run of
// failures.
#include "data/SessionSingletons.h"
#include "platform/component.h"
#include "platform/routine.h"

class ShowAdsGameover : public platform::Component {
  public:
    // The first one created.
    static ShowAdsGameover* instance() { return sessionInstance<ShowAdsGameover>(); }

    void awake() override { registerSingleton(*this, SingletonRule::FirstWins); }

    // Asks for the interstitial `delay` seconds of game time from now when the mode's rule allows it.
    void CallGameoverAdc(float delay);

  private:
    platform::Routine delayGameOverAd(float delay);
};
