#pragma once
// The persistent menu hub: the main panels, the numbered pop-ups, the two headers, the currency counters
// with their fly-to-counter icons, the loading screen, the time scale and the pause, and the screens of
// every mode that other components open through it. It lives on the menus scene's canvas and keeps itself
// across scene loads; the first one made wins.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "data/SessionSingletons.h"
#include "platform/component.h"
#include "platform/easing.h"
#include "platform/event.h"
#include "platform/gameobject.h"
#include "platform/object.h"
#include "platform/routine.h"
#include "platform/tween.h"

namespace platform {
class Camera;
class Transform;
namespace ui {
class Button;
class Canvas;
class Text;
}  // namespace ui
}  // namespace platform

class GamePlayManager;

class MenuManager : public platform::Component {
  public:
    using ObjectRef = platform::Ref<platform::GameObject>;
    using TextRef = platform::Ref<platform::ui::Text>;
    using ButtonRef = platform::Ref<platform::ui::Button>;
    using Objects = std::vector<ObjectRef>;

    // The published hub; the first one created wins, a later one destroys its own object.
    static MenuManager* Instance() { return sessionInstance<MenuManager>(); }

    // Fresh with every game session.
    struct SessionState {
        platform::Event<> _TournamentDelayButtonPressed;
        bool SoundBool = true;  // sound effects on
        bool MusicBool = true;
        bool GameOverBoolVideoAd = false;
    };
    // Raised when the quarter-final tree's Next button is pressed; the level-start cutscenes listen.
    static platform::Event<>& _TournamentDelayButtonPressed() {
        return sessionPart<SessionState>()._TournamentDelayButtonPressed;
    }
    static bool& SoundBool() { return sessionPart<SessionState>().SoundBool; }
    static bool& MusicBool() { return sessionPart<SessionState>().MusicBool; }
    // A level end asks for the game-over interstitial.
    static bool& GameOverBoolVideoAd() { return sessionPart<SessionState>().GameOverBoolVideoAd; }

    MenuManager() = default;
    MenuManager(const MenuManager&) = delete;
    MenuManager& operator=(const MenuManager&) = delete;

    // ---- Fields, wired by the menus scene's builder ----
    platform::Ref<platform::Camera> cam;  // the menu camera
    platform::Ref<platform::ui::Canvas> mainCanvas;
    Objects MainPanels;  // screens::MainPanel
    ObjectRef halloweenWelcomPopUp;
    ObjectRef _InGameGiftRewardPanel;
    ObjectRef rewardMultiplierPanel;
    Objects popUps;  // screens::PopUp
    ObjectRef LoadingScreen;
    Objects headers;  // 0 the in-game header, 1 the menu header
    ButtonRef claimButton;
    ObjectRef timerPanel;
    TextRef timer;
    TextRef RewardKickTimerText;
    ObjectRef RewardKickTimer;
    ObjectRef RewardKickClaimButton;
    ObjectRef RewardKick_Start_Menu;
    ObjectRef RewardKick_End_Menu;
    TextRef coinText;
    TextRef diamondText;
    TextRef energyText;
    TextRef fireText;
    ObjectRef EnergyBarPanel;
    ObjectRef diamondBarPanel;
    ObjectRef FireAddPanel;
    ObjectRef settingsButton;
    ObjectRef coinBar;
    TextRef EnergyReloadTimer;
    ObjectRef mainBack;
    TextRef penaltyText;
    ObjectRef SettingsBackButton;
    ObjectRef privacyPolicyButton;
    ObjectRef SettingsHomeButton;
    ButtonRef turnButton;
    platform::Ref<platform::Transform> Pin;  // where the counter icons start
    ObjectRef coinIcon;                      // icon templates
    ObjectRef energyIcon;
    ObjectRef diamondIcon;
    ObjectRef fireIcon;
    bool coinsMove = false;
    bool energyMove = false;
    bool diamondMove = false;
    bool fireMove = false;
    Objects tempList;  // every icon spawned, never emptied
    int counter = 0;
    int counter1 = 0;
    float destructionTime = 1.0f;
    float moveTime = 0.6f;
    platform::Ease easeType = platform::Ease::InOutQuad;
    platform::LoopType loop = platform::LoopType::Restart;
    platform::Ease ScaleEaseType = platform::Ease::OutQuad;
    std::array<TextRef, 3> TargetScores;
    std::array<TextRef, 3> TargetScoresCoins;
    TextRef TargetCoinsTournamentText;
    bool LevelMenuLoadBool = false;  // the menus scene opens on the level menu
    std::string FirstStart;          // the stored first-start flag as the hub started
    ObjectRef MusicOnImage;
    ObjectRef SoundOnImage;
    ObjectRef mainCamera;
    ObjectRef NoRewardAdDialog;
    ObjectRef SpinWheelPanel;
    ObjectRef ClaimButtonLevelSuccess;
    ObjectRef ClaimButton2XLevelSuccess;
    TextRef levelSuccessNumber;
    TextRef levelFailNumber;
    ObjectRef MultiplayerVersusScreen;
    ObjectRef MultiplayerModeMenu;
    ObjectRef MultiplayerUnlockDialogueMenu;
    ObjectRef MultiplayerPassedScreen;
    ObjectRef MultiplayerFailedScreen;
    ObjectRef UIPlayerMultiplayerGameoverSkin;
    ObjectRef UIPlayerMultiplayerGameoverBody;
    ObjectRef UIMultiplayerGameoverFootball;
    ObjectRef UIMultiplayerPauseMenu;
    ObjectRef UIMultiplayerOfferDialog;
    ObjectRef quickShootCompleteMenu;
    ObjectRef QuickShootMultiplayerVersusScreen;
    ObjectRef quickShootOfferDialog;
    ObjectRef AlertDialogMenu;
    ObjectRef AlertDialogueDiamonds;
    ObjectRef LanguagePanel;
    ObjectRef TrophyMenu;
    ObjectRef TrophyUnlockMenu;
    ObjectRef trophyMenuNotification;
    Objects Players_CharacterArray;  // by selected index
    Objects Players_CharacterArray_Menus;
    Objects GK_CharacterArray;
    Objects GK_CharacterArray_Menus;
    ObjectRef SelectedPlayer;  // the menu models
    ObjectRef SelectedGK;
    ObjectRef ChestBoxMenu;
    ObjectRef SubscriptionMenu;
    ObjectRef SubscriptionRewardShowMenu;
    ObjectRef practiceModeEndMenu;
    ObjectRef MissionsScenarioMenu;
    ObjectRef ChallengesOfferDialog;
    ObjectRef CustomisationItemBuyMenu;
    ObjectRef ItemsOnRewardAdMenu;
    ObjectRef ExitGameDialog;
    // Thirteen screens per cup, in this order.
    ObjectRef WorldCup_TeamSelectionMenu, WorldCup_ContinueResetMenu, WorldCup_GroupStagelMenu,
        WorldCup_KnockoutStagelMenu, WorldCup_LevelSuccessMenu, WorldCup_LevelFailMenu, WorldCup_ExitMenu;
    TextRef WorldCupDefeatText;
    ObjectRef WorldCup_WorldCupWonMenu, WorldCupUnlockDialogMenu, WorldCupTornamentRematchMenu,
        WorldCupOfferDialogMenu, WorldCupPauseALertMenu;
    ObjectRef ChampionsLeague_TeamSelectionMenu, ChampionsLeague_ContinueResetMenu,
        ChampionsLeague_GroupStagelMenu, ChampionsLeague_KnockoutStagelMenu, ChampionsLeague_LevelSuccessMenu,
        ChampionsLeague_LevelFailMenu, ChampionsLeague_ExitMenu;
    TextRef ChampionsLeagueDefeatText;
    ObjectRef ChampionsLeague_WonMenu, ChampionsLeagueUnlockDialogMenu, ChampionsLeagueTornamentRematchMenu,
        ChampionsLeagueOfferDialogMenu, ChampionsLeaguePauseALertMenu;
    ObjectRef WomensLeague_TeamSelectionMenu, WomensLeague_ContinueResetMenu, WomensLeague_GroupStagelMenu,
        WomensLeague_KnockoutStagelMenu, WomensLeague_LevelSuccessMenu, WomensLeague_LevelFailMenu,
        WomensLeague_ExitMenu;
    TextRef WomensLeagueDefeatText;
    ObjectRef WomensLeague_WonMenu, WomensLeagueUnlockDialogMenu, WomensLeagueTornamentRematchMenu,
        WomensLeagueOfferDialogMenu, WomensLeaguePauseALertMenu;
    // Test buttons: built in development builds only.
    ObjectRef CoinsButtons, UnlockNextLevelButton, UnlockNextLevelButtonSettingMenu, Button1000Coins,
        Button150Diamonds, Button20Fires, Button10Energy;
    ObjectRef InAppMenu;
    ObjectRef otherModesMenu;
    ObjectRef FutsalWinPenal, FutsalLosePenal, FutsalDrawPenal, FutsalStartMenu, FutsalOfferDialogueMenu;
    ObjectRef CoinRewardsMenu;
    ObjectRef NewBonusMenu;
    ObjectRef OfflineEarningMenu;
    bool IsClickisPlayMultiplayerMode = false;  // a versus entry screen started a match

    // ---- Lifecycle: the start-up steps ----
    void awake() override;
    void onEnable() override;
    void start() override;

    // ---- Panels, headers and buttons ----
    void setPanels();  // hides every main panel
    void setMain(bool active);
    void setLevelMenu(bool active);
    void setShopPanel(bool active);
    void ShopBackPressed();
    void setFireAddPanel(bool active);
    void setEnergyBar(bool active);
    void setSettingsButton(bool active);
    void setPrivacyPolicyButton(bool active);
    void setCamera(bool active);
    void CameraChange();

    // ---- Pop-ups ----
    void ShowPopUp(int index);  // at most one pop-up of the list is open after it
    void DisablePopUps();
    // Hides every pop-up 0.5 s of real time later.
    void DisableAll();
    void CancelPendingDisableAllAndCleanupNow();
    void ShowTournamentsPopUp(int index);
    void settingBackbutton();
    void penaltyPopUpBackbutton();
    void TournamentPopUpBackbutton();
    void ShowPenaltyPanel(int levelNo);
    void ShowTournamentPanelPopup(int levelNo);

    // ---- Counters, timers and captions ----
    void UpdateCoins(int amount);
    void UpdateDiamonds(int amount);
    void UpdateEnergy(int amount);
    void UpdateFire(int amount);
    void setTime(const std::string& time);
    void shakeClaimButton(bool active);
    void shake();
    void RewardKicksetTime(const std::string& time);
    void RewardKickClaimButtonEnabler(bool active);
    void RewardKickPopUpShow();
    void EnergyReloadSetTime(const std::string& time);
    void EnergyReloadTimerEnabler(bool active);
    void SetLevelSuccessNumber();
    void SetLevelFailNumber();

    // ---- Currency icons flying to the counters ----
    // kind: "coins", "diamond", "energy" or "fire"; any other text selects none.
    void moveObject(const std::string& kind, const ObjectRef& parent);
    void moveConsumable();
    void moveFunc();
    void stopMove();
    void DestroyObjects();
    void shakeText();
    void ScaleBack();
    // One icon copied from `icon` under the Pin, flying to `target` in the counters' time and ease; null
    // without a Pin.
    platform::GameObject* flyIcon(const platform::GameObject& icon, const platform::GameObject& target,
                                  std::function<void()> landed);

    // ---- Time scale and pause ----
    // Pauses (0), resumes (1) or slows play: stores the value as GameConstants::defaultTimeScale() and sets
    // the engine's time scale. Static, so play can be paused while the hub is absent.
    static void ChangeTimeScale(float time);
    void showSettings();

    // ---- Menus opened for other subsystems ----
    void InstantiatePlayer(int ind);
    void EnableChallengesOfferDialog(bool state);
    void EnableInRangeCustomisationItemMenu(bool state);
    void ActivatePracticeEndMenu(bool state);
    void ShowItemOnRewardAdMenu();
    void CloseItemOnRewardAdMenu();
    void EnableTrophyMenu();
    void OnClickMultiplayerButton();
    void LanguageButtonClick();
    // The settings pop-up's switches: each toggles its hub flag, shows its "on" image exactly while on
    // and applies it to the sound manager.
    void SoundOnOffButton();
    void MusicOnOffButton();
    void MissionPlayedViaMenus();
    void EnergyBought(int price);
    void FireBought(int price, int amount);

    // ---- Level loading and scene changes ----
    // Starts the level of the stored level number, game mode and design.
    void LoadLevel();
    void delayLoadLevel();
    // Shows or hides the loading screen; it is hidden 2 s of real time later in any case.
    void Loading(bool active);
    platform::Routine StopLoading();
    void sceneChange();
    platform::Routine DelaySceneChange();
    void SettingsMainButton();
    void levelSuccessTakeToMainMenu();
    void levelSuccessTakeToLevelMenu();
    void LevelFailedHomeButton();
    void MainMenuFromQuickShootPressed();

    // ---- Level end and mode entry ----
    // The summary of a won level: started by the level controller on its own object, which keeps the
    // handle.
    platform::Routine ActiveLevelSuccessPanel(int Coins);
    void ActiveLevelFailPanel();
    // The fail panel's retry: 1 energy, then the same level again in place.
    void LevelFailedRestartGame();
    void ActiveMissionSuccessPanel(int Coins);
    void ActiveMissionFailPanel();
    void MissionFailedRestartGame();
    void MissionHudReseter();
    void RewardShot2HudReseter();
    void RewardShotHudReseter();
    void ActiveRewardKickCompletePanel(int Coins);
    void MissionButtonClicked();
    void EnableMissionPopUpMenu();
    void EnableShopMenu();
    void StartPracticeMode();
    void NextButtonQuarterTournamentTreePanel();
    void NextButtonTournamentTreePanel();
    void NextClickTournamentLevelPassScreen();
    void EnableInAppMenu();
    void EnableInAppMenuForLevelEnd();
    platform::Routine HalloweenWelcomePopUpEnableDisable();
    // The closes of the screens opened over play: each makes the display's buttons clickable again.
    void CloseInAppMenu();  // and restarts the level timer it stopped
    void CloseMissionsScenarioMenu();
    void CloseHalloweenWelcomePopUp();
    void CloseCustomisationFromPlay();  // and resumes play
    void NewUserRewardGive();
    platform::Routine ShowRateUs(float time);

    // ---- Start-up ----
    void ShowCoinsRewardMenu();
    void initializeScreen();
    void EnableSubscription_Offer_Menu();
    void SetIdleAds();
#if TOPBIN_DEV_TOOLS
    void OnClickCoinTestButton();
    void OnClickDiamondTestButton();
    void OnClickFireTestButton();
    void OnClickEnergyTestButton();
#endif

  private:
    platform::Routine disableAllAfterDelay();
    platform::Routine delayMissionPopUp();
    platform::Routine delayShopTab();
    platform::Routine delayTournamentPopUpDisable(int index, float delay);
    platform::Routine quickShootHome();
    void tournamentTreeNext(float firstDelay, bool raiseDelayEvent);
    void leaveLevelCommon();
    void hudReset(void (GamePlayManager::*details)(), bool byMissionKind);

    std::vector<platform::RoutineHandle> pendingHides_;  // the deferred hides of DisableAll
};
