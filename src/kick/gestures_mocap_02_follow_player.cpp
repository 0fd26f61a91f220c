/*
 * Places itself at the target's x and z on every update, shifted along world x, so the target's
 * turning or height has no effect.
 */
#include "kick/gestures_mocap_02_follow_player.h"

#include <charconv>
#include <string>

#include "platform/clone.h"
#include "platform/log.h"

void gestures_mocap_02_follow_player::update() {
    if (!Player) return;
    const glm::vec3 p = Player->transform().position();
    char text[32];
    // to_chars writes no terminating zero, so the string is built from the returned end pointer.
    const auto end = std::to_chars(text, text + sizeof text, p.x).ptr;
    platform::Log::debug(std::string(text, end));
    transform().setPosition(glm::vec3(p.x + cameraDistance, cameraHeight, p.z));
}

void gestures_mocap_02_follow_player::remapReferences(const platform::CloneMap& map) {
    map.remap(Player);
}
