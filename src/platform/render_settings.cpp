/*
 * Gets the state from engineService on each call, keeping none here.
 */
#include "platform/render_settings.h"

#include "platform/engine_service.h"

namespace platform {

RenderSettingsState& RenderSettings::state() {
    return engineService<RenderSettingsState>();
}

}  // namespace platform
