#include "services/FirebaseDataFetcher.h"

#include <algorithm>

FirebaseDataFetcher* FirebaseDataFetcher::Instance = nullptr;
FetchNotification FirebaseDataFetcher::onDataFetchedComplete;

void FetchNotification::add(const void* owner, std::function<void()> handler) {
    handlers_.push_back({owner, std::move(handler)});
}

void FetchNotification::remove(const void* owner) {
    std::erase_if(handlers_, [owner](const Entry& e) { return e.owner == owner; });
}

void FetchNotification::raise() const {
    // A copy, so a handler may add or remove handlers while we go through them.
    std::vector<Entry> current = handlers_;
    for (const Entry& e : current)
        e.handler();
}

FirebaseDataFetcher::FirebaseDataFetcher() {
    Instance = this;
}

FirebaseDataFetcher::~FirebaseDataFetcher() {
    if (Instance == this) Instance = nullptr;
}

std::string FirebaseDataFetcher::getJasonRemoteConfigValue(std::string_view name) const {
    auto it = std::find_if(remoteConfigVariables.begin(), remoteConfigVariables.end(),
                           [name](const RemoteConfigVariable& v) { return v.variableName == name; });
    return it == remoteConfigVariables.end() ? std::string() : it->fetchVariableJson;
}
