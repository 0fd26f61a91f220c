#pragma once
// What every way into a versus mode shares: storing the mode and the way in, the one place that opens a
// mode's matchmaking screen, and leaving the running level for it.
#include <string>

#include "data/GameConstants.h"
#include "data/GameSession.h"
#include "platform/event.h"

class MenuManager;

namespace versusentry {

// 1 free kicks, 2 penalties, 3 the quick-shoot race.
constexpr int kFreeKicks = 1;
constexpr int kPenalties = 2;
constexpr int kQuickShoots = 3;

struct Entry {
    std::string mode;  // as stored in "GameMode"
    GameConstants::MultiplayerModePlayedVia via;
};
struct SessionState {
    platform::Event<const Entry&> Entered;
};
// Raised each time an entry stores a mode (the runner prints it).
inline platform::Event<const Entry&>& Entered() {
    return sessionPart<SessionState>().Entered;
}

bool isMode(int m);
// "Multiplayer" and the number, except the race.
std::string modeName(int m);
bool inGameplay();
// Stores the mode; the way in is left as the caller recorded it.
void storeMode(int m);
// Shows the mode's matchmaking screen, which loads the match.
void showMatchmaking(MenuManager& hub, int m);
// From play: the level's own shot handler let go and the loading screen up, as a versus mode is entered.
void leaveLevel(MenuManager& hub);

}  // namespace versusentry
