#pragma once
// Small steps the hub's operations share: showing objects that may be unwired, the pop-ups' closing
// animation flag, touch input off, interstitial requests and the remote values read by position.
#include <cstddef>
#include <vector>

#include "platform/gameobject.h"
#include "platform/object.h"

namespace hubsteps {

using ObjectRef = platform::Ref<platform::GameObject>;

void setShown(const ObjectRef& object, bool shown);
void setShownAt(const std::vector<ObjectRef>& list, int index, bool shown);
bool isShown(const ObjectRef& object);  // shown in the hierarchy
bool isShownAt(const std::vector<ObjectRef>& list, int index);
platform::GameObject* at(const std::vector<ObjectRef>& list, int index);

// The pop-up's "BackPressed" parameter; false when it has no animation state machine.
bool setBackPressed(platform::GameObject* popUp, bool pressed);

bool inGameplayScene();  // the active scene is the gameplay scene
void clickSound();
void mediumRectangle(bool shown);  // the medium-rectangle advert, when the advert controller lives

void kickTouchOff();
void requestInterstitial();
void reloadKickerShot();

bool remoteBool(std::size_t position);  // off when absent
int remoteInt(std::size_t position);    // 0 when absent

// Punch-scales an object by `punch` on each axis and back over the duration, in game time.
void punchScale(platform::GameObject& object, float punch, float duration);

}  // namespace hubsteps
