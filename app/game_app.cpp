#include "game_app.h"

#include "platform/clock.h"
#include "platform/prefs_file.h"
#include "platform/random.h"

namespace app {

namespace {
std::unique_ptr<platform::PrefsStore> openStore(const AppOptions& options, std::string& dataDir) {
    if (options.inMemory) return std::make_unique<platform::PrefsStore>();
    std::filesystem::path dir = options.dataDir.empty() ? platform::defaultDataDir()
                                                        : std::filesystem::path(options.dataDir);
    dataDir = dir.string();
    return platform::PrefsFile::openInDir(dir);
}
}  // namespace

GameApp::GameApp(const AppOptions& options)
    : prefs_(openStore(options, dataDir_)), previousPrefs_(&platform::Prefs::store()) {
    platform::Prefs::use(prefs_.get());
    platform::Random::Seed(options.seed);
    previousEngine_ = platform::Engine::currentOrNull();
    engine_ = std::make_unique<platform::Engine>();
    platform::Engine::setCurrent(engine_.get());
}

GameApp::~GameApp() {
    // Objects may still write settings as they are destroyed, so the store outlives the engine.
    engine_.reset();
    platform::Engine::setCurrent(previousEngine_);
    prefs_->close();
    platform::Prefs::use(previousPrefs_ == prefs_.get() ? nullptr : previousPrefs_);
}

void GameApp::step(float realDt) {
    engine_->step(realDt);
    prefs_->autosave(platform::RealClock::now());
}

void GameApp::idle() {
    if (prefs_->dirty()) prefs_->save();
}

}  // namespace app
