#pragma once
// The wall-clock cooldowns that survive restarts, each stored as the moment it runs out: the daily wheel
// (24 h), the reward kick (12 h) and the energy reload (2 min). Each has a routine that ticks once a second
// of game time and writes the time left into the menu hub; the reload adds one energy when it runs out
// while the energy is 0. Rides on the hub's object, so its countdowns reach both scenes.
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "data/SessionSingletons.h"
#include "platform/clock.h"
#include "platform/component.h"
#include "platform/event.h"
#include "platform/routine.h"

// Dates kept in stored settings.
namespace DateTimeExtension {
// In the fixed UTC form of platform::formatDate.
void SaveDate(platform::WallTime date, std::string_view key);
// Now when the key is absent or its text does not read as a date; the regional form older versions stored
// is read too.
platform::WallTime GetSavedDate(std::string_view key);
}  // namespace DateTimeExtension

class RewardedTimeManager : public platform::Component {
  public:
    // The first one; a later copy stays but is not published.
    static RewardedTimeManager* instance() { return sessionInstance<RewardedTimeManager>(); }

    static constexpr std::string_view kDailyKey = "SavedDate";
    static constexpr std::string_view kRewardKickKey = "SavedDateRewardKick";
    static constexpr std::string_view kEnergyKey = "SavedDateReloadEnergy";
    static constexpr int kDailyMinutes = 1440;
    static constexpr int kRewardKickMinutes = 720;
    static constexpr int kEnergyReloadMinutes = 2;

    // A cooldown restarted (running) or found over: what the runner prints.
    struct CooldownInfo {
        std::string_view name;  // "daily", "rewardkick" or "energy"
        bool running;
        std::optional<platform::WallTime> expires;  // none: never stored
    };

    // Fresh with every game session: the last dates and spans each routine computed.
    struct SessionState {
        platform::WallTime SpinWheel_CurrentTime{}, SpinWheel_SavedTime{};
        platform::WallDuration SpinWheel_RemaningTime{};
        platform::WallTime RewardKick_CurrentTime{}, RewardKick_SavedTime{};
        platform::WallDuration RewardKick_RemaningTime{};
        platform::WallTime EnergyDrink_CurrentTime{}, EnergyDrink_SavedTime{};
        platform::WallDuration EnergyDrink_RemaningTime{};
        platform::WallTime OfflineEarning_CurrentTime{}, OfflineEarning_PreviouslyActivatedTime{};
        platform::WallDuration OfflineEarning_timeSpan{};
        platform::Event<const CooldownInfo&> CooldownChanged;
        // The reward-kick cooldown is over: the reward-kick offer counts as not closed again.
        platform::Event<> RewardKickCooldownOver;
    };
    static SessionState& statics() { return sessionPart<SessionState>(); }
    static platform::Event<const CooldownInfo&>& CooldownChanged() { return statics().CooldownChanged; }
    static platform::Event<>& RewardKickCooldownOver() { return statics().RewardKickCooldownOver; }

    bool ReloadEnengyTimerInProgress = false;  // the energy countdown is shown

    void awake() override;
    void start() override;
    void onDisable() override;

    // Restart a cooldown from now.
    void GetReward();
    void GetRewardKick();
    void EnergyConsumedReloadEnergy();
    // True when the reward-kick cooldown is over, also when none was ever stored.
    bool CheckTimerRewardKickForExternalUser();

    platform::Routine CheckTimer();
    platform::Routine CheckTimerRewardKick();
    platform::Routine CheckTimerEnergyDrink();

    // Time away: the last-activity date is stored when the manager is disabled.
    static void checkOfflineTime();
    static void SaveUserExitTime();

    // Whole seconds left of a stored cooldown (truncated), or none when it is over.
    static std::optional<long long> secondsLeft(std::string_view key);

    // The daily wheel and the reward kick tick alike; they differ in their key, texts and buttons.
    struct Countdown;

  private:
    platform::Routine countDown(const Countdown* c);

    platform::RoutineHandle dailyRoutine_;
    platform::RoutineHandle rewardKickRoutine_;
    platform::RoutineHandle energyRoutine_;
};
