// The way into a cup: the offer between levels, the unlock by adverts or purchase, and the choice to
// continue or restart a cup under way.
#include <string>

#include "data/CupKeys.h"
#include "data/GameConstants.h"
#include "data/GenericVariables.h"
#include "levelplay/GamePlayManager.h"
#include "menus/MenuManager.h"
#include "modes/cups/CupDialogs.h"
#include "modes/cups/WorldCupManager.h"
#include "modes/versus/AdvertProgress.h"
#include "modes/versus/VersusEntry.h"
#include "platform/gameobject.h"
#include "platform/log.h"
#include "services/AnalyticsManagerSkorvo.h"
#include "services/PluginCallBackManager.h"
#include "services/Purchaser.h"
#include "services/SmallAdServices.h"

namespace gc = GameConstants;
using cupscreens::CupPanel;
using platform::Log;

namespace {

// The dialogs here unblock the placements when they open and block them again when they close.
void blockAdvertClicks(bool block) {
    if (GadsmeManager* placements = GadsmeManager::Instance()) placements->BlockGadsmeClick(block);
}

// Without a manager the answer is None, which matches no cup, so a play button then opens no
// panel.
LeagueState activeCup() {
    const WorldCupManager* cups = WorldCupManager::instance();
    return cups ? cups->_leagueState : LeagueState::None;
}

// Entered from play, the level's own shot handler lets go so only the cup scores.
void recordEntry() {
    // leaveCup() and the close buttons read this record later to choose between the Classic level
    // and the menus. It has to be written on both branches, or the way in of an earlier cup would
    // decide how this one is left.
    if (versusentry::inGameplay()) {
        gc::worldCupModePlayedViaState() = gc::WorldCupModePlayedVia::gameplay;
        if (GamePlayManager* gpm = GamePlayManager::instance()) gpm->EventsUnlink();
    } else {
        gc::worldCupModePlayedViaState() = gc::WorldCupModePlayedVia::menus;
    }
}

// Held by the session and not by a dialog: each cup has its own copy of the unlock dialog, and the
// copies share this one id.
struct SessionState {
    std::string productId;
};

}  // namespace

// ---- Offer ----------------------------------------------------------------------------------------------

void WorldCupOfferDialogMenu::onEnable() {
    blockAdvertClicks(false);
    // The pause alert raises this count by one for an abandoned group match. At 2 the cup goes on;
    // at 3 the next offer clears the cup's progress and starts the count again from 0.
    if (gc::getLeaguesStageCount() > 2) {
        if (WorldCupManager* cups = WorldCupManager::instance()) cups->resetAllPrevousDetails();
        gc::setLeaguesStageCount(0);
    }
    Log::debug("EnableWCMenu");
    PausingOfferDialog::onEnable();
}

void WorldCupOfferDialogMenu::onDisable() {
    blockAdvertClicks(true);
    PausingOfferDialog::onDisable();
}

void WorldCupOfferDialogMenu::play(LeagueState cup) {
    // The dialog may have paused the game, so time runs again before another panel takes over.
    MenuManager::ChangeTimeScale(1.0f);
    // The cup has to be active before the comparison below and before open(), which picks the
    // panel by the league state. From play the pressed cup becomes active; from the menus the
    // state is left alone, so pressing World Cup while the Champions League is active just closes
    // the dialog.
    if (versusentry::inGameplay())
        if (WorldCupManager* cups = WorldCupManager::instance()) cups->_leagueState = cup;
    recordEntry();
    if (activeCup() == cup) {
        // Any status other than "InProgress", an empty one included, leads to the team selection.
        // Going back to a cup under way is not reported as a mode click.
        if (gc::getLeaguesStartStatus() != "InProgress") {
            AnalyticsManagerSkorvo::Instance().AnalyticsCall_LeaguesMode(
                cup == LeagueState::WorldCup          ? "WorldCup Mode Clicked"
                : cup == LeagueState::ChampionsLeague ? "Champions League Mode Clicked"
                                                      : "Womens League Mode Clicked");
            cupscreens::open(CupPanel::TeamSelection);
        } else {
            cupscreens::open(CupPanel::ContinueReset);
        }
    }
    gameObject().setActive(false);
}

void WorldCupOfferDialogMenu::onClickPlayWorldCupButton() {
    play(LeagueState::WorldCup);
}
void WorldCupOfferDialogMenu::onClickPlayChampionsLeagueButton() {
    play(LeagueState::ChampionsLeague);
}
void WorldCupOfferDialogMenu::onClickPlayWomensLeagueButton() {
    play(LeagueState::WomensLeague);
}
void WorldCupOfferDialogMenu::CloseButtonPressed() {
    resumeAndHide();
}

// ---- Unlock ---------------------------------------------------------------------------------------------

std::string& WorldCupUnlockDialogMenu::ProductId() {
    return sessionPart<SessionState>().productId;
}

// A true result changes the stored status and nothing more: unlike unlock(), no entry is recorded,
// no analytics call is made and no panel opens.
void WorldCupUnlockDialogMenu::start() {
    if (advertprogress::firstStart(gc::TotalNoOfAdsInWorldCup(), parts()))
        gc::setLeaguesUnlockStatus("UnLocked");
}

// The three events differ just in the analytics texts they bring; they meet in reward(). The
// subscriptions last while the dialog is enabled, so a reward is counted by the copy that is open.
void WorldCupUnlockDialogMenu::onEnable() {
    PluginCallBackManager::worldCupUnlockRewordComplete_().add(this,
                                                               &WorldCupUnlockDialogMenu::unlockWorldCup);
    PluginCallBackManager::ChampionsLeagueUnlockRewordComplete_().add(
        this, &WorldCupUnlockDialogMenu::unlockChampionsLeague);
    PluginCallBackManager::WomensLeagueUnlockRewordComplete_().add(
        this, &WorldCupUnlockDialogMenu::unlockWomensCup);
    blockAdvertClicks(false);
    PausingOfferDialog::onEnable();
    // Drawn on each opening, since the stored count may have moved since this copy was last shown.
    showProgress();
}

// Each subscription made in onEnable() needs its removal here, or a closed dialog would go on
// counting rewards.
void WorldCupUnlockDialogMenu::onDisable() {
    blockAdvertClicks(true);
    PluginCallBackManager::worldCupUnlockRewordComplete_().remove(this);
    PluginCallBackManager::ChampionsLeagueUnlockRewordComplete_().remove(this);
    PluginCallBackManager::WomensLeagueUnlockRewordComplete_().remove(this);
    PausingOfferDialog::onDisable();
}

// The cup becomes active before the advert is asked for, so that the reward is counted for that
// cup and unlock() opens that cup's team selection.
void WorldCupUnlockDialogMenu::watch(LeagueState cup, int code) {
    if (WorldCupManager* cups = WorldCupManager::instance()) cups->_leagueState = cup;
    cupscreens::askRewardedAdvert(code, "WorldCupUnlockDialogMenu");
}

void WorldCupUnlockDialogMenu::onClickWorldCupWatchAdButton() {
    watch(LeagueState::WorldCup, kWorldCupCode);
}
void WorldCupUnlockDialogMenu::onClickChampionsCupWatchAdButton() {
    watch(LeagueState::ChampionsLeague, kChampionsLeagueCode);
}
void WorldCupUnlockDialogMenu::onClickWomensCupWatchAdButton() {
    watch(LeagueState::WomensLeague, kWomensLeagueCode);
}

void WorldCupUnlockDialogMenu::onClickInAppButton() {
    Purchaser* store = Purchaser::Instance();
    if (!store) {
        Log::error("WorldCupUnlockDialogMenu: Purchaser.Instance is null; nothing to buy");
        return;
    }
    // Entry 2 needs a list of at least three: with two products the entries are 0 and 1, and the
    // purchase is refused here before the index is used.
    if (store->InAppIds_NonConsumable.size() <= kProductEntry) {
        Log::error("WorldCupUnlockDialogMenu: the store lists no non-consumable " +
                   std::to_string(kProductEntry) + "; nothing to buy");
        return;
    }
    ProductId() = store->InAppIds_NonConsumable[kProductEntry];
    // A completed purchase unlocks whatever the advert threshold is: the payer must not stay locked.
    platform::Ref<WorldCupUnlockDialogMenu> self = this;
    // The purchase finishes later, so the callback holds a Ref and tests it before the call.
    // Passing true skips the threshold; the count still goes up by one, as for an advert.
    store->BuyProductID(ProductId(), [self] {
        if (self) self->reward({"World Cup Mode Clicked", "Soccer Cup Mode Unlocked_RewardAd"}, true);
    });
}

void WorldCupUnlockDialogMenu::onClickNoThanksButton() {
    MenuManager::ChangeTimeScale(1.0f);
    // From the menus the other-modes panel is shown again in place of this dialog. In play there
    // is nothing to bring back, and the level simply runs on.
    if (!versusentry::inGameplay())
        if (MenuManager* hub = MenuManager::Instance())
            if (hub->otherModesMenu) hub->otherModesMenu->setActive(true);
    gameObject().setActive(false);
}

void WorldCupUnlockDialogMenu::unlockWorldCup() {
    reward({"World Cup Mode Clicked", "Soccer Cup Mode Unlocked_RewardAd"}, false);
}
void WorldCupUnlockDialogMenu::unlockChampionsLeague() {
    reward({"Champions League Mode Clicked", "Champions League Unlocked_RewardAd"}, false);
}
void WorldCupUnlockDialogMenu::unlockWomensCup() {
    reward({"Womens League Mode Clicked", "Womens League Unlocked_RewardAd"}, false);
}

// Adds one to the stored count, then compares. With a threshold of 3, the first two rewards redraw
// the progress and the third unlocks; with 0 or less, the first reward unlocks. The threshold is a
// float, so 2.5 is also reached at 3.
void WorldCupUnlockDialogMenu::reward(const Texts& texts, bool bought) {
    GenericVariables::RewardAdIndex() = -1;
    const int count = gc::getLeaguesUnlockStatusCount() + 1;
    // Stored before the comparison, so the progress is kept when the dialog is closed short of the
    // threshold.
    gc::setLeaguesUnlockStatusCount(count);
    const float n = gc::TotalNoOfAdsInWorldCup();
    if (bought || n <= static_cast<float>(count)) {
        unlock(texts);
        return;
    }
    Log::debug("world cup Unlock Status Count......." + std::to_string(count));
    Log::debug("Total Number of Ads in World cup......." + std::to_string(n));
    // Sets watchAdCount, so it has to come before the log line that prints it.
    showProgress();
    Log::debug("Watch ad count....." + std::to_string(watchAdCount));
}

void WorldCupUnlockDialogMenu::unlock(const Texts& texts) {
    MenuManager::ChangeTimeScale(1.0f);
    gc::setLeaguesUnlockStatus("UnLocked");
    // The team selection opened below reads this record when it is closed, so the entry is noted
    // first.
    recordEntry();
    AnalyticsManagerSkorvo& analytics = AnalyticsManagerSkorvo::Instance();
    analytics.AnalyticsCall_LeaguesMode(texts.modeClicked);
    analytics.AnalyticsCall_LeaguesModeUnlockViaRewardAd(texts.unlocked);
    // The active cup's own selection: a purchase may be made with any cup active.
    cupscreens::open(CupPanel::TeamSelection);
    gameObject().setActive(false);
}

// firstStart() and show() get the same widgets through this, as plain pointers that are null where
// a Ref is unset.
advertprogress::Parts WorldCupUnlockDialogMenu::parts() const {
    return {AdSlider.get(), AdImage.get(), WtachAdCounttxt.get()};
}

void WorldCupUnlockDialogMenu::showProgress() {
    watchAdCount =
        advertprogress::show(gc::getLeaguesUnlockStatusCount(), gc::TotalNoOfAdsInWorldCup(), parts());
}

// ---- Continue or reset ----------------------------------------------------------------------------------

void WorldCupContinueResetMenu::onContinueButtonClicked() {
    gameObject().setActive(false);
    // The forced players are set again here, since a cup under way may be resumed after the
    // player's own were restored.
    cupscreens::forceWomensPlayers();
    // The stage is not written, unlike when a cup starts from the team selection: the cup goes on
    // from the stored one.
    gc::SetGameMode("WorldCup");
    if (WorldCupManager* cups = WorldCupManager::instance()) cups->AssignArrays();
    if (MenuManager* hub = MenuManager::Instance())
        hub->LoadLevel();
    else
        Log::error("WorldCupContinueResetMenu: MenuManager.Instance is null; the cup cannot go on");
}

void WorldCupContinueResetMenu::onNewTournamentButtonClicked() {
    gameObject().setActive(false);
    // Old progress is cleared before the selection opens. The mode and the first stage follow when
    // Play is pressed there.
    if (WorldCupManager* cups = WorldCupManager::instance()) cups->resetAllPrevousDetails();
    cupscreens::forceWomensPlayers();
    cupscreens::open(CupPanel::TeamSelection);
}

void WorldCupContinueResetMenu::onClickCrossButton() {
    if (gc::worldCupModePlayedViaState() == gc::WorldCupModePlayedVia::gameplay) {
        cupscreens::leaveCup();
    } else {
        // The selected kicker is made the keeper too. In the Womens League the call after it
        // replaces both with the player's own, so it has to come last.
        const int kicker = gc::GetSelectedPlayer();
        gc::SetSelectedPlayer(kicker);
        gc::SetSelectedGK(kicker);
        cupscreens::restoreAfterWomensLeague();
    }
    gameObject().setActive(false);
}
