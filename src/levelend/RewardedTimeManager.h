#pragma once
// The wall-clock cooldowns that survive restarts, each stored as the moment it runs out. Only the energy
// reload lives here so far: started when a retry leaves the player without energy, it adds one energy
// when it runs out while the energy is still 0.
#include <string_view>

#include "data/SessionSingletons.h"
#include "platform/clock.h"
#include "platform/component.h"
#include "platform/routine.h"

// Dates kept in stored settings.
namespace DateTimeExtension {
void SaveDate(platform::WallTime date, std::string_view key);
// Now when the key is absent or its text does not read as a date.
platform::WallTime GetSavedDate(std::string_view key);
}  // namespace DateTimeExtension

class RewardedTimeManager : public platform::Component {
  public:
    // The first one; a later copy stays but is not published.
    static RewardedTimeManager* instance() { return sessionInstance<RewardedTimeManager>(); }

    static constexpr std::string_view kEnergyKey = "SavedDateReloadEnergy";
    static constexpr int kEnergyReloadMinutes = 2;

    bool ReloadEnengyTimerInProgress = false;  // the energy countdown is shown

    void awake() override;
    void start() override;

    // Starts the energy reload anew: 2 minutes from now.
    void EnergyConsumedReloadEnergy();
    platform::Routine CheckTimerEnergyDrink();

  private:
    platform::RoutineHandle energyRoutine_;
};
