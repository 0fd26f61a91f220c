#pragma once
// The analytics hub: starts the analytics service, owns the switch the game's analytics events consult,
// fetches the remote configuration and hands what it fetched to its own records and to the advert
// controller, which passes it on to the remote-value store.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/SessionSingletons.h"
#include "platform/component.h"
#include "platform/event.h"
#include "platform/services/ad_mediation.h"
#include "platform/services/analytics.h"
#include "platform/services/remote_config.h"
#include "platform/services/second_adverts.h"
#include "platform/services/sent_events.h"
#include "services/AdTypes.h"
#include "services/DeviceSettingsLink.h"

enum class DataType : int { NUMBER = 0, STRING, BOOLEAN, JSON };

struct FirebaseRemoteData;
using RemoteEvent = platform::Event<FirebaseRemoteData&>;

// A remote value the hub consumes itself; it answers to every fetched key contained in its name.
struct FirebaseRemoteData {
    std::string name;
    DataType type = DataType::NUMBER;
    int DefaultValue_Number = 0;
    std::string DefaultValue_String;
    bool DefaultValue_Boolean = false;
    std::string DefaultValue_Json;           // the local default until a fetch replaces it
    std::unique_ptr<RemoteEvent> onFetched;  // may be absent
};

class ZelkAnalysisManager : public platform::Component {
  public:
    static constexpr float kRetrySeconds = 10.0f;

    // The published hub, or null.
    static ZelkAnalysisManager* Instance() { return sessionInstance<ZelkAnalysisManager>(); }
    // The same, for the operations that consult the switch: a missing hub is logged.
    static ZelkAnalysisManager* instance();

    std::vector<std::shared_ptr<FirebaseRemoteData>> remote_Data;
    std::shared_ptr<FirebaseRemoteData> remote_adsSettings;
    std::shared_ptr<FirebaseRemoteData> remote_LowEndDevices;

    // Raised after every start-up attempt of the analytics service.
    platform::Event<> OnFirebaseInitialized;
    // Raised when a fetch ended with fresh values or left the local defaults.
    platform::Event<> OnRemoteConfigInitialized;

    // On once the analytics service has started; never off again in the run.
    bool sendAnalytics = false;

    void awake() override;
    void start() override;

    // One start-up attempt; a negative answer tries again 10 s later.
    void firebaseAnalysis();
    void SetupPluginRemoteData();
    // The two device-settings records from the settings' JSON.
    void addDeviceRecords(DeviceSettingsLink link);

    // The listener bound to OnFirebaseInitialized: the first fetch, once, after the attempt that switched
    // analytics on.
    void FetchAfterStartUp();
    // Asks for a fresh fetch, unless one is already under way; a pending retry is replaced by it.
    void FetchFireBase();
    void FetchDataAsync();
    void FetchComplete(platform::FetchTaskEnd task);
    void OnRemoteDataFetched();
    void OnFetchAdsSettings(FirebaseRemoteData& record);
    void OnFetchLowEndDevicesSettings(FirebaseRemoteData& record);

    // Sent only while the switch is on. The text overload takes the value before the name.
    void SendCustomEvent(const std::string& eventName);
    void SendCustomEvent(const std::string& eventName, const std::string& parameterName, float value);
    void SendCustomEvent(const std::string& eventName, const std::string& parameterName, int value);
    void SendCustomEvent(const std::string& eventName, const std::string& parameterValue,
                         const std::string& parameterHeading);
    void SendCustomEvent(const std::string& eventName, const platform::Params& parameters);
    // Adverts shown, by kind: one parameterless event each while the switch is on; kinds without a name
    // send nothing.
    void AdAnalysis(BannerAdTypes type);
    void AdAnalysis(AdType type);
    void AdAnalysis(const std::string& eventName);
    // A paid impression of the mediation service; adString names the unit kind ("Banner", "Interstitial",
    // "Rewarded", ...). Reported at once, and counted towards the revenue milestones.
    void PaidAdAnalytics(const std::string& adString, const platform::AdInfo& info);
    // A paid impression of the second advert service, whose value is in micro-units. Small revenues add up
    // under "tROAS" + adString until they reach 0.01; nothing thrown here leaves the callback.
    void PaidAdAnalytics(const std::string& adString, const platform::AdResponse* response,
                         const platform::AdValue* value);
    // The revenue of a kind not yet reported, as stored ("0" when none).
    std::string getAdValue(const std::string& kind) const;
    void setAdValue(const std::string& kind, const std::string& value);
    // For the attribution service's purchase report; does nothing.
    void OnInAppPurchase(const std::string& currency, const std::string& revenue) const;

    bool fetchUnderWay() const { return fetchUnderWay_; }
    bool started() const { return started_; }

    // How each fetch ended, once it has been evaluated.
    struct FetchReport {
        platform::FetchTaskEnd task;
        platform::FetchInfo info;
    };
    struct SessionState {
        platform::Event<const FetchReport&> FetchEvaluated;
    };
    static platform::Event<const FetchReport&>& FetchEvaluated() {
        return sessionPart<SessionState>().FetchEvaluated;
    }

  private:
    void attemptAnswered(platform::DependencyAnswer answer);

    std::optional<DeviceSettingsLink> deviceSettings_;
    bool started_ = false;
    bool firstFetchAsked_ = false;
    bool fetchUnderWay_ = false;
};
