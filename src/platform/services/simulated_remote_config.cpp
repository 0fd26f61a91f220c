/*
 * Carries configuration values from a scripted server to the game. Scripts fill server_, a
 * successful fetch copies it whole into fetched_, and allValues lays that over the defaults.
 * Completion callbacks are queued, to run some frames later or, for a timeout, after real seconds.
 * activate reports whether a successful fetch has landed since the previous activation.
 */
#include "platform/services/simulated_remote_config.h"

#include <algorithm>
#include <charconv>
#include <chrono>

#include "platform/services/provider.h"

namespace platform {

RemoteConfig& RemoteConfig::current(Engine& engine) {
    return currentProvider<RemoteConfig, SimulatedRemoteConfig>(engine);
}
void RemoteConfig::install(std::unique_ptr<RemoteConfig> provider, Engine& engine) {
    installProvider(std::move(provider), engine);
}

// Parses the whole text or nothing: " +1.5 " gives 1.5, while "1.5x" and blank text give nullopt.
std::optional<double> RemoteValue::number() const {
    std::string_view t = text_;
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t'))
        t.remove_prefix(1);
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t'))
        t.remove_suffix(1);
    // from_chars does not accept a leading plus sign.
    if (!t.empty() && t.front() == '+') t.remove_prefix(1);
    if (t.empty()) return std::nullopt;
    double value = 0.0;
    // from_chars reads the invariant form whatever the locale.
    const auto [end, error] = std::from_chars(t.data(), t.data() + t.size(), value);
    // The error covers text that is no number or is out of range; the end check rejects leftovers,
    // as in "12abc".
    if (error != std::errc() || end != t.data() + t.size()) return std::nullopt;
    return value;
}

// Exact matches only, with no trimming: "True" and " 1" give nullopt.
std::optional<bool> RemoteValue::truth() const {
    if (text_ == "true" || text_ == "1") return true;
    if (text_ == "false" || text_ == "0") return false;
    return std::nullopt;
}

namespace {
// Keeps each key single: a known key is overwritten in its place, a new one goes to the end.
void put(RemoteValues& values, const std::string& key, RemoteValue value) {
    auto it = std::find_if(values.begin(), values.end(), [&](const auto& kv) { return kv.first == key; });
    if (it != values.end())
        it->second = std::move(value);
    else
        values.emplace_back(key, std::move(value));
}
}  // namespace

SimulatedRemoteConfig::SimulatedRemoteConfig(Engine& engine) : engine_(engine) {
    ServiceCallbacks::of(engine);
}

void SimulatedRemoteConfig::setDefaults(const RemoteValues& defaults, std::function<void()> done) {
    // The new defaults replace the old ones at once; only the callback waits a frame.
    defaults_ = defaults;
    ServiceCallbacks::of(engine_).afterFrames(guard_, 1, [done = std::move(done)] {
        if (done) done();
    });
}

void SimulatedRemoteConfig::setServerValue(const std::string& key, const std::string& text) {
    put(server_, key, RemoteValue(text));
}

void SimulatedRemoteConfig::removeServerValue(const std::string& key) {
    std::erase_if(server_, [&](const auto& kv) { return kv.first == key; });
}

void SimulatedRemoteConfig::fetch(double cacheLifetimeSeconds, std::function<void(FetchTaskEnd)> done) {
    ++fetches_;
    FetchOutcome outcome = outcome_;  // fixed when asked
    // With a last success at 100 s and a lifetime of 60 s, a fetch at 130 s is cached (30 < 60)
    // and one at 160 s is not. A lifetime of 0 always asks again, and the initial -1 in
    // lastSuccessReal_ means no success yet.
    const double now = engine_.time().unscaledTime;
    // A fetch within the cache lifetime of the last success answers from the cache.
    const bool cached = cacheLifetimeSeconds > 0.0 && lastSuccessReal_ >= 0.0 &&
                        now - lastSuccessReal_ < cacheLifetimeSeconds && outcome == FetchOutcome::Success;
    auto& queue = ServiceCallbacks::of(engine_);
    if (outcome == FetchOutcome::Timeout) {
        // Shown as pending until the timeout ends it; the other outcomes leave last_ alone until
        // their answer.
        last_.status = FetchStatus::Pending;
        queue.afterRealSeconds(guard_, kTimeoutSeconds,
                               [this, done = std::move(done)] { end(FetchOutcome::Timeout, done); });
        return;
    }
    queue.afterFrames(guard_, kAnswerFrames, [this, outcome, cached, done = std::move(done)] {
        // A cached answer changes neither last_ nor fetched_ nor activated_, so a following
        // activate sees nothing new from it.
        if (cached) {
            if (done) done(FetchTaskEnd::Completed);
            return;
        }
        end(outcome, done);
    });
}

// Updates the state first and calls done last, so the callback can already read the new
// lastFetch().
void SimulatedRemoteConfig::end(FetchOutcome outcome, const std::function<void(FetchTaskEnd)>& done) {
    FetchTaskEnd task = FetchTaskEnd::Completed;
    switch (outcome) {
        case FetchOutcome::Success:
            // Copied when the answer arrives, so server values changed while the fetch was under
            // way are included.
            fetched_ = server_;
            // Set even when the values are the same as before, so the next activate reports true.
            activated_ = false;
            last_.status = FetchStatus::Success;
            last_.failure = FetchFailure::None;
            last_.fetchTime = WallClock::now();
            lastSuccessReal_ = engine_.time().unscaledTime;
            break;
        case FetchOutcome::Throttled:
            // The task itself still ends as Completed; a caller learns of the throttling from
            // lastFetch().
            last_.status = FetchStatus::Failure;
            last_.failure = FetchFailure::Throttled;
            last_.throttledUntil = WallClock::now() + std::chrono::duration_cast<WallDuration>(
                                                          std::chrono::duration<double>(kThrottleSeconds));
            break;
        case FetchOutcome::Pending:
            last_.status = FetchStatus::Pending;
            break;
        // These share one recorded failure and differ in the task's end: Completed for Fail,
        // Faulted for Timeout, Cancelled for Cancelled.
        case FetchOutcome::Fail:
        case FetchOutcome::Timeout:
        case FetchOutcome::Cancelled:
            last_.status = FetchStatus::Failure;
            last_.failure = FetchFailure::Error;
            if (outcome == FetchOutcome::Timeout) task = FetchTaskEnd::Faulted;
            if (outcome == FetchOutcome::Cancelled) task = FetchTaskEnd::Cancelled;
            break;
    }
    if (done) done(task);
}

void SimulatedRemoteConfig::activate(std::function<void(bool)> done) {
    // Taken before the flag is set, so of two activate calls in a row only the first can report
    // true.
    const bool changed = !activated_;
    activated_ = true;
    ServiceCallbacks::of(engine_).afterFrames(guard_, 1, [changed, done = std::move(done)] {
        if (done) done(changed);
    });
}

RemoteValues SimulatedRemoteConfig::allValues() const {
    // Fetched values win: defaults a=1, b=2 with fetched b=3, c=4 give a=1, b=3, c=4.
    RemoteValues values = defaults_;
    for (const auto& [key, value] : fetched_)
        put(values, key, value);
    return values;
}

}  // namespace platform
