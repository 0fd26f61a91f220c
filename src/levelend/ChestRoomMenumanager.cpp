/*
 * Runs one visit to the chest room, from loading the stored key count to closing the panel. A box
 * press notes the box, opens it, picks the prize from the keys still held and only then spends
 * one; the prize methods read PressedBoxNumber and keysCollected instead of taking arguments. When
 * an ordinary visit's last key is spent, the continue button follows after a second and the
 * extra-keys button is offered at once. The advert's completion arrives as an event, and
 * give3xKeysReward then refills the keys and makes the last one count for the football.
 */
#include "levelend/ChestRoomMenumanager.h"

#include <string>

#include "data/FixedTables.h"
#include "data/GameConstants.h"
#include "data/GenericVariables.h"
#include "levelend/RewardSteps.h"
#include "levelplay/GamePlayManager.h"
#include "levelplay/HudManager.h"
#include "menus/MenuManager.h"
#include "platform/animator.h"
#include "platform/legacy_animation.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/transform.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "services/AdController.h"
#include "services/PluginCallBackManager.h"

using platform::Log;

namespace {

constexpr int kExtraKeysCode = 8;
constexpr int kKeysPerVisit = 3;

void setShown(platform::GameObject* object, bool shown) {
    if (object) object->setActive(shown);
}

void setInteractable(platform::GameObject* object, bool on) {
    if (!object) return;
    if (auto* button = object->getComponent<platform::ui::Button>()) button->setInteractable(on);
}

// An index outside the list gives null, which setShown, setInteractable and childAt accept, so
// most callers can pass the result straight on.
platform::GameObject* at(const std::vector<platform::Ref<platform::GameObject>>& list, int index) {
    if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
    return list[static_cast<std::size_t>(index)].get();
}

platform::GameObject* childAt(platform::GameObject* parent, std::size_t index) {
    if (!parent) return nullptr;
    const auto& children = parent->transform().children();
    return index < children.size() ? &children[index]->gameObject() : nullptr;
}

// The picture of a chest football: the catalogue has no ball pictures yet, so the window draws a ball.
std::shared_ptr<platform::ui::Sprite> footballPicture() {
    return std::make_shared<platform::ui::Sprite>("Ball");
}

void showPrizePicture(platform::GameObject* picture, std::shared_ptr<platform::ui::Sprite> sprite) {
    if (!picture) return;
    picture->setActive(true);
    if (auto* image = picture->getComponent<platform::ui::Image>()) image->setSprite(std::move(sprite));
    if (auto* animation = picture->getComponent<platform::LegacyAnimation>()) animation->play();
}

}  // namespace

// ---- Shown and hidden -----------------------------------------------------------------------------------

void ChestRoomMenumanager::onEnable() {
    if (AdController* ads = AdController::instance()) {
        ads->HideBannerAd(BannerAdTypes::MREC_ADMOB);
        ads->ShowBannerAd(BannerAdTypes::BANNER);
    }
    keysCollected = GameConstants::GetCollectedRewardKeys();
    UpdateCollectedKeys();
    // A delayed continue from an earlier visit could otherwise still show the button in this one.
    stopRoutine(continueRoutine_);
    continueButton(false);
    Key3XButtonPressed = false;
    setShown(Keys3xButton.get(), false);
    EnableDisbaleKeys3xButton(false);
    EnableAllChestBoxes();
    // On success the call has already set the football id and the best-reward picture, so only the
    // coin case sets a sprite here.
    if (FetchFootballReward()) {
        Log::debug("Football will be shown in best reward");
        SpecialRewardAvailable = true;
    } else {
        Log::debug("Coins will be shown in best reward");
        SpecialRewardAvailable = false;
        if (BestRewardImage) BestRewardImage->setSprite(CoinSprite);
    }
    // Paired with the removal in onDisable, so the reward handler is registered only while the
    // room is enabled.
    PluginCallBackManager::ChestBoxKeys3xRewardAdComplete_().add(this,
                                                                 &ChestRoomMenumanager::give3xKeysReward);
}

void ChestRoomMenumanager::onDisable() {
    PluginCallBackManager::ChestBoxKeys3xRewardAdComplete_().remove(this,
                                                                    &ChestRoomMenumanager::give3xKeysReward);
    if (AdController* ads = AdController::instance()) ads->HideBannerAd(BannerAdTypes::BANNER);
}

// ---- Boxes ----------------------------------------------------------------------------------------------

void ChestRoomMenumanager::OnClickChestBox(int boxNumber) {
    // Stored first, because the box and prize helpers below read it. With no keys left no branch
    // matches and the press does nothing more.
    PressedBoxNumber = boxNumber;
    if (keysCollected >= 2) {
        openBox();
        ShowUnlockedRewardAfterChestPress();
        // Spending comes after the prize, which is chosen by the count before the press: with one
        // key left, spending first would make it 0 and no prize would be picked.
        spendKey();
    } else if (keysCollected == 1 && Key3XButtonPressed) {
        // The last key of an extended visit: continue follows and no further advert is offered.
        openBox();
        BoxIdleAnimationPlay();
        ShowUnlockedRewardAfterChestPress();
        spendKey();
        continueRoutine_ = startRoutine(EnableDisableContinueButton(true));
    } else if (keysCollected == 1) {
        openBox();
        ShowUnlockedRewardAfterChestPress();
        spendKey();
        // The box just opened is already hidden, so only the remaining ones go idle.
        BoxIdleAnimationPlay();
        // The handle is kept so that give3xKeysReward or the next onEnable can cancel the wait.
        continueRoutine_ = startRoutine(EnableDisableContinueButton(true));
        setShown(Keys3xButton.get(), true);
        EnableDisbaleKeys3xButton(true);
    }
}

void ChestRoomMenumanager::openBox() {
    platform::GameObject* box = at(BoxArray, PressedBoxNumber);
    if (!box) {
        Log::error("ChestRoomMenumanager: no box " + std::to_string(PressedBoxNumber));
        return;
    }
    if (auto* animator = box->getComponent<platform::Animator>()) animator->play("ChestBoxAnim");
    setInteractable(box, false);
    DisableChestBox();
}

void ChestRoomMenumanager::DisableChestBox() {
    setShown(at(BoxArray, PressedBoxNumber), false);
}

void ChestRoomMenumanager::spendKey() {
    --keysCollected;
    disableKeys();
}

// Expects keysCollected to be lowered already, so that the count is the index of the key just
// spent: going from 3 to 2 hides element 2, the third icon. The new count is stored each time, so
// leaving midway keeps what is left.
void ChestRoomMenumanager::disableKeys() {
    if (platform::GameObject* key = at(KeysArray, keysCollected)) {
        if (auto* animation = key->getComponent<platform::LegacyAnimation>()) animation->play();
        key->setActive(false);
    }
    GameConstants::SetCollectedRewardKeys(keysCollected);
}

void ChestRoomMenumanager::EnableAllChestBoxes() {
    for (auto& box : BoxArray) {
        if (!box) continue;
        box->setActive(true);
        setInteractable(box.get(), true);
        if (auto* animator = box->getComponent<platform::Animator>()) animator->play("ChestBoxAnim3");
    }
}

// Hidden boxes are the opened ones, and they are passed over.
void ChestRoomMenumanager::playOnShownBoxes(const char* state) {
    for (auto& box : BoxArray)
        if (box && box->activeSelf())
            if (auto* animator = box->getComponent<platform::Animator>()) animator->play(state);
}

void ChestRoomMenumanager::BoxIdleAnimationPlay() {
    playOnShownBoxes("ChestBoxAnim2");
}

void ChestRoomMenumanager::BoxScaleUpDownAnimationPlay() {
    playOnShownBoxes("ChestBoxAnim3");
}

// Shows all the icons whatever keysCollected says, which fits a visit or refill of three keys.
void ChestRoomMenumanager::UpdateCollectedKeys() {
    for (auto& key : KeysArray)
        setShown(key.get(), true);
}

// ---- Prizes ---------------------------------------------------------------------------------------------

void ChestRoomMenumanager::ShowUnlockedRewardAfterChestPress() {
    // The flag is cleared at the first press and not on opening, so a room left without a press
    // still counts as unvisited. Key3XButtonPressed then stays set for the later presses, and the
    // third takes the extended branch in OnClickChestBox.
    if (GameConstants::GetIsFirstChestRoomVisit() == "Yes") {
        // The first visit counts as extended: its last key already wins the football.
        Key3XButtonPressed = true;
        GameConstants::SetIsFirstChestRoomVisit("No");
    }
    // These are the counts before spending. A visit with three keys gives coins at 3 and 2; at 1
    // it gives the football only if the visit is extended and one is on offer, otherwise coins
    // again.
    if (keysCollected == 3 || keysCollected == 2) {
        Log::debug("Coins given in RewardBallImages");
        GiveCoinReward();
    } else if (keysCollected == 1) {
        if (Key3XButtonPressed && SpecialRewardAvailable) {
            Log::debug("Football given in RewardBallImages");
            GiveFootballReward();
        } else {
            if (Key3XButtonPressed) Log::debug("Coins given in RewardBallImages");
            GiveCoinReward();
        }
    }
}

// The order of the list decides: the first id with status 0 is offered and remembered for
// GiveFootballReward. If there is none, the remembered id is left unchanged, so callers must heed
// the result.
bool ChestRoomMenumanager::FetchFootballReward() {
    for (int id : GameConstants::RewardFootballstoOfferInChest) {
        if (GenericVariables::checkUnlockedFootballWithStatus(id) != 0) continue;
        RewardFootballImageNumber = id;
        if (BestRewardImage) BestRewardImage->setSprite(footballPicture());
        return true;
    }
    return false;
}

platform::GameObject* ChestRoomMenumanager::underBox(int part) const {
    return childAt(at(RewardUnderBoxArray, PressedBoxNumber), static_cast<std::size_t>(part));
}

void ChestRoomMenumanager::GenerateRandomCoins() {
    // The upper bound is exclusive, so the draw is 0 to 3 and the prize 50, 100, 150 or 200 coins;
    // a draw of 2 gives 50 + 100 = 150.
    CoinsAmountReward = 50 + 50 * platform::Random::Range(0, 4);
}

void ChestRoomMenumanager::GiveCoinReward() {
    // Drawn once before anything else, so that the label, the balance and the event all carry the
    // same amount.
    GenerateRandomCoins();
    showPrizePicture(underBox(0), CoinSprite);
    if (platform::GameObject* amount = underBox(1)) {
        amount->setActive(true);
        if (auto* text = amount->getComponent<platform::ui::Text>())
            text->setText(std::to_string(CoinsAmountReward));
    }
    // Hides a football mark that an earlier visit may have left under this box.
    setShown(underBox(2), false);
    GenericVariables::AddCoins(CoinsAmountReward);
    BoxOpened().raise(PressedBoxNumber, CoinsAmountReward, -1);
}

void ChestRoomMenumanager::GiveFootballReward() {
    showPrizePicture(underBox(0), footballPicture());
    setShown(underBox(1), false);
    setShown(underBox(2), true);
    // With a status other than 0 the ball is no longer picked by FetchFootballReward, and a later
    // visit offers the next one in the list.
    GenericVariables::saveUnlockedFootballWithStatus(RewardFootballImageNumber, 1);
    BoxOpened().raise(PressedBoxNumber, 0, RewardFootballImageNumber);
}

// ---- Extra keys and continue ----------------------------------------------------------------------------

void ChestRoomMenumanager::OnClick3xKeysButton() {
    // Only asks for the advert; the keys come later through the completion event that onEnable
    // subscribes to.
    rewardsteps::askForRewardedAd(kExtraKeysCode, "ChestRoomMenumanager");
}

void ChestRoomMenumanager::give3xKeysReward() {
    BoxScaleUpDownAnimationPlay();
    // Sends the last of the new keys to the extended branch, which is also what keeps the advert
    // from being offered a second time in the visit.
    Key3XButtonPressed = true;
    EnableDisbaleKeys3xButton(false);
    // A continue still on its way from the third key must not show over the new keys.
    stopRoutine(continueRoutine_);
    continueButton(false);
    // The stored count is not raised: it falls again from 2 as these are spent.
    keysCollected = kKeysPerVisit;
    UpdateCollectedKeys();
    GenericVariables::RewardAdIndex() = -1;
}

void ChestRoomMenumanager::EnableDisbaleKeys3xButton(bool state) {
    setInteractable(Keys3xButton.get(), state);
}

void ChestRoomMenumanager::continueButton(bool value) {
    setShown(ContinueButton.get(), value);
    setInteractable(ContinueButton.get(), value);
}

platform::Routine ChestRoomMenumanager::EnableDisableContinueButton(bool value) {
    // Only showing waits; hiding needs no delay.
    if (value) co_await platform::WaitForSeconds{1.0f};
    continueButton(value);
}

void ChestRoomMenumanager::OnClickContinueButton() {
    // Locked first, so a second press cannot run the steps below again.
    setInteractable(ContinueButton.get(), false);
    if (HudManager* hud = HudManager::instance()) hud->KeyCollectionHudReset();
    GamePlayManager* gpm = GamePlayManager::instance();
    // Only a lost level needs the fail panel opened from here; with other results the room just
    // closes.
    if (gpm && gpm->LevelStatus == GamePlayManager::LevelCompleteStatus::lose) {
        if (MenuManager* hub = MenuManager::Instance())
            hub->ActiveLevelFailPanel();
        else
            Log::error("ChestRoomMenumanager: MenuManager.Instance is null");
    }
    // Comes last, since disabling the object ends the visit: onDisable drops the advert handler
    // and hides the banner.
    gameObject().setActive(false);
}
