#pragma once
// What observers outside the game (the runner) hear of the scene's cutscenes: each start, jump and stop of
// a level-start cutscene, of the introduction, of a futsal match's cutscenes or of a cup's trophy timeline, and
// each pause of a pass cutscene for the player's press, with the timeline's time at that moment.
#include <string>

#include "data/GameSession.h"
#include "platform/event.h"
#include "platform/gameobject.h"
#include "platform/timeline.h"

enum class CutsceneKind { Short, Long, Intro, FutsalStart, Pass, FutsalEnd, Trophy };
enum class CutsceneAction { Start, Jump, Stop, Pause };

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
        case CutsceneKind::FutsalStart:
            return "futsal_start";
        case CutsceneKind::Pass:
            return "pass";
        case CutsceneKind::FutsalEnd:
            return "futsal_end";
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
        case CutsceneAction::Pause:
            return "pause";
    }
    return "";
}

// Tells the observers of a cutscene's moment.
inline void announce(const platform::TimelinePlayer& director, CutsceneKind kind, CutsceneAction action) {
    const auto& asset = director.asset();
    Changed().raise(CutsceneNotice{asset ? asset->name() : director.gameObject().name(), kind, action,
                                   action == CutsceneAction::Stop ? director.stoppedAt() : director.time()});
}

}  // namespace cutscenes
