#pragma once
// What the penalty series of every mode report: each opponent kick and each series' end. Drivers and the
// runner listen; the series themselves keep their own scores.
#include "data/SessionSingletons.h"
#include "kick/Area.h"
#include "platform/event.h"

class HudManager;

namespace penaltyseries {

struct Kick {
    const char* mode;   // "tournament", "cup", "mission"
    const char* round;  // "QuarterFinal", "SemiFinal", "Final", "Mission", a cup's stage
    int pair;           // 0-based kick pair of the series
    int player;
    int ai;
    bool aiGoal;
};

enum class Result { won, drawn, lost };

struct End {
    const char* mode;
    const char* round;
    int player;
    int ai;
    Result result;
};

struct SessionState {
    platform::Event<const Kick&> Kicked;
    platform::Event<const End&> Ended;
};

inline platform::Event<const Kick&>& Kicked() {
    return sessionPart<SessionState>().Kicked;
}
inline platform::Event<const End&>& Ended() {
    return sessionPart<SessionState>().Ended;
}

// The player's kick of a pair staged as the level controller stages a goal or a miss, marked on the display's
// row at `pair` with the mode's marks; true on a goal.
using Mark = void (HudManager::*)(int);
bool stagePlayerKick(bool goal, Area area, int pair, Mark goalMark, Mark missMark);

// What every series' end does to the scene: the player's touch off, the level marked ended, a sound when the
// sound manager is there.
void touchOff();
void setLevelEnded();
void playSound(const char* name);

inline Result resultOf(int player, int ai) {
    return player > ai ? Result::won : player == ai ? Result::drawn : Result::lost;
}

}  // namespace penaltyseries
