/*
 * Runs one opening of the gift panel, from activation to close. Enabling the object freezes time,
 * hides the display and walks the saved gift number forward to the next item neither claimed nor
 * owned; the player's answer then records the claim and deactivates the object. The display, the
 * time scale and the PanelClosed event are dealt with in onDisable, whichever way the panel goes
 * away. The offered item lives only from its selection until that event, so a grant has to come
 * before the close.
 */
#include "levelplay/InGameGiftRewardHandler.h"

#include <string>

#include "data/FixedTables.h"
#include "data/GameConstants.h"
#include "data/GenericVariables.h"
#include "kick/BallRendererHandler.h"
#include "levelend/RewardCostumeManager.h"
#include "levelend/RewardSteps.h"
#include "levelplay/GamePlayManager.h"
#include "levelplay/HudManager.h"
#include "menus/CustomizationScript.h"
#include "menus/MenuManager.h"
#include "menus/SoundManagerNew.h"
#include "platform/log.h"
#include "platform/particles.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "services/AnalyticsManagerSkorvo.h"
#include "services/PluginCallBackManager.h"

using platform::Log;
using rewardsteps::setShown;

std::optional<GiftItem> giftCycleItem(int n) {
    // Footballs and kits in turn; the last kit is gift 18, so gifts 19 and 20 are footballs.
    if (n < 1 || n > 20) return std::nullopt;
    const auto& balls = GameConstants::GiftBoxRewardFootballstoOffer;
    const auto& kits = GameConstants::GiftBoxRewardBodystoOffer;
    // Odd gifts 1 to 17 take footballs 0 to 8 of the list and even gifts 2 to 18 take kits 0 to 8,
    // so gifts 19 and 20 go on with footballs 9 and 10. The lists must hold at least 11 footballs
    // and 9 kits.
    if (n >= 19) return GiftItem{RewardGift::football, balls[static_cast<std::size_t>(n - 10)]};
    if (n % 2 == 1) return GiftItem{RewardGift::football, balls[static_cast<std::size_t>((n - 1) / 2)]};
    return GiftItem{RewardGift::Body, kits[static_cast<std::size_t>(n / 2 - 1)]};
}

std::string_view giftKindName(RewardGift kind) {
    return kind == RewardGift::football ? "football" : "kit";
}

namespace {

// The ownership check and the later save both go through this mapping, so they address the same
// entry.
RewardTrackItem trackItem(const GiftItem& item) {
    return {item.kind == RewardGift::football ? RewardName::football : RewardName::kit, item.id};
}

void transition(Event_triggers trigger) {
    AnalyticsManagerSkorvo::Instance().Event_Transitions(trigger, Event_State::Menu_Events);
}

void setCanvas(const platform::Ref<platform::ui::Canvas>& canvas, bool enabled) {
    if (canvas) canvas->setEnabled(enabled);
}

}  // namespace

void InGameGiftRewardHandler::awake() {
    registerSingleton(*this, SingletonRule::FirstWins);
}

void InGameGiftRewardHandler::onEnable() {
    transition(Event_triggers::UnlockGiftBox_InGameplay_Panel_Shown);
    // Set before the selection below, which can deactivate the object while this method still
    // runs; onDisable then sees an open panel and undoes the pause.
    open_ = true;
    offered_.reset();
    answer_ = Answer::none;
    setDisplay(false);
    MenuManager::ChangeTimeScale(0.0f);
    if (confetieParticle) {
        confetieParticle->clear();
        confetieParticle->play();
    }
    if (SoundManagerNew* sound = SoundManagerNew::instance()) sound->playSound("RewardWon", false);
    SelectRewardToOffer();
    if (!gameObject().activeSelf()) return;  // every gift is done with
    // Without a dispatch manager the gift counts as not free, so the advert button is the one
    // shown.
    const PluginCallBackManager* dispatch = PluginCallBackManager::instance();
    const bool free = dispatch && dispatch->IsFreeGift;
    setShown(RewBtn, !free);
    setShown(SelectBtn, free);
}

void InGameGiftRewardHandler::onDisable() {
    // A disable with no opening before it must not touch the time scale or raise the event.
    if (!open_) return;
    open_ = false;
    setDisplay(true);
    // Play resumes however the panel closes, also when it closed itself with every gift done.
    MenuManager::ChangeTimeScale(1.0f);
    // Raised after play is restored but before the two fields are cleared, because listeners get
    // this opening's item and answer from them. An opening that finds every gift done reports
    // number 21, no item and Answer::none.
    PanelClosed().raise(Closed{RewardNumber, offered_, answer_});
    offered_.reset();
    answer_ = Answer::none;
}

void InGameGiftRewardHandler::setDisplay(bool shown) {
    if (HudManager* hud = HudManager::instance()) {
        if (hud->UI_Canvas)
            if (auto* canvas = hud->UI_Canvas->getComponent<platform::ui::Canvas>())
                canvas->setEnabled(shown);
        setCanvas(hud->shootArea_Canvas, shown);
        setCanvas(hud->flyingBubbleCanvas, shown);
    }
    MenuManager* hub = MenuManager::Instance();
    if (!hub || !hub->settingsButton) return;
    if (!shown) {
        // The state is remembered on hiding, so a settings button that was already hidden stays
        // hidden when the panel closes.
        settingButtonCheck = hub->settingsButton->activeSelf();
        if (settingButtonCheck) hub->settingsButton->setActive(false);
    } else if (settingButtonCheck) {
        hub->settingsButton->setActive(true);
    }
}

void InGameGiftRewardHandler::SelectRewardToOffer() {
    Log::debug("Select reward to offer");
    // Each pass marks one gift claimed, so the walk ends at an item or at 21 within two rounds.
    for (int pass = 0; pass <= 2 * GameConstants::TotalInGameGiftRewards() + 1; ++pass) {
        RewardNumber = GameConstants::GetInGameGiftRewardNumber();
        Log::debug("Reward Number is " + std::to_string(RewardNumber));
        if (RewardNumber == kAllGiftsDone) {
            Log::debug("All reward Claimed");
            gameObject().setActive(false);
            return;
        }
        const std::optional<GiftItem> item = giftCycleItem(RewardNumber);
        if (!item) return;
        // GetInGameGiftRewardClaim2 is true while a gift is still to be claimed. Status 2 is what
        // showing an item saves, so an item whose opening ended without an answer is passed over
        // next time.
        if (!GameConstants::GetInGameGiftRewardClaim2(RewardNumber) ||
            rewardItemStatus(trackItem(*item)) == 2) {
            Log::debug("SelectRewardToOffer() Reward is Claimed or Bought");
            GameConstants::SetInGameGiftRewardClaim(RewardNumber);
            IncrementRewardNumber();
            continue;
        }
        Log::debug("SelectRewardToOffer() Reward is not Claimed or Bought");
        // Must be set before EnableNewItemNameText, which reads it to pick the model and save the
        // status.
        RewardOfferNumber = item->id;
        _rewardName = item->kind;
        offered_ = item;
        EnableNewItemNameText(item->kind);
        return;
    }
}

// Moves on by one up to the last gift, then returns to the lowest gift still to be claimed. With
// 20 gifts and gift 7 open, 20 is followed by 7; with none open, by 21. The caller marks the
// current gift claimed first, or the search could find it again.
void InGameGiftRewardHandler::IncrementRewardNumber() {
    const int total = GameConstants::TotalInGameGiftRewards();
    if (RewardNumber < total) {
        GameConstants::SetInGameGiftRewardNumber(RewardNumber + 1);
        return;
    }
    int next = kAllGiftsDone;
    for (int n = 1; n <= total; ++n)
        if (GameConstants::GetInGameGiftRewardClaim2(n)) {
            next = n;
            break;
        }
    GameConstants::SetInGameGiftRewardNumber(next);
}

void InGameGiftRewardHandler::EnableNewItemNameText(RewardGift kind) {
    setShown(_3dBallRewardShow, false);
    setShown(_3dCharacterRewardShow, false);
    if (RewardNameText) RewardNameText->setText("NEW ITEM");
    if (kind == RewardGift::football)
        FootballToShow(RewardOfferNumber);
    else
        PlayerBodyToShow(RewardOfferNumber);
    saveRewardItemStatus(trackItem({kind, RewardOfferNumber}), 2);
}

void InGameGiftRewardHandler::FootballToShow(int id) {
    setShown(_3dBallRewardShow, true);
    BallRendererHandler* balls =
        _3dBallRewardShow ? _3dBallRewardShow->getComponent<BallRendererHandler>() : nullptr;
    if (!balls) return;
    // All models go off first so that one football shows at most; an id outside the list leaves
    // none.
    balls->DisableFootballs();
    if (id >= 0 && id < static_cast<int>(balls->foorball_Renderers.size()))
        setShown(balls->foorball_Renderers[static_cast<std::size_t>(id)], true);
}

void InGameGiftRewardHandler::PlayerBodyToShow(int id) {
    setShown(_3dCharacterRewardShow, true);
    if (CustomizationScript* looks = CustomizationScript::instance(); looks && _3dCharacterRewardShow)
        looks->ChangeBody(*_3dCharacterRewardShow, id);
}

// Nothing is granted here: the item follows when the watched advert's reward reaches
// OnClickGetNowButton.
void InGameGiftRewardHandler::OnClickOnRew() {
    rewardsteps::askForRewardedAd(kGiftAdvertCode, "InGameGiftRewardHandler");
}

void InGameGiftRewardHandler::OnClickGetNowButton() {
    // Only the item this opening shows is granted, and only while it is shown: a late or repeated callback
    // of the advert grants nothing.
    if (!offered_ || !gameObject().activeInHierarchy()) {
        GenericVariables::RewardAdIndex() = -1;
        return;
    }
    transition(Event_triggers::UnlockGiftBox_InGameplay_Panel_Selected);
    MenuManager::ChangeTimeScale(1.0f);
    GameConstants::SetInGameGiftRewardClaim(RewardNumber);
    GiveRewardCostume();
    if (GamePlayManager* level = GamePlayManager::instance()) level->SetSelectedPlayerTextures();
    // Closing clears the offered item through onDisable, so the grant and the new textures come
    // first.
    close(Answer::get);
}

// The gift is marked claimed but the number stays; the next opening finds it claimed and steps
// past it.
void InGameGiftRewardHandler::OnClickLaterButton() {
    transition(Event_triggers::UnlockGiftBox_InGameplay_Panel_Later);
    MenuManager::ChangeTimeScale(1.0f);
    GameConstants::SetInGameGiftRewardClaim(RewardNumber);
    close(Answer::later);
}

void InGameGiftRewardHandler::close(Answer answer) {
    // Stored before the deactivation, since onDisable reports it.
    answer_ = answer;
    gameObject().setActive(false);
}

void InGameGiftRewardHandler::GiveRewardCostume() {
    GenericVariables::RewardAdIndex() = -1;
    if (!offered_) return;
    const int id = offered_->id;
    CustomizationScript* looks = CustomizationScript::instance();
    // A menu list may be shorter than the item's id; then no lock is hidden, but the item is still
    // saved.
    auto hideLock = [](const std::vector<CustomisationItem>& items, int item) {
        if (item >= 0 && item < static_cast<int>(items.size()))
            setShown(items[static_cast<std::size_t>(item)].LockImage, false);
    };
    if (offered_->kind == RewardGift::football) {
        GenericVariables::saveFootball(id);
        if (looks) {
            hideLock(looks->Footballs, id);
            looks->ChangeFootball(id);
        }
    } else {
        GenericVariables::saveBody(id);
        if (looks) {
            hideLock(looks->Bodys, id);
            looks->ChangeBody(id);
        }
    }
    GameConstants::SetInGameGiftRewardClaim(RewardNumber);
    AnalyticsManagerSkorvo::Instance().Customization_Analytics(
        offered_->kind == RewardGift::football ? Customization_Type::ball : Customization_Type::kit, id,
        Unlock_Type::By_Ads);
}
