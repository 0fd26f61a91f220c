/*
 * Handles what the shop sells, along three separate paths. A store pack goes from onPurchase to
 * the Purchaser, which is given a success action that looks up the bought identifier and credits
 * the matching entry of kCredits. Energy and fireballs are passed on to the MenuManager with their
 * price. An advert button only asks for the advert; the reward is added later, when a
 * PluginCallBackManager event reaches one of the give functions, which are attached only while the
 * shop is enabled.
 */
#include "menus/ShopScript.h"

#include "data/GenericVariables.h"
#include "data/Screens.h"
#include "levelend/RewardSteps.h"
#include "menus/HubSteps.h"
#include "menus/MenuManager.h"
#include "menus/SoundManagerNew.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/scene.h"
#include "platform/transform.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "services/PluginCallBackManager.h"
#include "services/Purchaser.h"

using hubsteps::clickSound;
using hubsteps::inGameplayScene;
using platform::Log;
using rewardsteps::askForRewardedAd;
using rewardsteps::setShown;

namespace {

// Shows progress such as "1 / 2"; a shop without the label is left alone.
void showCount(const platform::Ref<platform::ui::Text>& label, int count) {
    if (label) label->setText(std::to_string(count) + " / 2");
}

// The pack of [first, last] whose identifier is the one confirmed; none when it matches no pack. The
// shop's own identifier may have moved on with a later tap.
void credit(int first, int last) {
    // ProductId is only the fallback, for when the purchaser has no confirmed product to name.
    const std::string bought =
        Purchaser::ConfirmedProduct().empty() ? ShopScript::ProductId() : Purchaser::ConfirmedProduct();
    Log::debug("Product ID is " + bought);
    Purchaser* purchaser = Purchaser::Instance();
    if (!purchaser) return;
    const auto& ids = purchaser->InAppIds_Consumable;
    // One index serves both lists, so InAppIds_Consumable must be in the order of kCredits: a
    // match at 9 adds 9000 coins. The second bound covers a purchaser with fewer identifiers than
    // there are packs.
    for (int i = first; i <= last && i < static_cast<int>(ids.size()); ++i) {
        if (ids[static_cast<std::size_t>(i)] != bought) continue;
        const ShopScript::Credit& c = ShopScript::kCredits[static_cast<std::size_t>(i)];
        if (c.diamonds)
            GenericVariables::AddDiamonds(c.amount);
        else
            GenericVariables::AddCoins(c.amount);
        // Stops at the first match, so an identifier listed twice is still credited once. Without
        // a match the loop ends and no balance changes.
        return;
    }
}

// Every second advert pays: the count survives restarts in its stored setting.
bool secondAdvert(int (*get)(), void (*set)(int), const platform::Ref<platform::ui::Text>& label) {
    // From a stored 0, the first advert stores 1, shows "1 / 2" and returns false. The next one
    // reaches 2, sets the count back to 0 and returns true, and the caller then pays. The two
    // function pointers let coins and diamonds keep separate counts.
    const int count = get() + 1;
    set(count);
    showCount(label, count);
    if (count < 2) return false;
    GenericVariables::RewardAdIndex() = -1;
    set(0);
    showCount(label, 0);
    return true;
}

}  // namespace

void ShopScript::awake() {
    registerSingleton(*this, SingletonRule::FirstWins);
    setShown(SubscriptionButton, true);
}

// Price and amount are read from the fields when the button is tapped, not when the click is
// added, so later changes to the fields take effect.
void ShopScript::start() {
    if (SecondFireBuyButton)
        SecondFireBuyButton->onClick.add(
            this, [this] { onClickFirePurchase(SecondFireBuyprice, SecondFireBuyamount); });
    if (ThirdFireBuyButton)
        ThirdFireBuyButton->onClick.add(
            this, [this] { onClickFirePurchase(ThirdFireBuyprice, ThirdFireBuyamount); });
}

// Adding and removing share one table, so each handler attached on enable is also detached on
// disable. A new advert reward needs just one more row here.
void ShopScript::subscribe(bool on) {
    using P = PluginCallBackManager;
    const std::pair<platform::Event<>*, void (ShopScript::*)()> handlers[] = {
        {&P::fireRewardAdComplete_(), &ShopScript::giveRewardFire},
        {&P::CoinsRewardAdComplete_(), &ShopScript::giveCoinsReward1},
        {&P::DiamondsRewardAdComplete_(), &ShopScript::giveDiamondsReward1},
        {&P::CoinsRewardAdComplete2_(), &ShopScript::giveCoinsReward2},
        {&P::DiamondsRewardAdComplete2_(), &ShopScript::giveDiamondsReward2}};
    for (const auto& [event, handler] : handlers) {
        if (on)
            event->add(this, handler);
        else
            event->remove(this, handler);
    }
}

// The counts are stored outside the shop, so the labels are refreshed on each opening. The list
// also goes back to its top, and the back button appears only over the gameplay scene.
void ShopScript::onEnable() {
    subscribe(true);
    SetCoinAndDiamondsAdAmount();
    ResetContentPos();
    EnableDisableBackButton(inGameplayScene());
}

// Without this, each reopening would attach the handlers again and one advert could pay several
// times.
void ShopScript::onDisable() {
    subscribe(false);
    if (inGameplayScene()) EnableDisableBackButton(false);
}

// The index is checked against both lists, since the number of configured products can differ from
// the number of packs. A failed check leaves ProductId as it was.
void ShopScript::onPurchase(int index) {
    if (index < 0 || index >= static_cast<int>(kCredits.size())) return;
    Purchaser* purchaser = Purchaser::Instance();
    if (!purchaser) {
        Log::error("ShopScript: Purchaser.Instance is null");
        return;
    }
    const auto& ids = purchaser->InAppIds_Consumable;
    if (index >= static_cast<int>(ids.size())) {
        Log::warning("ShopScript: no consumable product at index " + std::to_string(index) + " (" +
                     std::to_string(ids.size()) + " configured); nothing is bought");
        return;
    }
    const std::string& id = ids[static_cast<std::size_t>(index)];
    // A buy refused while another is in progress must not change what the first one credits.
    if (!purchaser->PurchaseInProgress()) ProductId() = id;
    // Pack 6 is the last to get the diamond action and pack 7 the first to get the coin one. Both
    // actions are static, so they don't need this shop object to exist when the store answers.
    purchaser->BuyProductID(
        id, index <= kLastDiamondPack ? &ShopScript::PurchaseDiamonds : &ShopScript::PurchaseCoins);
}

void ShopScript::PurchaseDiamonds() {
    credit(0, kLastDiamondPack);
}

void ShopScript::PurchaseCoins() {
    // Packs 7 to 10, the entries of kCredits after the last diamond pack.
    credit(kLastDiamondPack + 1, static_cast<int>(kCredits.size()) - 1);
}

void ShopScript::onRechargeEnergyPressed(int price) {
    recharge(price);
}

// The balance is compared only to choose the log line. The hub is called either way, so dealing
// with too few diamonds is left to EnergyBought.
void ShopScript::recharge(int price) {
    Log::debug("Recharge energy price.... " + std::to_string(price));
    if (platform::Prefs::GetInt(GenericVariables::diamondStr) < price)
        Log::debug("else is executing.........");
    else
        Log::debug("call Energy Baught........");
    if (MenuManager* hub = MenuManager::Instance()) hub->EnergyBought(price);
}

void ShopScript::onClickFirePurchase(int price, int amount) {
    if (MenuManager* hub = MenuManager::Instance()) hub->FireBought(price, amount);
}

// Nothing is credited here; the fireball is added by giveRewardFire when its event arrives. The
// other advert buttons work the same way.
void ShopScript::onClickFireRewardAd() {
    Log::debug("OnClickFireReward Button");
    askForRewardedAd(0, "ShopScript");
}

void ShopScript::OnClickCoinsRewardAd1() {
    clickSound();
    Log::debug("On click Coins reward ad 1");
    askForRewardedAd(12, "ShopScript");
}

void ShopScript::OnClickDiamondRewardAd1() {
    clickSound();
    askForRewardedAd(13, "ShopScript");
}

void ShopScript::OnClickCoinsRewardAd2() {
    clickSound();
    askForRewardedAd(14, "ShopScript");
}

void ShopScript::OnClickDiamondsRewardAd2() {
    clickSound();
    askForRewardedAd(15, "ShopScript");
}

// RewardAdIndex is set back to -1 before the balance changes, the same order as in the other
// payouts.
void ShopScript::giveRewardFire() {
    GenericVariables::RewardAdIndex() = -1;
    GenericVariables::AddFire(1);
}

void ShopScript::giveCoinsReward1() {
    GenericVariables::RewardAdIndex() = -1;
    GenericVariables::AddCoins(500);
}

void ShopScript::giveDiamondsReward1() {
    GenericVariables::RewardAdIndex() = -1;
    GenericVariables::AddDiamonds(25);
}

// Runs after each finished advert of this kind, but adds coins only when secondAdvert reports the
// second of a pair.
void ShopScript::giveCoinsReward2() {
    if (secondAdvert(&GenericVariables::GetCoinAdAmount, &GenericVariables::SetCoinAdAmount, coinAdText))
        GenericVariables::AddCoins(1200);
}

void ShopScript::giveDiamondsReward2() {
    if (secondAdvert(&GenericVariables::GetDiamondAdAmount, &GenericVariables::SetDiamondAdAmount,
                     diamondAdText))
        GenericVariables::AddDiamonds(100);
}

void ShopScript::SetCoinAndDiamondsAdAmount() {
    showCount(coinAdText, GenericVariables::GetCoinAdAmount());
    showCount(diamondAdText, GenericVariables::GetDiamondAdAmount());
}

// Only the height is set; x and z keep the values the layout gave them.
void ShopScript::ResetContentPos() {
    if (!contentShop) return;
    platform::Transform& t = contentShop->transform();
    glm::vec3 p = t.position();
    p.y = kContentY;
    t.setPosition(p);
}

void ShopScript::EnableDisableBackButton(bool active) {
    setShown(backButton, active);
}

void ShopScript::BackButtonPressed() {
    setShown(ShopMenu, false);
    // Opened over play from a dialog, which paused it: leaving the shop gives play back.
    if (inGameplayScene()) MenuManager::ChangeTimeScale(1.0f);
}

void ShopScript::EnableDisableSubscriptionButton(bool value) {
    setShown(SubscriptionButton, value);
}

void ShopScript::OnClickRestorePurchases() {
    if (Purchaser* purchaser = Purchaser::Instance())
        purchaser->RestorePurchases();
    else
        Log::error("ShopScript: Purchaser.Instance is null");
}

void ShopScript::ShowSubscriptionMenu() {
    setShown(SubscriptionMenu, true);
}

void ShopMenuScript::awake() {
    registerSingleton(*this, SingletonRule::FirstWinsDestroyCopies);
}

// Asks for the prices each time the shop is shown. Without a purchaser the labels keep the text
// they were built with.
void ShopMenuScript::onEnable() {
    if (Purchaser* purchaser = Purchaser::Instance()) purchaser->SetPricesInShop();
}
