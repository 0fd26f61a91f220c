#pragma once
// The fail panel's controller. Only the flags other screens set so far live here.
#include "data/SessionSingletons.h"

class LevelFailManager {
  public:
    // Fresh with every game session.
    struct SessionState {
        bool SkipLevelAdWatched = false;  // a skip-level advert was just watched: no game-over advert
        bool ContinueAdWatched = false;
    };
    static bool& SkipLevelAdWatched() { return sessionPart<SessionState>().SkipLevelAdWatched; }
    static bool& ContinueAdWatched() { return sessionPart<SessionState>().ContinueAdWatched; }
};
