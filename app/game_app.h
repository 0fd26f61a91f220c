#pragma once
// The game as one object: engine, stored settings and seeded random, shared by the window and the runner.
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/clock.h"
#include "platform/engine.h"
#include "platform/prefs.h"

class FirebaseDataFetcher;
class GameSequenceManager;
class KitsSequenceManager;
class RewardedAdsSequenceManager;

namespace app {

// The outside services' settings in the data folder, read when no file is named.
inline constexpr const char* kServicesFileName = "services.json";
inline constexpr const char* kAccountFileName = "store-account.json";

// Where a script's wall clock starts, so the same script prints the same output; `clock` moves it.
inline constexpr platform::WallTime kScriptClockStart{
    std::chrono::sys_days{std::chrono::year{2025} / std::chrono::January / 1}};

struct AppOptions {
    std::string dataDir;     // empty: the platform's default data folder
    std::uint64_t seed = 1;  // the one random source
    bool inMemory = false;   // tests: nothing touches the disk
    // The outside services' settings; empty: services.json in the data folder (none in memory), and
    // without one every identifier is empty.
    std::string servicesFile;
    // The simulated store's account; empty: the services file's, else store-account.json in the data
    // folder (none in memory). One outside the data folder outlives new data, as a reinstall.
    std::string accountFile;
    // The game's wall clock starts here and runs on with the frames; none: at the machine's time.
    std::optional<platform::WallTime> wallClockStart = kScriptClockStart;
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

    // Lines logged while the game shuts down keep the last game time.
    double gameTime() const { return engine_ ? engine_->time().time : lastGameTime_; }

  private:
    double lastGameTime_ = 0.0;
    std::string dataDir_;
    std::unique_ptr<platform::PrefsStore> prefs_;
    platform::PrefsStore* previousPrefs_ = nullptr;
    platform::Engine* previousEngine_ = nullptr;
    std::unique_ptr<platform::Engine> engine_;
    // Kept for the whole run, as the persistent service objects are.
    std::unique_ptr<FirebaseDataFetcher> remoteValues_;
    std::unique_ptr<RewardedAdsSequenceManager> rewardedAdsSequence_;
    std::unique_ptr<GameSequenceManager> gameSequence_;
    std::unique_ptr<KitsSequenceManager> kitsSequence_;
    bool shutDown_ = false;
};

}  // namespace app
