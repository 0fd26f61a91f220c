/*
 * Feeds a running defender's animator from its local z. Awake sets the opening flags and starts a
 * routine that records where the run began; each frame then compares z with that start and with
 * keeperSideOffset, and moves two blend weights up or down.
 */
#include "kick/RunningDefenderMovement.h"

#include <cstdio>
#include <string>

#include "data/HurdlesSetter.h"
#include "platform/animator.h"
#include "platform/clone.h"
#include "platform/log.h"
#include "platform/random.h"

namespace {

std::string vectorText(const glm::vec3& v) {
    char text[96];
    std::snprintf(text, sizeof text, "(%.2f, %.2f, %.2f)", static_cast<double>(v.x), static_cast<double>(v.y),
                  static_cast<double>(v.z));
    return text;
}

void setBool(platform::Animator* a, const char* name, bool value) {
    if (a) a->setBool(name, value);
}

void setFloat(platform::Animator* a, const char* name, float value) {
    if (a) a->setFloat(name, value);
}

}  // namespace

void RunningDefenderMovement::awake() {
    anim = getComponent<platform::Animator>();
    setBool(anim.get(), "nearkeeper", false);
    setBool(anim.get(), "nearplayer", true);
    if (HurdlesSetter* hurdles = HurdlesSetter::instance()) football = hurdles->football;
    startRoutine(takeStartPosition());
}

platform::Routine RunningDefenderMovement::takeStartPosition() {
    co_await platform::WaitForSeconds{0.1f};
    // Until this runs startPosition is zero, so the first frames are compared with z = -0.2.
    startPosition = transform().localPosition();
    platform::Log::debug("Start pos in co routine " + vectorText(startPosition));
}

void RunningDefenderMovement::update() {
    PlayerStateTransition();
}

void RunningDefenderMovement::PlayerStateTransition() {
    platform::Animator* a = anim.get();
    const float z = transform().localPosition().z;
    // With a start z of 10 and the default offset of 3, z = 9.9 raises run_defend, z = 5 lowers
    // both weights and z = 2 raises backrun_defend.
    if (z > startPosition.z - 0.2f) {
        setBool(a, "nearkeeper", true);
        setBool(a, "nearplayer", false);
        if (run_defend < 1.0f) {
            // At the default step of 0.001 a full blend takes about 1000 frames, some 17 seconds
            // at 60 frames a second.
            run_defend += transition;
            setFloat(a, "runnngtodef", run_defend);
        }
    } else if (run_defend > 0.0f) {
        run_defend -= transition;
        setFloat(a, "runnngtodef", run_defend);
    }
    // Tested second, so where both zones overlap these flags overwrite the ones set above.
    if (z < keeperSideOffset) {
        setBool(a, "nearkeeper", false);
        setBool(a, "nearplayer", true);
        if (backrun_defend < 1.0f) {
            backrun_defend += transition;
            setFloat(a, "backruntodef", backrun_defend);
        }
    } else if (backrun_defend > 0.0f) {
        backrun_defend -= transition;
        setFloat(a, "backruntodef", backrun_defend);
    }
}

void RunningDefenderMovement::PlayRandomDefenseAnim() {
    // Adding 1 keeps after_shoot_anim itself in the draw. Values above 2 play nothing, so raising
    // the field from 3 to 5 makes no reaction three chances in five.
    const int pick = platform::Random::Range(1, after_shoot_anim + 1);
    if (pick == 1)
        setBool(anim.get(), "shoot", true);
    else if (pick == 2)
        setBool(anim.get(), "jump", true);
}

void RunningDefenderMovement::remapReferences(const platform::CloneMap& map) {
    map.remap(moveTowards);
    map.remap(football);
    map.remap(anim);
}
