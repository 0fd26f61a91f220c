#pragma once
// The store of remote-configuration values: scalar switches read by position, JSON sequences by name.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "data/SessionSingletons.h"
#include "platform/event.h"

struct RemoteConfigVariable {
    std::string variableName;  // the remote key, also the stored-settings key
    bool fetchVariableBoal = false;
    int fetchVariableInt = 0;
    std::string fetchVariableJson;
};

// Places in the remote variable list of the values read by position.
namespace remoteIndex {
inline constexpr std::size_t kBonusLevels = 4;
inline constexpr std::size_t kFastLevelEnd = 6;
inline constexpr std::size_t kFastLevelEndLimit = 9;
}  // namespace remoteIndex

class FirebaseDataFetcher {
  public:
    // The latest created store.
    static FirebaseDataFetcher* Instance() { return sessionInstance<FirebaseDataFetcher>(); }

    FirebaseDataFetcher();
    ~FirebaseDataFetcher();
    FirebaseDataFetcher(const FirebaseDataFetcher&) = delete;
    FirebaseDataFetcher& operator=(const FirebaseDataFetcher&) = delete;

    // In the configured order, which the position readers rely on.
    std::vector<RemoteConfigVariable> remoteConfigVariables;

    // The variable at a position of the list; null without a store or past the end of the list.
    static const RemoteConfigVariable* variableAt(std::size_t position);

    // The JSON text of the first variable of that name; empty when there is none.
    std::string getJasonRemoteConfigValue(std::string_view name) const;

    // Raised after every fetch attempt, a failed one too.
    // Fresh with every game session.
    struct SessionState {
        platform::Event<> onDataFetchedComplete;
    };
    static platform::Event<>& onDataFetchedComplete() {
        return sessionPart<SessionState>().onDataFetchedComplete;
    }
};
