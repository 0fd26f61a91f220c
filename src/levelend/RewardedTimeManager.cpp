#include "levelend/RewardedTimeManager.h"

#include <chrono>
#include <string>

#include "data/GenericVariables.h"
#include "menus/MenuManager.h"
#include "platform/dates.h"
#include "platform/prefs.h"

namespace DateTimeExtension {

void SaveDate(platform::WallTime date, std::string_view key) {
    platform::Prefs::SetString(key, platform::formatDate(date));
}

platform::WallTime GetSavedDate(std::string_view key) {
    if (!platform::Prefs::HasKey(key)) return platform::WallClock::now();
    if (auto date = platform::parseDate(platform::Prefs::GetString(key, ""))) return *date;
    return platform::WallClock::now();
}

}  // namespace DateTimeExtension

void RewardedTimeManager::awake() {
    registerSingleton(*this, SingletonRule::FirstWins);
}

void RewardedTimeManager::start() {
    energyRoutine_ = startRoutine(CheckTimerEnergyDrink());
}

void RewardedTimeManager::EnergyConsumedReloadEnergy() {
    DateTimeExtension::SaveDate(platform::WallClock::now() + std::chrono::minutes(kEnergyReloadMinutes),
                                kEnergyKey);
    if (MenuManager* hub = MenuManager::Instance()) hub->EnergyReloadTimerEnabler(true);
    stopRoutine(energyRoutine_);
    energyRoutine_ = startRoutine(CheckTimerEnergyDrink());
}

platform::Routine RewardedTimeManager::CheckTimerEnergyDrink() {
    const platform::WallTime expiry = DateTimeExtension::GetSavedDate(kEnergyKey);
    auto remaining = expiry - platform::WallClock::now();
    if (MenuManager* hub = MenuManager::Instance()) hub->EnergyReloadTimerEnabler(true);
    while (remaining > platform::WallDuration::zero() && GenericVariables::GetEnergy() == 0) {
        ReloadEnengyTimerInProgress = true;
        remaining = expiry - platform::WallClock::now();
        const platform::SpanParts left = platform::spanParts(remaining);
        if (MenuManager* hub = MenuManager::Instance())
            hub->EnergyReloadSetTime(std::to_string(left.minutes) + ":" + std::to_string(left.seconds));
        co_await platform::WaitForSeconds{1.0f};
    }
    if (remaining <= platform::WallDuration::zero() && GenericVariables::GetEnergy() == 0)
        GenericVariables::AddEnergy(1);
    // Also when energy came in some other way: a countdown left marked as running would block every later
    // reload.
    ReloadEnengyTimerInProgress = false;
    if (MenuManager* hub = MenuManager::Instance()) hub->EnergyReloadTimerEnabler(false);
}
