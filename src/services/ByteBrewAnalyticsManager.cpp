/*
 * Sends the game's events to the game-analytics service in two ways. ByteBrewAnalyticsManager is a
 * component that starts the service, keeps the start and day counts in Prefs and checks ready()
 * before it sends; ByteBrewEventsManager is a plain object that sends level events and can be
 * created on demand. forwardLevelMomentToGameAnalytics() joins them, turning one level moment into
 * a level event and, if the component exists, a progression event. Events raised before the
 * service is initialised are dropped, not queued.
 */
#include "services/ByteBrewAnalyticsManager.h"

#include <array>
#include <chrono>
#include <exception>
#include <memory>

#include "data/GameConstants.h"
#include "data/SessionSingletons.h"
#include "platform/clock.h"
#include "platform/dates.h"
#include "platform/gameobject.h"
#include "platform/log.h"
#include "platform/objects.h"
#include "platform/prefs.h"
#include "platform/services/lifecycle.h"
#include "services/AnalyticsManagerSkorvo.h"

using platform::GameAnalyticsService;
using platform::Log;
using platform::Prefs;

namespace {
GameAnalyticsService& service() {
    return GameAnalyticsService::current();
}

// Session-wide storage: it owns an events manager made on demand and holds the advert placement,
// which therefore outlives any single manager.
struct EventsHolder {
    std::unique_ptr<ByteBrewEventsManager> detached;
    std::string currentAdstate = "Undefined";
};
}  // namespace

ByteBrewAnalyticsManager* ByteBrewAnalyticsManager::instance() {
    return sessionInstance<ByteBrewAnalyticsManager>();
}

void ByteBrewAnalyticsManager::awake() {
    // A copy would count the app start twice; the services object is built once, so it only steps aside.
    if (!registerSingleton(*this, SingletonRule::FirstWins)) return;
    // Counted before anything is sent, so the count is 1 during the first run, and
    // firstJourneyAnalytics() relies on that. Saving at once keeps the count if the app is killed
    // soon after.
    Prefs::SetInt(kStartsKey, Prefs::GetInt(kStartsKey, 0) + 1);
    Prefs::Save();
    if (shouldDoInitilization) service().initialise();
    if (dontDestroyOnLoad) platform::dontDestroyOnLoad(gameObject());
    platform::AppLifecycle::of().foregroundChanged.add(this, [this](bool back) {
        if (back && ready("user_foreground")) service().customEvent("user_foreground");
    });
}

void ByteBrewAnalyticsManager::onDestroy() {
    platform::AppLifecycle::of().foregroundChanged.remove(this);
}

// Only the registered instance schedules the days report; a copy that stepped aside in awake()
// would send it a second time.
void ByteBrewAnalyticsManager::start() {
    if (instance() == this) startRoutine(delayedDays());
}

platform::Routine ByteBrewAnalyticsManager::delayedDays() {
    // Gives the initialisation begun in awake() time to finish, since ready() would drop an
    // earlier days event.
    co_await platform::WaitForSeconds{5.0f};
    if (shouldSendDaysAnalysis) daysAnalysis();
}

// The gate for this component's events: the text only names the dropped event in the log, and the
// caller must return on false.
bool ByteBrewAnalyticsManager::ready(std::string_view what) const {
    if (service().isInitialised()) return true;
    Log::debug("ByteBrew: not initialised, " + std::string(what) + " stopped");
    return false;
}

// The store name is fixed; the remaining values are passed on as given.
void ByteBrewAnalyticsManager::onInappEvent(std::string_view currency, float amount,
                                            std::string_view inappName, std::string_view category) {
    if (!ready("in-app event")) return;
    service().inAppEvent(
        {"Google Play Store", std::string(currency), amount, std::string(inappName), std::string(category)});
}

void ByteBrewAnalyticsManager::adAnalysis(platform::GameAdKind kind, std::string_view placements,
                                          std::string_view id, std::string_view madiation) {
    if (!ready("advert event")) return;
    platform::GameAdEvent event;
    event.kind = kind;
    event.placement = placements;
    event.adId = id;
    event.mediation = madiation;
    service().adEvent(event);
}

// Uses "Levels" as the episode, the same name that episode 1 has in
// forwardLevelMomentToGameAnalytics().
void ByteBrewAnalyticsManager::levelAnalytics(platform::ProgressionKind kind, int level) {
    levelAnalytics(kind, "Levels", level);
}

void ByteBrewAnalyticsManager::levelAnalytics(platform::ProgressionKind kind, std::string_view episodeName,
                                              int level) {
    if (!ready("progression event")) return;
    service().progressionEvent(kind, episodeName, std::to_string(level));
}

// Sends only during the installation's first counted start: awake() has made the count 1 by then,
// and from the second start on it is at least 2.
void ByteBrewAnalyticsManager::firstJourneyAnalytics(std::string_view state) {
    if (Prefs::GetInt(kStartsKey, 0) >= 2 || !ready("first journey event")) return;
    service().customEvent(state);
}

// Counts full 24-hour periods, not calendar days: 47 hours after the first open gives 1 and
// "Day1", 48 hours gives 2. A missing or unreadable date is replaced by the current time and
// counts as day 0.
void ByteBrewAnalyticsManager::daysAnalysis() {
    using namespace std::chrono;
    const platform::WallTime now = platform::WallClock::now();
    long days = 0;
    std::optional<platform::WallTime> first;
    if (Prefs::HasKey(FirstOpenKey)) {
        first = platform::parseDate(Prefs::GetString(FirstOpenKey));
        if (!first) Log::warning("ByteBrew: the stored first open date is unreadable; counting from now");
    }
    if (first) {
        // A first open in the future (the clock was set back) counts as today.
        days = now > *first ? static_cast<long>(duration_cast<hours>(now - *first).count() / 24) : 0;
    } else {
        Prefs::SetString(FirstOpenKey, platform::formatDate(now));
    }
    // Stored before the ready() check, so the day count stays current even when the event is
    // dropped.
    Prefs::SetInt(DayCountKey, static_cast<int>(days));
    const int stored = Prefs::GetInt(DayCountKey, 0);
    if (!ready("days event")) return;
    service().customEvent("Days", {{"Days", "Day" + std::to_string(stored)}});
}

std::string_view ByteBrewEventsManager::levelStateName(LevelState state) {
    switch (state) {
        case LevelState::Started:
            return "Started";
        case LevelState::Completed:
            return "Completed";
        case LevelState::Failed:
            return "Failed";
        case LevelState::End:
            return "End";
        case LevelState::Restarted:
            return "Restarted";
    }
    // Reached only by a value outside the enum, such as one made by a cast.
    return "Started";
}

// The constructor registers the new object, so later calls find it through sessionInstance() and
// don't make another. The session's holder owns it.
ByteBrewEventsManager& ByteBrewEventsManager::Instance() {
    if (ByteBrewEventsManager* live = sessionInstance<ByteBrewEventsManager>()) return *live;
    auto& holder = sessionPart<EventsHolder>();
    holder.detached = std::make_unique<ByteBrewEventsManager>();
    return *holder.detached;
}

// With FirstWins, an instance that is already registered stays the shared one and this object
// doesn't replace it.
ByteBrewEventsManager::ByteBrewEventsManager() {
    registerSingleton(*this, SingletonRule::FirstWins);
}

ByteBrewEventsManager::~ByteBrewEventsManager() {
    releaseSingleton(*this);
}

std::string& ByteBrewEventsManager::currentAdstate() {
    return sessionPart<EventsHolder>().currentAdstate;
}

// Every state sends LEVEL_ANALYSIS. Started adds a "Started" event, Completed and Failed add
// "LevelEnded", while End and Restarted add nothing.
void ByteBrewEventsManager::LevelEvent(LevelState levelState, int levelNumber) {
    if (!service().isInitialised()) {
        Log::debug("<color=orange>GameEventManager: No analytics service enabled</color>");
        return;
    }
    const std::string level = std::to_string(levelNumber);
    const std::string status(levelStateName(levelState));
    // The try covers both sends, so if the first throws, the second is skipped and the caller
    // still returns normally.
    try {
        service().customEvent("LEVEL_ANALYSIS", {{"LEVEL", level}, {"STATUS", status}});
        if (levelState == LevelState::Started)
            service().customEvent("Started");
        else if (levelState == LevelState::Completed || levelState == LevelState::Failed)
            service().customEvent("LevelEnded");
        Log::debug("GameEventManager: LEVEL_ANALYSIS level " + level + " " + status);
    } catch (const std::exception& e) {
        Log::error("GameEventManager: the level event was not sent: " + std::string(e.what()));
    }
}

// The stored mission number counts from zero and is reported from one: mission 0 is sent as level
// 1. The completed and failed events shift it the same way.
void ByteBrewEventsManager::OnLevelStartLogEvent() {
    LevelEvent(LevelState::Started, GameConstants::GetMissionNumber() + 1);
}

void ByteBrewEventsManager::OnLevelCompletedLogEvent() {
    Log::debug("GameEventManager: level completed");
    LevelEvent(LevelState::Completed, GameConstants::GetMissionNumber() + 1);
}

void ByteBrewEventsManager::OnLevelFailedLogEvent() {
    Log::debug("GameEventManager: level failed");
    LevelEvent(LevelState::Failed, GameConstants::GetMissionNumber() + 1);
}

void ByteBrewEventsManager::TrackAdEvents(platform::GameAdKind kind) {
    Log::debug("GameEventManager: advert event " + std::string(platform::gameAdKindName(kind)));
    platform::GameAdEvent event;
    event.kind = kind;
    // Banners are reported with an empty placement; the other kinds carry whatever
    // currentAdstate() holds at this moment.
    event.placement = kind == platform::GameAdKind::Banner ? std::string() : currentAdstate();
    service().adEvent(event);
}

// The level number is sent unchanged, unlike in the OnLevel methods, so the caller supplies the
// number to report. State 2 in episode 1 at level 7 sends LEVEL_ANALYSIS with "7" and "Completed",
// then a Passed progression for "Levels" and "7". Only the progression event names the episode.
void forwardLevelMomentToGameAnalytics(int episodeno, int levelno, LevelStates state) {
    using P = platform::ProgressionKind;
    using L = ByteBrewEventsManager::LevelState;
    struct Forward {
        L level;
        P progression;
    };
    // Indexed by the numeric value of LevelStates, so the rows must follow that enum's order. It
    // differs from LevelState, where End is 3 and not 1.
    static constexpr std::array<Forward, 5> kByState = {{{L::Started, P::Started},
                                                         {L::End, P::Ended},
                                                         {L::Completed, P::Passed},
                                                         {L::Failed, P::Failed},
                                                         {L::Restarted, P::Restart}}};
    static constexpr std::array<const char*, 3> kEpisodes = {"Levels", "missions", "rewardKick"};
    // A negative state turns into a huge unsigned value, so the single upper-bound test rejects it
    // too.
    const auto s = static_cast<std::size_t>(state);
    if (s >= kByState.size() || episodeno < 1 || episodeno > 3) return;
    ByteBrewEventsManager::Instance().LevelEvent(kByState[s].level, levelno);
    if (ByteBrewAnalyticsManager* manager = ByteBrewAnalyticsManager::instance())
        manager->levelAnalytics(kByState[s].progression, kEpisodes[static_cast<std::size_t>(episodeno - 1)],
                                levelno);
}
