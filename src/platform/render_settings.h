#pragma once
// Scene-wide look of one engine: the sky's material and the ambient light.
#include <memory>

#include "platform/color.h"
#include "platform/material.h"

namespace platform {

struct RenderSettingsState {
    std::shared_ptr<Material> skybox;
    Color ambientLight{0.2f, 0.2f, 0.2f, 1.0f};
};

class RenderSettings {
  public:
    static RenderSettingsState& state();
    static std::shared_ptr<Material> skybox() { return state().skybox; }
    static void setSkybox(std::shared_ptr<Material> m) { state().skybox = std::move(m); }
    static Color ambientLight() { return state().ambientLight; }
    static void setAmbientLight(const Color& c) { state().ambientLight = c; }
};

}  // namespace platform
