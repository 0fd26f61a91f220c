/*
 * Turns stored expiry dates into running countdowns. A restart saves the new expiry first and then
 * starts a routine that reads it back from the settings, so after a relaunch a countdown resumes
 * with the time spent outside the game already taken off. The daily wheel and the reward kick
 * share one routine driven by a small table, while the energy reload has its own because it can
 * end early. The hub is looked up again at each use and skipped when absent, so a countdown goes
 * on without one.
 */
#include "levelend/RewardedTimeManager.h"

#include <string>

#include "data/GameConstants.h"
#include "data/GenericVariables.h"
#include "menus/MenuManager.h"
#include "platform/dates.h"
#include "platform/log.h"
#include "platform/prefs.h"

using platform::Log;
using platform::WallClock;
using platform::WallDuration;
using platform::WallTime;

namespace DateTimeExtension {

void SaveDate(WallTime date, std::string_view key) {
    platform::Prefs::SetString(key, platform::formatDate(date));
}

WallTime GetSavedDate(std::string_view key) {
    // Both fallbacks return the present moment, so a caller that subtracts a later now gets zero
    // or less and treats the cooldown as over rather than locked.
    const std::optional<std::string> text = platform::Prefs::FindString(key);
    if (!text) return WallClock::now();
    if (auto date = platform::parseDate(*text)) return *date;
    if (auto date = platform::parseRegionalDate(*text)) return *date;
    Log::warning("DateTimeExtension: \"" + std::string(key) + "\" holds no readable date ('" + *text +
                 "'); it reads as now");
    return WallClock::now();
}

}  // namespace DateTimeExtension

namespace {

WallTime expiryFromNow(int minutes) {
    return WallClock::now() + std::chrono::minutes(minutes);
}

// The parts are not padded: 2 hours, 5 minutes and 7 seconds read "2:5:7", or "5:7" without hours.
// Days are left out, which is why checkOfflineTime puts them in front itself.
std::string clockText(WallDuration left, bool withHours) {
    const platform::SpanParts p = platform::spanParts(left);
    const std::string ms = std::to_string(p.minutes) + ":" + std::to_string(p.seconds);
    return withHours ? std::to_string(p.hours) + ":" + ms : ms;
}

void report(std::string_view name, bool running, WallTime expires) {
    RewardedTimeManager::CooldownChanged().raise({name, running, expires});
}
// A cooldown found over: its stored expiry, if any.
void reportOver(std::string_view name, std::string_view key, WallTime expires) {
    // GetSavedDate gives now for a missing key, so only the key itself tells a cooldown that was
    // never stored from one that ran out.
    std::optional<WallTime> stored;
    if (platform::Prefs::HasKey(key)) stored = expires;
    RewardedTimeManager::CooldownChanged().raise({name, false, stored});
}

}  // namespace

// What countDown needs to serve either cooldown. The member pointers select the SessionState
// fields to write; running or over is called for the state found at the start, tick with the text
// on each pass, and over again serves the end of a countdown that was running.
struct RewardedTimeManager::Countdown {
    std::string_view name;
    std::string_view key;
    WallTime SessionState::*saved;
    WallDuration SessionState::*remaining;
    void (*running)(MenuManager&);
    void (*over)(MenuManager&);
    void (*tick)(MenuManager&, const std::string&);
};

namespace {

void dailyRunning(MenuManager& hub) {
    hub.shakeClaimButton(false);
    if (hub.timerPanel) hub.timerPanel->setActive(true);
}
void dailyOver(MenuManager& hub) {
    hub.shakeClaimButton(true);
}
void dailyTick(MenuManager& hub, const std::string& text) {
    hub.setTime(text);
}
void rewardKickRunning(MenuManager& hub) {
    hub.RewardKickClaimButtonEnabler(false);
}
void rewardKickOver(MenuManager& hub) {
    hub.RewardKickClaimButtonEnabler(true);
}
void rewardKickTick(MenuManager& hub, const std::string& text) {
    hub.RewardKicksetTime(text);
}

}  // namespace

namespace {
using State = RewardedTimeManager::SessionState;
// Declared ahead because the routines use these tables before their definitions at the end.
const RewardedTimeManager::Countdown& daily();
const RewardedTimeManager::Countdown& rewardKick();
}  // namespace

void RewardedTimeManager::awake() {
    registerSingleton(*this, SingletonRule::FirstWins);
}

void RewardedTimeManager::start() {
    const bool tutorialDone = GameConstants::getStartGamePlayTutorial() != "Yes";
    // The daily countdown needs the tutorial out of the way and at least three levels passed; the
    // reward kick needs only the former, and the energy countdown starts regardless.
    if (tutorialDone && GenericVariables::getTotalLevelsPassed() > 2)
        dailyRoutine_ = startRoutine(CheckTimer());
    if (tutorialDone) rewardKickRoutine_ = startRoutine(CheckTimerRewardKick());
    energyRoutine_ = startRoutine(CheckTimerEnergyDrink());
}

void RewardedTimeManager::onDisable() {
    // The routines end with the object; a countdown left marked as running would block every later reload.
    ReloadEnengyTimerInProgress = false;
    // This is the moment checkOfflineTime later measures the absence from.
    SaveUserExitTime();
}

void RewardedTimeManager::GetReward() {
    const WallTime expiry = expiryFromNow(kDailyMinutes);
    statics().SpinWheel_CurrentTime = expiry;
    // Must precede startRoutine: CheckTimer takes its expiry from the settings, not from
    // SpinWheel_CurrentTime, and would otherwise count towards the old date.
    DateTimeExtension::SaveDate(expiry, kDailyKey);
    report("daily", true, expiry);
    // The old routine holds the previous expiry for its whole life, so it is stopped; left
    // running, it would write its own time into the same label and field.
    stopRoutine(dailyRoutine_);
    dailyRoutine_ = startRoutine(CheckTimer());
}

void RewardedTimeManager::GetRewardKick() {
    const WallTime expiry = expiryFromNow(kRewardKickMinutes);
    statics().RewardKick_CurrentTime = expiry;
    DateTimeExtension::SaveDate(expiry, kRewardKickKey);
    report("rewardkick", true, expiry);
    stopRoutine(rewardKickRoutine_);
    rewardKickRoutine_ = startRoutine(CheckTimerRewardKick());
}

void RewardedTimeManager::EnergyConsumedReloadEnergy() {
    const WallTime expiry = expiryFromNow(kEnergyReloadMinutes);
    statics().EnergyDrink_CurrentTime = expiry;
    DateTimeExtension::SaveDate(expiry, kEnergyKey);
    report("energy", true, expiry);
    if (MenuManager* hub = MenuManager::Instance()) hub->EnergyReloadTimerEnabler(true);
    stopRoutine(energyRoutine_);
    energyRoutine_ = startRoutine(CheckTimerEnergyDrink());
}

// Works from the stored date, so it needs no running routine. It also overwrites the RemaningTime
// that countDown's loop tests, which does no harm to the count because both derive it from the
// same stored expiry.
bool RewardedTimeManager::CheckTimerRewardKickForExternalUser() {
    const WallTime expiry = DateTimeExtension::GetSavedDate(kRewardKickKey);
    statics().RewardKick_RemaningTime = expiry - WallClock::now();
    return platform::totalMinutes(statics().RewardKick_RemaningTime) <= 0.0;
}

platform::Routine RewardedTimeManager::CheckTimer() {
    return countDown(&daily());
}

platform::Routine RewardedTimeManager::CheckTimerRewardKick() {
    return countDown(&rewardKick());
}

// Runs one cooldown from its stored expiry to its end. The table is passed by pointer to a static
// object, so it stays valid across the waits. The expiry is read once; a new one takes effect only
// through a new routine.
platform::Routine RewardedTimeManager::countDown(const Countdown* c) {
    SessionState& s = statics();
    const WallTime expiry = DateTimeExtension::GetSavedDate(c->key);
    s.*(c->saved) = expiry;
    s.*(c->remaining) = expiry - WallClock::now();
    // Decides which of the two calls to over() runs: at once for a cooldown already finished,
    // whose loop is then skipped, or after the loop for one that was running. Either way the end
    // is announced once per routine.
    const bool startsOver = platform::totalMinutes(s.*(c->remaining)) <= 0.0;
    auto over = [&] {
        if (MenuManager* hub = MenuManager::Instance()) c->over(*hub);
        // Compares addresses, which works because rewardKick() returns the same static table each
        // time.
        if (c == &rewardKick()) RewardKickCooldownOver().raise();
        reportOver(c->name, c->key, expiry);
    };
    if (startsOver) {
        over();
    } else if (MenuManager* hub = MenuManager::Instance()) {
        c->running(*hub);
    }
    while (s.*(c->remaining) > WallDuration::zero()) {
        // Taken from the wall clock instead of subtracting a second per pass, so slow frames or a
        // frozen time scale delay the display but not the expiry.
        s.*(c->remaining) = expiry - WallClock::now();
        if (MenuManager* hub = MenuManager::Instance()) c->tick(*hub, clockText(s.*(c->remaining), true));
        co_await platform::WaitForSeconds{1.0f};
    }
    if (!startsOver) over();
}

// Ends when the time runs out or as soon as the energy is no longer 0. With no stored date the
// expiry is now, so the loop is skipped and an energy of 0 is raised to 1 straight away.
platform::Routine RewardedTimeManager::CheckTimerEnergyDrink() {
    SessionState& s = statics();
    const WallTime expiry = DateTimeExtension::GetSavedDate(kEnergyKey);
    s.EnergyDrink_SavedTime = expiry;
    s.EnergyDrink_RemaningTime = expiry - WallClock::now();
    if (MenuManager* hub = MenuManager::Instance()) hub->EnergyReloadTimerEnabler(true);
    while (s.EnergyDrink_RemaningTime > WallDuration::zero() && GenericVariables::GetEnergy() == 0) {
        ReloadEnengyTimerInProgress = true;
        s.EnergyDrink_RemaningTime = expiry - WallClock::now();
        if (MenuManager* hub = MenuManager::Instance())
            hub->EnergyReloadSetTime(clockText(s.EnergyDrink_RemaningTime, false));
        co_await platform::WaitForSeconds{1.0f};
    }
    // Separates the two ways out of the loop. Energy gained before the expiry leaves time
    // remaining, so nothing is added and no end is reported; the energy is tested again so that a
    // reload never adds to a count above 0.
    const bool ranOut = s.EnergyDrink_RemaningTime <= WallDuration::zero();
    if (ranOut && GenericVariables::GetEnergy() == 0) GenericVariables::AddEnergy(1);
    // Also when energy came in some other way: a countdown left marked as running would block every later
    // reload.
    ReloadEnengyTimerInProgress = false;
    if (MenuManager* hub = MenuManager::Instance()) hub->EnergyReloadTimerEnabler(false);
    if (ranOut) reportOver("energy", kEnergyKey, expiry);
}

void RewardedTimeManager::SaveUserExitTime() {
    const std::string now = platform::formatDate(WallClock::now());
    GameConstants::SetPreviosActiveTime(now);
    Log::debug("Offline Earning previous time on exit = " + now);
}

void RewardedTimeManager::checkOfflineTime() {
    const std::optional<std::string> stored = GameConstants::GetPreviosActiveTime();
    Log::debug("Offline Earning checkOfflineTime called " + stored.value_or(""));
    if (!stored) return;
    SessionState& s = statics();
    s.OfflineEarning_PreviouslyActivatedTime =
        DateTimeExtension::GetSavedDate(std::string_view("PreviosActiveTime"));
    s.OfflineEarning_CurrentTime = WallClock::now();
    s.OfflineEarning_timeSpan = s.OfflineEarning_CurrentTime - s.OfflineEarning_PreviouslyActivatedTime;
    const platform::SpanParts span = platform::spanParts(s.OfflineEarning_timeSpan);
    Log::debug("Offline Earning Previous time = " +
               platform::formatDate(s.OfflineEarning_PreviouslyActivatedTime));
    Log::debug("Offline Earning Current time = " + platform::formatDate(s.OfflineEarning_CurrentTime));
    Log::debug("Offline Earning time span = " + std::to_string(span.days) + "." +
               clockText(s.OfflineEarning_timeSpan, true));
    Log::debug("Offline Earning time span in seconds = " +
               std::to_string(platform::totalSeconds(s.OfflineEarning_timeSpan)));
}

// With 90.9 seconds left it returns 90, and with 0.4 left it returns 0, which still means running;
// only none means over or never stored.
std::optional<long long> RewardedTimeManager::secondsLeft(std::string_view key) {
    if (!platform::Prefs::HasKey(key)) return std::nullopt;
    const WallDuration left = DateTimeExtension::GetSavedDate(key) - WallClock::now();
    if (left <= WallDuration::zero()) return std::nullopt;
    return std::chrono::duration_cast<std::chrono::seconds>(left).count();
}

namespace {

// Static, so that the pointer countDown keeps between ticks never dangles.
const RewardedTimeManager::Countdown& daily() {
    static constexpr RewardedTimeManager::Countdown c{"daily",
                                                      RewardedTimeManager::kDailyKey,
                                                      &State::SpinWheel_SavedTime,
                                                      &State::SpinWheel_RemaningTime,
                                                      &dailyRunning,
                                                      &dailyOver,
                                                      &dailyTick};
    return c;
}

const RewardedTimeManager::Countdown& rewardKick() {
    static constexpr RewardedTimeManager::Countdown c{"rewardkick",
                                                      RewardedTimeManager::kRewardKickKey,
                                                      &State::RewardKick_SavedTime,
                                                      &State::RewardKick_RemaningTime,
                                                      &rewardKickRunning,
                                                      &rewardKickOver,
                                                      &rewardKickTick};
    return c;
}

}  // namespace
