#pragma once
// The versus mode picker on the hub: free kicks, penalties or the quick-shoot race. Shown by a level's
// versus invitation it picks by itself: free kicks, penalties and the race in turn, then free kicks.
#include "platform/animator.h"
#include "platform/component.h"
#include "platform/object.h"

class MultiplayerModeMenuScript : public platform::Component {
  public:
    platform::Ref<platform::Animator> MultiplayerModeMenuAnimator;  // the opening animation

    static constexpr float kOpeningTime = 1.0f;

    void onEnable() override;

    void OnClickMultiplayerMode(int multiplayerMode);
    void ResetScroll();
    void OnClickMultiplayerModeCloseButton();
};
