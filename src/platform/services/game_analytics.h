#pragma once
// The game-analytics service: progression, custom, advert and in-app events, and remote values of its
// own. It starts on initialise() and is ready a few frames later; sends before then are the caller's
// to stop.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine.h"
#include "platform/event.h"
#include "platform/services/sent_events.h"

namespace platform {

enum class ProgressionKind { Started, Completed, Failed, Ended, Passed, Restart };
std::string_view progressionKindName(ProgressionKind kind);
enum class GameAdKind { Interstitial, Reward, Banner };
std::string_view gameAdKindName(GameAdKind kind);

struct GameAdEvent {
    GameAdKind kind = GameAdKind::Interstitial;
    std::string placement;
    std::string adId;
    std::string mediation;
    std::string provider;
    std::string adapter;
    std::optional<double> revenue;
};

struct GameInAppEvent {
    std::string store;
    std::string currency;
    float amount = 0.0f;
    std::string product;
    std::string category;
};

class GameAnalyticsService {
  public:
    virtual ~GameAnalyticsService() = default;

    static GameAnalyticsService& current(Engine& engine = Engine::current());
    static void install(std::unique_ptr<GameAnalyticsService> provider, Engine& engine = Engine::current());

    virtual void initialise() = 0;
    virtual bool isInitialised() const = 0;

    virtual bool progressionEvent(ProgressionKind kind, std::string_view episode, std::string_view level) = 0;
    virtual bool customEvent(std::string_view name, const TextMap& values = {}) = 0;
    virtual bool adEvent(const GameAdEvent& event) = 0;
    virtual bool inAppEvent(const GameInAppEvent& event) = 0;

    // Raises remoteValuesUpdated through the frame loop.
    virtual void loadRemoteValues() = 0;
    // The value as text; nullopt when the service has none for the key.
    virtual std::optional<std::string> remoteValue(std::string_view key) const = 0;
    std::string remoteValue(std::string_view key, std::string_view fallback) const {
        return remoteValue(key).value_or(std::string(fallback));
    }
    Event<> remoteValuesUpdated;
};

}  // namespace platform
