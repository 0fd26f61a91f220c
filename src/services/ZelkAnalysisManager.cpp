/*
 * Runs two asynchronous chains, the analytics start-up and the remote fetch, and raises an event
 * as each one ends. The answer to the dependency check switches sendAnalytics on or schedules
 * another attempt, and that switch gates both the first fetch and the custom events. Fetched
 * values go into the records of remote_Data, whose listeners run, and then to the advert
 * controller. The service callbacks hold a Ref to the hub and test it, since the hub may be gone
 * when an answer comes.
 */
#include "services/ZelkAnalysisManager.h"

#include <exception>
#include <string>

#include "platform/dates.h"
#include "platform/log.h"
#include "platform/services/analytics.h"
#include "services/AdController.h"
#include "services/AnalyticsSend.h"
#include "services/RemoteValueChecks.h"

using platform::Log;

namespace {

// Failure shares the final return, which also covers a value outside the enumeration.
const char* answerName(platform::DependencyAnswer answer) {
    switch (answer) {
        case platform::DependencyAnswer::Available:
            return "Available";
        case platform::DependencyAnswer::Unavailable:
            return "Unavailable";
        case platform::DependencyAnswer::Failure:
            break;
    }
    return "Failure";
}

// Logs only; no record is changed here.
void defaultsActive(const std::string& reason) {
    Log::debug("Remote config: the local defaults are active" + (reason.empty() ? "" : ": " + reason));
}

// The record takes a fetched value by its kind; a value of the wrong kind leaves it as it was.
void take(FirebaseRemoteData& record, const std::string& key, const platform::RemoteValue& value) {
    // The two text kinds take whatever text arrived, and JSON is not parsed here. Only NUMBER and
    // BOOLEAN can reach the error below, which is why its wording has just two forms.
    switch (record.type) {
        case DataType::NUMBER:
            if (auto number = remotechecks::wholeNumber(value)) {
                record.DefaultValue_Number = *number;
                return;
            }
            break;
        case DataType::BOOLEAN:
            if (auto truth = value.truth()) {
                record.DefaultValue_Boolean = *truth;
                return;
            }
            break;
        case DataType::STRING:
            record.DefaultValue_String = value.text();
            return;
        case DataType::JSON:
            record.DefaultValue_Json = value.text();
            return;
    }
    Log::error("Remote value " + key + " for " + record.name + " is not " +
               (record.type == DataType::NUMBER ? "a whole 32-bit number" : "true, false, 1 or 0") + " (\"" +
               value.text() + "\"): the record keeps its value");
}

}  // namespace

ZelkAnalysisManager* ZelkAnalysisManager::instance() {
    ZelkAnalysisManager* hub = Instance();
    // The null is still returned after the log, so callers have to test the result.
    if (!hub)
        Log::error(
            "ZelkAnalysisManager instance is null. Make sure the instance is initialized before accessing "
            "it.");
    return hub;
}

void ZelkAnalysisManager::awake() {
    registerSingleton(*this, SingletonRule::FirstWinsDestroyCopies);
}

void ZelkAnalysisManager::start() {
    started_ = true;
    firebaseAnalysis();
    // In the same step, so the device records exist before any fetch result, which comes frames later.
    SetupPluginRemoteData();
}

void ZelkAnalysisManager::firebaseAnalysis() {
    try {
        auto& service = platform::AnalyticsService::current();
        service.setConsent({true, true, true, true});
        Log::debug("Checking Dependencies");
        service.checkDependencies(
            [self = platform::Ref<ZelkAnalysisManager>(this)](platform::DependencyAnswer answer) {
                if (self) self->attemptAnswered(answer);
            });
    } catch (const std::exception& e) {
        Log::debug(std::string("Analytics start-up failed: ") + e.what());
        // If the request throws, attemptAnswered is not there to raise the event, so it is raised
        // here. This path schedules no new attempt.
        OnFirebaseInitialized.raise();
    }
}

void ZelkAnalysisManager::attemptAnswered(platform::DependencyAnswer answer) {
    try {
        // A check that broke down is a thrown error: the attempt ends there and nothing is retried.
        if (answer == platform::DependencyAnswer::Failure)
            throw std::runtime_error("the dependency check broke down");
        platform::AnalyticsService::current().setCrashCollection(true);
        if (answer != platform::DependencyAnswer::Available) {
            Log::debug(std::string("Analytics initialisation failed: ") + answerName(answer) +
                       "; trying again in 10 s");
            // The event below is raised for this attempt too, but FetchAfterStartUp returns while
            // sendAnalytics is off and keeps its single use for a later attempt that succeeds.
            invoke("firebaseAnalysis", kRetrySeconds, &ZelkAnalysisManager::firebaseAnalysis);
        } else {
            // Has to be set before the event is raised, because FetchAfterStartUp tests it.
            sendAnalytics = true;
            Log::debug("Analytics initialised successfully");
        }
    } catch (const std::exception& e) {
        Log::debug(std::string("Analytics start-up failed: ") + e.what());
    }
    // Stands outside the try, so a broken-down check raises it as well. A listener learns the
    // outcome from sendAnalytics, not from the event itself.
    OnFirebaseInitialized.raise();
}

void ZelkAnalysisManager::SetupPluginRemoteData() {
    // Without a settings link no records are made here, and the two device record pointers stay as
    // they were.
    if (std::optional<DeviceSettingsLink> link = deviceSettingsOn(gameObject()))
        addDeviceRecords(std::move(*link));
}

// Builds both records with one lambda. A record with JSON is shared between its member pointer and
// remote_Data, so a fetched value shows through both. One with empty JSON is still returned to its
// member but stays off the list, so OnRemoteDataFetched does not reach it.
void ZelkAnalysisManager::addDeviceRecords(DeviceSettingsLink link) {
    auto record = [this](const char* name, const std::string& json,
                         void (ZelkAnalysisManager::*listener)(FirebaseRemoteData&), const char* emptyError,
                         const char* note) {
        auto data = std::make_shared<FirebaseRemoteData>();
        data->type = DataType::JSON;
        data->name = name;
        data->DefaultValue_Json = json;
        data->onFetched = std::make_unique<RemoteEvent>();
        data->onFetched->add(this, listener);
        if (json.empty()) {
            Log::error(emptyError);
        } else {
            remote_Data.push_back(data);
            Log::debug(note + json);
        }
        return data;
    };
    // Stored before the records are built, because their JSON is read from the member, and
    // OnFetchAdsSettings later needs its keepFetched.
    deviceSettings_ = std::move(link);
    remote_adsSettings = record("Device_Settings", deviceSettings_->deviceSettingsJson,
                                &ZelkAnalysisManager::OnFetchAdsSettings, "Json Devices Formatting Failed",
                                "Defaul Device Json Settings ");
    remote_LowEndDevices = record("LowEndDevices", deviceSettings_->lowEndDevicesJson,
                                  &ZelkAnalysisManager::OnFetchLowEndDevicesSettings,
                                  "Json Low End Formatting Failed", "Defaul Low End Json Settings ");
}

void ZelkAnalysisManager::FetchAfterStartUp() {
    // The flag is set only past this test, so calls made before analytics is on do not use up the
    // first fetch.
    if (!sendAnalytics || firstFetchAsked_) return;
    firstFetchAsked_ = true;
    // A fetch that something else has already started counts as the first one.
    if (!fetchUnderWay_) FetchFireBase();
}

void ZelkAnalysisManager::FetchFireBase() {
    try {
        if (fetchUnderWay_) {
            Log::debug("Remote config: a fetch is already under way");
            return;
        }
        // A retry still waiting from a failed fetch would otherwise start another one after this.
        // The test above comes first, so a refused call leaves the retry in place.
        cancelInvoke("FetchFireBase");
        FetchDataAsync();
    } catch (const std::exception& e) {
        // No completion follows a request that threw; a flag left on would make every later call
        // return early.
        fetchUnderWay_ = false;
        Log::debug(e.what());
    }
}

void ZelkAnalysisManager::FetchDataAsync() {
    // Set before the request, so that a completion arriving during the call is not overwritten by
    // it.
    fetchUnderWay_ = true;
    platform::RemoteConfig::current().fetch(
        0.0, [self = platform::Ref<ZelkAnalysisManager>(this)](platform::FetchTaskEnd task) {
            if (self) self->FetchComplete(task);
        });
}

void ZelkAnalysisManager::FetchComplete(platform::FetchTaskEnd task) {
    // Cleared before any event is raised, so a listener may ask for a new fetch.
    fetchUnderWay_ = false;
    FetchReport report{task, {}};
    try {
        // The task's end only chooses the log line and goes into the report; what happens next
        // depends on the status read from lastFetch.
        if (task == platform::FetchTaskEnd::Cancelled)
            Log::debug("Fetch canceled.");
        else if (task == platform::FetchTaskEnd::Faulted)
            Log::debug("Fetch encountered an error.");
        else
            Log::debug("Fetch completed successfully!");
        auto& remote = platform::RemoteConfig::current();
        report.info = remote.lastFetch();
        const platform::FetchInfo& info = report.info;
        if (info.status == platform::FetchStatus::Success) {
            remote.activate([fetched = info.fetchTime](bool) {
                Log::debug("Remote data loaded and ready (last fetch time " + platform::formatDate(fetched) +
                           ").");
            });
            OnRemoteDataFetched();
            // Raised after the records are filled, so listeners see the fetched values.
            // OnRemoteDataFetched catches standard exceptions itself, so one thrown there does not
            // keep this from being raised.
            OnRemoteConfigInitialized.raise();
        } else if (info.status == platform::FetchStatus::Failure) {
            defaultsActive("");
            OnRemoteConfigInitialized.raise();
            if (info.failure == platform::FetchFailure::Throttled)
                Log::debug("Fetch throttled until " + platform::formatDate(info.throttledUntil));
            else
                Log::debug("Fetch failed for unknown reason");
            // Throttled or not, a failure is tried again after kRetrySeconds, unless an earlier
            // call to FetchFireBase cancels the wait.
            invoke("FetchFireBase", kRetrySeconds, &ZelkAnalysisManager::FetchFireBase);
        } else {
            Log::debug("Latest Fetch call still pending.");
        }
    } catch (const std::exception& e) {
        Log::debug(e.what());
    }
    // Outside the try, so cancelled, failed and pending fetches are reported too. If lastFetch
    // threw, the report carries a default info.
    FetchEvaluated().raise(report);
}

void ZelkAnalysisManager::OnRemoteDataFetched() {
    try {
        const platform::RemoteValues values = platform::RemoteConfig::current().allValues();
        for (const auto& [key, value] : values) {
            // Copied first: a listener may add records.
            const auto records = remote_Data;
            for (const auto& record : records) {
                // The record's name must contain the key, not the other way round: the record
                // LowEndDevices takes the keys LowEndDevices and LowEnd, but not LowEndDevices_2.
                // One key may feed several records, and a record may take several keys in turn.
                if (!record || record->name.find(key) == std::string::npos) continue;
                take(*record, key, value);
                // Raised even when take refused the value; the listener then gets the one the
                // record kept.
                if (record->onFetched) record->onFetched->raise(*record);
            }
        }
        // The controller gets the whole set, matched or not, after the records' listeners have
        // run. An exception from a listener skips this call.
        if (AdController* ads = AdController::instance()) ads->OnFirebaseCompleteFetching(values);
        Log::debug("Remote config fetched");
    } catch (const std::exception& e) {
        Log::debug(e.what());
        defaultsActive(e.what());
    }
}

void ZelkAnalysisManager::OnFetchAdsSettings(FirebaseRemoteData& record) {
    Log::debug("Android Ads Settings Fetched Sucessfully Data: " + record.DefaultValue_Json);
    // Both the link and its callback are optional; without either, the fetched JSON stays in the
    // record only.
    if (deviceSettings_ && deviceSettings_->keepFetched)
        deviceSettings_->keepFetched(record.DefaultValue_Json);
}

void ZelkAnalysisManager::OnFetchLowEndDevicesSettings(FirebaseRemoteData& record) {
    Log::debug("Low End Devices Ads Settings Fetched Sucessfully Data: " + record.DefaultValue_Json);
}

void ZelkAnalysisManager::SendCustomEvent(const std::string& eventName) {
    if (sendAnalytics) analyticssend::event(eventName);
}

void ZelkAnalysisManager::SendCustomEvent(const std::string& eventName, const std::string& parameterName,
                                          float value) {
    if (sendAnalytics) analyticssend::event(eventName, {{parameterName, static_cast<double>(value)}});
}

void ZelkAnalysisManager::SendCustomEvent(const std::string& eventName, const std::string& parameterName,
                                          int value) {
    if (sendAnalytics) analyticssend::event(eventName, {{parameterName, static_cast<std::int64_t>(value)}});
}

// Both trailing arguments are strings, so the compiler cannot catch a swap: the call ("win", "5",
// "level") sends level = "5".
void ZelkAnalysisManager::SendCustomEvent(const std::string& eventName, const std::string& parameterValue,
                                          const std::string& parameterHeading) {
    if (sendAnalytics) analyticssend::event(eventName, {{parameterHeading, parameterValue}});
}

void ZelkAnalysisManager::SendCustomEvent(const std::string& eventName, const platform::Params& parameters) {
    if (sendAnalytics) analyticssend::event(eventName, parameters);
}

void ZelkAnalysisManager::OnInAppPurchase(const std::string&, const std::string&) const {}
