#include "modes/cups/TournamentHandler.h"

#include "platform/objects.h"

void TournamentHandler::awake() {
    registerSingleton(*this, SingletonRule::FirstWinsDestroyCopies);
}
