#include "modes/cups/FutsalPasCutsceneHandler.h"

#include "platform/objects.h"

void FutsalPasCutsceneHandler::awake() {
    registerSingleton(*this, SingletonRule::FirstWinsDestroyCopies);
}

// The shot after the pass comes with the futsal match.
void FutsalPasCutsceneHandler::OnPassCutsceneStopped(platform::TimelinePlayer&) {}
