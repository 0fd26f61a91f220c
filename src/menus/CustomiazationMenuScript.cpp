/*
 * Runs the customisation screen from opening to closing, both in the menus and over a level.
 * Opening subscribes to the two advert rewards, grants seasonal or new-user items, refreshes the
 * locks, hides the HUD when over play and puts the menu character in place; closing undoes the
 * subscriptions and the HUD change. An advert unlock travels in two steps: the button stores the
 * item and asks for the advert, and the reward event later saves, selects and applies that stored
 * item. The tab dots are flags in GameConstants, reached through a small table of getters and
 * setters.
 */
#include "menus/CustomiazationMenuScript.h"

#include "data/GameConstants.h"
#include "data/GenericVariables.h"
#include "levelend/RewardSteps.h"
#include "levelplay/GamePlayManager.h"
#include "levelplay/HudManager.h"
#include "menus/HeaderMenuManager.h"
#include "menus/MenuManager.h"
#include "menus/spinLogic.h"
#include "platform/engine.h"
#include "platform/gameobject.h"
#include "platform/log.h"
#include "platform/math.h"
#include "platform/objects.h"
#include "platform/physics.h"
#include "platform/prefs.h"
#include "platform/tween.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "services/AnalyticsManagerSkorvo.h"
#include "services/PluginCallBackManager.h"

using platform::Log;
using platform::Prefs;
using rewardsteps::setShown;

namespace {

constexpr const char* kHandKey = "FirstTimeHandOfCustomization";
constexpr int kFreeCoins = 500;

bool inGameplay() {
    return platform::SceneLoader::activeSceneName() == "Gameplay";
}

struct Dot {
    int (*get)();
    void (*set)(int);
};

// Fills dot only for indexes 2, 3 and 4. On false it is left untouched, with null function
// pointers in the callers here, so they must check the result before calling get or set.
bool dotOf(int index, Dot& dot) {
    switch (index) {
        case 2:
            dot = {GameConstants::GetNewNotificationFootballMenu,
                   GameConstants::SetNewNotificationFootballMenu};
            return true;
        case 3:
            dot = {GameConstants::GetNewNotificationCustomizationMenu,
                   GameConstants::SetNewNotificationCustomizationMenu};
            return true;
        case 4:
            dot = {GameConstants::GetNewNotificationPlayerHeadProp,
                   GameConstants::SetNewNotificationPlayerHeadProp};
            return true;
        default:
            return false;
    }
}

void grantOwned(ItemKind kind, int item) {
    if (item >= 0) CustomizationScript::saveStatus(kind, item, 2);
}

}  // namespace

void CustomiazationMenuScript::awake() {
    registerSingleton(*this, SingletonRule::FirstWins);
}

void CustomiazationMenuScript::onEnable() {
    if (!platform::Engine::current().hasWorld()) return;
    Log::debug("Customization menu on enable");
    const bool winter = GameConstants::HalloweenFlow() == 1;
    if (!winter) {
        if (videoBtnImage) videoBtnImage->setSprite(videoBtnSP);
        for (const ObjectRef& o : winterObjects)
            setShown(o, false);
    }
    setShown(BackButton, false);
    // The key is written on the first opening, so the hand appears once per set of saved
    // preferences and later openings hide it.
    if (Prefs::GetInt(kHandKey, 0) == 0) {
        Prefs::SetInt(kHandKey, 1);
        setShown(backHandPointer, true);
    } else {
        setShown(backHandPointer, false);
    }
    PluginCallBackManager::CustomizationUnlockRewardAdComplete_().add(
        this, &CustomiazationMenuScript::giveCustomizationReward);
    PluginCallBackManager::freeCoinsReward_().add(this, &CustomiazationMenuScript::GiveFreeCoins);
    startRoutine(offerNewUserReward());
    // The grants are saved before the LockingUnlocking pass below, so that pass already finds the
    // new statuses.
    if (winter) {
        grantOwned(ItemKind::body, 39);
        grantOwned(ItemKind::football, 56);
        grantOwned(ItemKind::headProps, 8);
    } else {
        // No bonus item is stored as -1: there is nothing to grant.
        grantOwned(ItemKind::football, GameConstants::newUserFootball());
        grantOwned(ItemKind::body, GameConstants::newUserKit());
    }
    if (CustomizationScript* looks = CustomizationScript::instance()) {
        looks->onBodyPressed();
        for (ItemKind kind : kItemKinds)
            looks->LockingUnlocking(kind);
    }
    // Over play the back button, hidden above, comes back only after the three-second wait in
    // showBackButton, and the HUD makes room for the header bar. In the menus it stays hidden.
    if (inGameplay()) {
        setShown(genderChangeButton, false);
        startRoutine(showBackButton());
        if (HeaderMenuManager* header = HeaderMenuManager::instance()) setShown(header->barPenal, true);
        if (HudManager* hud = HudManager::instance()) {
            setShown(hud->HudScreen, false);
            if (hud->flyingBubbleCanvas) hud->flyingBubbleCanvas->setEnabled(false);
        }
    } else {
        setShown(genderChangeButton, true);
        setShown(BackButton, false);
    }
    SetSelectedCharacterToPosition();
    for (int dot : {2, 3, 4})
        checkNotificationOnIcons(dot);
}

void CustomiazationMenuScript::onDisable() {
    // Removed before the early return, so the events keep no handler to this object even when the
    // world is gone or the screen was open in the menus.
    PluginCallBackManager::CustomizationUnlockRewardAdComplete_().remove(
        this, &CustomiazationMenuScript::giveCustomizationReward);
    PluginCallBackManager::freeCoinsReward_().remove(this, &CustomiazationMenuScript::GiveFreeCoins);
    if (!platform::Engine::current().hasWorld() || !inGameplay()) return;
    if (HudManager* hud = HudManager::instance()) {
        hud->InterectableOnOffOnscreenButtons(true);
        setShown(hud->HudScreen, true);
        if (hud->flyingBubbleCanvas) hud->flyingBubbleCanvas->setEnabled(true);
    }
    if (HeaderMenuManager* header = HeaderMenuManager::instance()) setShown(header->barPenal, false);
    setShown(BackButton, false);
}

platform::Routine CustomiazationMenuScript::offerNewUserReward() {
    co_await platform::WaitForSecondsRealtime{0.0f};
    if (MenuManager* hub = MenuManager::Instance()) hub->NewUserRewardGive();
}

// Play stands still behind the screen, so the wait is in real time.
platform::Routine CustomiazationMenuScript::showBackButton() {
    co_await platform::WaitForSecondsRealtime{3.0f};
    setShown(BackButton, true);
}

void CustomiazationMenuScript::BackButtonPressed() {
    if (MenuManager* hub = MenuManager::Instance()) hub->setSettingsButton(true);
    MenuManager::ChangeTimeScale(1.0f);
    if (GamePlayManager* level = GamePlayManager::instance()) level->SetSelectedPlayerTextures();
    gameObject().setActive(false);
}

void CustomiazationMenuScript::OnClickGetCustomizationRewardAdButton() {
    // The pair is copied so the reward matches the request: ask for ball 5, tap kit 7 while
    // waiting, and ball 5 is still the one unlocked.
    adCategory_ = categoryState;
    adItem_ = ItemNumber;
    rewardsteps::askForRewardedAd(7, "CustomiazationMenuScript");
}

void CustomiazationMenuScript::giveCustomizationReward() {
    GenericVariables::RewardAdIndex() = -1;
    CustomizationScript* looks = CustomizationScript::instance();
    // adItem_ is -1 when no request is pending and is set back to -1 at the end, so a repeated or
    // unrequested reward event unlocks nothing.
    if (!looks || adItem_ < 0) return;
    const ItemKind kind = adCategory_;
    const int item = adItem_;
    CustomizationScript::saveStatus(kind, item, 2);
    CustomizationScript::saveSelection(kind, item);
    const auto& items = looks->itemsOf(kind);
    if (item < static_cast<int>(items.size())) {
        setShown(items[static_cast<std::size_t>(item)].LockImage, false);
        setShown(items[static_cast<std::size_t>(item)].VideoImage, false);
    }
    MenuManager* hub = MenuManager::Instance();
    // Each kind is put on in its own way: a face needs the hub's selected character and is only
    // saved without one, while a head prop just gets its tick.
    switch (kind) {
        case ItemKind::body:
            looks->ChangeBody(item);
            break;
        case ItemKind::skin:
        case ItemKind::femaleSkin:
            if (hub && hub->SelectedPlayer) looks->ChangeSkin(*hub->SelectedPlayer, item);
            break;
        case ItemKind::football:
            looks->ChangeFootball(item);
            break;
        case ItemKind::emote:
            looks->ChangeCelebration(item);
            break;
        case ItemKind::headProps:
            if (item < static_cast<int>(items.size()))
                setShown(items[static_cast<std::size_t>(item)].TickImage, true);
            break;
    }
    looks->LockingUnlocking(kind);
    // The cast passes the number of the kind unchanged, so the values of Customization_Type must
    // match those of ItemKind.
    AnalyticsManagerSkorvo::Instance().Customization_Analytics(static_cast<Customization_Type>(kind), item,
                                                               Unlock_Type::By_Ads);
    adItem_ = -1;
}

// Asking gives no coins by itself; GiveFreeCoins adds 500 when freeCoinsReward_ fires while this
// screen is enabled.
void CustomiazationMenuScript::OnClickGiveFreeCoinsReward() {
    rewardsteps::askForRewardedAd(31, "CustomiazationMenuScript");
}

void CustomiazationMenuScript::GiveFreeCoins() {
    GenericVariables::AddCoins(kFreeCoins);
}

void CustomiazationMenuScript::SetSelectedCharacterToPosition() {
    MenuManager* hub = MenuManager::Instance();
    if (!hub || !hub->SelectedPlayer) return;
    UIPlayer = hub->SelectedPlayer;
    platform::Transform& t = UIPlayer->transform();
    // The parent is set first because the position and scale that follow are local, measured in
    // this screen's space.
    t.setParent(&transform(), false);
    t.setLocalPosition({0.0f, -320.0f, 500.0f});
    t.setLocalScale(glm::vec3(600.0f));
    UIPlayer->setActive(true);
    if (auto* body = UIPlayer->getComponent<platform::Rigidbody>()) body->setAngularVelocity(glm::vec3(0.0f));
    t.setRotation(platform::eulerToQuat({0.0f, 180.0f, 0.0f}));
    if (auto* turntable = UIPlayer->getComponent<spinLogic>()) turntable->setEnabled(true);
    if (CustomizationScript* looks = CustomizationScript::instance()) looks->ApplyOrginalAnimator();
    // Only the Menus scene slides the character in, from x 1000 to 0 over one second; elsewhere it
    // is already in place from the lines above.
    if (platform::SceneLoader::activeSceneName() != "Menus") return;
    t.setLocalPosition({1000.0f, -320.0f, 500.0f});
    platform::Tweens::localMove(t, {0.0f, -320.0f, 500.0f}, 1.0f)
        .ease(platform::Ease::OutExpo)
        .onComplete([] {
            // The callback captures nothing and looks the script up again, so it holds no pointer
            // to an object that may be gone when the slide ends.
            if (CustomizationScript* looks = CustomizationScript::instance()) {
                setShown(looks->clickBlocker, false);
                setShown(looks->clickBlockerForBottom, false);
            }
            Log::debug("Click Blocker Remove");
        });
}

void CustomiazationMenuScript::checkNotificationOnIcons(int index) {
    Dot dot{};
    if (!dotOf(index, dot) || index >= static_cast<int>(NotificationsIcon.size())) return;
    setShown(NotificationsIcon[static_cast<std::size_t>(index)], dot.get() == 1);
}

void CustomiazationMenuScript::DisableNewNotication(int index) {
    Dot dot{};
    if (!dotOf(index, dot)) return;
    // The flag is cleared even if the icon is absent, and before the check below, which must see
    // the new value. Clearing 2 while 3 is still set leaves the tab's dot on.
    dot.set(0);
    if (index < static_cast<int>(NotificationsIcon.size()))
        setShown(NotificationsIcon[static_cast<std::size_t>(index)], false);
    if (GameConstants::GetNewNotificationCustomizationMenu() == 0 &&
        GameConstants::GetNewNotificationFootballMenu() == 0)
        if (BottomTabPanelScript* tabs = BottomTabPanelScript::instance();
            tabs && !tabs->newNotificationArray.empty())
            setShown(tabs->newNotificationArray[0], false);
}

void HalloweenMenu::onEnable() {
    if (platform::Engine::current().hasWorld()) Log::debug("ShowHolloween");
}

void HalloweenMenu::OnClickCloseMenu() {
    if (inGameplay())
        if (HudManager* hud = HudManager::instance()) hud->OnClickCustomizeButton();
    gameObject().setActive(false);
}
