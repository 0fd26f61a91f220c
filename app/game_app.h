#pragma once
// The game as one object: engine, stored settings and seeded random, shared by the window and the runner.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/clock.h"
#include "platform/engine.h"
#include "platform/prefs.h"

class FirebaseDataFetcher;
class GameSequenceManager;
class KitsSequenceManager;
class CustomizationScript;
class RewardedAdsSequenceManager;

namespace app {

struct AppOptions {
    std::string dataDir;       // empty: the platform's default data folder
    std::uint64_t seed = 1;    // the one random source
    bool inMemory = false;     // tests: nothing touches the disk
    std::string servicesFile;  // the outside services' settings; empty: none, every identifier empty
};

class GameApp {
  public:
    explicit GameApp(const AppOptions& options);
    ~GameApp();  // shuts down, unless already done
    // Ends the game: destroys the engine and its services, then commits the settings. False when some
    // writes could not be saved. Nothing else may be called afterwards.
    bool shutDown();
    GameApp(const GameApp&) = delete;
    GameApp& operator=(const GameApp&) = delete;

    platform::Engine& engine() { return *engine_; }
    platform::PrefsStore& prefs() { return *prefs_; }
    const std::string& dataDir() const { return dataDir_; }

    // One frame of realDt seconds, then an autosave check on the machine's own clock.
    void step(float realDt);
    // Between frames while the caller may block (reading a script): commits pending writes.
    void idle();
    // A remote value arriving as a completed fetch would deliver it: the record of that name takes the
    // text, then the fetch-complete notification is raised.
    void deliverRemoteValue(const std::string& key, const std::string& text);
    // The same for the record at a position of the list (the readers by position), padding the list with
    // empty records up to it.
    void deliverRemoteValueAt(std::size_t position, const std::string& text);
    static constexpr std::size_t kRemotePositions = 64;

    double gameTime() const { return engine_->time().time; }

  private:
    std::string dataDir_;
    std::unique_ptr<platform::PrefsStore> prefs_;
    platform::PrefsStore* previousPrefs_ = nullptr;
    platform::Engine* previousEngine_ = nullptr;
    // The wall clock runs on with the frames from the machine's time at start, so a script's cooldowns
    // run out at the same frame every time.
    std::unique_ptr<platform::ScopedWallClock> wallClock_;
    std::unique_ptr<platform::Engine> engine_;
    // Kept for the whole run, as the persistent service objects are.
    std::unique_ptr<FirebaseDataFetcher> remoteValues_;
    std::unique_ptr<RewardedAdsSequenceManager> rewardedAdsSequence_;
    std::unique_ptr<GameSequenceManager> gameSequence_;
    std::unique_ptr<KitsSequenceManager> kitsSequence_;
    std::unique_ptr<CustomizationScript> customization_;
    bool shutDown_ = false;
};

}  // namespace app
