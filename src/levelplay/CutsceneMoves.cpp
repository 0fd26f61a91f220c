/*
 * Each late update reads the time of the timeline player on the same object and places the targets
 * of the started moves from it; besides that time, only the start positions in homes_ carry over
 * between frames.
 */
#include "levelplay/CutsceneMoves.h"

#include <algorithm>

#include "platform/clone.h"
#include "platform/timeline.h"
#include "platform/transform.h"

void CutsceneMoves::lateUpdate() {
    const auto* player = getComponent<platform::TimelinePlayer>();
    if (!player || !player->graphValid()) {
        playing_ = false;
        return;
    }
    if (!playing_) {
        playing_ = true;
        // A new playback forgets the old start positions and matches the current number of moves.
        homes_.assign(moves.size(), std::nullopt);
    }
    const float time = player->time();
    for (std::size_t i = 0; i < moves.size(); ++i) {
        const Move& move = moves[i];
        if (time < move.start) continue;
        platform::GameObject* target = move.track.empty() ? move.object.get() : player->binding(move.track);
        if (!target) continue;
        platform::Transform& t = target->transform();
        glm::vec3 base{0.0f};
        if (move.fromHome) {
            if (!homes_[i]) homes_[i] = t.position();
            base = *homes_[i];
        }
        const float span = move.end - move.start;
        // A move without length counts as finished, which also avoids a division by zero. From 27
        // to 41, time 34 gives 0.5.
        const float f = span > 0.0f ? std::clamp((time - move.start) / span, 0.0f, 1.0f) : 1.0f;
        const glm::vec3 at = base + move.from + (move.to - move.from) * f;
        t.setPosition(at);
        // This close to the point there is no usable direction to face.
        if (move.lookAt && glm::length(*move.lookAt - at) > 1e-3f) t.lookAt(*move.lookAt);
    }
}

void CutsceneMoves::remapReferences(const platform::CloneMap& map) {
    for (Move& move : moves)
        map.remap(move.object);
}
