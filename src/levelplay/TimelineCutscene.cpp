#include "levelplay/TimelineCutscene.h"

void TimelineCutscene::awake() {
    if (!instance) instance = this;
}

void TimelineCutscene::onDestroy() {
    if (instance == this) instance = nullptr;
}

void TimelineCutscene::PlayCutscene() {}
