#pragma once
// The bottom-tab navigation of the menus scene: switches the hub's main panels with a slide and applies
// each tab's own steps; starts the menu music and, on the first run, opens the level menu; starts the home
// panel's level.
#include <array>
#include <string>
#include <vector>

#include "data/SessionSingletons.h"
#include "platform/component.h"
#include "platform/gameobject.h"
#include "platform/object.h"
#include "platform/routine.h"

namespace platform {
class Transform;
namespace ui {
class Image;
}
}  // namespace platform

enum class ShopPlusButton : int { none = 0, coins = 1, diamonds = 2, energy = 3 };

class UIAnimations : public platform::Component {
  public:
    using ObjectRef = platform::Ref<platform::GameObject>;

    static UIAnimations* instance() { return sessionInstance<UIAnimations>(); }

    // Fresh with every game session; buttonInd and currInd again with every instance.
    struct SessionState {
        int selectedlevel = 0;
        std::vector<ObjectRef> panel;  // the hub's main panels
        int buttonInd = 0;             // the tab being opened
        int currInd = -1;              // the tab shown; -1 for none
        int selectedLevelIndex = 0;    // the level the play button starts
        ShopPlusButton shopPlusButtons = ShopPlusButton::none;
    };
    static SessionState& statics() { return sessionPart<SessionState>(); }

    ObjectRef restoreButton;
    ObjectRef temp;    // the panel being opened
    ObjectRef parent;  // where panels come to rest
    // 0 the start left of the screen, 1 right of it.
    std::array<platform::Ref<platform::Transform>, 2> Containerpanels;
    float slideSpeed = 0.3f;
    platform::Ref<platform::ui::Image> m_Fader;
    float m_FadeInDuration = 0.3f;
    float m_FadeOutDuration = 0.3f;
    ObjectRef BuyButton;
    ObjectRef Content;

    UIAnimations() = default;
    UIAnimations(const UIAnimations&) = default;

    void awake() override;
    void start() override;

    void MainButton(int index);
    // "CoinPanel", "EnergyPanel" or "DiamondPanel": the shop section the next shop opening jumps to.
    void InShopPlusButtonPressed(const std::string& name);
    void OnClickPlayClassicButton();
    // The level the play button starts, and its caption.
    static void setLevelIndex(int index);
    void GoToCoins();
    void GoToDiamonds();
    void GoToEnergy();
    void SetMainMenu();
    void FadeIn();
    void ResetFader();

  private:
    platform::Routine shopJump(bool toCoins, float startY);
};
