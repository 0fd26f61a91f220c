#pragma once
// The game-analytics service's side of the game: it starts the service, counts app starts, reports days
// since the first open and returns to the foreground, and forwards purchase, advert and progression
// events; ByteBrewEventsManager sends the level events of its fixed layout.
#include <string>
#include <string_view>

#include "platform/component.h"
#include "platform/routine.h"
#include "platform/services/game_analytics.h"
#include "platform/services/settings.h"

class ByteBrewAnalyticsManager : public platform::Component {
  public:
    static constexpr std::string_view FirstOpenKey = "FirstOpenDate";
    static constexpr std::string_view DayCountKey = "DayCount";
    static constexpr std::string_view kStartsKey = "ByteBrewConstant";

    bool shouldDoInitilization = platform::serviceSettings().gameAnalytics.shouldDoInitilization;
    bool dontDestroyOnLoad = true;
    bool shouldSendDaysAnalysis = true;

    static ByteBrewAnalyticsManager* instance();

    void onInappEvent(std::string_view currency, float amount, std::string_view inappName,
                      std::string_view category);
    void adAnalysis(platform::GameAdKind kind, std::string_view placements = "Not_set",
                    std::string_view id = {}, std::string_view madiation = {});
    void levelAnalytics(platform::ProgressionKind kind, int level);
    void levelAnalytics(platform::ProgressionKind kind, std::string_view episodeName, int level);
    void firstJourneyAnalytics(std::string_view state);
    void daysAnalysis();

    void awake() override;
    void start() override;
    void onDestroy() override;

  private:
    platform::Routine delayedDays();
    bool ready(std::string_view what) const;
};

enum class LevelStates : int;

// A level moment the main analytics sent (episode 1 levels, 2 missions, 3 reward kicks), passed on to the
// game-analytics service: its level event, then its progression event.
void forwardLevelMomentToGameAnalytics(int episodeno, int levelno, LevelStates state);

class ByteBrewEventsManager {
  public:
    enum class LevelState { Started = 0, Completed = 1, Failed = 2, End = 3, Restarted = 4 };
    static std::string_view levelStateName(LevelState state);

    // The registered holder, else a detached one made now.
    static ByteBrewEventsManager& Instance();
    ByteBrewEventsManager();
    ~ByteBrewEventsManager();

    // Never passes a failure of the service on: it is logged and the level goes on.
    void LevelEvent(LevelState levelState, int levelNumber);
    void OnLevelStartLogEvent();
    void OnLevelCompletedLogEvent();
    void OnLevelFailedLogEvent();
    static void TrackAdEvents(platform::GameAdKind kind);

    // The placement reported with interstitial and rewarded advert events.
    static std::string& currentAdstate();
};
