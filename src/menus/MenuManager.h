#pragma once
// The persistent menu hub: panels, pop-ups, headers, currency counters, the loading screen, the time scale
// and the level start. Only the members other subsystems call so far live here.
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "data/SessionSingletons.h"
#include "platform/component.h"
#include "platform/gameobject.h"
#include "platform/object.h"
#include "platform/routine.h"

class MenuManager : public platform::Component {
  public:
    using ObjectRef = platform::Ref<platform::GameObject>;

    // The published hub; the first one created wins, a later one destroys its own object.
    static MenuManager* Instance() { return sessionInstance<MenuManager>(); }

    // Fresh with every game session.
    struct SessionState {
        bool SoundBool = true;  // sound effects on
        bool MusicBool = true;
        bool GameOverBoolVideoAd = false;
    };
    static bool& SoundBool() { return sessionPart<SessionState>().SoundBool; }
    static bool& MusicBool() { return sessionPart<SessionState>().MusicBool; }
    // A level end asks for the game-over interstitial.
    static bool& GameOverBoolVideoAd() { return sessionPart<SessionState>().GameOverBoolVideoAd; }

    MenuManager() = default;
    MenuManager(const MenuManager&) = delete;
    MenuManager& operator=(const MenuManager&) = delete;

    // 0 home, 1 customisation, 2 shop, 3 level menu, 4 fortune wheel.
    std::vector<ObjectRef> MainPanels;
    // 0 overlay, 1 missions, 3 settings or pause, 4 level complete, 5 level fail, 6 level detail, 9
    // tournament level, 10 to 12 tournament tree, 13 tournament level pass, 16 mission success, 17 mission
    // fail.
    std::vector<ObjectRef> popUps;
    // 0 the in-game header, 1 the menu header.
    std::vector<ObjectRef> headers;
    ObjectRef LoadingScreen;  // the loading overlay
    ObjectRef settingsButton;
    ObjectRef SettingsBackButton;
    ObjectRef mainBack;  // the menu background
    bool LevelMenuLoadBool = false;
    bool IsClickisPlayMultiplayerMode = false;
    // Kicker and keeper templates for the gameplay scene, by selected index.
    std::vector<ObjectRef> Players_CharacterArray;
    std::vector<ObjectRef> GK_CharacterArray;

    // Level-end screens and rooms.
    ObjectRef ChestBoxMenu;         // the chest room
    ObjectRef TrophyUnlockMenu;     // the trophy-season pop-up
    ObjectRef practiceModeEndMenu;  // the practice end menu
    ObjectRef _InGameGiftRewardPanel;
    ObjectRef SpinWheelPanel;    // the level-end wheel
    ObjectRef NoRewardAdDialog;  // opened when no rewarded advert can be shown

    // The four currency counters of the top bar.
    std::string coinText;
    std::string diamondText;
    std::string energyText;
    std::string fireText;

    void awake() override;

    void UpdateCoins(int amount);
    void UpdateDiamonds(int amount);
    void UpdateEnergy(int amount);
    void UpdateFire(int amount);

    void setPanels();  // hides every main panel
    void setMain(bool active);
    void setSettingsButton(bool active);

    void ShowPopUp(int index);  // at most one pop-up of the list is open after it
    void DisablePopUps();
    // Hides every pop-up 0.5 s of real time later.
    void DisableAll();
    void CancelPendingDisableAllAndCleanupNow();

    // Pauses (0), resumes (1) or slows play: stores the value as GameConstants::defaultTimeScale() and sets
    // the engine's time scale. Static, so play can be paused while the hub is absent.
    static void ChangeTimeScale(float time);
    // Shows or hides the loading screen; it is hidden 2 s of real time later in any case.
    void Loading(bool active);
    // Starts the level of the stored level number and game mode.
    void LoadLevel();
    void delayLoadLevel();
    void sceneChange();

    void MissionHudReseter();
    void RewardShot2HudReseter();

    // ---- Level end ----
    // The summary of a won level: started by the level controller on its own object, which keeps the
    // handle. Opens the summary with the coins earned and unlocks the next level unless a bonus level
    // comes first.
    platform::Routine ActiveLevelSuccessPanel(int Coins);
    void ActiveLevelFailPanel();
    // The fail panel's restart: 1 energy, then the same level again in place.
    void LevelFailedRestartGame();
    void ActivatePracticeEndMenu(bool state);
    // Leaves the finished level for the level menu of the menus scene.
    void levelSuccessTakeToLevelMenu();
    // A currency icon flight from origin to the counter of the screen shown: "coins", "diamond", "energy"
    // or "fire"; moveConsumable sends it.
    void moveObject(const std::string& kind, const ObjectRef& origin);
    void moveConsumable();
    std::string flightKind;  // the kind prepared by moveObject; empty for none
    glm::vec3 Pin{0.0f};     // where the flight starts

  private:
    platform::Routine disableAllAfterDelay();
    platform::Routine StopLoading();

    std::vector<platform::RoutineHandle> pendingHides_;
};
