/*
 * Offers the player one item during a level through a HUD button, and runs the panel where it is
 * bought with coins or earned with an advert. A search picks an item, then leaves its kind in
 * GameConstants::_itemToBuy and its number in itemIndex; the panel reads them when it opens and
 * again when the purchase or reward is carried out, so both have to stay unchanged in between.
 * Faces and kits are sold for coins, while balls are given for watching an advert. The two
 * builders at the end create the panel and attach the search component to the HUD.
 */
#include "menus/CustomisationItemToBuy.h"

#include <memory>
#include <string>

#include "data/GameConstants.h"
#include "data/GenericVariables.h"
#include "levelend/RewardSteps.h"
#include "levelplay/GamePlayManager.h"
#include "levelplay/HudManager.h"
#include "menus/CustomizationScript.h"
#include "menus/MenuManager.h"
#include "menus/ScreenPalette.h"
#include "platform/animator.h"
#include "platform/animator_controller.h"
#include "platform/gameobject.h"
#include "platform/log.h"
#include "platform/material.h"
#include "platform/random.h"
#include "platform/ui/builder.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "services/AdController.h"
#include "services/AnalyticsManagerSkorvo.h"
#include "services/PluginCallBackManager.h"

using platform::Log;
using rewardsteps::setShown;

namespace {

std::shared_ptr<platform::ui::Sprite> buttonSprite(const CustomisationItem& item) {
    const auto* image = item.button ? item.button->getComponent<platform::ui::Image>() : nullptr;
    return image ? image->sprite() : nullptr;
}

// Balls take their picture from the texture's name rather than from a button, and each call makes
// a new Sprite.
std::shared_ptr<platform::ui::Sprite> ballSprite(const CustomisationItem& ball) {
    return ball.texture ? std::make_shared<platform::ui::Sprite>(ball.texture->name()) : nullptr;
}

const CustomisationItem* itemAt(const CustomizationScript::Items& items, int index) {
    return index >= 0 && index < static_cast<int>(items.size()) ? &items[static_cast<std::size_t>(index)]
                                                                : nullptr;
}

// What the three face searches say, by gender.
struct FaceWords {
    // kind goes to the shared _itemToBuy, and list selects both the items and their saved
    // statuses. noButton and noImage end in a space because the index is appended to them.
    GameConstants::ItemToBuy kind;
    ItemKind list;
    const char* found;
    const char* tooSmall;
    const char* noButton;
    const char* noImage;
    const char* none;
};

FaceWords faceWords(PlayerGender gender) {
    switch (gender) {
        case PlayerGender::FemalePlayer:
            return {GameConstants::ItemToBuy::femaleSkin,
                    ItemKind::femaleSkin,
                    "Female skin to show for buy item in range.",
                    "SearchForBodyInRange: FemaleSkin array is null or too small.",
                    "SearchForBodyInRange: Female skin button is null at index ",
                    "SearchForBodyInRange: No Image component found on female skin button at index ",
                    "No affordable locked female skin found."};
        case PlayerGender::MenPlayer:
            return {GameConstants::ItemToBuy::Skin,
                    ItemKind::skin,
                    "Male skin to show for buy item in range.",
                    "SearchForBodyInRange: Skins array is null or too small.",
                    "SearchForBodyInRange: Male skin button is null at index ",
                    "SearchForBodyInRange: No Image component found on male skin button at index ",
                    "No affordable locked male skin found."};
        case PlayerGender::none:
            break;
    }
    // With no gender set, control falls through to here and searches the same list as the male
    // case, with its own log texts.
    return {GameConstants::ItemToBuy::Skin,
            ItemKind::skin,
            "Default skin to show for buy item in range.",
            "SearchForBodyInRange: Default Skins array is null or too small.",
            "SearchForBodyInRange: Default skin button is null at index ",
            "SearchForBodyInRange: No Image component found on default skin button at index ",
            "No affordable locked default skin found."};
}

bool hudButtonShown() {
    const HudManager* hud = HudManager::instance();
    return hud && hud->ItemBuyButton && hud->ItemBuyButton->activeSelf();
}

}  // namespace

void CustomisationItemToBuy::awake() {
    registerSingleton(*this, SingletonRule::FirstWins);
}

void CustomisationItemToBuy::EnableQuickBuyItemButton() {
    // Level 3 in Classic mode is the first to get an offer; before that, and in other modes, the
    // button is left as it is.
    if (GameConstants::CurrentGameMode() != GameMode::Classic || GameConstants::GetLevelNumber() <= 2) return;
    // One value of the draw leads to faces and the others to kits, so kits are tried more often.
    if (platform::Random::Range(0, 5) == 1)
        SearchForBodyInRange();
    else
        SearchForKitInRange();
}

// Each way out sets the HUD button on or off, so an earlier offer does not stay visible after a
// failed face search.
void CustomisationItemToBuy::SearchForBodyInRange() {
    const CustomizationScript* looks = CustomizationScript::instance();
    if (!looks || !itemAvatar) {
        Log::error(!looks ? "SearchForBodyInRange: CustomizationScript.instance is null."
                          : "SearchForBodyInRange: itemAvatar is null.");
        TurnOnInRangeItemButton(false);
        return;
    }
    const FaceWords words = faceWords(looks->_genderStatus);
    GameConstants::_itemToBuy() = words.kind;
    Log::debug(words.found);
    const auto& faces = looks->itemsOf(words.list);
    if (faces.size() < 3) {
        Log::warning(words.tooSmall);
        TurnOnInRangeItemButton(false);
        return;
    }
    const int coins = GenericVariables::GetCoins();
    // Runs from the highest number down and takes the first face that is not owned and costs less
    // than the coins held; an equal price is not enough. With 500 coins, a face at 500 is passed
    // over and one at 499 is taken. Numbers 0 and 1 are never offered.
    for (int i = static_cast<int>(faces.size()) - 1; i >= 2; --i) {
        const CustomisationItem& face = faces[static_cast<std::size_t>(i)];
        if (CustomizationScript::statusOf(words.list, i) == 2 || face.Price >= coins) continue;
        itemIndex = i;
        const auto* image = face.button ? face.button->getComponent<platform::ui::Image>() : nullptr;
        if (!image) {
            Log::error(std::string(face.button ? words.noImage : words.noButton) + std::to_string(i));
            TurnOnInRangeItemButton(false);
            return;
        }
        itemAvatar->setSprite(image->sprite());
        TurnOnInRangeItemButton(true);
        Log::debug("User can buy skin no " + std::to_string(i));
        return;
    }
    Log::debug(words.none);
    TurnOnInRangeItemButton(false);
}

void CustomisationItemToBuy::SearchForKitInRange() {
    GameConstants::_itemToBuy() = GameConstants::ItemToBuy::Kit;
    if (const CustomizationScript* looks = CustomizationScript::instance()) {
        const int coins = GenericVariables::GetCoins();
        // Same order and price rule as for faces: kits that are owned, or that cost as much as the
        // player's coins or more, are passed over, and 0 and 1 stay out.
        for (int i = static_cast<int>(looks->Bodys.size()) - 1; i >= 2; --i) {
            const CustomisationItem& kit = looks->Bodys[static_cast<std::size_t>(i)];
            if (CustomizationScript::statusOf(ItemKind::body, i) == 2 || kit.Price >= coins) continue;
            itemIndex = i;
            TurnOnInRangeItemButton(true);
            if (itemAvatar) itemAvatar->setSprite(buttonSprite(kit));
            break;
        }
    }
    // While the button is shown the kind stays Kit. Otherwise SearchForFootball replaces it with
    // Football, which moves the offer from coins to an advert.
    if (!hudButtonShown()) SearchForFootball();
    Log::debug("User can buy kit no " + std::to_string(itemIndex));
}

void CustomisationItemToBuy::SearchForFootball() {
    GameConstants::_itemToBuy() = GameConstants::ItemToBuy::Football;
    const CustomizationScript* looks = CustomizationScript::instance();
    // Goes upwards, unlike the other two searches, and takes the first of balls 0 to 19 with
    // status 0; price plays no part. If balls 0 and 1 have status 2 and ball 2 has 0, ball 2 is
    // offered. When none has 0 the button keeps its state, which is hidden when the kit search led
    // here.
    for (int ball = 0; ball < 20; ++ball) {
        const int status = GenericVariables::checkUnlockedFootballWithStatus(ball);
        Log::debug("Showing user a new ball ");
        Log::debug("Status:" + std::to_string(status));
        if (status != 0) continue;
        itemIndex = ball;
        TurnOnInRangeItemButton(true);
        if (itemAvatar && looks)
            if (const CustomisationItem* item = itemAt(looks->Footballs, ball))
                itemAvatar->setSprite(ballSprite(*item));
        return;
    }
}

void CustomisationItemToBuy::TurnOnInRangeItemButton(bool state) {
    if (HudManager* hud = HudManager::instance(); hud && hud->ItemBuyButton)
        hud->ItemBuyButton->setActive(state);
}

void CustomisationItemToBuy::OnClickInRangeItemButton() {
    // The count is sent before it is raised, so the event carries the number of earlier presses.
    AnalyticsManagerSkorvo::Instance().ButtonPressedAnalytics("ItemUserCanBuy",
                                                              GenericVariables::GetGameplayItemButtonCount());
    GenericVariables::IncrementGameplayItemButtonCount();
    if (MenuManager* hub = MenuManager::Instance()) hub->EnableInRangeCustomisationItemMenu(true);
}

void CustomisationItemToBuy::CloseInRangeItemMenu() {
    if (MenuManager* hub = MenuManager::Instance()) hub->EnableInRangeCustomisationItemMenu(false);
}

// The unlock and the choice are saved first, so they hold even when no CustomizationScript exists
// to put the ball on.
void CustomisationItemToBuy::UnlockAndSaveFootball(int ind) {
    GenericVariables::saveUnlockedFootballWithStatus(ind, 2);
    GenericVariables::saveFootball(ind);
    if (CustomizationScript* looks = CustomizationScript::instance()) looks->ChangeFootball(ind);
}

// ---- The offer panel ----

void ItemUserCanBuyMenu::onEnable() {
    PluginCallBackManager::InGameFootballRewardAdComplete_().add(this, &ItemUserCanBuyMenu::GiveFootball);
    if (AdController* ads = AdController::instance()) {
        ads->HideBannerAd(BannerAdTypes::BANNER);
        ads->ShowBannerAd(BannerAdTypes::MREC_ADMOB);
    }
    if (CoinsTxt) CoinsTxt->setText(std::to_string(GenericVariables::GetCoins()));
    setShown(rays, false);
    setShown(continueButton, false);
    const CustomisationItemToBuy* offer = CustomisationItemToBuy::Instance();
    const CustomizationScript* looks = CustomizationScript::instance();
    if (!offer || !looks) return;
    const int n = offer->itemIndex;
    // A null item leaves the price and picture as they were but still sets the buttons, so one of
    // Buy and Watch is shown and the other hidden.
    auto show = [this](const CustomisationItem* item, bool forCoins) {
        if (item) {
            if (itemPrice) itemPrice->setText(std::to_string(item->Price));
            if (avatar) avatar->setSprite(buttonSprite(*item));
        }
        setShown(buyButton, forCoins);
        setShown(watchAdButton, !forCoins);
    };
    switch (GameConstants::_itemToBuy()) {
        case GameConstants::ItemToBuy::Kit:
            show(itemAt(looks->Bodys, n), true);
            break;
        case GameConstants::ItemToBuy::Skin:
        case GameConstants::ItemToBuy::femaleSkin:
            // Both face kinds share this branch: the list comes from the gender set now, not from
            // which of the two kinds was stored.
            if (looks->_genderStatus == PlayerGender::FemalePlayer) {
                Log::debug("ItemUserCanBuyMenu() Female Image skin to show");
                show(itemAt(looks->FemaleSkin, n), true);
            } else if (looks->_genderStatus == PlayerGender::MenPlayer) {
                Log::debug("ItemUserCanBuyMenu() Male Image skin to show");
                show(itemAt(looks->Skins, n), true);
            } else {
                show(nullptr, true);
            }
            break;
        case GameConstants::ItemToBuy::Football:
            // Balls bypass show: their picture comes from ballSprite and the price text is left
            // alone.
            if (const CustomisationItem* ball = itemAt(looks->Footballs, n); ball && avatar)
                avatar->setSprite(ballSprite(*ball));
            setShown(buyButton, false);
            setShown(watchAdButton, true);
            break;
        case GameConstants::ItemToBuy::none:
            break;
    }
}

void ItemUserCanBuyMenu::onDisable() {
    // Unsubscribed before the world check, so it also happens when the world is gone, while the
    // banner swap is then skipped.
    PluginCallBackManager::InGameFootballRewardAdComplete_().remove(this, &ItemUserCanBuyMenu::GiveFootball);
    if (!platform::Engine::current().hasWorld()) return;
    if (AdController* ads = AdController::instance()) {
        ads->HideBannerAd(BannerAdTypes::MREC_ADMOB);
        ads->ShowBannerAd(BannerAdTypes::BANNER);
    }
}

// The animator was built disabled and starts the reward animation once enabled here. Continue,
// hidden in onEnable, appears at the same time, so the panel's own way out comes after the
// purchase or the reward.
void ItemUserCanBuyMenu::playReward() {
    if (avatar)
        if (auto* animator = avatar->gameObject().getComponent<platform::Animator>())
            animator->setEnabled(true);
    setShown(rays, true);
    setShown(continueButton, true);
}

void ItemUserCanBuyMenu::BuyButtonPressed() {
    // Hidden first so that a second press cannot buy the item twice.
    setShown(buyButton, false);
    CustomisationItemToBuy* offer = CustomisationItemToBuy::Instance();
    CustomizationScript* looks = CustomizationScript::instance();
    // Turns the stored kind into the word CustomizationBought takes. Football and none give an
    // empty view, which skips the purchase below: balls are not sold for coins.
    const std::string_view type = [] {
        switch (GameConstants::_itemToBuy()) {
            case GameConstants::ItemToBuy::femaleSkin:
                return std::string_view("femaleSkin");
            case GameConstants::ItemToBuy::Skin:
                return std::string_view("skin");
            case GameConstants::ItemToBuy::Kit:
                return std::string_view("body");
            default:
                return std::string_view();
        }
    }();
    if (!type.empty() && offer && looks) {
        const bool kit = type == "body";
        AnalyticsManagerSkorvo::Instance().ButtonPressedAnalytics(
            "UserCanBuyKitButton", kit ? GenericVariables::GetGameplayKitBuyButtonCount()
                                       : GenericVariables::GetGameplaySkinBuyButtonCount());
        if (kit)
            GenericVariables::IncrementGameplayKitBuyButtonCount();
        else
            GenericVariables::IncrementGameplaySkinBuyButtonCount();
        looks->CustomizationBought(offer->itemIndex, type);
        if (CoinsTxt) CoinsTxt->setText(std::to_string(GenericVariables::GetCoins()));
    }
    playReward();
    if (offer) offer->TurnOnInRangeItemButton(false);
}

void ItemUserCanBuyMenu::FootballWatchAd() {
    // The HUD button goes off as soon as the advert is requested. The ball comes later, in
    // GiveFootball, when the reward event fires.
    rewardsteps::askForRewardedAd(18, "ItemUserCanBuyMenu");
    if (CustomisationItemToBuy* offer = CustomisationItemToBuy::Instance())
        offer->TurnOnInRangeItemButton(false);
}

void ItemUserCanBuyMenu::GiveFootball() {
    if (CustomisationItemToBuy* offer = CustomisationItemToBuy::Instance())
        offer->UnlockAndSaveFootball(offer->itemIndex);
    playReward();
    setShown(watchAdButton, false);
}

void ItemUserCanBuyMenu::CloseMenu() {
    gameObject().setActive(false);
    // A purchase may have changed the selected look, so the level sets the player's textures
    // again.
    if (GamePlayManager* level = GamePlayManager::instance()) level->SetSelectedPlayerTextures();
}

// ---- Builders ----

namespace customisationscene {

namespace ui = platform::ui;
using ui::at;

void buildItemOffer(platform::GameObject& panel) {
    auto& menu = panel.addComponent<ItemUserCanBuyMenu>();
    auto& avatar = ui::makeImage(panel, "ItemUserCanBuyMenu.avatar", at(0.5f, 0.5f, 0, 200, 360, 360));
    auto controller = std::make_shared<platform::AnimatorController>("ItemReward");
    controller->addState("Reward", 1.0f);
    // Stays off until playReward; otherwise the animation would run as soon as the panel opened.
    avatar.gameObject().addComponent<platform::Animator>(controller).setEnabled(false);
    menu.avatar = &avatar;
    menu.rays = &ui::makeImage(panel, "ItemUserCanBuyMenu.rays", at(0.5f, 0.5f, 0, 200, 520, 520),
                               screenpalette::kGold, false)
                     .gameObject();
    menu.itemPrice =
        &ui::makeText(panel, "ItemUserCanBuyMenu.itemPrice", at(0.5f, 0.5f, 0, -40, 400, 70), "", 52);
    menu.CoinsTxt =
        &ui::makeText(panel, "ItemUserCanBuyMenu.CoinsTxt", at(1, 1, -200, -160, 300, 70), "", 44);
    auto button = [&](const char* name, const char* label, float y, void (ItemUserCanBuyMenu::*click)()) {
        auto b = ui::makeButton(panel, std::string("ItemUserCanBuyMenu.") + name,
                                at(0.5f, 0.5f, 0, y, 380, 110), label, false);
        b.button.onClick.add(&menu, click);
        return &b.object;
    };
    // Buy and Watch share one spot at y -180, which works because onEnable shows one and hides the
    // other; Continue sits below them at -320.
    menu.buyButton = button("BuyButtonPressed", "Buy", -180, &ItemUserCanBuyMenu::BuyButtonPressed);
    menu.watchAdButton = button("FootballWatchAd", "Watch", -180, &ItemUserCanBuyMenu::FootballWatchAd);
    menu.continueButton = button("CloseMenu", "Continue", -320, &ItemUserCanBuyMenu::CloseMenu);
}

void addItemOffer(platform::GameObject& itemButton) {
    // The component goes on the button's parent, since it has to turn the button on again and
    // hiding the button would also switch off anything attached to it. A button with no parent
    // carries it itself.
    platform::GameObject* hud =
        itemButton.transform().parent() ? &itemButton.transform().parent()->gameObject() : &itemButton;
    auto& offer = hud->addComponent<CustomisationItemToBuy>();
    offer.itemAvatar =
        &ui::makeImage(itemButton, "CustomisationItemToBuy.itemAvatar", at(0, 0.5f, 40, 0, 70, 70));
    offer.itemPrice =
        &ui::makeText(itemButton, "CustomisationItemToBuy.itemPrice", at(0.5f, 0, 0, 14, 170, 30), "", 24);
    if (auto* b = itemButton.getComponent<ui::Button>())
        b->onClick.add(&offer, &CustomisationItemToBuy::OnClickInRangeItemButton);
}

}  // namespace customisationscene
