#include "modes/cups/FutsalPasCutsceneHandler.h"

#include "platform/objects.h"

void FutsalPasCutsceneHandler::awake() {
    if (!registerSingleton(*this, SingletonRule::FirstWinsDestroyCopies)) return;
}
