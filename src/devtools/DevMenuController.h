#pragma once
// The hidden developer menu of development builds: a corner gesture, set in the service settings, unlocks
// it for the run; then a floating button and the scrolling panel "DEV MENU" reach the commands, with two
// overlays of quick buttons, toasts and a reset confirmation. Everything is built in code under the
// controller's own object, which persists across scene loads. Release builds do not compile it.
#include <string>

#include <glm/glm.hpp>

#include "platform/component.h"
#include "platform/event.h"
#include "platform/input.h"
#include "platform/object.h"
#include "platform/routine.h"

namespace platform {
class GameObject;
class World;
namespace ui {
class RectTransform;
class Text;
}  // namespace ui
}  // namespace platform

// What the runner reports: a counted or resetting gesture press, and each toast shown.
struct DevMenuEvents {
    platform::Event<int, int, bool> gesturePress;  // count, phase 1 or 2, unlocked
    platform::Event<const std::string&> toastShown;
};
DevMenuEvents& devMenuEvents();

class DevMenuController : public platform::Component {
  public:
    enum class Corner { TopLeft = 0, TopRight = 1, BottomLeft = 2, BottomRight = 3 };

    // The access code; a controller without one never opens by gesture.
    struct Gesture {
        float tapTimeout = 0.0f;
        int tapsPhase1 = 0;
        int tapsPhase2 = 0;
        Corner tapCorner1 = Corner::TopLeft;
        Corner tapCorner2 = Corner::TopLeft;
        float cornerRadius = 0.0f;
    };
    // Read from the "devMenu" section of the service settings; absent or malformed: none (with a warning
    // when malformed).
    static bool readGesture(Gesture& out);

    float tapTimeout = 0.0f;
    int tapsPhase1 = 0;
    int tapsPhase2 = 0;
    Corner tapCorner1 = Corner::TopLeft;
    Corner tapCorner2 = Corner::TopLeft;
    float cornerRadius = 0.0f;
    bool showTapHints = false;
    bool autoShowFloatingButton = false;
    platform::KeyCode toggleKey = platform::KeyCode::F2;
    glm::vec2 levelOverlayAnchor{200.0f, -60.0f};
    glm::vec2 levelOverlaySize{350.0f, 42.0f};
    glm::vec2 adCallOverlayAnchor{300.0f, -151.3f};
    glm::vec2 adCallOverlaySize{540.0f, 42.0f};
    int testTapCount = 0;
    float testLastTapTime = 0.0f;
    bool testingUnlocked = false;
    bool levelBtnsVisible = false;
    bool adCallBtnsVisible = false;
    platform::Ref<platform::GameObject> devPanelRoot;
    bool isDevPanelVisible = false;
    platform::Ref<platform::GameObject> overlayRoot;
    platform::Ref<platform::GameObject> adCallOverlayRoot;
    platform::Ref<platform::GameObject> floatingBtnRoot;
    platform::Ref<platform::ui::Text> levelToggleLabel;
    platform::Ref<platform::ui::Text> adCallToggleLabel;
    platform::Ref<platform::GameObject> tapInstructionsRoot;
    platform::Ref<platform::ui::RectTransform> tapHintCanvas;
    platform::Ref<platform::ui::Text> tapHudText;
    int levelSelectCount = 1;
    bool adsEnabled = true;
    platform::Ref<platform::ui::Text> adsToggleLabel;
    platform::Ref<platform::ui::Text> levelSelectLabel;

    static DevMenuController* instance();

    void setGesture(const Gesture& gesture);
    bool hasGesture() const { return hasGesture_; }

    void ForceUnlock();
    void OpenPanelMenu();
    void ToggleFloatingButtonMenu();
    void LockAndShowHints();
    void HideEverythingMenu();
    void ShowDevPanel();
    void HideDevPanel();
    void ShowToast(const std::string& message);

    bool IsInCorner(glm::vec2 screenPoint, Corner corner) const;
    void UpdateTapHud(int count, int phase1Total, bool inPhase2);

    void awake() override;
    void start() override;
    void update() override;

  private:
    void handlePress(glm::vec2 position);
    void showHints(bool shown);
    void buildHints();
    void ensureFloatingButton();
    void setFloatingButton(bool shown);
    void buildPanel();
    void buildRows(platform::GameObject& content);
    void buildLevelSelector(platform::GameObject& content);
    void toggleOverlay(bool level);
    platform::GameObject& buildOverlay(bool level);
    void openResetConfirmation();
    void refreshCover();
    platform::Routine reloadScene();
    platform::Routine toastRoutine(platform::Ref<platform::GameObject> bg,
                                   platform::Ref<platform::GameObject> text);
    platform::GameObject& canvas(const std::string& name, bool scaled, bool announced = true);

    bool hasGesture_ = false;
    int toastsLive_ = 0;
};
