#pragma once
// The versus unlock: each rewarded advert watched here counts towards the threshold the remote game
// sequence sets; the last one unlocks the versus modes and enters the picker (menus) or free kicks (play).
#include "modes/versus/AdvertProgress.h"
#include "modes/versus/PausingOfferDialog.h"
#include "platform/gameobject.h"
#include "platform/object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

class MultiplayerUnlockDialogMenu : public PausingOfferDialog {
  public:
    static constexpr float kPauseDelay = 1.5f;
    static constexpr int kRewardCode = 22;

    platform::Ref<platform::ui::Text> WtachAdCounttxt;  // the share watched, in per cent
    float watchAdCount = 0.0f;                          // the share of adverts watched
    platform::Ref<platform::ui::Image> AdSlider;        // filled by the share
    platform::Ref<platform::GameObject> AdImage;

    MultiplayerUnlockDialogMenu() : PausingOfferDialog(kPauseDelay) {}

    void start() override;
    void onEnable() override;
    void onDisable() override;

    void onClickWatchAdButton();
    void onClickCrossButton();
    void unlockMultiplayer();

    // The percentage text of a share: halves round to the even neighbour.
    static std::string percentText(float share);

  private:
    advertprogress::Parts parts() const;
    void showProgress(int count);
};
