/*
 * Plays the summary of a won level as a chain of routines: the stars and the reward bar, the coin
 * count-up, the claim buttons or an offer, and then the claim, which pays the coins and loads the
 * next level. The chain starts the claim by itself, and a doubled-coins advert may come in before,
 * during or after it, so four flags reset in onEnable keep the pay-out, the doubling and the move
 * to the next level from happening twice. The progress and the cursor of the reward track are
 * stored outside the panel; onDisable empties a full bar.
 */
#include "levelend/LevelCompleteMenu.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "data/FixedTables.h"
#include "data/GameConstants.h"
#include "data/GenericVariables.h"
#include "data/PopUpLevelDetailsSetter.h"
#include "data/TextForms.h"
#include "levelend/FortuneWheels.h"
#include "levelend/RewardCostumeManager.h"
#include "levelend/RewardSteps.h"
#include "levelplay/GamePlayManager.h"
#include "menus/CustomizationScript.h"
#include "menus/MenuManager.h"
#include "platform/animator.h"
#include "platform/log.h"
#include "platform/math.h"
#include "platform/objects.h"
#include "platform/time.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "services/AdController.h"
#include "services/FirebaseDataFetcher.h"
#include "services/PluginCallBackManager.h"

using platform::Log;
using rewardsteps::setShown;
using rewardsteps::showCoinBalance;

namespace {

// The track has items 1 to 35; a cursor of 36 means that nothing is left to offer.
constexpr int kAllRewardsDone = 36;

void setInteractable(const platform::Ref<platform::ui::Button>& button, bool on) {
    if (button) button->setInteractable(on);
}

void setFill(const platform::Ref<platform::ui::Image>& image, float value) {
    if (image) image->setFillAmount(value);
}

// Whether reward-track item n is already claimed or owned.
bool rewardItemDone(int n) {
    return GameConstants::GetGameOverRewardClaim(n) == "Claimed" || rewardItemStatus(rewardTrackItem(n)) == 2;
}

}  // namespace

void LevelCompleteMenu::awake() {
    registerSingleton(*this, SingletonRule::FirstWinsDestroyCopies);
}

// ---- Shown and hidden -----------------------------------------------------------------------------------

void LevelCompleteMenu::onEnable() {
    // Each showing starts with a fresh claim. isTransitioningLevel blocks a second claim,
    // coinsPaid_ tells a late advert that the wallet is already credited, advanced_ lets one call
    // choose the next level, and doubled_ lets one advert count.
    isTransitioningLevel = false;
    coinsPaid_ = false;
    advanced_ = false;
    doubled_ = false;
    Log::debug("LevelCompletePanelEnable");
    LevelEndFortuneWheel::LevelEndSpinDone_().add(this,
                                                  &LevelCompleteMenu::EnableClaimButtonsAfterRewardNoThanks);

    const int level = GameConstants::GetLevelNumber();
    const int type = GameConstants::Mode();
    // The hub unlocks the next level right after showing the summary; what follows asks about the level
    // as it was won.
    wonAtFrontier_ = level == GenericVariables::getTotalLevelsPassed();
    isNewLevelCompletion = wonAtFrontier_ && type != GameConstants::kBonusLevelType;

    ResetStarImages();
    startRoutine(StarsFiller());

    MenuManager* hub = MenuManager::Instance();
    if (hub) setShown(hub->_InGameGiftRewardPanel, false);

    if (_levelPassedCanvas) _levelPassedCanvas->setEnabled(true);
    showCoinBalance(CoinsTxt);
    setShown(levelEndSpinWheelImage, false);
    AllClaimButtonsActiveState(false);
    Log::debug("CompletePanelShowHere");

    platform::Animator* wheelAnimator =
        levelEndSpinWheelImage ? levelEndSpinWheelImage->getComponent<platform::Animator>() : nullptr;
    if (type != GameConstants::kBonusLevelType) {
        if (level > 5 && wonAtFrontier_)
            if (AdController* ads = AdController::instance()) ads->HideBannerAd(BannerAdTypes::MREC_ADMOB);
        if (wheelAnimator) wheelAnimator->setEnabled(false);
    }

    const bool bonus = type == GameConstants::kBonusLevelType;
    // The first two labels belong to ladder levels and the third to bonus levels; the second one
    // carries the number.
    setShown(LevelNumberTexts[0], !bonus);
    setShown(LevelNumberTexts[1], !bonus);
    setShown(LevelNumberTexts[2], bonus);
    if (!bonus && LevelNumberTexts[1]) LevelNumberTexts[1]->setText(std::to_string(level));

    setInteractable(ClaimButton, true);
    setInteractable(ClaimButton2x, true);
    setInteractable(ClaimButtonForTutorialLevels, true);
    setShown(upperTabLevelSuccess, true);

    PluginCallBackManager::Score2xRewardAdComplete_().add(this, &LevelCompleteMenu::giveRewardScore2x);

    auto showFully = [this] {
        if (Panelanim) Panelanim->setEnabled(true);
        if (PanelCanvas) PanelCanvas->setAlpha(1.0f);
        setShown(allbuttons, true);
    };
    // Two remote values choose the form of the panel. With a limit of 10, level 10 and above get
    // the animated panel. Level 9 gets the quick one, without animation and buttons, if the flag
    // is on; with the flag off the panel is left as it is. If either value is missing, the full
    // panel is used.
    const RemoteConfigVariable* limit = FirebaseDataFetcher::variableAt(remoteIndex::kFastLevelEndLimit);
    const RemoteConfigVariable* fast = FirebaseDataFetcher::variableAt(remoteIndex::kFastLevelEnd);
    if (!limit || !fast) {
        Log::warning("[LevelCompleteMenu] Error reading remote config: no remote value at position " +
                     std::to_string(!limit ? remoteIndex::kFastLevelEndLimit : remoteIndex::kFastLevelEnd));
        showFully();
    } else {
        currentnumber = limit->fetchVariableInt;
        if (level >= currentnumber) {
            showFully();
        } else if (fast->fetchVariableBoal) {
            if (Panelanim) Panelanim->setEnabled(false);
            setShown(allbuttons, false);
        }
    }
}

void LevelCompleteMenu::onDisable() {
    PluginCallBackManager::Score2xRewardAdComplete_().remove(this, &LevelCompleteMenu::giveRewardScore2x);
    LevelEndFortuneWheel::LevelEndSpinDone_().remove(
        this, &LevelCompleteMenu::EnableClaimButtonsAfterRewardNoThanks);
    Log::debug("WhyDisableThis");
    stopRoutine(progressFillRoutine);
    progressFillRoutine = {};
    // A full bar is kept until now because SetClaimButtons reads it to decide on the offer.
    // Emptying it here lets the next item start from 0.
    if (GameConstants::GetRewardProgress() >= 1.0f) {
        GameConstants::SetRewardProgress(0.0f);
        Log::debug("Reward progress reset to 0 on panel disable");
    }
}

// ---- Stars and coins ------------------------------------------------------------------------------------

void LevelCompleteMenu::ResetStarImages() {
    for (auto& star : StarsImage)
        setShown(star, false);
}

platform::Routine LevelCompleteMenu::StarsFiller() {
    using platform::WaitForSeconds;
    Log::debug("==>1 AnimateCoinsThenShowClaim() called");
    SetProgressFill(GameConstants::GetRewardProgress());
    // The bar must reach its stored value first: RewardProgress starts a second fill on the same
    // bar, and SetProgressFill would stop this one halfway.
    co_await platform::WaitForRoutine{progressFillRoutine};
    co_await WaitForSeconds{0.1f};

    const int level = GameConstants::GetLevelNumber();
    const int type = GameConstants::Mode();
    stars = GenericVariables::getRating(GamePlayManager::PlayedLevelNumber());
    Log::debug("Stars Earned in this level :" + std::to_string(stars));

    if (stars >= 1 && stars <= 3) {
        if (type != GameConstants::kBonusLevelType) {
            // The progress goes up before the cursor moves: RewardProgress reads the cursor to
            // decide whether a full bar is kept, and SelectRewardToOffer then steps past items
            // already owned. Neither waits for the bar, so it fills while the stars appear.
            RewardProgress();
            SelectRewardToOffer();
        }
        if (stars == 1) {
            co_await WaitForSeconds{0.8f};
            setShown(StarsImage[0], true);
            co_await WaitForSeconds{0.6f};
        } else if (stars == 2) {
            co_await WaitForSeconds{0.8f};
            setShown(StarsImage[0], true);
            co_await WaitForSeconds{0.6f};
            setShown(StarsImage[1], true);
            co_await WaitForSeconds{0.6f};
        } else {
            for (auto& star : StarsImage) {
                co_await WaitForSeconds{0.1f};
                setShown(star, true);
            }
            co_await WaitForSeconds{0.1f};
            co_await WaitForSeconds{0.1f};

            MenuManager* hub = MenuManager::Instance();
            const bool chestRoomShown = hub && hub->ChestBoxMenu && hub->ChestBoxMenu->activeInHierarchy();
            // The saved wonAtFrontier_ is used because a fresh comparison with the levels passed
            // could fail once the next level is unlocked. Level 11 is the first that can bring the
            // wheel, and an open chest room keeps it away.
            if (level > 10 && wonAtFrontier_ && type != GameConstants::kBonusLevelType && !chestRoomShown) {
                setShown(levelEndSpinWheelImage, true);
                if (levelEndSpinWheelImage)
                    if (auto* animator = levelEndSpinWheelImage->getComponent<platform::Animator>())
                        animator->setEnabled(true);
                co_await WaitForSeconds{0.75f};
                startRoutine(EnableDisableSpinWheelLevelEndImage(0.2f, false));
                setShown(SpinWheelPanel, true);
            }
        }
    }
    Log::debug("==>AnimateCoinsThenShowClaim  ");
    startRoutine(AnimateCoinsThenShowClaim());
}

platform::Routine LevelCompleteMenu::AnimateCoinsThenShowClaim() {
    Log::debug("==>2 AnimateCoinsThenShowClaim() called");
    // Just the text counts up here; the wallet is credited later by the claim. Both ends are read
    // once, so the count runs evenly even if the balance changes meanwhile.
    const float start = static_cast<float>(GameConstants::getCollectedCoins());
    const float end = start + static_cast<float>(GameConstants::CoinsEarned());
    float elapsed = 0.0f;
    while (elapsed < kCountUpSeconds) {
        elapsed += platform::Time::deltaTime();
        const float t = std::clamp(elapsed / kCountUpSeconds, 0.0f, 1.0f);
        // The count slows towards its end. From 1000 with 200 earned, half of the time gives 1 -
        // 0.25 = 0.75 and shows 1150. In the last pass t is clamped to 1, so the text ends on the
        // full sum.
        const float eased = 1.0f - (1.0f - t) * (1.0f - t);
        if (CoinsTxt) CoinsTxt->setText(std::to_string(platform::roundToInt(start + (end - start) * eased)));
        co_await platform::NextFrame{};
    }
    startRoutine(SetClaimButtons(kClaimDelay));
}

platform::Routine LevelCompleteMenu::SetClaimButtons(float time) {
    co_await platform::WaitForSeconds{time};
    Log::debug("Setting claim buttons");
    const int level = GameConstants::GetLevelNumber();
    const float progress = GameConstants::GetRewardProgress();
    // The two offers exclude each other: a full bar leads to the track item, and a bar that is not
    // full leaves room for the ball on every sixth level, such as 12. Both need a win at the
    // frontier, so a replay goes straight to the claim.
    const bool trackItemDue = progress == 1.0f && wonAtFrontier_ &&
                              GameConstants::GetGameOverRewardNumber() != kAllRewardsDone &&
                              GameConstants::Mode() != GameConstants::kBonusLevelType;
    CustomizationScript* looks = CustomizationScript::instance();
    const bool ballDue = progress != 1.0f && level % 6 == 0 && looks &&
                         looks->SpecialBallForRewardAvaliable() && wonAtFrontier_;
    platform::Ref<platform::GameObject> popUp;
    platform::RoutineHandle opener;
    if (trackItemDue || ballDue) {
        AllClaimButtonsActiveState(false);
        Log::debug("Claim 2x button Disable");
        // The item or the ball is offered now, and the claim waits for its answer, so that no pop-up is left
        // open over the next level.
        popUp = trackItemDue ? RewardCostumeMenu : footballGiveAwayMenu;
        opener = startRoutine(trackItemDue ? rewardMenuCall(kPopUpDelay) : footballGiveaway(kPopUpDelay));
    } else if (level != 1 && level != 2) {
        Log::debug("Claim 2x button enable");
        startRoutine(DelayClaimButtonEnable());
    } else if (GameConstants::getLevel1stEndReward() == "No") {
        // Level 1 or 2 gets the tutorial button while the first end reward still reads "No"; in
        // the other cases the plain button follows after 2 s.
        EnableClaimButtonsAfterRewardTake();
        Log::debug("Claim 2x button not enable");
    } else {
        startRoutine(DelayClaimButtonEnable());
    }
    if (popUp) {
        offerShown_ = popUp;
        // The pop-up opens after a delay. Without waiting for its opener, the check below would
        // find it inactive and take that for an answer.
        co_await platform::WaitForRoutine{opener};
        platform::WaitWhile answered{[this] { return offerShown_ && offerShown_->activeInHierarchy(); }};
        co_await answered;
    }
    // The claim starts here without a press. A further call while it runs ends at the guard in
    // LevelSuccessClaimButtonClick.
    LevelSuccessNextButton();
}

void LevelCompleteMenu::AllClaimButtonsActiveState(bool state) {
    setShown(ClaimButtonForTutorialLevels, state);
    setShown(ClaimButton, state);
}

platform::Routine LevelCompleteMenu::DelayClaimButtonEnable() {
    co_await platform::WaitForSeconds{2.0f};
    setShown(ClaimButton, true);
}

// Runs when the level-end wheel closes and when the ball is offered: the plain claim button
// replaces the tutorial one.
void LevelCompleteMenu::EnableClaimButtonsAfterRewardNoThanks() {
    setShown(ClaimButtonForTutorialLevels, false);
    setShown(ClaimButton, true);
}

void LevelCompleteMenu::EnableClaimButtonsAfterRewardTake() {
    setShown(ClaimButtonForTutorialLevels, true);
    setShown(ClaimButton2x, false);
    setShown(ClaimButton, false);
}

// ---- The claim ------------------------------------------------------------------------------------------

void LevelCompleteMenu::LevelSuccessNextButton() {
    Log::debug("==>3 LevelSuccessNextButton");
    startRoutine(LevelSuccessClaimButtonClick());
}

// This is the show alone: no coins are credited here, and without a hub the claim still waits and
// pays.
void LevelCompleteMenu::coinFlight() {
    if (MenuManager* hub = MenuManager::Instance()) {
        hub->moveObject("coins", CoinImage);
        hub->moveConsumable();
    }
}

void LevelCompleteMenu::payCoins(int amount) {
    // The flag goes up together with the credit, with no wait in between, so an advert finds the
    // coins either unpaid, and doubles them, or paid, and tops them up.
    coinsPaid_ = true;
    GenericVariables::AddCoins(amount);
}

platform::Routine LevelCompleteMenu::LevelSuccessClaimButtonClick() {
    if (isTransitioningLevel) {
        Log::debug(
            "[LevelCompleteMenu] Already transitioning, ignoring duplicate LevelSuccessClaimButtonClick "
            "call.");
        co_return;
    }
    // The flag stays up until the next onEnable, also after this routine ends, so one showing has
    // one claim.
    isTransitioningLevel = true;
    GameConstants::missionPlayedVia() = GameConstants::MissionPlayedVia::none;
    Log::debug("LevelSuccesNextbutton");
    setInteractable(ClaimButton, false);
    setInteractable(ClaimButton2x, false);
    setInteractable(ClaimButtonForTutorialLevels, false);

    if (platform::SceneLoader::activeSceneIndex() < 2) {
        MenuManager::ChangeTimeScale(1.0f);
        co_return;
    }
    MenuManager::ChangeTimeScale(1.0f);
    coinFlight();
    co_await platform::WaitForSeconds{kCoinFlightSeconds};
    // A doubled reward that came in meanwhile has doubled what is paid here.
    if (!coinsPaid_) payCoins(GameConstants::CoinsEarned());
    co_await platform::WaitForSeconds{kMoveOnDelay};
    Log::debug("Current level:" + std::to_string(GameConstants::GetLevelNumber()));
    Log::debug("Levels passed:" + std::to_string(GenericVariables::getTotalLevelsPassed()));
    nextLevelChoice();
}

void LevelCompleteMenu::nextLevelChoice() {
    if (advanced_) {
        Log::debug("[LevelCompleteMenu] Already moved on from this summary.");
        return;
    }
    advanced_ = true;
    GamePlayManager* gpm = GamePlayManager::instance();
    // The total is read again here, so if it has moved on since the summary opened, a new win
    // takes the first branch too. That does no harm to the ladder: both ladder branches end in
    // loadNextLevel and differ in the log text alone. The bonus branch needs an unchanged total,
    // and it unlocks the next level itself.
    if (GameConstants::GetLevelNumber() != GenericVariables::getTotalLevelsPassed()) {
        Log::debug("------ Play level Next Repeated Level");
        PlayLevelIfRepeated();
    } else if (gpm && gpm->BonusLevel) {
        Log::debug("------ Play level Next Bonus Level");
        NextPlayBonusLevel();
    } else {
        Log::debug("------ Play level Next Not Repeated Level");
        PlayLevelIfNotRepeated();
    }
}

void LevelCompleteMenu::loadNextLevel(bool repeated) {
    MenuManager* hub = MenuManager::Instance();
    if (!hub) {
        Log::error("LevelCompleteMenu: MenuManager.Instance is null");
        return;
    }
    const int level = GameConstants::GetLevelNumber();
    // At the end of the ladder the level menu opens and the stored number stays. Otherwise level
    // 41 stores 42 before the details are set and the level is loaded.
    if (level == GameConstants::getTotalLevels() || level > 300) {
        hub->levelSuccessTakeToLevelMenu();
        Log::debug("Enavleling level sucess take to Level Menu 2");
        return;
    }
    GameConstants::SetLevelNumber(level + 1);
    Log::debug(
        (repeated ? "Level number is ................................. " : "SetLevelNumber() Value ..... ") +
        std::to_string(level + 1));
    PopUpLevelDetailsSetter().LevelDetailsSetter();
    if (GamePlayManager* gpm = GamePlayManager::instance()) gpm->ResetScore();
    hub->DisableAll();
    hub->LoadLevel();
}

void LevelCompleteMenu::PlayLevelIfRepeated() {
    loadNextLevel(true);
}

void LevelCompleteMenu::PlayLevelIfNotRepeated() {
    loadNextLevel(false);
}

void LevelCompleteMenu::NextPlayBonusLevel() {
    MenuManager* hub = MenuManager::Instance();
    GamePlayManager* gpm = GamePlayManager::instance();
    if (!hub || !gpm) {
        Log::error("LevelCompleteMenu.NextPlayBonusLevel: the hub or the level controller is missing");
        return;
    }
    // The bonus level is loaded under number 0. The ladder number is saved here, stays replaced by
    // 0 while the details setter and LoadLevel run, and comes back before UnlockNextLevel is
    // called, which therefore does not find the 0.
    GameConstants::LevelNumberPlayed() = GameConstants::GetLevelNumber();
    Log::debug("SetLevelNumber() Value ..... " + std::to_string(GameConstants::LevelNumberPlayed()));
    GameConstants::SetLevelNumber(0);
    PopUpLevelDetailsSetter().LevelDetailsSetter();
    hub->DisableAll();
    gpm->ResetScore();
    hub->LoadLevel();
    GameConstants::SetLevelNumber(GameConstants::LevelNumberPlayed());
    gpm->UnlockNextLevel();
}

// ---- Double coins ---------------------------------------------------------------------------------------

void LevelCompleteMenu::onClickClaim2xCoinButton() {
    rewardsteps::askForRewardedAd(1, "LevelCompleteMenu");
}

void LevelCompleteMenu::giveRewardScore2x() {
    startRoutine(DelayGiveRewardScore2x());
}

// The total is the same whenever the advert comes. With 120 earned: before the claim, this routine
// pays 240 itself and moves on; during the claim's coin flight, it raises CoinsEarned to 240 and
// the claim pays that; after the claim has paid 120, it adds the other 120.
platform::Routine LevelCompleteMenu::DelayGiveRewardScore2x() {
    if (doubled_) {
        Log::debug("[LevelCompleteMenu] The coins of this level are doubled already.");
        co_return;
    }
    // Set before the amount is read, since a second pass would start from the doubled value and
    // turn 240 into 480.
    doubled_ = true;
    MenuManager::ChangeTimeScale(1.0f);
    Watched2xRewardAd() = true;
    setInteractable(ClaimButton, false);
    setInteractable(ClaimButton2x, false);
    setShown(ClaimButton, false);
    setShown(ClaimButton2x, false);
    GenericVariables::RewardAdIndex() = -1;

    const int earned = GameConstants::CoinsEarned();
    const int amount = 2 * earned;
    if (CoinsText) CoinsText->setText(std::to_string(amount));
    GameConstants::CoinsEarned() = amount;

    if (coinsPaid_) {
        // The claim has paid the single amount: the advert's half follows.
        GenericVariables::AddCoins(earned);
        showCoinBalance(CoinsTxt);
        co_return;
    }
    if (isTransitioningLevel) co_return;  // the running claim pays the doubled amount and moves on

    // From here this routine takes the place of the claim, and the flag turns away
    // LevelSuccessClaimButtonClick, which would start a second coin flight.
    isTransitioningLevel = true;
    coinFlight();
    co_await platform::WaitForSeconds{kCoinFlightSeconds};
    payCoins(amount);
    showCoinBalance(CoinsTxt);
    co_await platform::WaitForSeconds{0.2f};
    nextLevelChoice();
}

// ---- Scene controls -------------------------------------------------------------------------------------

platform::Routine LevelCompleteMenu::EnableDisableSpinWheelLevelEndImage(float time, bool state) {
    co_await platform::WaitForSeconds{time};
    setShown(levelEndSpinWheelImage, state);
    if (levelEndSpinWheelImage)
        if (auto* animator = levelEndSpinWheelImage->getComponent<platform::Animator>())
            animator->setEnabled(state);
}

// This form gives no handle back. SetClaimButtons starts the routine below itself, because it has
// to wait until the pop-up is open.
void LevelCompleteMenu::FootballGiveaway(float time) {
    startRoutine(footballGiveaway(time));
}

platform::Routine LevelCompleteMenu::footballGiveaway(float time) {
    co_await platform::WaitForSeconds{time};
    setShown(footballGiveAwayMenu, true);
    EnableClaimButtonsAfterRewardNoThanks();
}

void LevelCompleteMenu::RewardMenuCall(float time) {
    startRoutine(rewardMenuCall(time));
}

platform::Routine LevelCompleteMenu::rewardMenuCall(float time) {
    co_await platform::WaitForSeconds{time};
    setShown(RewardCostumeMenu, true);
}

// ---- Reward track ---------------------------------------------------------------------------------------

void LevelCompleteMenu::SetProgressFill(float target) {
    // Two fills at once would write different values to the same bar in one frame, so the old one
    // is stopped first.
    stopRoutine(progressFillRoutine);
    progressFillRoutine = startRoutine(FillProgressBar(target));
}

platform::Routine LevelCompleteMenu::FillProgressBar(float target) {
    target = std::clamp(target, 0.0f, 1.0f);
    Log::debug("[FillProgressBar] Animating to targetFill=" + shortestText(target));
    if (!RewardProgressImage && !RewardItemImage) {
        Log::warning("[FillProgressBar] RewardProgressImage and RewardItemImage are both null!");
        co_return;
    }
    auto show = [this](float value) {
        setFill(RewardProgressImage, value);
        setFill(RewardItemImage, value);
        if (RewardProgressText)
            RewardProgressText->setText(std::to_string(static_cast<int>(std::round(value * 100.0f))) + "%");
    };
    // Starting from what the progress picture shows lets a new target continue without a jump.
    // Without that picture the fill starts at 0, even if the item picture is there.
    const float start = RewardProgressImage ? RewardProgressImage->fillAmount() : 0.0f;
    const float duration = progressFillDuration;
    float elapsed = 0.0f;
    while (elapsed < duration) {
        elapsed += platform::Time::deltaTime();
        const float t = std::clamp(elapsed / duration, 0.0f, 1.0f);
        // This is the smoothstep, slow at both ends. From 0.2 to 0.6, a quarter of the time gives
        // 0.15625 and a fill of 0.2625, shown as 26%.
        const float s = t * t * (3.0f - 2.0f * t);
        show(start + (target - start) * s);
        co_await platform::NextFrame{};
    }
    // This sets the exact target, also when the duration is zero and the loop never runs.
    show(target);
    Log::debug("[FillProgressBar] Done. fillAmount=" + shortestText(target));
}

void LevelCompleteMenu::RewardProgress() {
    float p = GameConstants::GetRewardProgress();
    const int level = GameConstants::GetLevelNumber();
    Log::debug("[RewardProgress] Start ProgressValue=" + shortestText(p) +
               " LevelNumber=" + std::to_string(level) +
               " TotalLevelsPassed=" + std::to_string(GenericVariables::getTotalLevelsPassed()) +
               " Mode=" + std::to_string(GameConstants::Mode()) +
               " isNewLevelCompletion=" + boolWord(isNewLevelCompletion) +
               " displayRewardon1st2ndLevelend=" + boolWord(GameConstants::displayRewardon1st2ndLevelend()));
    // A replay or a bonus level earns no progress; the bar is drawn at its stored value and
    // nothing is saved.
    if (!isNewLevelCompletion) {
        Log::debug("NO PROGRESSSSSS");
        SetProgressFill(p);
        return;
    }
    Log::debug("YES PROGRESSSSSS");
    p += kProgressStep;
    if (GameConstants::displayRewardon1st2ndLevelend()) {
        if (level == 2 && GameConstants::getLevel1stEndReward() == "No")
            GameConstants::setLevel1stEndReward("Yes");
        if (level == 5 && GameConstants::getLevel2ndEndReward() == "No")
            GameConstants::setLevel2ndEndReward("Yes");
        // The cap makes a full bar exactly 1.0f, which SetClaimButtons and the test below compare
        // with ==. A sum slightly above 1 would miss both.
        p = std::min(p, 1.0f);
        Log::debug("Progress Value " + shortestText(p));
    }
    SetProgressFill(p);
    GameConstants::SetRewardProgress(p);
    const int cursor = GameConstants::GetGameOverRewardNumber();
    // While the track has items, a full bar stays stored, so that SetClaimButtons can offer the
    // item and onDisable can empty the bar afterwards. With the cursor at 36 there is nothing to
    // offer, and the stored progress drops to 0 at once.
    if (p == 1.0f && cursor <= 35) return;
    if (cursor > 35) GameConstants::SetRewardProgress(0.0f);
}

// Walks the cursor to the next item the player does not have, together with IncrementRewardNumber,
// which calls back here. With the cursor at 4 and items 4 and 5 owned, it stores 5, then 6, and
// stops there. Each round moves up by one, so the calls end at 35 at the latest.
void LevelCompleteMenu::SelectRewardToOffer() {
    Log::debug("Select Custome Reward Here ----------");
    RewardNumber = GameConstants::GetGameOverRewardNumber();
    Log::debug("Reward Number is " + std::to_string(RewardNumber));
    if (RewardNumber == kAllRewardsDone) {
        Log::debug("All reward Claimed");
        setShown(RewardProgressPanel, false);
        return;
    }
    if (RewardNumber < 1 || RewardNumber > kAllRewardsDone) return;
    if (rewardItemDone(RewardNumber)) {
        Log::debug("SelectRewardToOffer() Reward is Claimed or Bought");
        // An item owned in another way is marked as claimed too, so the claim record agrees with
        // the cursor that passes it.
        GameConstants::SetGameOverRewardClaim(RewardNumber);
        IncrementRewardNumber();
    } else {
        Log::debug("SelectRewardToOffer() Reward is not Claimed or Bought");
    }
}

void LevelCompleteMenu::IncrementRewardNumber() {
    if (RewardNumber < 35) {
        GameConstants::SetGameOverRewardNumber(RewardNumber + 1);
        SelectRewardToOffer();
        return;
    }
    if (GameConstants::GetGameOverRewardNumber() <= 35) {
        // Past item 35 the search starts again from the front and takes the first item for which
        // GetGameOverRewardClaim2 is true. It stores that number and stops, without the owned
        // check; the next call of SelectRewardToOffer makes it.
        for (int n = 1; n <= 35; ++n) {
            if (GameConstants::GetGameOverRewardClaim2(n)) {
                GameConstants::SetGameOverRewardNumber(n);
                return;
            }
        }
    }
    // With no item found the cursor leaves the track, and the next call of SelectRewardToOffer
    // hides the progress panel.
    GameConstants::SetGameOverRewardNumber(kAllRewardsDone);
}
