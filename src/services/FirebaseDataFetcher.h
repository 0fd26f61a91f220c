#pragma once
// The store of remote-configuration values: scalar switches read by position, JSON sequences by name.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

struct RemoteConfigVariable {
    std::string variableName;  // the remote key, also the stored-settings key
    bool fetchVariableBoal = false;
    int fetchVariableInt = 0;
    std::string fetchVariableJson;
};

// A parameterless multicast notification. Handlers are removed by the owner that added them; adding or
// removing while it is raised takes effect at the next raise.
class FetchNotification {
  public:
    void add(const void* owner, std::function<void()> handler);
    void remove(const void* owner);
    void raise() const;
    bool hasSubscribers() const { return !handlers_.empty(); }

  private:
    struct Entry {
        const void* owner;
        std::function<void()> handler;
    };
    std::vector<Entry> handlers_;
};

class FirebaseDataFetcher {
  public:
    // The latest created store.
    static FirebaseDataFetcher* Instance;

    FirebaseDataFetcher();
    ~FirebaseDataFetcher();
    FirebaseDataFetcher(const FirebaseDataFetcher&) = delete;
    FirebaseDataFetcher& operator=(const FirebaseDataFetcher&) = delete;

    // In the configured order, which the position readers rely on.
    std::vector<RemoteConfigVariable> remoteConfigVariables;

    // The JSON text of the first variable of that name; empty when there is none.
    std::string getJasonRemoteConfigValue(std::string_view name) const;

    // Raised after every fetch attempt, a failed one too.
    static FetchNotification onDataFetchedComplete;
};
