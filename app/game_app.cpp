/*
 * Brings the game up in a fixed order: settings store, random seed, engine, wall clock, service
 * settings, scenes and then the long-lived managers, which go down in reverse. While it runs, its
 * store and engine are the global current ones; the previous ones are put back at shutdown. Each
 * step moves the engine and the wall clock on by the same time and then gives the store a chance
 * to save.
 */
#include "game_app.h"

#include "data/GameConstants.h"
#include "data/GameSequenceManager.h"
#include "data/KitsSequenceManager.h"
#include "levelplay/GameplayScene.h"
#include "menus/MenusScene.h"
#include "platform/clock.h"
#include "platform/prefs_file.h"
#include "platform/random.h"
#include "platform/services/settings.h"
#include "services/FirebaseDataFetcher.h"
#include "services/RewardedAdsSequenceManager.h"

namespace app {

namespace {
std::unique_ptr<platform::PrefsStore> openStore(const AppOptions& options, std::string& dataDir) {
    // The in-memory store leaves dataDir empty, which is why the default file paths in the
    // constructor are used only for a run on disk.
    if (options.inMemory) return std::make_unique<platform::PrefsStore>();
    std::filesystem::path dir =
        options.dataDir.empty() ? platform::defaultDataDir() : std::filesystem::path(options.dataDir);
    dataDir = dir.string();
    return platform::PrefsFile::openInDir(dir);
}
}  // namespace

// dataDir_ is declared before prefs_, so it already exists when openStore writes to it. The
// previous store is noted before the body replaces it.
GameApp::GameApp(const AppOptions& options)
    : prefs_(openStore(options, dataDir_)), previousPrefs_(&platform::Prefs::store()) {
    platform::Prefs::use(prefs_.get());
    platform::Random::Seed(options.seed);
    previousEngine_ = platform::Engine::currentOrNull();
    engine_ = std::make_unique<platform::Engine>();
    platform::Engine::setCurrent(engine_.get());
    // The engine's own wall clock, fixed so that it runs on with the frames: cooldowns run out at the same
    // frame every time.
    platform::WallClock::set(options.wallClockStart.value_or(
        std::chrono::time_point_cast<std::chrono::seconds>(platform::WallClock::now())));
    // Before anything reaches a service: the simulated providers read their settings when first used.
    if (!options.servicesFile.empty() || !options.inMemory) {
        platform::ServiceSettings settings = platform::loadServiceSettings(
            !options.servicesFile.empty() ? std::filesystem::path(options.servicesFile)
                                          : std::filesystem::path(dataDir_) / kServicesFileName);
        if (!options.accountFile.empty())
            settings.store.accountFile = options.accountFile;
        else if (settings.store.accountFile.empty() && !options.inMemory)
            settings.store.accountFile = (std::filesystem::path(dataDir_) / kAccountFileName).string();
        platform::useServiceSettings(std::move(settings), *engine_);
    }
    menusscene::registerSplashScene(engine_->scenes());
    menusscene::registerMenusScene(engine_->scenes());
    registerGameplayScene(engine_->scenes());
    remoteValues_ = std::make_unique<FirebaseDataFetcher>();
    rewardedAdsSequence_ = std::make_unique<RewardedAdsSequenceManager>();
    gameSequence_ = std::make_unique<GameSequenceManager>();
    kitsSequence_ = std::make_unique<KitsSequenceManager>();
}

GameApp::~GameApp() {
    if (!shutDown_) shutDown();
}

bool GameApp::shutDown() {
    shutDown_ = true;
    // Objects may still write settings as they are destroyed, so the store outlives the engine.
    kitsSequence_.reset();
    gameSequence_.reset();
    rewardedAdsSequence_.reset();
    remoteValues_.reset();
    // Taken while the engine still exists, because gameTime() falls back on this value once the
    // pointer is empty.
    if (engine_) lastGameTime_ = engine_->time().time;
    engine_.reset();
    platform::Engine::setCurrent(previousEngine_);
    const bool saved = prefs_->close();
    // The global store must not be left pointing at the one this object owns, so in that case it
    // is cleared.
    platform::Prefs::use(previousPrefs_ == prefs_.get() ? nullptr : previousPrefs_);
    return saved;
}

void GameApp::step(float realDt) {
    engine_->step(realDt);
    platform::WallClock::tick(realDt);
    prefs_->autosave(platform::RealClock::now());
}

void GameApp::idle() {
    if (prefs_->dirty()) prefs_->save();
}

}  // namespace app
