/*
 * Sets the depth through a single delayed call, so any depth the camera is given before then is
 * replaced; a missing camera is logged.
 */
#include "kick/SetCamDepth.h"

#include "platform/camera.h"
#include "platform/clone.h"
#include "platform/log.h"

void SetCamDepth::start() {
    invoke("setdepth", 1.0f, &SetCamDepth::setdepth);
}

void SetCamDepth::remapReferences(const platform::CloneMap& map) {
    map.remap(Cam2d);
}

void SetCamDepth::setdepth() {
    if (platform::Camera* camera = Cam2d.get())
        camera->setDepth(0.0f);
    else
        platform::Log::error("SetCamDepth: Cam2d is null");
}
