/*
 * Replaces the built-in kit order with one delivered as remote JSON. The constructor subscribes to
 * the fetch-complete event; each notification parses the stored text, keeps the record, and copies
 * its order into the shared kit table only when it passes a length and range check. Text that
 * fails to parse leaves both the record and the table as they were.
 */
#include "data/KitsSequenceManager.h"

#include <algorithm>

#include "data/FixedTables.h"
#include "data/ResourceExport.h"
#include "platform/json.h"
#include "platform/log.h"
#include "services/FirebaseDataFetcher.h"

using platform::Log;

std::vector<int> KitsSequenceManager::initialKits() {
    // The built-in order, whatever a fetch has made of the live table since.
    constexpr auto builtIn = GameConstants::detail::identityOrder<GameConstants::SequenceOfKitsLength>();
    return {builtIn.begin(), builtIn.end()};
}

KitsSequenceManager::KitsSequenceManager() {
    FirebaseDataFetcher::onDataFetchedComplete().add(this, [this] { fetchOnlineValues(); });
}

KitsSequenceManager::~KitsSequenceManager() {
    // The registered lambda captures this, so it has to go before the object does, or a later
    // fetch would call into freed memory.
    FirebaseDataFetcher::onDataFetchedComplete().remove(this);
}

std::optional<KitsSequenceManager::KitSequence> KitsSequenceManager::parse(std::string_view text) {
    std::optional<platform::json::Json> doc = platform::json::parse(text);
    if (!doc || !doc->is_object()) return std::nullopt;
    KitSequence record;
    bool wrongType = false;
    // The record starts with the built-in order, which is handed over as the fallback value and
    // moved back in.
    record.kits_Sequence =
        platform::json::getIntArray(*doc, "kits_Sequence", std::move(record.kits_Sequence), &wrongType);
    if (wrongType) return std::nullopt;
    return record;
}

std::string KitsSequenceManager::toJson(const KitSequence& record) {
    nlohmann::ordered_json doc;
    doc["kits_Sequence"] = record.kits_Sequence;
    return doc.dump();
}

void KitsSequenceManager::fetchOnlineValues() {
    FirebaseDataFetcher* store = FirebaseDataFetcher::Instance();
    if (store == nullptr) {
        Log::error("KitsSequenceManager.fetchOnlineValues: FirebaseDataFetcher.Instance is null");
        return;
    }
    std::string text = store->getJasonRemoteConfigValue("KitsSequence");
    std::optional<KitSequence> record = parse(text);
    if (!record) {
        // An empty text also fails to parse, but it returns without an error line.
        if (!text.empty()) Log::error("KitsSequenceManager: the remote KitsSequence value is not readable");
        return;
    }
    fetchKitsSequence = std::move(*record);
    setDataInLocalVaraibles();
}

void KitsSequenceManager::setDataInLocalVaraibles() {
    Log::debug("Fetch data and run after it");
    const auto& kits = fetchKitsSequence.kits_Sequence;
    // A list of another length is dropped without a log line, though fetchKitsSequence still holds
    // it.
    if (kits.size() != GameConstants::SequenceOfKits().size()) return;
    // Checked in full before the copy, so one bad entry cannot leave the table half replaced.
    if (std::any_of(kits.begin(), kits.end(), [](int kit) {
            return kit < 0 || kit >= static_cast<int>(GameConstants::SequenceOfKitsLength);
        })) {
        Log::error(
            "KitsSequenceManager: the remote kit order names a kit outside 0 to 38, so we keep the local "
            "one");
        return;
    }
    std::copy(kits.begin(), kits.end(), GameConstants::SequenceOfKits().begin());
}

bool KitsSequenceManager::CreateJasonOfLocalSettings(const std::filesystem::path& dataPath) const {
    return writeResourceFile(dataPath, "KitsSequence.json", toJson(fetchKitsSequence), "KitsSequenceManager");
}
