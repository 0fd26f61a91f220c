#pragma once
// The mission briefing, the mission success panel that pays and unlocks, and the mission failure panel.
#include <vector>

#include "data/SessionSingletons.h"
#include "platform/component.h"
#include "platform/gameobject.h"
#include "platform/object.h"
#include "platform/routine.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

class MenuManager;

class MissionsScenarioMenu : public platform::Component {
  public:
    platform::Ref<platform::ui::Text> scenarioText;
    platform::Ref<platform::ui::Image> scenarioImage;
    std::vector<platform::Ref<platform::ui::Text>> ScenariosText;    // missions 1 to 5
    std::vector<platform::Ref<platform::ui::Image>> ScenarioImages;  // missions 1 to 5

    void onEnable() override;
    void CloseMenu();
};

class MissionSuccessMenu : public platform::Component {
  public:
    static MissionSuccessMenu* instance() { return sessionInstance<MissionSuccessMenu>(); }
    static constexpr float kFlightWait = 2.0f;
    static constexpr float kPaidWait = 0.8f;
    static constexpr float kMenusWait = 1.0f;

    platform::Ref<platform::ui::Text> CoinsText;
    platform::Ref<platform::GameObject> CoinImage;
    platform::Ref<platform::ui::Button> nextButton;

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void MissionSuccessNextButton();
    // Back to the current Classic level, in place.
    void BackToLevels();

  private:
    platform::Routine rewardSequence(int mission);
};

class MissionFailedManager : public platform::Component {
  public:
    static constexpr int kRestartEnergy = 5;
    static constexpr float kHomeDelay = 0.5f;

    platform::Ref<platform::ui::Button> HomeButton;
    platform::Ref<platform::ui::Button> RestartButton;
    platform::Ref<platform::ui::Button> GoToShopButton;
    platform::Ref<platform::GameObject> goToLevelsButton;
    platform::Ref<platform::GameObject> NotEnoughEnergiesText;

    void onEnable() override;
    void onDisable() override;
    void OnClickHomeButton();
    void GoToShopClicked();
    void OnClickBackToLevels();

  private:
    platform::Routine home();
};

namespace missionscreens {
// The missions list's rows, the briefing, the success and failure panels, on the hub's objects.
void build(MenuManager& hub);
}  // namespace missionscreens
