#include "modes/cups/TournamentHandler.h"

#include "platform/objects.h"

void TournamentHandler::awake() {
    if (instance && instance != this) {
        platform::destroy(gameObject());
        return;
    }
    instance = this;
}

void TournamentHandler::onDestroy() {
    if (instance == this) instance = nullptr;
}
