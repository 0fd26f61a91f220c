#pragma once
// A part of the platform that the frame loop drives without the core knowing it (physics, input, ...).
// A service that derives from System is driven from the moment it is added to the engine.
namespace platform {

class System {
  public:
    virtual ~System() = default;
    // At the start of each frame, before any component callback (input takes its snapshot here).
    virtual void beginFrame() {}
    // Inside each fixed step, after the components' fixedUpdate: simulate and deliver contacts.
    virtual void fixedStep(float dt) { (void)dt; }
    // At the very end of the frame, after deferred destroys and scene loads.
    virtual void endFrame() {}
};

}  // namespace platform
