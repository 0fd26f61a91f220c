/*
 * Prepares the home panel each time it is shown: the level strip, the kicker model, the banner,
 * the notification dot and a delayed reward prompt. The kicker belongs to the hub as
 * SelectedPlayer and is borrowed here by moving it under this panel. Strip entries count from 0
 * while levels count from 1, so level n is found at entry n - 1. markerPass resets the whole
 * strip, and its callers then enlarge the one marker that counts as current.
 */
#include "menus/MainMenuScript.h"

#include "data/CupKeys.h"
#include "data/GameConstants.h"
#include "data/GenericVariables.h"
#include "data/Screens.h"
#include "levelend/RewardedTimeManager.h"
#include "menus/CustomizationScript.h"
#include "menus/HubSteps.h"
#include "menus/MenuManager.h"
#include "menus/UIAnimations.h"
#include "menus/UITutorialManager.h"
#include "menus/spinLogic.h"
#include "platform/animator.h"
#include "platform/log.h"
#include "platform/math.h"
#include "platform/physics.h"
#include "platform/transform.h"
#include "platform/ui/button.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "services/AdConstants.h"
#include "services/AdController.h"

using hubsteps::setShown;
using platform::Log;

namespace {
// Scale of the markers on open levels other than the current one, which its caller sets to 1.
constexpr float kMarkerSmall = 0.85f;
}

void MainMenuScript::awake() {
    registerSingleton(*this, SingletonRule::FirstWins);
}

void MainMenuScript::start() {
    const float versusAds = GameConstants::TotalNoOfAdsInMultiplayer();
    // A requirement of 0 unlocks the mode at once. Otherwise the count must reach it: with 3
    // needed, counts 0 to 2 change nothing and 3 unlocks. The status is never set back to locked
    // here.
    if (versusAds == 0.0f ||
        versusAds <= static_cast<float>(GameConstants::getMultiplayerUnlockStatusCount()))
        GameConstants::setMultiplayerUnlockStatus("UnLocked");
    const float cupAds = GameConstants::TotalNoOfAdsInWorldCup();
    if (cupAds == 0.0f || cupAds <= static_cast<float>(GameConstants::getLeaguesUnlockStatusCount()))
        GameConstants::setLeaguesUnlockStatus("UnLocked");
}

void MainMenuScript::onEnable() {
    // Each showing starts with the strip hidden; ScrollEnableDisable brings it back.
    if (stripScroller) stripScroller->gameObject().setActive(false);
    SetLevelScroller();
    if (GameNameText) GameNameText->setText(GameConstants::ReturnProductName());
    const int index = GameConstants::GetSelectedPlayerIndex();
    GameConstants::SetSelectedPlayer(index);
    GameConstants::SetSelectedGK(index);
    // Comes before the two placing calls below, which work on the hub's SelectedPlayer and do
    // nothing while it is unset.
    if (MenuManager* hub = MenuManager::Instance()) hub->InstantiatePlayer(index);
    if (CustomizationScript* looks = CustomizationScript::instance()) looks->SettingUpCharacter();
    SetUpCharacterPositionOnMenu();
    UIPlayerPositionReset_SpinLogicEnableDisable(true);
    if (AdController* ads = AdController::instance()) ads->HideBannerAd(BannerAdTypes::BANNER);
    CheckNotificationOfTrophyMenu();
    setShown(removeAdsButton, AdConstants::shouldDisplayAds());
    startRoutine(showRewardKickDialog());
}

void MainMenuScript::onDisable() {
    // Matches the strip being sent down, so the first toggle after the next showing slides it up.
    scrollAnimCheck = false;
    if (stripAnimator) stripAnimator->play("magnaticScrollerDownAnum");
}

// Takes a zero-based index and gives null outside the list. The pointer goes stale if levelButtons
// is resized, so it should not be stored.
MainMenuScript::StripEntry* MainMenuScript::entry(int index) {
    if (index < 0 || index >= static_cast<int>(levelButtons.size())) return nullptr;
    return &levelButtons[static_cast<std::size_t>(index)];
}

// Rebuilds every button from stored progress. With frontier 3, entries 0 to 2 become clickable and
// get a small marker, and the rest are locked with their markers hidden. Ratings are applied to
// locked levels as well.
void MainMenuScript::markerPass(int frontier) {
    for (int i = 0; i < static_cast<int>(levelButtons.size()); ++i) {
        StripEntry& e = levelButtons[static_cast<std::size_t>(i)];
        setShown(e.marker, false);
        levelstars::apply(e.stars, GenericVariables::getRating(i + 1));
        const bool open = i < frontier;
        if (e.button) e.button->setInteractable(open);
        if (open && e.marker) {
            e.marker->setActive(true);
            e.marker->transform().setLocalScale({kMarkerSmall, kMarkerSmall, 0.0f});
        }
    }
}

void MainMenuScript::SetLevelScroller() {
    const int frontier = GenericVariables::getTotalLevelsPassed();
    if (levelDetailOnPlayButton) levelDetailOnPlayButton->setText("LEVEL " + std::to_string(frontier));
    markerPass(frontier);
    // A frontier of 0 asks for entry -1 and so ends in the warning, as does a frontier beyond the
    // strip.
    if (StripEntry* current = entry(frontier - 1)) {
        setShown(current->marker, true);
        if (current->marker) current->marker->transform().setLocalScale({1.0f, 1.0f, 0.0f});
    } else {
        Log::warning("level strip: level " + std::to_string(frontier) + " has no button");
    }
    UIAnimations::setLevelIndex(frontier);
}

void MainMenuScript::SetStars(int levelNo, int noOfStars) {
    if (StripEntry* e = entry(levelNo)) levelstars::apply(e->stars, noOfStars);
}

// Locking still follows stored progress; only the large marker and the caption follow Index. With
// frontier 5 and Index 3, entries 0 to 4 are open, entry 2 has the full-size marker and the button
// reads "LEVEL 3".
void MainMenuScript::SetLevelTextOnPlayButton(int Index) {
    markerPass(GenericVariables::getTotalLevelsPassed());
    if (StripEntry* current = entry(Index - 1)) {
        setShown(current->marker, true);
        if (current->marker) current->marker->transform().setLocalScale({1.0f, 1.0f, 0.0f});
    }
    if (levelDetailOnPlayButton) levelDetailOnPlayButton->setText("LEVEL " + std::to_string(Index));
}

void MainMenuScript::SetUpCharacterPositionOnMenu() {
    MenuManager* hub = MenuManager::Instance();
    if (!hub || !hub->SelectedPlayer) return;
    UIPlayer = hub->SelectedPlayer;
    // Parented first, because the position and scale below are local to this panel.
    UIPlayer->transform().setParent(&transform(), false);
    UIPlayer->transform().setLocalPosition({0.0f, -320.0f, 200.0f});
    UIPlayer->transform().setLocalScale(glm::vec3(600.0f));
    UIPlayer->setActive(true);  // the models it is made from stand hidden
}

void MainMenuScript::UIPlayerPositionReset_SpinLogicEnableDisable(bool value) {
    MenuManager* hub = MenuManager::Instance();
    if (!hub || !hub->SelectedPlayer) return;
    UIPlayer = hub->SelectedPlayer;
    // Any spin left on the body is cleared first, otherwise it would keep turning the model away
    // from the pose set next.
    if (auto* body = UIPlayer->getComponent<platform::Rigidbody>()) body->setAngularVelocity(glm::vec3(0.0f));
    UIPlayer->transform().setRotation(platform::eulerToQuat({0.0f, 160.0f, 0.0f}));
    if (auto* turntable = UIPlayer->getComponent<spinLogic>()) turntable->setEnabled(value);
}

void MainMenuScript::CheckNotificationOfTrophyMenu() {
    setShown(trophyRoomDot, GameConstants::GetNotificationTrophyMenu() == 1);
}

void MainMenuScript::ScrollEnableDisable() {
    // scrollAnimCheck decides the direction. On the way up the strip is activated before its
    // animation plays, since onEnable leaves it inactive; on the way down it stays active.
    if (scrollAnimCheck) {
        if (stripAnimator) stripAnimator->play("magnaticScrollerDownAnum");
        scrollAnimCheck = false;
    } else {
        if (stripScroller) stripScroller->gameObject().setActive(true);
        if (stripAnimator) stripAnimator->play("magenticScrollerUpAnim");
        scrollAnimCheck = true;
    }
    // Scrolls in both directions of the toggle, but only to an entry that exists.
    if (stripScroller && entry(GenericVariables::getTotalLevelsPassed() - 1))
        stripScroller->snapTo(GenericVariables::getTotalLevelsPassed() - 1);
}

void MainMenuScript::onClickOtherModesMenu() {
    if (MenuManager* hub = MenuManager::Instance()) setShown(hub->otherModesMenu, true);
}

void MainMenuScript::OnClickFutsalButton() {
    if (MenuManager* hub = MenuManager::Instance()) setShown(hub->FutsalOfferDialogueMenu, true);
}

platform::Routine MainMenuScript::showRewardKickDialog() {
    co_await platform::WaitForSeconds{0.5f};
    // Counted before the checks, so a showing that ends without a prompt still moves the count on.
    const int count = ++GenericVariables::ShowRewardKickDialogCount();
    MenuManager* hub = MenuManager::Instance();
    if (!hub) co_return;
    UITutorialManager* tutorial = UITutorialManager::instance();
    RewardedTimeManager* timers = RewardedTimeManager::instance();
    // The prompt needs all of these at once: the gameplay tutorial not on, the reward timer
    // agreeing, and neither the tutorial shade nor the missions pop-up on screen. The home panel
    // is checked because the player may have left it during the wait. The count lets through
    // showings 3, 6, 9 and so on.
    if (GameConstants::getStartGamePlayTutorial() != "Yes" && timers &&
        timers->CheckTimerRewardKickForExternalUser() &&
        !(tutorial && hubsteps::isShown(tutorial->BlackShaderMultiplayerPenaltyTutorial)) &&
        !hubsteps::isShownAt(hub->popUps, screens::MissionsPopUp) &&
        hubsteps::isShownAt(hub->MainPanels, screens::Home) && count % 3 == 0)
        hub->RewardKickPopUpShow();
}
