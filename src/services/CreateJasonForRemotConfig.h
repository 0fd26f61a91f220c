#pragma once
// Authoring: numbers the local game-sequence record and writes it as the JSON to upload as a remote value.
#include <filesystem>
#include <string>
#include <vector>

#include "platform/component.h"

class CreateJasonForRemotConfig : public platform::Component {
  public:
    static constexpr int kLevelRecords = 309;

    struct GameLevelsDetails {
        int level_index = 0;
        int level_Number = 0;
    };
    // JSON keys are the field names, in this order.
    struct GameSequence {
        int Total_Ads_To_Unlock_WorldCup = 6;
        int Total_Ads_To_Unlock_Multiplayer = 0;
        int LevelGaps_Between_OfferDialogues = 2;
        std::vector<int> GamePlay_OfferDialogues_Sequence{0, 1, 2, 3, 4, 5};
        std::vector<GameLevelsDetails> Game_Levels_Sequence = std::vector<GameLevelsDetails>(kLevelRecords);
    };

    GameSequence fetchGameSequence;

    // Numbers every level record by its place.
    void onEnable() override;
    // Writes Resources/GameSequence.json under the app's data folder.
    bool CreateJasonOfLocalSettings(const std::filesystem::path& dataPath) const;
    static std::string toJson(const GameSequence& record);
};
