#include "modes/cups/FutsalPasCutsceneHandler.h"

#include "platform/objects.h"

void FutsalPasCutsceneHandler::awake() {
    registerSingleton(*this, SingletonRule::FirstWinsDestroyCopies);
}
