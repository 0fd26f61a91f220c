#pragma once
// The store of remote-configuration values: scalar switches read by position, JSON sequences by name.
// Every fetched value is checked against its record's kind before the record and the stored settings
// take it; the last fetched values come back from the stored settings when the store is made.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "data/SessionSingletons.h"
#include "platform/event.h"
#include "platform/services/analytics.h"
#include "platform/services/callbacks.h"
#include "platform/services/remote_config.h"

enum class FetchVariableType : int { INT = 0, TEXT, BOOL, JASON };

struct RemoteConfigVariable {
    std::string variableName{};  // the remote key, also the stored-settings key
    bool isSynced = false;       // a fetched value has been stored
    FetchVariableType fetchVariableType = FetchVariableType::INT;
    int fetchVariableInt = 0;
    bool fetchVariableBoal = false;
    std::string fetchVariableString{};
    std::string fetchVariableJson{};
};

// Places in the remote variable list of the values read by position.
namespace remoteIndex {
inline constexpr std::size_t kBonusLevels = 4;
inline constexpr std::size_t kGameOverAdRule = 5;
inline constexpr std::size_t kFastLevelEnd = 6;
inline constexpr std::size_t kInterstitialGap = 7;
inline constexpr std::size_t kFreeGiftBox = 8;
inline constexpr std::size_t kFastLevelEndLimit = 9;
inline constexpr std::size_t kAutoVersusInvite = 10;
}  // namespace remoteIndex

class FirebaseDataFetcher {
  public:
    // The latest created store.
    static FirebaseDataFetcher* Instance() { return sessionInstance<FirebaseDataFetcher>(); }

    // Takes the built-in list, then the values last stored under its names; listens to the advert
    // controller's remote values for as long as it lives.
    FirebaseDataFetcher();
    ~FirebaseDataFetcher();
    FirebaseDataFetcher(const FirebaseDataFetcher&) = delete;
    FirebaseDataFetcher& operator=(const FirebaseDataFetcher&) = delete;

    // On: values come from the analytics hub through the advert controller. Off: the store fetches itself.
    bool hasPluginRemoteConfig = true;
    float initialWaitForWait = 10.0f;  // real seconds before the store's own start-up

    // In the configured order, which the position readers rely on.
    std::vector<RemoteConfigVariable> remoteConfigVariables;
    platform::DependencyAnswer dependencyStatus = platform::DependencyAnswer::Unavailable;
    platform::RemoteValues fetchValue;  // the last map received

    // The list the game is built with, local defaults included.
    static const std::vector<RemoteConfigVariable>& builtInVariables();
    // The variable at a position of the store's list; without a store, or past its list, the built-in one
    // of that position; null only past the built-in list.
    static const RemoteConfigVariable* variableAt(std::size_t position);

    void FirebaseRemoteConfigSuccess(const platform::RemoteValues& values);
    // Stores each value whose key names a record and that fits the record's kind, then raises
    // onDataFetchedComplete.
    void FetchKeysFromFirebase(const platform::RemoteValues& values);
    void updateDataFromPref();

    // The value of the first variable of that name; 0, empty or false when there is none.
    int getIntRemoteConfigValue(std::string_view name) const;
    std::string getStringRemoteConfigValue(std::string_view name) const;
    bool getBoolRemoteConfigValue(std::string_view name) const;
    std::string getJasonRemoteConfigValue(std::string_view name) const;

    // The store's own fetch, used only while hasPluginRemoteConfig is off.
    void StartCall();
    void Startdatafetch();
    void InitializeFirebase();
    void FetchFireBase();
    void FetchDataAsync();
    void FetchComplete(platform::FetchTaskEnd task);
    // A fetch statistic, unless the analytics hub has analytics off.
    void sendAnalytics(const std::string& eventName) const;

    // Fresh with every game session.
    struct SessionState {
        platform::Event<> onDataFetchedComplete;                        // after every map received
        platform::Event<> onDataFetchedFailed;                          // after a failed fetch of its own
        platform::Event<const std::vector<std::string>&> ValuesStored;  // the keys a map stored
    };
    static platform::Event<>& onDataFetchedComplete() {
        return sessionPart<SessionState>().onDataFetchedComplete;
    }
    static platform::Event<>& onDataFetchedFailed() {
        return sessionPart<SessionState>().onDataFetchedFailed;
    }
    static platform::Event<const std::vector<std::string>&>& ValuesStored() {
        return sessionPart<SessionState>().ValuesStored;
    }

  private:
    const RemoteConfigVariable* find(std::string_view name) const;
    void afterInitialWait();

    platform::CallbackGuard guard_;  // answers to a store that is gone are dropped
};
