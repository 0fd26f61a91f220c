#pragma once
// The gameplay head-up display. Only the members the kick core and the level controller call so far
// live here.
#include <string_view>

#include "platform/component.h"
#include "platform/gameobject.h"
#include "platform/object.h"

class HudManager : public platform::Component {
  public:
    using ObjectRef = platform::Ref<platform::GameObject>;

    // The one display; the first created wins, a later copy destroys its own scene object.
    static inline HudManager* instance = nullptr;

    // Side buttons closed when a Classic swipe begins.
    ObjectRef MultiplayerButton;
    ObjectRef flyingFreeRewardButton;
    ObjectRef ChallengesButton;
    ObjectRef InAppsButton;
    ObjectRef ItemBuyButton;
    ObjectRef CustomizeButton;
    ObjectRef FireballObject;  // the fireball button

    // Seconds left on the mission start countdown.
    float countDownRemainingTime = 5.0f;

    void awake() override;
    void onDestroy() override;

    void UpdateDistance();

    void ReplayLevelStart();
    void RestoreGameplayHudButtons();
    void InterectableOnOffOnscreenButtons(bool state);
    void updateScore();
    void updateStars();
    void StarsHudDisplayReset();
    void UpdateTargetScores();
    // status is "Increment" or "Decrement".
    void UpdateKickRemaining(std::string_view status);
    void UpdateTimer();
    void TimerPanelEnabler();
    void KicksPanelEnabler();
    void EnableDisableSkipLevelButton(bool state);
    void UpdateFireballs();
    void UpdateFireballsForTutorial();
};
