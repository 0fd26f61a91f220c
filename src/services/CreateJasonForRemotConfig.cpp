/*
 * Prepares the game-sequence record for upload: enabling the component numbers the levels, and a
 * separate call writes the record as JSON. Writing uses whatever the record holds at that time, so
 * numbering has to come first, or the untouched level records go out as zeros.
 */
#include "services/CreateJasonForRemotConfig.h"

#include "data/ResourceExport.h"
#include "platform/json.h"
#include "platform/log.h"

using platform::Log;

void CreateJasonForRemotConfig::onEnable() {
    Log::debug("start");
    auto& levels = fetchGameSequence.Game_Levels_Sequence;
    for (int i = 0; i < kLevelRecords; ++i) {
        Log::debug("Loop");
        // Stops at the end of a short list instead of writing past it; the records before that
        // point keep their numbers.
        if (i >= static_cast<int>(levels.size())) {
            Log::error("CreateJasonForRemotConfig: the sequence holds " + std::to_string(levels.size()) +
                       " level records, not " + std::to_string(kLevelRecords) + "; the rest stay unnumbered");
            return;
        }
        // Both fields get the zero-based place, so the last of the 309 records holds 308 twice.
        levels[static_cast<std::size_t>(i)] = {i, i};
        Log::debug("Loop 1");
    }
}

std::string CreateJasonForRemotConfig::toJson(const GameSequence& record) {
    // ordered_json keeps insertion order, whereas the default json type would sort the keys by
    // name.
    nlohmann::ordered_json doc;
    doc["Total_Ads_To_Unlock_WorldCup"] = record.Total_Ads_To_Unlock_WorldCup;
    doc["Total_Ads_To_Unlock_Multiplayer"] = record.Total_Ads_To_Unlock_Multiplayer;
    doc["LevelGaps_Between_OfferDialogues"] = record.LevelGaps_Between_OfferDialogues;
    doc["GamePlay_OfferDialogues_Sequence"] = record.GamePlay_OfferDialogues_Sequence;
    nlohmann::ordered_json levels = nlohmann::ordered_json::array();
    for (const GameLevelsDetails& level : record.Game_Levels_Sequence)
        levels.push_back({{"level_index", level.level_index}, {"level_Number", level.level_Number}});
    doc["Game_Levels_Sequence"] = std::move(levels);
    return doc.dump();
}

bool CreateJasonForRemotConfig::CreateJasonOfLocalSettings(const std::filesystem::path& dataPath) const {
    return writeResourceFile(dataPath, "GameSequence.json", toJson(fetchGameSequence),
                             "CreateJasonForRemotConfig");
}
