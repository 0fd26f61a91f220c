#pragma once
// Remote configuration: fetch the values with a cache lifetime, read the status of the last fetch,
// activate, and read every value as text. Answers arrive through the frame loop.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/clock.h"
#include "platform/engine.h"

namespace platform {

// How the fetch task ended (as a task completes, is cancelled or faults).
enum class FetchTaskEnd { Completed, Cancelled, Faulted };
enum class FetchStatus { Success, Failure, Pending };
enum class FetchFailure { None, Throttled, Error };

struct FetchInfo {
    FetchStatus status = FetchStatus::Failure;
    FetchFailure failure = FetchFailure::Error;
    WallTime throttledUntil{};  // when throttled
    WallTime fetchTime{};       // of the last successful fetch
};

class RemoteValue {
  public:
    RemoteValue() = default;
    explicit RemoteValue(std::string text) : text_(std::move(text)) {}
    const std::string& text() const { return text_; }
    // The whole text as a number in the invariant form (blanks around it allowed); nullopt otherwise, also
    // beyond the range of a double. Not necessarily finite: "inf" and "nan" read as such, for the caller
    // to refuse.
    std::optional<double> number() const;
    // "true", "false", "1" or "0"; nullopt otherwise.
    std::optional<bool> truth() const;

  private:
    std::string text_;
};

// In the service's order.
using RemoteValues = std::vector<std::pair<std::string, RemoteValue>>;

class RemoteConfig {
  public:
    virtual ~RemoteConfig() = default;

    static RemoteConfig& current(Engine& engine = Engine::current());
    static void install(std::unique_ptr<RemoteConfig> provider, Engine& engine = Engine::current());

    // Values used where no fetch brought one; done once taken.
    virtual void setDefaults(const RemoteValues& defaults, std::function<void()> done) = 0;
    // cacheLifetimeSeconds 0: always fresh.
    virtual void fetch(double cacheLifetimeSeconds, std::function<void(FetchTaskEnd)> done) = 0;
    virtual FetchInfo lastFetch() const = 0;
    // done(true) when fetched values became active.
    virtual void activate(std::function<void(bool)> done) = 0;
    // The defaults, overlaid by the values of the last successful fetch.
    virtual RemoteValues allValues() const = 0;
};

}  // namespace platform
