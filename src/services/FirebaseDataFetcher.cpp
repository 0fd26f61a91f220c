/*
 * Holds the game's remote values in memory and mirrors them in the stored settings. A new store
 * copies the built-in list, lays the stored values over it and only then listens for fetched maps.
 * Each map goes through FetchKeysFromFirebase, which passes the values it can match to store() and
 * afterwards raises two events. Readers look a record up by name, or by position through
 * variableAt, which also answers while there is no store. The order of the list is therefore part
 * of the contract.
 */
#include "services/FirebaseDataFetcher.h"

#include <algorithm>
#include <exception>

#include "platform/log.h"
#include "platform/prefs.h"
#include "services/AdController.h"
#include "services/RemoteValueChecks.h"

using platform::Log;
using platform::Prefs;

namespace {

// The number matters to INT records only; the other kinds start as false or empty text.
RemoteConfigVariable variable(const char* name, FetchVariableType type, int number = 0) {
    RemoteConfigVariable v;
    v.variableName = name;
    v.fetchVariableType = type;
    v.fetchVariableInt = number;
    return v;
}

// store() never refuses TEXT or JASON, so in its error line only the first two wordings appear.
const char* kindName(FetchVariableType type) {
    switch (type) {
        case FetchVariableType::INT:
            return "a whole 32-bit number";
        case FetchVariableType::BOOL:
            return "true, false, 1 or 0";
        case FetchVariableType::TEXT:
        case FetchVariableType::JASON:
            break;
    }
    return "text";
}

// A log line shows a bad value, not a page of it.
std::string shown(const std::string& text) {
    // The limit counts bytes before the dots: a text of 65 is cut to 64 and logged as 67.
    constexpr std::size_t kShown = 64;
    return text.size() <= kShown ? text : text.substr(0, kShown) + "...";
}

// The record and the stored settings take the value when it fits the record's kind.
bool store(RemoteConfigVariable& record, const std::string& key, const platform::RemoteValue& value) {
    switch (record.fetchVariableType) {
        case FetchVariableType::INT:
            // The test asks whether there is a number, not what it is, so a fetched 0 is stored
            // too. Without one, the record and the stored settings stay untouched and the error
            // below is logged.
            if (auto number = remotechecks::wholeNumber(value)) {
                record.fetchVariableInt = *number;
                Prefs::SetInt(key, *number);
                return true;
            }
            break;
        case FetchVariableType::BOOL:
            if (auto truth = value.truth()) {
                record.fetchVariableBoal = *truth;
                // Stored as 1 or 0, the only two numbers updateDataFromPref accepts for this kind.
                Prefs::SetInt(key, *truth ? 1 : 0);
                return true;
            }
            break;
        case FetchVariableType::TEXT:
            record.fetchVariableString = value.text();
            Prefs::SetString(key, value.text());
            return true;
        // The syntax is not checked here; the text is kept as it came and parsing is left to its
        // readers.
        case FetchVariableType::JASON:
            record.fetchVariableJson = value.text();
            Prefs::SetString(key, value.text());
            return true;
    }
    Log::error("FirebaseDataFetcher: the remote value " + key + " is not " +
               kindName(record.fetchVariableType) + " (\"" + shown(value.text()) +
               "\"), so it keeps its last value");
    return false;
}

}  // namespace

// The remoteIndex constants count places in this list: InterstitialGap is entry 7, counted from 0,
// and kInterstitialGap is 7. Inserting or moving an entry above it would make position readers
// pick up a neighbour, so new entries belong at the end.
const std::vector<RemoteConfigVariable>& FirebaseDataFetcher::builtInVariables() {
    // Absent or off reads as today's behaviour; 30 s is the interstitial gap the adverts start with.
    static const std::vector<RemoteConfigVariable> list = {
        variable("GameSequenceManager", FetchVariableType::JASON),
        variable("KitsSequence", FetchVariableType::JASON),
        variable("RewardedAdsSequence", FetchVariableType::JASON),
        variable("LowEndDevices", FetchVariableType::JASON),
        variable("BonusLevels", FetchVariableType::BOOL),
        variable("GameOverAdRule", FetchVariableType::INT, 0),
        variable("EarlyLevelAds", FetchVariableType::BOOL),
        variable("InterstitialGap", FetchVariableType::INT, 30),
        variable("FreeGiftBox", FetchVariableType::BOOL),
        variable("EarlyLevelLimit", FetchVariableType::INT, 0),
        variable("AutoVersusInvite", FetchVariableType::BOOL),
    };
    return list;
}

// The stored values are read before the listener is added, so they cannot overwrite a freshly
// fetched one.
FirebaseDataFetcher::FirebaseDataFetcher() : remoteConfigVariables(builtInVariables()) {
    registerSingleton(*this, SingletonRule::LatestWins);
    updateDataFromPref();
    AdController::onFirebaseRemoteConfigSuccess().add(this,
                                                      &FirebaseDataFetcher::FirebaseRemoteConfigSuccess);
    Log::debug("FirebaseDataFetcher: listening for the fetched remote values");
}

// Looks for the session and its state instead of assuming them, since either may be gone before
// the store; then there is no listener left to remove.
FirebaseDataFetcher::~FirebaseDataFetcher() {
    if (GameSession* session = findGameSession())
        if (auto* state = session->findPart<AdController::SessionState>())
            state->onFirebaseRemoteConfigSuccess.remove(this);
    releaseSingleton(*this);
}

// The fallback works per position: if the store's list had only 5 records, position 7 would still
// give the built-in 30 s gap. The pointer leads into the list, so it must not be kept across a
// change of that list.
const RemoteConfigVariable* FirebaseDataFetcher::variableAt(std::size_t position) {
    if (const FirebaseDataFetcher* store = Instance();
        store && position < store->remoteConfigVariables.size())
        return &store->remoteConfigVariables[position];
    const auto& builtIn = builtInVariables();
    return position < builtIn.size() ? &builtIn[position] : nullptr;
}

// With the switch off, the store's own fetch calls FetchKeysFromFirebase directly, and maps from
// the advert controller are ignored.
void FirebaseDataFetcher::FirebaseRemoteConfigSuccess(const platform::RemoteValues& values) {
    if (hasPluginRemoteConfig) FetchKeysFromFirebase(values);
}

void FirebaseDataFetcher::FetchKeysFromFirebase(const platform::RemoteValues& values) {
    fetchValue = values;
    std::vector<std::string> stored;
    try {
        for (const auto& [key, value] : values) {
            // Only the first record of a name is ever updated, and keys the list does not name are ignored.
            auto record =
                std::find_if(remoteConfigVariables.begin(), remoteConfigVariables.end(),
                             [&key](const RemoteConfigVariable& v) { return v.variableName == key; });
            // A refused value leaves isSynced as it was, so a record synced by an earlier map
            // stays synced.
            if (record == remoteConfigVariables.end() || !store(*record, key, value)) continue;
            stored.push_back(key);
            // Saved key by key, so an exception further on does not cost the values already taken.
            Prefs::Save();
            record->isSynced = true;
        }
    } catch (const std::exception& e) {
        // The rest of the map is dropped; what was stored stays.
        Log::debug(e.what());
    }
    // Raised after an exception as well, and with an empty list when nothing fitted. Listeners to
    // the stored keys hear of the map before those waiting for completion.
    ValuesStored().raise(stored);
    onDataFetchedComplete().raise();
}

// The value already in the record serves as the fallback, so on a first run InterstitialGap keeps
// its 30. isSynced is not set here: it speaks of fetched values only.
void FirebaseDataFetcher::updateDataFromPref() {
    for (RemoteConfigVariable& v : remoteConfigVariables) {
        if (v.variableName.empty()) continue;
        const std::string& key = v.variableName;
        switch (v.fetchVariableType) {
            case FetchVariableType::INT:
                v.fetchVariableInt = Prefs::GetInt(key, v.fetchVariableInt);
                break;
            case FetchVariableType::BOOL: {
                const int stored = Prefs::GetInt(key, v.fetchVariableBoal ? 1 : 0);
                if (stored == 0 || stored == 1)
                    v.fetchVariableBoal = stored == 1;
                else
                    Log::error("FirebaseDataFetcher: the stored " + key + " is " + std::to_string(stored) +
                               ", not 1 or 0, so it keeps " + (v.fetchVariableBoal ? "true" : "false"));
                break;
            }
            case FetchVariableType::TEXT:
                v.fetchVariableString = Prefs::GetString(key, v.fetchVariableString);
                break;
            case FetchVariableType::JASON:
                v.fetchVariableJson = Prefs::GetString(key, v.fetchVariableJson);
                break;
        }
    }
}

// Takes the first of duplicate names, the same record a fetched value updates.
const RemoteConfigVariable* FirebaseDataFetcher::find(std::string_view name) const {
    auto it = std::find_if(remoteConfigVariables.begin(), remoteConfigVariables.end(),
                           [name](const RemoteConfigVariable& v) { return v.variableName == name; });
    return it == remoteConfigVariables.end() ? nullptr : &*it;
}

// The record's kind is not checked: asking for the number of BonusLevels, a BOOL record, gives 0
// even when it is on.
int FirebaseDataFetcher::getIntRemoteConfigValue(std::string_view name) const {
    const RemoteConfigVariable* v = find(name);
    return v ? v->fetchVariableInt : 0;
}

std::string FirebaseDataFetcher::getStringRemoteConfigValue(std::string_view name) const {
    const RemoteConfigVariable* v = find(name);
    return v ? v->fetchVariableString : std::string();
}

bool FirebaseDataFetcher::getBoolRemoteConfigValue(std::string_view name) const {
    const RemoteConfigVariable* v = find(name);
    return v && v->fetchVariableBoal;
}

std::string FirebaseDataFetcher::getJasonRemoteConfigValue(std::string_view name) const {
    const RemoteConfigVariable* v = find(name);
    return v ? v->fetchVariableJson : std::string();
}
