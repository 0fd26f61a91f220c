#include "modes/cups/TournamentHandler.h"

#include "platform/objects.h"

void TournamentHandler::awake() {
    if (!registerSingleton(*this, SingletonRule::FirstWinsDestroyCopies)) return;
}
