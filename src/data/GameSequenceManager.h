#pragma once
// Applies the remote value "GameSequenceManager" to the level order, the offer order and the switches
// that tune the offers, the cup and versus unlocks and the seasonal flow. It listens to the remote-value
// store's fetch-complete notification from construction to destruction.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class GameSequenceManager {
  public:
    struct GameLevelsDetails {
        int level_index = 0;   // ladder position; not consulted
        int level_Number = 0;  // level design played at that position
        GameLevelsDetails(int index, int number) : level_index(index), level_Number(number) {}
    };

    // JSON keys are the field names.
    struct GameSequence {
        int Halloween_New_User = 0;
        int TournamentModesOfferIndex = 0;
        int Total_Ads_To_Unlock_WorldCup = 0;
        int Total_Ads_To_Unlock_Multiplayer = 0;
        int LevelGaps_Between_OfferDialogues = 3;
        bool Show_GameStart_Cutscene = false;
        bool ShouldCheckInternet = false;
        std::vector<int> GamePlay_OfferDialogues_Sequence{0, 1, 2, 3, 4, 5};
        // An empty entry leaves its ladder level alone.
        std::vector<std::optional<GameLevelsDetails>> Game_Levels_Sequence =
            std::vector<std::optional<GameLevelsDetails>>(309);
    };

    GameSequenceManager();
    ~GameSequenceManager();
    GameSequenceManager(const GameSequenceManager&) = delete;
    GameSequenceManager& operator=(const GameSequenceManager&) = delete;

    // The record last received.
    GameSequence fetchGameSequence;
    std::string jason;

    void fetchOnlineValues();
    void setDataInLocalVaraibles();
    // Authoring: writes fetchGameSequence to Resources/GameSequence.json under the app's data folder.
    bool CreateJasonOfLocalSettings(const std::filesystem::path& dataPath) const;

    // No record when the text is not JSON, not an object, or a field has the wrong type.
    static std::optional<GameSequence> parse(std::string_view text);
    static std::string toJson(const GameSequence& record);

  private:
    void openingSteps();
    void applyRecord();
};
