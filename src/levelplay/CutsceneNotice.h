#pragma once
// What observers outside the game (the runner) hear of the scene's cutscenes: each start, jump and stop of
// a level-start cutscene, of the introduction or of a cup's trophy timeline, with the timeline's time then.
#include <string>

#include "data/GameSession.h"
#include "platform/event.h"

enum class CutsceneKind { Short, Long, Intro, Trophy };
enum class CutsceneAction { Start, Jump, Stop };

struct CutsceneNotice {
    std::string name;  // the timeline's name
    CutsceneKind kind = CutsceneKind::Short;
    CutsceneAction action = CutsceneAction::Start;
    float time = 0.0f;
};

namespace cutscenes {

// Fresh with every game session.
struct SessionState {
    platform::Event<const CutsceneNotice&> Changed;
};
inline platform::Event<const CutsceneNotice&>& Changed() {
    return sessionPart<SessionState>().Changed;
}

inline const char* kindName(CutsceneKind kind) {
    switch (kind) {
        case CutsceneKind::Short:
            return "short";
        case CutsceneKind::Long:
            return "long";
        case CutsceneKind::Intro:
            return "intro";
        case CutsceneKind::Trophy:
            return "trophy";
    }
    return "";
}

inline const char* actionName(CutsceneAction action) {
    switch (action) {
        case CutsceneAction::Start:
            return "start";
        case CutsceneAction::Jump:
            return "jump";
        case CutsceneAction::Stop:
            return "stop";
    }
    return "";
}

}  // namespace cutscenes
