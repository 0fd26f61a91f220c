#pragma once
// The home panel: the turning kicker, the play button captioned with the highest unlocked level, the level
// strip that slides up over the panel, and the reward-kick prompt on every third showing.
#include <vector>

#include "data/SessionSingletons.h"
#include "menus/LevelStars.h"
#include "platform/component.h"
#include "platform/gameobject.h"
#include "platform/object.h"
#include "platform/routine.h"

namespace platform {
class Animator;
namespace ui {
class Button;
class ScrollView;
class Text;
}  // namespace ui
}  // namespace platform

class MainMenuScript : public platform::Component {
  public:
    using ObjectRef = platform::Ref<platform::GameObject>;
    static MainMenuScript* instance() { return sessionInstance<MainMenuScript>(); }

    // One button of the strip: level index + 1.
    struct StripEntry {
        platform::Ref<platform::ui::Button> button;
        ObjectRef marker;  // the current-level marker
        levelstars::Marks stars;
    };

    std::vector<StripEntry> levelButtons;
    platform::Ref<platform::ui::ScrollView> stripScroller;
    platform::Ref<platform::Animator> stripAnimator;
    ObjectRef UIPlayer;  // the kicker shown on the home panel
    ObjectRef removeAdsButton;
    ObjectRef trophyRoomDot;
    platform::Ref<platform::ui::Text> GameNameText;
    platform::Ref<platform::ui::Text> levelDetailOnPlayButton;
    bool scrollAnimCheck = false;  // the strip is slid up

    void awake() override;
    void start() override;
    void onEnable() override;
    void onDisable() override;

    void SetLevelScroller();
    void SetStars(int levelNo, int noOfStars);
    void SetLevelTextOnPlayButton(int Index);
    void SetUpCharacterPositionOnMenu();
    // The menu kicker back to its pose; its turntable on or off.
    void UIPlayerPositionReset_SpinLogicEnableDisable(bool value);
    void CheckNotificationOfTrophyMenu();
    void ScrollEnableDisable();
    void onClickOtherModesMenu();
    void OnClickFutsalButton();
    // Buys the first non-consumable, whose confirmation switches adverts off; the button goes at the next
    // showing of the panel.
    void removeAdButtonClicked();
    void disableAds();  // adverts off and the button hidden at once

  private:
    platform::Routine showRewardKickDialog();
    void markerPass(int frontier);
    StripEntry* entry(int index);
};
