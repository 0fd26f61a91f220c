/*
 * Offers one item of a numbered reward track and settles it as taken or refused.
 * SelectRewardImageToShow turns the stored number into a kind and an id and keeps them in members,
 * which GiveRewardCostume and CloseButtonClicked act on later. A paid advert saves the item with
 * status 2 and puts it on; a refusal moves the track on and raises status 0 to 1. Either answer
 * resets the reward progress and deactivates the panel, and onDisable then gives the screen back
 * to the summary.
 */
#include "levelend/RewardCostumeManager.h"

#include "data/FixedTables.h"
#include "data/GameConstants.h"
#include "data/GenericVariables.h"
#include "kick/BallRendererHandler.h"
#include "levelend/LevelCompleteMenu.h"
#include "levelend/RewardSteps.h"
#include "levelplay/GamePlayManager.h"
#include "menus/CustomizationScript.h"
#include "menus/MenuManager.h"
#include "menus/SoundManagerNew.h"
#include "platform/log.h"
#include "platform/particles.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "services/AdController.h"
#include "services/PluginCallBackManager.h"

using platform::Log;
using rewardsteps::setShown;

// Odd numbers are footballs; even ones go round celebration, kit and skin in steps of six. Numbers
// 1, 3 and 5 take football entries 0, 1 and 2, while 8, 10 and 12 take entry 1 of celebrations,
// kits and skins. n has to be at least 1, as 0 would index the skins at -1;
// SelectRewardImageToShow tests onTrack before calling.
RewardTrackItem rewardTrackItem(int n) {
    if (n % 2 == 1) return {RewardName::football, GameConstants::RewardFootballstoOffer[(n - 1) / 2]};
    if (n % 6 == 2) return {RewardName::celebration, GameConstants::RewardCelebrationstoOffer[(n - 2) / 6]};
    if (n % 6 == 4) return {RewardName::kit, GameConstants::RewardBodystoOffer[(n - 4) / 6]};
    return {RewardName::skin, GameConstants::RewardSkinstoOffer[n / 6 - 1]};
}

// An id means something only together with its kind, since each kind is looked up through its own
// function. CloseButtonClicked takes 0 as not yet offered or owned.
int rewardItemStatus(const RewardTrackItem& item) {
    switch (item.kind) {
        case RewardName::kit:
            return GenericVariables::checkUnlockedBodyWithStatus(item.id);
        case RewardName::skin:
            return GenericVariables::checkUnlockedSkinWithStatus(item.id);
        case RewardName::football:
            return GenericVariables::checkUnlockedFootballWithStatus(item.id);
        case RewardName::celebration:
            return GenericVariables::checkUnlockedCelebrationWithStatus(item.id);
    }
    // Reached only by a value that matches none of the cases.
    return 0;
}

void saveRewardItemStatus(const RewardTrackItem& item, int status) {
    const int id = item.id;
    switch (item.kind) {
        case RewardName::kit:
            GenericVariables::saveUnlockedBodyWithStatus(id, status);
            break;
        case RewardName::skin:
            GenericVariables::saveUnlockedSkinWithStatus(id, status);
            break;
        case RewardName::football:
            GenericVariables::saveUnlockedFootballWithStatus(id, status);
            break;
        case RewardName::celebration:
            GenericVariables::saveUnlockedCelebrationWithStatus(id, status);
            break;
    }
}

// The views point at string literals, so callers may keep them for as long as the program runs.
std::string_view rewardKindName(RewardName kind) {
    switch (kind) {
        case RewardName::kit:
            return "kit";
        case RewardName::skin:
            return "skin";
        case RewardName::football:
            return "football";
        case RewardName::celebration:
            return "celebration";
    }
    return "";
}

namespace {

void setSummaryCanvas(bool enabled) {
    if (LevelCompleteMenu* summary = LevelCompleteMenu::Instance())
        if (summary->_levelPassedCanvas) summary->_levelPassedCanvas->setEnabled(enabled);
}

// An id outside the list is ignored, so a reward without an entry there leaves the locks as they
// are.
void hideLock(const std::vector<CustomisationItem>& items, int id) {
    if (id >= 0 && id < static_cast<int>(items.size()))
        setShown(items[static_cast<std::size_t>(id)].LockImage, false);
}

}  // namespace

void RewardCostumeManager::onEnable() {
    Log::debug("RewardCostumeEnable");
    if (confettiParticle) confettiParticle->play();
    if (SoundManagerNew* sound = SoundManagerNew::instance()) sound->playSound("RewardWon", false);
    PluginCallBackManager::CostumeRewardAdComplete_().add(this, &RewardCostumeManager::GiveRewardCostume);
    // Only the summary's canvas is switched off, not its object; onDisable switches it on again.
    setSummaryCanvas(false);
    SelectRewardImageToShow();
    if (NoThanksButton) NoThanksButton->gameObject().setActive(false);
    // Brings the button just hidden back after kNoThanksDelay seconds.
    startRoutine(EnableNoThanksButton());
    if (GamePlayManager* gpm = GamePlayManager::instance()) setShown(gpm->GamePlaySceneCanvas, false);
}

void RewardCostumeManager::onDisable() {
    setSummaryCanvas(true);
    // The celebration repeat has no end of its own, so it is stopped here.
    stopRoutine(loop_);
    if (LevelCompleteMenu* summary = LevelCompleteMenu::Instance())
        if (summary->RewardItemImageWhite) summary->RewardItemImageWhite->gameObject().setActive(false);
    PluginCallBackManager::CostumeRewardAdComplete_().remove(this, &RewardCostumeManager::GiveRewardCostume);
}

platform::Routine RewardCostumeManager::EnableNoThanksButton() {
    co_await platform::WaitForSeconds{kNoThanksDelay};
    if (NoThanksButton) NoThanksButton->gameObject().setActive(true);
}

void RewardCostumeManager::SelectRewardImageToShow() {
    RewardNumber = GameConstants::GetGameOverRewardNumber();
    Log::debug("Reward Number callled");
    Log::debug("Reward Number: " + std::to_string(RewardNumber));
    // Off the track no item is shown or claimed, and kind and id keep their former values. Both
    // answers therefore test onTrack again before using them.
    if (!onTrack()) return;
    const RewardTrackItem item = rewardTrackItem(RewardNumber);
    _rewardName = item.kind;
    EnableNewItemNameText(item.kind);
    RewardOfferNumber = item.id;
    switch (item.kind) {
        case RewardName::football:
            FootballToShow(item.id);
            break;
        case RewardName::kit:
            PlayerKitToShow(item.id);
            break;
        case RewardName::skin:
            PlayerSkinToShow(item.id);
            break;
        case RewardName::celebration:
            PlayerCelebrationToShow(item.id);
            break;
    }
    // Claimed from the moment it is shown: a game closed without an answer skips it later.
    GameConstants::SetGameOverRewardClaim(RewardNumber);
}

void RewardCostumeManager::EnableNewItemNameText(RewardName kind) {
    // Both models go off first, then the last line turns one on: the ball for a football, the
    // character for the other three kinds.
    setShown(_3dBallRewardShow, false);
    setShown(_3dCharacterRewardShow, false);
    for (auto& caption : RewardNameTextArray)
        if (caption) caption->gameObject().setActive(false);
    // The kind serves as the index, so the captions must stand in the order of the RewardName
    // values.
    if (auto& caption = RewardNameTextArray[static_cast<std::size_t>(kind)])
        caption->gameObject().setActive(true);
    setShown(kind == RewardName::football ? _3dBallRewardShow : _3dCharacterRewardShow, true);
}

void RewardCostumeManager::FootballToShow(int id) {
    if (!_3dBallRewardShow) return;
    BallRendererHandler* balls = _3dBallRewardShow->getComponent<BallRendererHandler>();
    if (!balls) return;
    balls->DisableFootballs();
    // With an id outside the list no ball is turned on.
    if (id >= 0 && id < static_cast<int>(balls->foorball_Renderers.size()))
        setShown(balls->foorball_Renderers[static_cast<std::size_t>(id)], true);
}

void RewardCostumeManager::PlayerKitToShow(int id) {
    if (CustomizationScript* looks = CustomizationScript::instance(); looks && _3dCharacterRewardShow)
        looks->ChangeBody(*_3dCharacterRewardShow, id);
}

// The call takes the model alone, so the id plays no part here.
void RewardCostumeManager::PlayerSkinToShow(int) {
    if (CustomizationScript* looks = CustomizationScript::instance(); looks && _3dCharacterRewardShow)
        looks->ChangePalyerSkinForRewardCostume(*_3dCharacterRewardShow);
}

void RewardCostumeManager::PlayerCelebrationToShow(int id) {
    ++celebrationPlays_;
    if (CustomizationScript* looks = CustomizationScript::instance(); looks && _3dCharacterRewardShow)
        looks->ChangeCelebration(*_3dCharacterRewardShow, id);
    // Stopping the pending wait first keeps a single repeat alive. loopAnimation calls this method
    // as its last step, so nothing of that routine is left to lose.
    stopRoutine(loop_);
    loop_ = startRoutine(loopAnimation(id));
}

platform::Routine RewardCostumeManager::loopAnimation(int id) {
    // Real time keeps the celebration repeating at time scale 0. Each round ends by calling
    // PlayerCelebrationToShow, which plays it and starts a new routine for the next.
    co_await platform::WaitForSecondsRealtime{kCelebrationLoop};
    PlayerCelebrationToShow(id);
}

void RewardCostumeManager::OnClickGetCostumeButton() {
    LevelCompleteMenu::Watched2xRewardAd() = true;
    rewardsteps::askForRewardedAd(4, "RewardCostumeManager");
}

void RewardCostumeManager::GiveRewardCostume() {
    GenericVariables::RewardAdIndex() = -1;
    // Off the track nothing is saved, put on or announced, yet the panel still closes and the
    // progress still returns to 0.
    if (onTrack()) {
        const int id = RewardOfferNumber;
        // A later refusal cannot lower this 2, as CloseButtonClicked writes only over 0.
        saveRewardItemStatus({_rewardName, id}, 2);
        CustomizationScript* looks = CustomizationScript::instance();
        MenuManager* hub = MenuManager::Instance();
        // Each case stores the item as the current choice, hides its lock and then applies it. The
        // choice is saved even without a CustomizationScript; only the visible part is dropped.
        switch (_rewardName) {
            case RewardName::kit:
                GenericVariables::saveBody(id);
                if (looks) {
                    hideLock(looks->Bodys, id);
                    looks->ChangeBody(id);
                }
                break;
            case RewardName::skin:
                GenericVariables::saveSkin(id);
                if (looks) {
                    hideLock(looks->Skins, id);
                    // This call has to be given the model, so the skin is put on only when the hub
                    // has a selected player.
                    if (hub && hub->SelectedPlayer) looks->ChangeSkin(*hub->SelectedPlayer, id);
                }
                break;
            case RewardName::football:
                GenericVariables::saveFootball(id);
                if (looks) {
                    hideLock(looks->Footballs, id);
                    looks->ChangeFootball(id);
                }
                break;
            case RewardName::celebration:
                GenericVariables::saveCelebration(id);
                if (looks) {
                    hideLock(looks->Celebrations, id);
                    looks->ChangeCelebration(id);
                }
                break;
        }
        GameConstants::SetGameOverRewardClaim(RewardNumber);
        Answered().raise({RewardNumber, {_rewardName, id}, true});
    }
    if (LevelCompleteMenu* summary = LevelCompleteMenu::Instance())
        summary->EnableClaimButtonsAfterRewardTake();
    GameConstants::SetRewardProgress(0.0f);
    gameObject().setActive(false);
}

void RewardCostumeManager::IncrementRewardNumber() {
    // Runs from 1 to 35 and wraps: 34 leads to 35, and 35 to 1. The step starts from the member,
    // which stays as it is, so a second call would store the same number.
    GameConstants::SetGameOverRewardNumber(RewardNumber < 35 ? RewardNumber + 1 : 1);
}

void RewardCostumeManager::CloseButtonClicked() {
    // Takes back the claim that SelectRewardImageToShow wrote when the item appeared.
    GameConstants::SetGameOverRewardUnClaim(RewardNumber);
    IncrementRewardNumber();
    if (LevelCompleteMenu* summary = LevelCompleteMenu::Instance()) {
        const int level = GameConstants::GetLevelNumber();
        // With the early display on, refusing on level 1 or 2 brings the same buttons as taking
        // the reward; from level 3 on it brings the no-thanks ones.
        if (GameConstants::displayRewardon1st2ndLevelend() && (level == 1 || level == 2)) {
            summary->EnableClaimButtonsAfterRewardTake();
        } else {
            if (GameConstants::displayRewardon1st2ndLevelend()) Log::debug("2d button enable");
            summary->EnableClaimButtonsAfterRewardNoThanks();
        }
    }
    GameConstants::SetRewardProgress(0.0f);
    if (onTrack()) {
        const RewardTrackItem item{_rewardName, RewardOfferNumber};
        // An item already owned stays owned: refusing it again offers nothing new.
        if (rewardItemStatus(item) == 0) saveRewardItemStatus(item, 1);
        // RewardNumber still names the refused item, since only the stored number has moved on.
        Answered().raise({RewardNumber, item, false});
    }
    // Last, because deactivating runs onDisable, which shows the summary with the buttons chosen
    // above.
    gameObject().setActive(false);
}
