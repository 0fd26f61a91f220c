/*
 * Holds the steps that the ways into a versus mode have in common, working on the stored game mode
 * and the hub's screens. The recorded way in is shared state: leaveLevel sets it and storeMode
 * reads it for its notice, so it has to be set before storeMode is called.
 */
#include "modes/versus/VersusEntry.h"

#include "data/Screens.h"
#include "levelplay/GamePlayManager.h"
#include "menus/MenuManager.h"
#include "platform/log.h"
#include "platform/scene.h"

namespace versusentry {

bool isMode(int m) {
    return m == kFreeKicks || m == kPenalties || m == kQuickShoots;
}

std::string modeName(int m) {
    return m == kQuickShoots ? "QuickShootsMultiplayer" : "Multiplayer" + std::to_string(m);
}

bool inGameplay() {
    return platform::SceneLoader::activeSceneName() == screens::kGameplay.name;
}

// The mode is stored before the notice goes out, so a listener that reads the stored mode sees the
// new one.
void storeMode(int m) {
    const std::string mode = modeName(m);
    GameConstants::SetGameMode(mode);
    Entered().raise(Entry{mode, GameConstants::multiplayerModePlayedViaState()});
}

// Any number other than the race's opens the shared versus screen, so callers check it with isMode
// first if it may be out of range.
void showMatchmaking(MenuManager& hub, int m) {
    MenuManager::ObjectRef& screen =
        m == kQuickShoots ? hub.QuickShootMultiplayerVersusScreen : hub.MultiplayerVersusScreen;
    if (screen)
        screen->setActive(true);
    else
        platform::Log::error("versus entry: the hub has no matchmaking screen for mode " + std::to_string(m));
}

void leaveLevel(MenuManager& hub) {
    GameConstants::multiplayerModePlayedViaState() = GameConstants::MultiplayerModePlayedVia::gameplay;
    hub.IsClickisPlayMultiplayerMode = true;
    if (GamePlayManager* gpm = GamePlayManager::instance()) gpm->EventsUnlink();
    hub.Loading(true);
}

}  // namespace versusentry
