/*
 * Runs the reward pop-ups: a bonus for new users, two coin rewards that can be doubled, and a
 * choice of one of three locked kits. They share one pattern: a screen subscribes to an
 * advert-completed event, a button asks for the advert, and the event's handler grants the reward.
 * The subscriptions are dropped when the screen is disabled, so it must stay active until the
 * event arrives. Closing a screen means deactivating its object, which triggers that cleanup.
 */
#include "levelend/SmallRewardMenus.h"

#include <string>

#include "data/GameConstants.h"
#include "data/GenericVariables.h"
#include "data/Screens.h"
#include "kick/KickAreaController.h"
#include "levelend/LevelCompleteMenu.h"
#include "levelend/RewardSteps.h"
#include "levelplay/GamePlayManager.h"
#include "menus/CustomizationScript.h"
#include "menus/MenuManager.h"
#include "menus/SoundManagerNew.h"
#include "platform/log.h"
#include "platform/material.h"
#include "platform/objects.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "services/AdController.h"
#include "services/PluginCallBackManager.h"

using platform::Log;
using rewardsteps::askForRewardedAd;
using rewardsteps::setShown;

namespace {

bool inGameplay() {
    return platform::SceneLoader::activeSceneName() == screens::kGameplay.name;
}

// The picture of catalogue item id, or none.
std::shared_ptr<platform::ui::Sprite> picture(const std::vector<CustomisationItem>* items, int id) {
    // An id of -1, an id past the end and a missing catalogue all give no picture, which
    // showPicture then takes as a reason to leave the image as it was.
    if (!items || id < 0 || id >= static_cast<int>(items->size())) return nullptr;
    const auto& texture = (*items)[static_cast<std::size_t>(id)].texture;
    return texture ? std::make_shared<platform::ui::Sprite>(texture->name()) : nullptr;
}

const std::vector<CustomisationItem>* kits() {
    CustomizationScript* looks = CustomizationScript::instance();
    return looks ? &looks->Bodys : nullptr;
}

const std::vector<CustomisationItem>* footballs() {
    CustomizationScript* looks = CustomizationScript::instance();
    return looks ? &looks->Footballs : nullptr;
}

void showPicture(const platform::Ref<platform::ui::Image>& image,
                 std::shared_ptr<platform::ui::Sprite> sprite) {
    if (image && sprite) image->setSprite(std::move(sprite));
}

void setCaption(const platform::Ref<platform::ui::Text>& text, const char* caption) {
    if (text) text->setText(caption);
}

void redressPlayer() {
    if (CustomizationScript* looks = CustomizationScript::instance())
        looks->SettingUpCharacter();
    else
        Log::error("CustomizationScript.instance is null in giveReward()");
}

}  // namespace

// ---- New-user bonus -------------------------------------------------------------------------------------

void NewUserBonusMenuScript::onEnable() {
    // Paired with the removal in onDisable, so a completed advert pays only while this screen is
    // open.
    PluginCallBackManager::NewUserReward_().add(this, &NewUserBonusMenuScript::giveReward);
    if (GameConstants::HalloweenFlow() == 1) {
        showPicture(reward_1Image, halloweenKitSP);
        showPicture(reward_2Image, halloweenFootballSP);
        showPicture(reward_3Image, halloweenSkinSP);
        setCaption(reward_1Text, "WINTER KIT");
        setCaption(reward_2Text, "WINTER FOOTBALL");
        setCaption(reward_3Text, "WINTER PROP");
    } else if (CustomizationScript* looks = CustomizationScript::instance()) {
        // Kept in GameConstants because giveReward reads the same ids later: what is granted is
        // what was pictured here.
        GameConstants::newUserFootball() = looks->Unlock_1st_Locked_Ball();
        GameConstants::newUserKit() = looks->Unlock_1st_Locked_Kit();
        // -1: everything of that kind is owned, and there is no picture to show.
        showPicture(reward_1Image, picture(kits(), GameConstants::newUserKit()));
        showPicture(reward_2Image, picture(footballs(), GameConstants::newUserFootball()));
    }
    // Both are hidden first so that just one comes back: the advert button when an advert is
    // ready, otherwise the free one, so the bonus can be had without an advert.
    setShown(freeBtn, false);
    setShown(rewardBtn, false);
    AdController* ads = AdController::instance();
    setShown(ads && ads->IsRewardedAdAvailable() ? rewardBtn : freeBtn, true);
    setShown(nothanksBtn, true);
}

void NewUserBonusMenuScript::onDisable() {
    PluginCallBackManager::NewUserReward_().remove(this, &NewUserBonusMenuScript::giveReward);
}

void NewUserBonusMenuScript::onclickGetIt() {
    askForRewardedAd(25, "NewUserBonusMenuScript");
}

void NewUserBonusMenuScript::GetFreeReward() {
    giveReward();
}

// Reached from the advert event and from the free button alike, so both routes grant the same
// things.
void NewUserBonusMenuScript::giveReward() {
    if (GameConstants::HalloweenFlow() == 1) {
        // This flow grants fixed items and ignores the ids picked in onEnable, which are not set
        // on this path.
        GenericVariables::saveBody(39);
        GenericVariables::saveProp(8);
        GenericVariables::saveFootball(56);
        redressPlayer();
    } else {
        GenericVariables::AddCoins(coins);
        const int football = GameConstants::newUserFootball();
        const int kit = GameConstants::newUserKit();
        // Everything of a kind owned already: nothing of it to grant, only the coins.
        if (football >= 0) GenericVariables::saveUnlockedFootballWithStatus(football, 2);
        if (kit >= 0) GenericVariables::saveUnlockedBodyWithStatus(kit, 2);
        if (kit >= 0) GenericVariables::saveBody(kit);
        if (football >= 0) GenericVariables::saveFootball(football);
        redressPlayer();
        if (LevelCompleteMenu* summary = LevelCompleteMenu::Instance())
            summary->EnableClaimButtonsAfterRewardTake();
        else
            Log::error("LevelCompleteMenu.Instance is null in giveReward()");
    }
    gameObject().setActive(false);
}

void NewUserBonusMenuScript::onclickLoseIt() {
    // The summary is told only in the gameplay scene; elsewhere declining just closes the screen.
    if (inGameplay())
        if (LevelCompleteMenu* summary = LevelCompleteMenu::Instance())
            summary->EnableClaimButtonsAfterRewardTake();
    gameObject().setActive(false);
}

// ---- Comeback reward and offline earning ---------------------------------------------------------------

void DoubleCoinsMenu::onEnable() {
    // rewardEvent() is supplied by the concrete menu, so an advert watched for the comeback reward
    // does not pay the offline earning, or the reverse.
    rewardEvent().add(this, &DoubleCoinsMenu::Claim2xReward);
}

void DoubleCoinsMenu::onDisable() {
    rewardEvent().remove(this, &DoubleCoinsMenu::Claim2xReward);
}

void DoubleCoinsMenu::onClickClaim() {
    // Lets the concrete menu settle its own state before the coins are paid; the flag says whether
    // the amount is doubled.
    claimed(false);
    GenericVariables::AddCoins(coins);
    gameObject().setActive(false);
}

void DoubleCoinsMenu::onClickClaim2x() {
    // Pays nothing itself. The screen stays open, and the coins come from Claim2xReward once the
    // event is raised.
    askForRewardedAd(rewardCode(), "DoubleCoinsMenu");
}

void DoubleCoinsMenu::Claim2xReward() {
    claimed(true);
    // Replaces the plain claim rather than adding to it: with coins at 50, this pays 100 in all.
    GenericVariables::AddCoins(2 * coins);
    gameObject().setActive(false);
}

// Skips claimed() and the payment, so a reward that is only closed is not marked as taken.
void DoubleCoinsMenu::onClickClose() {
    gameObject().setActive(false);
}

platform::Event<>& CoinRewardMenuScript::rewardEvent() const {
    return PluginCallBackManager::CoinRewardClaim2x_();
}

// Closing without a claim leaves the comeback flag, so the hub offers it again.
void CoinRewardMenuScript::claimed(bool doubled) {
    if (doubled) Log::debug("Comeback Reward Complete ");
    GameConstants::checkComeBackReward() = false;
}

platform::Event<>& OfflineEarningMenu::rewardEvent() const {
    return PluginCallBackManager::OfflineEarningClaim2x_();
}

// ---- Kit choice -----------------------------------------------------------------------------------------

void AdRewardItemsMenu::onEnable() {
    SetKitsOptionPanel(true);
    // Only schedules the freeze. SelectKitReward runs right after and may close the screen before
    // the delay is over.
    startRoutine(PauseGame(kPauseDelay));
    SelectKitReward();
}

// Undoes what PauseGame did, whichever way the screen was closed. Without it the time scale would
// stay at 0 and the kick area disabled.
void AdRewardItemsMenu::onDisable() {
    if (inGameplay())
        if (AdController* ads = AdController::instance()) ads->ShowBannerAd(BannerAdTypes::BANNER);
    ResumeGame();
    dropOptionHandlers();
}

void AdRewardItemsMenu::SetKitsOptionPanel(bool state) {
    setShown(kitsOptionPanel, state);
    setShown(earnedItemPanel, !state);
    // The sound belongs to the earned panel, so showing the options stays silent.
    if (!state)
        if (SoundManagerNew* sound = SoundManagerNew::instance()) sound->playSound("RewardWon", false);
}

platform::Routine AdRewardItemsMenu::PauseGame(float seconds) {
    // The wait has to come before the time scale drops to 0, since it counts game time and would
    // not finish in a frozen game.
    co_await platform::WaitForSeconds{seconds};
    if (AdController* ads = AdController::instance()) ads->HideBannerAd(BannerAdTypes::BANNER);
    MenuManager::ChangeTimeScale(0.0f);
    if (KickAreaController* area = KickAreaController::instance()) area->DisableKickArea();
}

void AdRewardItemsMenu::ResumeGame() {
    MenuManager::ChangeTimeScale(1.0f);
    if (KickAreaController* area = KickAreaController::instance()) area->EnableKickArea();
}

void AdRewardItemsMenu::SelectKitReward() {
    // The screen needs three locked kits to offer. With two or fewer it closes itself at once,
    // even though the first indices may already have been set.
    if (!SettingItemsIndex()) {
        CloseButton();
        return;
    }
    const int options[] = {item1Index, item2Index, item3Index};
    // The options array has three entries, so itemsSprite must not hold more than that.
    for (std::size_t i = 0; i < itemsSprite.size(); ++i)
        showPicture(itemsSprite[i], picture(kits(), options[i]));
}

// Returns a position in RewardIndex, not a kit id, or -1 when no locked kit follows. Callers
// continue from the position after the last one found, which keeps the three options on different
// entries.
int AdRewardItemsMenu::firstLockedFrom(int position) const {
    for (int p = std::max(position, 0); p < static_cast<int>(RewardIndex.size()); ++p)
        if (GenericVariables::checkUnlockedBodyWithStatus(RewardIndex[static_cast<std::size_t>(p)]) != 2)
            return p;
    return -1;
}

bool AdRewardItemsMenu::CheckLockedItem1() {
    const int p = firstLockedFrom(0);
    if (p < 0) return false;
    // The next check starts after this position, so the checks must run in the order 1, 2, 3. With
    // RewardIndex 4, 9, 12, 15 and kit 9 owned, they pick positions 0, 2 and 3, that is kits 4, 12
    // and 15.
    lastLockedItem = p;
    item1Index = RewardIndex[static_cast<std::size_t>(p)];
    Log::debug("Item1 is locked and available to show");
    return true;
}

bool AdRewardItemsMenu::CheckLockedItem2() {
    const int p = firstLockedFrom(lastLockedItem + 1);
    if (p < 0) return false;
    lastLockedItem = p;
    item2Index = RewardIndex[static_cast<std::size_t>(p)];
    Log::debug("Item2 is locked and available to show");
    return true;
}

// Leaves lastLockedItem alone, as no further check follows it.
bool AdRewardItemsMenu::CheckLockedItem3() {
    const int p = firstLockedFrom(lastLockedItem + 1);
    if (p < 0) return false;
    item3Index = RewardIndex[static_cast<std::size_t>(p)];
    Log::debug("Item3 is locked and available to show");
    return true;
}

bool AdRewardItemsMenu::SettingItemsIndex() {
    if (!CheckLockedItem1()) return false;
    Log::debug("Item1 index set");
    if (!CheckLockedItem2()) return false;
    Log::debug("Item2 index set");
    return CheckLockedItem3();
}

// Counts locked kits in the whole catalogue from id start on, regardless of RewardIndex. A
// negative start counts from 0, and without a catalogue the result is 0.
int AdRewardItemsMenu::CheckLockedKits(int start) {
    const std::vector<CustomisationItem>* all = kits();
    int count = 0;
    for (int kit = std::max(start, 0); all && kit < static_cast<int>(all->size()); ++kit)
        if (GenericVariables::checkUnlockedBodyWithStatus(kit) != 2) ++count;
    return count;
}

// Tries all three because nothing records which option was pressed.
void AdRewardItemsMenu::dropOptionHandlers() {
    auto& event = PluginCallBackManager::KitRewardAdComplete_();
    event.remove(this, &AdRewardItemsMenu::GiveItem1Reward);
    event.remove(this, &AdRewardItemsMenu::GiveItem2Reward);
    event.remove(this, &AdRewardItemsMenu::GiveItem3Reward);
}

void AdRewardItemsMenu::pressOption(void (AdRewardItemsMenu::*grantOption)()) {
    // Only the option pressed last is granted.
    dropOptionHandlers();
    // The options share one event and one reward code, so the registered handler alone carries the
    // choice. Without the removal above, pressing option 1 and then option 2 would grant both kits
    // for one advert.
    PluginCallBackManager::KitRewardAdComplete_().add(this, grantOption);
    askForRewardedAd(19, "AdRewardItemsMenu");
}

void AdRewardItemsMenu::OnClickItem1Reward() {
    pressOption(&AdRewardItemsMenu::GiveItem1Reward);
}
void AdRewardItemsMenu::OnClickItem2Reward() {
    pressOption(&AdRewardItemsMenu::GiveItem2Reward);
}
void AdRewardItemsMenu::OnClickItem3Reward() {
    pressOption(&AdRewardItemsMenu::GiveItem3Reward);
}
void AdRewardItemsMenu::GiveItem1Reward() {
    grant(item1Index, 0);
}
void AdRewardItemsMenu::GiveItem2Reward() {
    grant(item2Index, 1);
}
void AdRewardItemsMenu::GiveItem3Reward() {
    grant(item3Index, 2);
}

// Takes the kit id for the saved state and the option position for the picture. Ownership and
// selection are saved even when no CustomizationScript exists; only dressing the players and
// refreshing the kit list depend on it.
void AdRewardItemsMenu::grant(int kit, int option) {
    CustomizationScript* looks = CustomizationScript::instance();
    if (looks) {
        // The gameplay player and the hub's player are separate objects, and each is dressed if it
        // is present.
        if (GamePlayManager* gpm = GamePlayManager::instance(); gpm && gpm->Player)
            looks->ChangeBody(*gpm->Player, kit);
        if (MenuManager* hub = MenuManager::Instance(); hub && hub->SelectedPlayer)
            looks->ChangeBody(*hub->SelectedPlayer, kit);
    }
    GenericVariables::saveUnlockedBodyWithStatus(kit, 2);
    GenericVariables::saveBody(kit);
    if (looks) {
        looks->KitsLockingUnlocking();
        looks->SetBodyTickImage(kit);
    }
    // Reuses the sprite already shown on the option's tile instead of building it again from the
    // catalogue.
    if (earnedItemSprite && itemsSprite[static_cast<std::size_t>(option)])
        earnedItemSprite->setSprite(itemsSprite[static_cast<std::size_t>(option)]->sprite());
    // Swaps to the earned panel and leaves the screen open, so the game stays paused until the
    // screen is closed.
    SetKitsOptionPanel(false);
}

void AdRewardItemsMenu::CloseButton() {
    // Enough to resume the game, because deactivating the object runs onDisable.
    gameObject().setActive(false);
}
