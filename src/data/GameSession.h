#pragma once
// The game's run-time state for one run of the engine. It is made on first use inside an engine and
// destroyed with it, so every run, and every test, starts from the initial values, with no subscriber on
// any game event and no singleton. Each class keeps its share in a plain struct of its own (its part),
// declared next to the class; stored settings stay in the store and constant tables stay constants.
#include "platform/engine.h"
#include "platform/slots.h"

class GameSession {
  public:
    template <class Part>
    Part& part() {
        return parts_.get<Part>();
    }
    template <class Part>
    Part* findPart() const {
        return parts_.find<Part>();
    }

  private:
    platform::SlotStore parts_;
};

// The session of the current engine.
inline GameSession& gameSession() {
    return platform::Engine::current().locals().get<GameSession>();
}

// The current engine's session if it has one; never makes one.
inline GameSession* findGameSession() {
    platform::Engine* engine = platform::Engine::currentOrNull();
    return engine ? engine->locals().find<GameSession>() : nullptr;
}

template <class Part>
Part& sessionPart() {
    return gameSession().part<Part>();
}
