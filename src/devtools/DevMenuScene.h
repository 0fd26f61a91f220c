#pragma once
// The developer menu's persistent object, which the splash adds in development builds.
namespace platform {
class World;
}

class DevMenuController;

// The controller on its own object, with the gesture of the service settings (none when they set none).
DevMenuController& buildDevMenu(platform::World& world);
