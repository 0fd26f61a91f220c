#pragma once
// Everything game code needs of the core: objects, components, routines, events, time, scenes, tweens.
#include "platform/clone.h"
#include "platform/component.h"
#include "platform/engine.h"
#include "platform/event.h"
#include "platform/gameobject.h"
#include "platform/objects.h"
#include "platform/routine.h"
#include "platform/time.h"
#include "platform/transform.h"
#include "platform/tween.h"
