#pragma once
// Everything the window draws from: materials, renderers, lines and trails, particles, 3D text, the sky.
#include "platform/material.h"
#include "platform/particles.h"
#include "platform/render_settings.h"
#include "platform/renderer.h"
#include "platform/text_mesh.h"
