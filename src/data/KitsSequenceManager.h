#pragma once
// Applies the remote value "KitsSequence" to the kit order. It listens to the remote-value store's
// fetch-complete notification from construction to destruction.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class KitsSequenceManager {
  public:
    struct KitSequence {
        std::vector<int> kits_Sequence = initialKits();
    };

    KitsSequenceManager();
    ~KitsSequenceManager();
    KitsSequenceManager(const KitsSequenceManager&) = delete;
    KitsSequenceManager& operator=(const KitsSequenceManager&) = delete;

    // The record last received.
    KitSequence fetchKitsSequence;

    void fetchOnlineValues();
    void setDataInLocalVaraibles();
    // Authoring: writes fetchKitsSequence to Resources/KitsSequence.json under the app's data folder.
    bool CreateJasonOfLocalSettings(const std::filesystem::path& dataPath) const;

    static std::optional<KitSequence> parse(std::string_view text);
    static std::string toJson(const KitSequence& record);

  private:
    static std::vector<int> initialKits();
};
