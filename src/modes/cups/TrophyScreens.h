#pragma once
// The trophy screens: the pop-up that announces a new trophy and the room that lists the trophies won.
#include <vector>

#include "data/SessionSingletons.h"
#include "platform/component.h"
#include "platform/gameobject.h"
#include "platform/object.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"

class MenuManager;

class TrophyUnlockMenu : public platform::Component {
  public:
    using ObjectRef = platform::Ref<platform::GameObject>;
    static constexpr float kCloseDelay = 0.5f;

    platform::Ref<platform::ui::Image> TrophyImagePreview;
    std::vector<platform::Ref<platform::ui::Image>> TrophyImageArray;  // one per trophy
    ObjectRef TrophyRoomButton;
    ObjectRef NotNowText;              // its caption in the menus
    ObjectRef ContinueText;            // its caption in play
    std::vector<ObjectRef> paneldata;  // hidden while the pop-up shows
    int TrophyUnlockedNumber = 0;

    void onEnable() override;
    void OnClickGoToTrophy();
    // Closes the pop-up; in play the level then finishes with its summary.
    void OnClickNotNow();

  private:
    bool open_ = false;  // one close per showing
};

class TrophyMenuManager : public platform::Component {
  public:
    using ObjectRef = platform::Ref<platform::GameObject>;

    std::vector<ObjectRef> TrophyImageArray;  // the room's pictures, children of the scrolled content
    int UnlockedTrophies = 0;
    platform::Ref<platform::ui::ScrollView> scrollRect;
    ObjectRef Target;
    std::vector<platform::Ref<platform::ui::Text>> AccomplishedTextDetails;
    platform::Ref<platform::ui::Text> TrophyAchievedNumberText;
    ObjectRef DetailsText;
    ObjectRef DetailsTextForLvl2;

    void onEnable() override;
    void OnTrophyClick(int TrophyNumber);
    void BackButtonPressed();
    void SetScrollPosition(const ObjectRef& target);
    void EnablerDisableAccomplishmentDetailsText(bool shown);
    void EnableDisableDetailsText(bool shown);
    void EnableDisableDetailsTextForLevel2(bool shown);
};

namespace trophyscreens {
// Both screens on the hub's trophy objects, with their pictures and buttons.
void build(MenuManager& hub);
}  // namespace trophyscreens
