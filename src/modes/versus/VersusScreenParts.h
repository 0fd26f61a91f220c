#pragma once
// Steps the post-match screens of the shoot-outs and of the race take alike.
#include <array>
#include <functional>

#include "platform/gameobject.h"
#include "platform/object.h"

namespace versusscreens {

using ObjectRef = platform::Ref<platform::GameObject>;

void show(const ObjectRef& object, bool shown);
void interactable(const ObjectRef& button, bool value);
// One of a bubble's two lines, and the bubble shown.
void chat(const std::array<ObjectRef, 2>& texts, const ObjectRef& bubble, int line);
void endStaging();
// An accepted rematch: the ball and keeper reset and the gameplay scene loaded again.
void reloadForRematch();
// Continue's way back, after its chat: the staging ended, the hub back, `hide` run, then the Classic level
// when the mode was entered from play, else the menus scene.
void continueBack(const std::function<void()>& hide);
// The steps Continue and Home share before the scene changes.
void leavePlay();

}  // namespace versusscreens
