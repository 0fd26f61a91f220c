// The store's own fetch, for a build without the analytics hub: wait, check the service, set local
// defaults, fetch once. Every step but the first two stops at once while the hub delivers the values.
#include <exception>

#include "platform/dates.h"
#include "platform/log.h"
#include "services/AnalyticsSend.h"
#include "services/FirebaseDataFetcher.h"
#include "services/ZelkAnalysisManager.h"

using platform::Log;

namespace {
// True while the store that asked is still there.
bool alive(const std::weak_ptr<const void>& token) {
    // Callbacks ask this before they touch the store, because the raw pointer they capture cannot
    // tell whether it still exists.
    return !token.expired();
}
}  // namespace

void FirebaseDataFetcher::StartCall() {
    Log::debug("FirebaseDataFetcher: start call");
    Startdatafetch();
}

// This wait is handed guard_ itself; the later callbacks carry a token and check it themselves.
void FirebaseDataFetcher::Startdatafetch() {
    Log::debug("FirebaseDataFetcher: waiting before the remote config start-up");
    platform::ServiceCallbacks::of().afterRealSeconds(guard_, initialWaitForWait,
                                                      [this] { afterInitialWait(); });
}

// The switch is read after the wait, so turning hasPluginRemoteConfig on during those seconds
// still stops the own fetch.
void FirebaseDataFetcher::afterInitialWait() {
    if (hasPluginRemoteConfig) return;
    Log::debug("FirebaseDataFetcher: checking the remote config dependencies");
    try {
        platform::AnalyticsService::current().checkDependencies([this, token = guard_.token()](
                                                                    platform::DependencyAnswer answer) {
            if (!alive(token)) return;
            dependencyStatus = answer;
            // Any other answer ends the chain with a log line; neither the completed nor the
            // failed event is raised.
            if (answer == platform::DependencyAnswer::Available)
                InitializeFirebase();
            else
                Log::error(std::string("Could not resolve all remote config dependencies: ") +
                           (answer == platform::DependencyAnswer::Unavailable ? "Unavailable" : "Failure"));
        });
    } catch (const std::exception& e) {
        Log::debug(e.what());
    }
}

// The fetch starts from the callback of setDefaults, so the defaults are in place before it. None
// of these four keys is in the built-in list, so FetchKeysFromFirebase passes over them if they
// come back among the values.
void FirebaseDataFetcher::InitializeFirebase() {
    if (hasPluginRemoteConfig) return;
    const platform::RemoteValues defaults = {
        {"config_test_string", platform::RemoteValue("default local string")},
        {"config_test_int", platform::RemoteValue("1")},
        {"config_test_float", platform::RemoteValue("1.0")},
        {"config_test_bool", platform::RemoteValue("false")},
    };
    platform::RemoteConfig::current().setDefaults(defaults, [this, token = guard_.token()] {
        if (alive(token)) FetchFireBase();
    });
}

// The switch is tested again at each step because every callback may arrive much later than the
// step that asked for it.
void FirebaseDataFetcher::FetchFireBase() {
    if (hasPluginRemoteConfig) return;
    FetchDataAsync();
}

void FirebaseDataFetcher::FetchDataAsync() {
    if (hasPluginRemoteConfig) return;
    platform::RemoteConfig::current().fetch(0.0, [this, token = guard_.token()](platform::FetchTaskEnd task) {
        if (alive(token)) FetchComplete(task);
    });
}

// Works in two stages: how the task ended only chooses the first statistic, while the status of
// the last fetch decides whether values are taken. A cancelled or faulted task therefore still
// reaches the status check below.
void FirebaseDataFetcher::FetchComplete(platform::FetchTaskEnd task) {
    if (hasPluginRemoteConfig) return;
    try {
        if (task == platform::FetchTaskEnd::Cancelled) {
            sendAnalytics("FETCH_CANCELED");
            Log::debug("Fetch canceled.");
        } else if (task == platform::FetchTaskEnd::Faulted) {
            sendAnalytics("FETCH_ERROR");
            Log::debug("Fetch encountered an error.");
        } else {
            sendAnalytics("FETCH_COMPLETED");
            Log::debug("Fetch completed successfully!");
        }
        auto& remote = platform::RemoteConfig::current();
        const platform::FetchInfo info = remote.lastFetch();
        if (info.status == platform::FetchStatus::Success) {
            // The fetch time is copied into the callback, since info is a local and may be gone
            // when the answer comes.
            remote.activate([this, token = guard_.token(), fetched = info.fetchTime](bool) {
                if (!alive(token)) return;
                sendAnalytics("FETCH_COMPLETED_UNZIPPED");
                Log::debug("Remote data loaded and ready (last fetch time " + platform::formatDate(fetched) +
                           ").");
            });
            FetchKeysFromFirebase(remote.allValues());
        } else if (info.status == platform::FetchStatus::Failure) {
            if (info.failure == platform::FetchFailure::Throttled) {
                sendAnalytics("FETCH_COMPLETED_UNZIPPING_THROTTLED");
                Log::debug("Fetch throttled until " + platform::formatDate(info.throttledUntil));
            } else {
                sendAnalytics("FETCH_COMPLETED_UNZIPPING_ERROR");
                Log::debug("Fetch failed for unknown reason");
            }
            // Throttled and unknown failures share this one event; only the statistic and the log
            // tell them apart.
            onDataFetchedFailed().raise();
        } else {
            // A pending fetch raises neither event, so listeners hear nothing from this call.
            sendAnalytics("FETCH_COMPLETED_UNZIPPED_PENDING");
            Log::debug("Latest Fetch call still pending.");
        }
    } catch (const std::exception& e) {
        Log::debug(e.what());
    }
}

void FirebaseDataFetcher::sendAnalytics(const std::string& eventName) const {
    // With no hub at all the statistic still goes out; only a hub with analytics off holds it back.
    if (const ZelkAnalysisManager* hub = ZelkAnalysisManager::Instance(); hub && !hub->sendAnalytics) return;
    // One event name serves all stages and the parameter tells them apart: a fetch that succeeds
    // sends FETCH_COMPLETED, then FETCH_COMPLETED_UNZIPPED once activation answers.
    analyticssend::engineEvent("REMOTE_CONFIG", {{"FETCHING_STATS_REMOTE_CONFIG", eventName}});
}
