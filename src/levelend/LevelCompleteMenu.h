#pragma once
// The summary of a won Classic level (the hub's pop-up 4): reveals the level's stars, fills the reward-track
// bar, counts the coin label up by the coins earned, then claims them by itself and moves on to the next
// level. A rewarded advert doubles the coins instead.
#include <array>

#include "data/SessionSingletons.h"
#include "platform/component.h"
#include "platform/gameobject.h"
#include "platform/object.h"
#include "platform/routine.h"

namespace platform {
class Animator;
namespace ui {
class Button;
class Canvas;
class CanvasGroup;
class Image;
class Text;
}  // namespace ui
}  // namespace platform

class LevelCompleteMenu : public platform::Component {
  public:
    using ObjectRef = platform::Ref<platform::GameObject>;
    using TextRef = platform::Ref<platform::ui::Text>;
    using ImageRef = platform::Ref<platform::ui::Image>;
    using ButtonRef = platform::Ref<platform::ui::Button>;

    static constexpr float kCountUpSeconds = 0.3f;
    static constexpr float kClaimDelay = 0.1f;
    static constexpr float kCoinFlightSeconds = 2.0f;
    static constexpr float kMoveOnDelay = 0.8f;
    static constexpr float kProgressStep = 0.0625f;
    static constexpr float kPopUpDelay = 0.5f;  // the track item's and the give-away's

    // The one summary; a later copy destroys its own object.
    static LevelCompleteMenu* Instance() { return sessionInstance<LevelCompleteMenu>(); }
    // The doubled coins were paid; the game-over advert pacing reads and clears it.
    // Fresh with every game session.
    struct SessionState {
        bool Watched2xRewardAd = false;
    };
    static bool& Watched2xRewardAd() { return sessionPart<SessionState>().Watched2xRewardAd; }

    ObjectRef footballGiveAwayMenu;
    platform::Ref<platform::ui::Canvas> _levelPassedCanvas;
    ObjectRef upperTabLevelSuccess;
    std::array<ObjectRef, 3> StarsImage;
    ImageRef RewardProgressImage;             // the reward-track bar
    TextRef CoinsText;                        // the coins earned by the level
    std::array<TextRef, 3> LevelNumberTexts;  // 0 and 1 label a level (1 its number), 2 the bonus level
    ButtonRef ClaimButton;
    ButtonRef ClaimButtonForTutorialLevels;
    ButtonRef ClaimButton2x;
    ObjectRef CoinImage;  // where the coin flight starts
    ObjectRef coinBar;    // where it lands while the summary is shown
    TextRef CoinsTxt;     // the wallet's coins, counted up
    int stars = 1;        // the rating revealed
    ObjectRef RewardCostumeMenu;
    ImageRef RewardItemImage;
    ImageRef RewardItemImageWhite;
    int RewardNumber = 0;  // the reward-track item under test
    TextRef RewardProgressText;
    ObjectRef RewardProgressPanel;
    float progressFillDuration = 0.8f;
    platform::RoutineHandle progressFillRoutine;
    bool isNewLevelCompletion = false;  // the frontier level was won, not the bonus level
    bool isTransitioningLevel = false;  // the claim has started
    ObjectRef levelEndSpinWheelImage;
    ObjectRef SpinWheelPanel;
    platform::Ref<platform::Animator> Panelanim;
    platform::Ref<platform::ui::CanvasGroup> PanelCanvas;
    ObjectRef allbuttons;
    int currentnumber = 0;  // the level limit of the fast summary

    LevelCompleteMenu() = default;
    LevelCompleteMenu(const LevelCompleteMenu&) = default;

    void awake() override;
    void onEnable() override;
    void onDisable() override;

    void ResetStarImages();
    platform::Routine StarsFiller();
    void AllClaimButtonsActiveState(bool state);
    platform::Routine DelayClaimButtonEnable();
    void EnableClaimButtonsAfterRewardNoThanks();
    void EnableClaimButtonsAfterRewardTake();
    void LevelSuccessNextButton();
    void onClickClaim2xCoinButton();
    void giveRewardScore2x();
    void NextPlayBonusLevel();
    void PlayLevelIfRepeated();
    void PlayLevelIfNotRepeated();
    void FootballGiveaway(float time);
    void RewardMenuCall(float time);

    // ---- Reward track ----
    void RewardProgress();
    void SelectRewardToOffer();
    void IncrementRewardNumber();

  private:
    platform::Routine SetClaimButtons(float time);
    platform::Routine AnimateCoinsThenShowClaim();
    platform::Routine LevelSuccessClaimButtonClick();
    platform::Routine EnableDisableSpinWheelLevelEndImage(float time, bool state);
    platform::Routine DelayGiveRewardScore2x();
    platform::Routine footballGiveaway(float time);
    platform::Routine rewardMenuCall(float time);
    platform::Routine FillProgressBar(float target);
    void SetProgressFill(float target);

    void nextLevelChoice();
    void coinFlight();
    void payCoins(int amount);
    void loadNextLevel(bool repeated);

    // This summary's payment and advance, each at most once; the level was the frontier when shown.
    bool coinsPaid_ = false;
    bool advanced_ = false;
    bool doubled_ = false;
    bool wonAtFrontier_ = false;
    ObjectRef offerShown_;  // the track item or give-away the claim waits for
};
