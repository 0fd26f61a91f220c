#include "levelplay/TimelineCutscene.h"

void TimelineCutscene::awake() {
    registerSingleton(*this, SingletonRule::FirstWins);
}

void TimelineCutscene::PlayCutscene() {}
