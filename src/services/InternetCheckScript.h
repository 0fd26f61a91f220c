#pragma once
// The connectivity gate: while adverts are on and the network cannot be reached, play freezes behind the
// no-internet panel. It checks every 5 s of real time for the whole run (the first check 6 s after its
// start) and restarts the advert start-up while the mediation service has not reported ready.
//
// The gate touches the time scale only to freeze play and to give it back: a check that finds the network
// leaves slow motion and paused dialogs alone unless the gate itself froze play.
#include "data/SessionSingletons.h"
#include "platform/component.h"
#include "platform/gameobject.h"
#include "platform/object.h"
#include "platform/routine.h"

class InternetCheckScript : public platform::Component {
  public:
    static constexpr float kFirstWait = 2.0f;  // real seconds, twice before the first check
    static constexpr float kSecondWait = 4.0f;
    static constexpr float kAfterCheck = 1.0f;
    static constexpr float kBetweenChecks = 4.0f;

    static InternetCheckScript* instance() { return sessionInstance<InternetCheckScript>(); }

    platform::Ref<platform::GameObject> noInternetPanel;

    void awake() override;
    void start() override;

    void check();
    void Retry();  // the panel's button
    // Play is frozen by the gate.
    bool holdsPlay() const { return holding_; }

  private:
    platform::Routine checkLoop();
    void freeze();
    void release();
    void showPanel(bool shown);

    bool holding_ = false;
};
