#pragma once
// The trail model lives with the other renderers.
#include "platform/renderer.h"
