#include "services/FirebaseDataFetcher.h"

#include <algorithm>

FirebaseDataFetcher::FirebaseDataFetcher() {
    registerSingleton(*this, SingletonRule::LatestWins);
}

FirebaseDataFetcher::~FirebaseDataFetcher() {
    releaseSingleton(*this);
}

std::string FirebaseDataFetcher::getJasonRemoteConfigValue(std::string_view name) const {
    auto it = std::find_if(remoteConfigVariables.begin(), remoteConfigVariables.end(),
                           [name](const RemoteConfigVariable& v) { return v.variableName == name; });
    return it == remoteConfigVariables.end() ? std::string() : it->fetchVariableJson;
}

const RemoteConfigVariable* FirebaseDataFetcher::variableAt(std::size_t position) {
    if (!Instance() || position >= Instance()->remoteConfigVariables.size()) return nullptr;
    return &Instance()->remoteConfigVariables[position];
}
