/*
 * Turns a remote JSON value into the settings that other code reads from GameConstants. When the
 * remote store reports a completed fetch, fetchOnlineValues pulls the text, parse builds a whole
 * record or none, and a good record replaces fetchGameSequence before setDataInLocalVaraibles uses
 * it. The opening steps, which make the rewarded-ads manager fetch its own values, run whether or
 * not the text was readable, and come before the record is applied. applyRecord then checks the
 * numbers and the two lists separately, so a rejected value leaves its constant as it was while
 * the others go through.
 */
#include "data/GameSequenceManager.h"

#include <algorithm>

#include "data/FixedTables.h"
#include "data/GameConstants.h"
#include "data/ResourceExport.h"
#include "platform/json.h"
#include "platform/log.h"
#include "services/FirebaseDataFetcher.h"
#include "services/RewardedAdsSequenceManager.h"

using platform::Log;

namespace {

using Json = platform::json::Json;

// A missing key returns the fallback, which parse fills with the record's default list. A list or
// entry of the wrong shape also returns it but sets wrongType, and parse then drops the whole
// record. Null entries and entries without a number become empty slots rather than being skipped,
// because applyRecord matches by position and by total length. For example, a null followed by an
// entry with only level_Number 7 gives an empty slot, then design 7 with index 0.
std::vector<std::optional<GameSequenceManager::GameLevelsDetails>> readLevels(
    const Json& doc, std::vector<std::optional<GameSequenceManager::GameLevelsDetails>> fallback,
    bool* wrongType) {
    auto it = doc.find("Game_Levels_Sequence");
    if (it == doc.end()) return fallback;
    if (!it->is_array()) {
        *wrongType = true;
        return fallback;
    }
    std::vector<std::optional<GameSequenceManager::GameLevelsDetails>> levels;
    levels.reserve(it->size());
    for (const Json& entry : *it) {
        if (entry.is_null()) {
            levels.emplace_back();
            continue;
        }
        if (!entry.is_object()) {
            *wrongType = true;
            return fallback;
        }
        int index = platform::json::getInt(entry, "level_index", 0, wrongType);
        int number = platform::json::getInt(entry, "level_Number", 0, wrongType);
        // Without its design number an entry says nothing about its level.
        if (entry.contains("level_Number")) {
            levels.emplace_back(std::in_place, index, number);
        } else {
            levels.emplace_back();
        }
    }
    return levels;
}

}  // namespace

GameSequenceManager::GameSequenceManager() {
    // The lambda captures this, so the subscription must end before the object does; the same
    // pointer is the key by which the destructor removes it.
    FirebaseDataFetcher::onDataFetchedComplete().add(this, [this] { fetchOnlineValues(); });
}

GameSequenceManager::~GameSequenceManager() {
    FirebaseDataFetcher::onDataFetchedComplete().remove(this);
}

std::optional<GameSequenceManager::GameSequence> GameSequenceManager::parse(std::string_view text) {
    std::optional<Json> doc = platform::json::parse(text);
    if (!doc || !doc->is_object()) return std::nullopt;
    using platform::json::getBool;
    using platform::json::getInt;
    using platform::json::getIntArray;
    GameSequence r;
    bool wrongType = false;
    // Each read passes the struct's own default as the fallback, and all the reads share one flag.
    r.Halloween_New_User = getInt(*doc, "Halloween_New_User", r.Halloween_New_User, &wrongType);
    r.TournamentModesOfferIndex =
        getInt(*doc, "TournamentModesOfferIndex", r.TournamentModesOfferIndex, &wrongType);
    r.Total_Ads_To_Unlock_WorldCup =
        getInt(*doc, "Total_Ads_To_Unlock_WorldCup", r.Total_Ads_To_Unlock_WorldCup, &wrongType);
    r.Total_Ads_To_Unlock_Multiplayer =
        getInt(*doc, "Total_Ads_To_Unlock_Multiplayer", r.Total_Ads_To_Unlock_Multiplayer, &wrongType);
    r.LevelGaps_Between_OfferDialogues =
        getInt(*doc, "LevelGaps_Between_OfferDialogues", r.LevelGaps_Between_OfferDialogues, &wrongType);
    r.Show_GameStart_Cutscene =
        getBool(*doc, "Show_GameStart_Cutscene", r.Show_GameStart_Cutscene, &wrongType);
    r.ShouldCheckInternet = getBool(*doc, "ShouldCheckInternet", r.ShouldCheckInternet, &wrongType);
    r.GamePlay_OfferDialogues_Sequence = getIntArray(
        *doc, "GamePlay_OfferDialogues_Sequence", std::move(r.GamePlay_OfferDialogues_Sequence), &wrongType);
    r.Game_Levels_Sequence = readLevels(*doc, std::move(r.Game_Levels_Sequence), &wrongType);
    // Tested once after all the reads: one field of the wrong type rejects the record, so good
    // fields are not applied next to a bad one.
    if (wrongType) return std::nullopt;
    return r;
}

std::string GameSequenceManager::toJson(const GameSequence& record) {
    nlohmann::ordered_json doc;
    doc["Halloween_New_User"] = record.Halloween_New_User;
    doc["TournamentModesOfferIndex"] = record.TournamentModesOfferIndex;
    doc["Total_Ads_To_Unlock_WorldCup"] = record.Total_Ads_To_Unlock_WorldCup;
    doc["Total_Ads_To_Unlock_Multiplayer"] = record.Total_Ads_To_Unlock_Multiplayer;
    doc["LevelGaps_Between_OfferDialogues"] = record.LevelGaps_Between_OfferDialogues;
    doc["Show_GameStart_Cutscene"] = record.Show_GameStart_Cutscene;
    doc["ShouldCheckInternet"] = record.ShouldCheckInternet;
    doc["GamePlay_OfferDialogues_Sequence"] = record.GamePlay_OfferDialogues_Sequence;
    nlohmann::ordered_json levels = nlohmann::ordered_json::array();
    for (const auto& entry : record.Game_Levels_Sequence) {
        if (!entry) {
            // Null keeps the later entries at their positions, and readLevels turns it back into
            // an empty slot.
            levels.push_back(nullptr);
            continue;
        }
        nlohmann::ordered_json level;
        level["level_index"] = entry->level_index;
        level["level_Number"] = entry->level_Number;
        levels.push_back(std::move(level));
    }
    doc["Game_Levels_Sequence"] = std::move(levels);
    return doc.dump();  // ordered: the fields keep their declaration order
}

void GameSequenceManager::fetchOnlineValues() {
    FirebaseDataFetcher* store = FirebaseDataFetcher::Instance();
    if (store == nullptr) {
        Log::error("GameSequenceManager.fetchOnlineValues: FirebaseDataFetcher.Instance is null");
        return;
    }
    std::string text = store->getJasonRemoteConfigValue("GameSequenceManager");
    std::optional<GameSequence> record = parse(text);
    if (!record) {
        // Empty text ends here without an error; only text that has content but yields no record
        // is logged.
        if (!text.empty())
            Log::error("GameSequenceManager: the remote GameSequenceManager value is not readable");
        // Without a record only the opening steps run; nothing of ours changes.
        openingSteps();
        return;
    }
    // Stored first, since applyRecord reads the member. The whole record is swapped, so a field
    // absent from this text goes back to the struct default, not to the value of an earlier fetch.
    fetchGameSequence = std::move(*record);
    setDataInLocalVaraibles();
}

// Without a fetch this applies the record held at that moment, which is the struct's defaults
// until a readable one arrives or a caller fills the public member.
void GameSequenceManager::setDataInLocalVaraibles() {
    openingSteps();
    applyRecord();
}

void GameSequenceManager::openingSteps() {
    Log::debug("Fetch data and run after it");
    if (RewardedAdsSequenceManager* rewarded = RewardedAdsSequenceManager::instance()) {
        rewarded->fetchOnlineValues();
    } else {
        Log::error(
            "GameSequenceManager.setDataInLocalVaraibles: RewardedAdsSequenceManager.instance is null");
    }
}

void GameSequenceManager::applyRecord() {
    const GameSequence& seq = fetchGameSequence;

    // In these four checks a negative number leaves the constant alone, while 0 counts as a real
    // value. A record that lacks Total_Ads_To_Unlock_WorldCup holds the default 0, and that 0 is
    // written.
    if (seq.Halloween_New_User >= 0) {
        GameConstants::HalloweenFlow() = seq.Halloween_New_User;
        Log::debug("Winter New User selected mode: " + std::to_string(seq.Halloween_New_User));
    }
    // A value past the cups is kept: the offers read it as no cup offer.
    if (seq.TournamentModesOfferIndex >= 0) {
        GameConstants::TournamentModesOfferIndex() = seq.TournamentModesOfferIndex;
        Log::debug("Tornament selected mode: " + std::to_string(seq.TournamentModesOfferIndex));
    }
    if (seq.Total_Ads_To_Unlock_WorldCup >= 0) {
        GameConstants::TotalNoOfAdsInWorldCup() = static_cast<float>(seq.Total_Ads_To_Unlock_WorldCup);
    }
    if (seq.Total_Ads_To_Unlock_Multiplayer >= 0) {
        GameConstants::TotalNoOfAdsInMultiplayer() = static_cast<float>(seq.Total_Ads_To_Unlock_Multiplayer);
    }

    // A gap has to be at least 1, so here 0 also leaves the current count in place.
    if (seq.LevelGaps_Between_OfferDialogues >= 1) {
        GameConstants::menuSkipCount() = seq.LevelGaps_Between_OfferDialogues;
    }
    const auto& offers = seq.GamePlay_OfferDialogues_Sequence;
    // Equal length is required because the copy below writes one element per offer and does not
    // check the target's bounds.
    if (offers.size() != GameConstants::MenuSequence().size()) {
        Log::debug(
            "The length of Menu sequence array and remotely data array is not equal so we are useing local "
            "data.........");
    } else if (std::any_of(offers.begin(), offers.end(), [](int kind) {
                   // One entry out of range is enough to keep the complete local order; the offers
                   // are taken as a whole or not at all.
                   return kind < 0 || kind >= static_cast<int>(GameConstants::MenuSequenceLength);
               })) {
        Log::error(
            "GameSequenceManager: the remote offer order names an offer outside 0 to 7, so we keep the local "
            "one");
    } else {
        std::copy(offers.begin(), offers.end(), GameConstants::MenuSequence().begin());
    }

    const auto& levels = seq.Game_Levels_Sequence;
    if (levels.size() == GameConstants::LevelSequence().size()) {
        for (std::size_t i = 0; i < levels.size(); ++i) {
            const auto& entry = levels[i];
            // Unlike the offers, levels are judged one by one, so an empty or out-of-range entry
            // only leaves its own slot unchanged. The slot is the array position: if levels[4] has
            // level_index 9 and level_Number 20, slot 4 receives 20, provided 20 is below
            // LevelSequenceLength.
            if (entry && entry->level_Number >= 0 &&
                entry->level_Number < static_cast<int>(GameConstants::LevelSequenceLength)) {
                GameConstants::LevelSequence()[i] = entry->level_Number;
            }
        }
    } else {
        Log::debug("level sequence arrays are nnot equal... Use local level sequenne.....");
    }

    // A bool has no spare value for "not set", so both switches are written every time, and a
    // record without them writes false.
    GameConstants::showGameStartCutcam() = seq.Show_GameStart_Cutscene;
    GameConstants::ShouldCheckInternet() = seq.ShouldCheckInternet;
}

bool GameSequenceManager::CreateJasonOfLocalSettings(const std::filesystem::path& dataPath) const {
    return writeResourceFile(dataPath, "GameSequence.json", toJson(fetchGameSequence), "GameSequenceManager");
}
