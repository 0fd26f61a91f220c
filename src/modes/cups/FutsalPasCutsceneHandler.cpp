#include "modes/cups/FutsalPasCutsceneHandler.h"

#include "platform/objects.h"

void FutsalPasCutsceneHandler::awake() {
    if (instance && instance != this) {
        platform::destroy(gameObject());
        return;
    }
    instance = this;
}

void FutsalPasCutsceneHandler::onDestroy() {
    if (instance == this) instance = nullptr;
}
