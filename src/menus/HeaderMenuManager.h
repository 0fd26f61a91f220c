#pragma once
// The persistent top bar with its counters and settings button, the bottom tab bar's dressing, and the
// older pop-up controller whose settings operation opens the pause pop-up.
#include <vector>

#include "data/SessionSingletons.h"
#include "platform/component.h"
#include "platform/gameobject.h"
#include "platform/object.h"

namespace platform::ui {
class Image;
class Text;
}  // namespace platform::ui

class HeaderMenuManager : public platform::Component {
  public:
    using ObjectRef = platform::Ref<platform::GameObject>;

    // The first instance; may be absent.
    static HeaderMenuManager* instance() { return sessionInstance<HeaderMenuManager>(); }

    platform::Ref<platform::ui::Image> upperBarImage;
    platform::Ref<platform::ui::Text> Fireballs, Coins, FireBallsText;
    ObjectRef barPenal;    // the bar
    ObjectRef BG;          // its background
    ObjectRef SettingsBG;  // the settings button's image, with its button
    ObjectRef FireballPenel;

    void awake() override;
    void start() override;
    void UpdateStarsOnGameover() {}
    void UpdateFireballs() {}
};

class BottomTabPanelScript : public platform::Component {
  public:
    static BottomTabPanelScript* instance() { return sessionInstance<BottomTabPanelScript>(); }

    platform::Ref<platform::ui::Image> bottomBarImage;
    // Entry 0: the customisation tab's new-item dot.
    std::vector<platform::Ref<platform::GameObject>> newNotificationArray;

    void awake() override;
    void onEnable() override;
    void EnableNotificationIndicatorOnCustomizationButton();
    void HomeButtonAnalytics();
    void ShopButtonAnalytics();
    void CustomizeButtonAnalytics();
};

class PopUpController : public platform::Component {
  public:
    static PopUpController* instance() { return sessionInstance<PopUpController>(); }

    struct SessionState {
        bool LevelMenuLoadBool = false;
        int currInd = 0;
    };
    static SessionState& statics() { return sessionPart<SessionState>(); }

    std::vector<platform::Ref<platform::GameObject>> popUps;  // its own list
    platform::Ref<platform::GameObject> overlay;

    void awake() override;
    void ShowPopUp(int index);
    void ShowTournamentsPopUp(int index);
    // The pause pop-up: the hub's pop-ups closed, then its settings, with the kick's touch off.
    void ShowSettings();
    void DisableAll();
    void LoadLevel();
    // Back to the splash, which plays the intro again.
    void SettingsMainButton();
    void LevelSuccessNextButton();
    void ShopBackPressed();
    void NextButtonTournamentTreePanel();
    void NextClickTournamentLevelPassScreen();
    void CameraChange() {}
};
