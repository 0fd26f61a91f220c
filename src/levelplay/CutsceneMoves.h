#pragma once
// The content of a cutscene: plain moves of its cameras and actors along the timeline beside it. Each move
// takes an object (one of the scene's, or the one bound to a track) from one place to another over a
// stretch of the timeline's time, and may keep it facing a point. A move leaves its object alone before its
// stretch and holds it at its end after it, so a jump of the timeline lands every object where that moment
// has it; of two moves of one object, the later in the list wins.
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/component.h"
#include "platform/gameobject.h"
#include "platform/object.h"

class CutsceneMoves : public platform::Component {
  public:
    struct Move {
        std::string track;  // an actor bound to this track; empty: object
        platform::Ref<platform::GameObject> object;
        glm::vec3 from{0.0f};
        glm::vec3 to{0.0f};
        float start = 0.0f;  // seconds of the timeline
        float end = 1.0f;
        // from and to are offsets from where the actor stood when this playback first reached it.
        bool fromHome = false;
        std::optional<glm::vec3> lookAt;

        // From one place to another over [start, end] of the timeline, facing a point when given.
        static Move between(glm::vec3 from, glm::vec3 to, float start, float end,
                            std::optional<glm::vec3> lookAt = std::nullopt) {
            Move m;
            m.from = from;
            m.to = to;
            m.start = start;
            m.end = end;
            m.lookAt = lookAt;
            return m;
        }
    };

    std::vector<Move> moves;

    void lateUpdate() override;
    void remapReferences(const platform::CloneMap& map) override;

  private:
    std::vector<std::optional<glm::vec3>> homes_;  // per move, for this playback
    bool playing_ = false;
};
