#pragma once
// Subscribes the runner to the game's own notifications and prints them as events.
#include <string>
#include <vector>

#include "event_out.h"

namespace app {

class GameEvents {
  public:
    explicit GameEvents(EventOut& out);
    ~GameEvents();
    GameEvents(const GameEvents&) = delete;
    GameEvents& operator=(const GameEvents&) = delete;

    // After each frame: events that must read the settled state of the frame (a turn's ball spot, a
    // computer shot's plan).
    void afterFrame();
    // The keeper goes back to the computer when the player's ball is next placed.
    void handKeeperBackAtNextTurn() { keeperBackPending_ = true; }

  private:
    void onPlacement(float);
    void onShoot();
    void onShoot2();
    void onPlacement2(float x, float z, float yaw);
    void emitTurn2();
    void addVersusEvents();   // the shoot-outs' turns, results and ends
    void addRaceEvents();     // the quick-shoot race's start, results and end
    void removeRaceEvents();
    void addRewardEvents();   // missions, reward kicks, the fail panel, keys and the chest room
    void addConsentEvents();  // what the advert and analytics services are told of consent
    void removeConsentEvents();
    void addCupEvents();      // the cups' draws, matchdays and standings
    void removeCupEvents();
    void addPurchaseEvents();  // each confirmed purchase the ledger handled
    void removePurchaseEvents();

    EventOut& out_;
    bool turnPending_ = false;
    bool keeperBackPending_ = false;
    bool aiLaunchPending_ = false;
    bool ai2LaunchPending_ = false;
    bool turn2Pending_ = false;
    float turn2Yaw_ = 0.0f;
    std::vector<std::string> storedKeys_;  // what the remote-value store kept since the last fetch event
};

// The wallet as the `wallet` event shows it.
EventJson walletFields();

// The ball's world position and its screen point through the main camera; false without a ball or camera.
bool ballOnScreen(float& x, float& y, float& z, float& px, float& py);

}  // namespace app
