#pragma once
// Time-scale changes made through TimeScale::set are announced on the engine's `changed` event with the
// new value, so that a runner or window can report pauses and slow motion. Setting the value the scale
// already has announces nothing.
//
//   platform::TimeScale::changed(engine).add(&owner, [](float v) { ... });
//   platform::TimeScale::set(0.1f);
#include "platform/event.h"

namespace platform {

class Engine;

class TimeScale {
  public:
    // The engine's notification, made on first use.
    static Event<float>& changed(Engine& engine);
    static Event<float>& changed();  // of the current engine

    // Sets the current engine's time scale (a negative or non-finite value is refused with a warning and
    // announces nothing).
    static void set(float scale);
};

}  // namespace platform
