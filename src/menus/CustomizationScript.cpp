/*
 * Keeps the unlock status and the selection of every catalogue item, and draws the item buttons to
 * match. The six kinds share one set of methods: rulesOf maps a kind to its stored-data functions
 * and itemsOf to its list, so most work is a loop over kinds or items. Status runs through
 * everything: 0 is locked, 1 is offered for a video, 2 is owned. SettingUpCharacter first settles
 * the statuses and the kit order, then dresses the character and refreshes ticks, icons and
 * prices. Buying takes the coins, then stores ownership and selection, and then updates the item's
 * button.
 */
#include "menus/CustomizationScript.h"

#include <algorithm>

#include "data/FixedTables.h"
#include "data/GameConstants.h"
#include "data/GenericVariables.h"
#include "levelend/RewardSteps.h"
#include "menus/MenuManager.h"
#include "platform/gameobject.h"
#include "platform/log.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "services/AnalyticsManagerSkorvo.h"

using platform::Log;
using rewardsteps::setShown;

namespace {

// Held as a session part and not as a member, so the static selectedIndex() works without a
// catalogue object.
struct CatalogueState {
    int selectedIndex = 0;
};

// What differs between kinds when reading and writing stored data. The functions are plain
// pointers, so statusOf, saveStatus and the selection calls need no switch of their own.
struct KindRules {
    std::string_view buyType;
    std::string_view boughtLog;
    int (*status)(int);
    void (*saveStatus)(int, int);
    int (*selection)();
    void (*saveSelection)(int);
};

const KindRules& rulesOf(ItemKind kind) {
    namespace gv = GenericVariables;
    // The rows must stay in the order of ItemKind's numbers, as the kind is the index; kItemKinds
    // lists the kinds in another order and is no guide here. Male and female faces have separate
    // statuses but go through the same selection functions.
    static constexpr std::array<KindRules, 6> rules = {{
        {"body", "Kit issss     ", gv::checkUnlockedBodyWithStatus, gv::saveUnlockedBodyWithStatus,
         gv::getcurrBody, gv::saveBody},
        {"skin", "Skin issss     ", gv::checkUnlockedSkinWithStatus, gv::saveUnlockedSkinWithStatus,
         gv::getcurrSkin, gv::saveSkin},
        {"football", "football issss     ", gv::checkUnlockedFootballWithStatus,
         gv::saveUnlockedFootballWithStatus, gv::getcurrFootball, gv::saveFootball},
        {"emote", "Celebration issss     ", gv::checkUnlockedCelebrationWithStatus,
         gv::saveUnlockedCelebrationWithStatus, gv::getcurrCelebration, gv::saveCelebration},
        {"femaleSkin", "Skin issss     ", gv::checkUnlockedFemaleSkinWithStatus,
         gv::saveUnlockedFemaleSkinWithStatus, gv::getcurrSkin, gv::saveSkin},
        {"headProps", "Head Props issss     ", gv::checkUnlockedPropsWithStatus,
         gv::saveUnlockedPropsWithStatus, gv::getcurrProp, gv::saveProp},
    }};
    return rules[static_cast<std::size_t>(kind)];
}

// Marks items as winnable by video. Owned items are passed over, because writing 1 over 2 would
// take them away from the player; this is what lets set-up repeat the offers each time.
template <std::size_t N>
void offer(ItemKind kind, const std::array<int, N>& items) {
    for (int item : items)
        if (CustomizationScript::statusOf(kind, item) != 2) CustomizationScript::saveStatus(kind, item, 1);
}

}  // namespace

// Leaves kind as it was when no text matches, so a caller must check the result before using it.
bool itemKindFromBuyType(std::string_view type, ItemKind& kind) {
    for (ItemKind k : kItemKinds)
        if (rulesOf(k).buyType == type) {
            kind = k;
            return true;
        }
    return false;
}

std::string_view buyTypeOf(ItemKind kind) {
    return rulesOf(kind).buyType;
}

int& CustomizationScript::selectedIndex() {
    return sessionPart<CatalogueState>().selectedIndex;
}

void CustomizationScript::awake() {
    // A later copy stops here, before it reads or sets anything.
    if (!registerSingleton(*this, SingletonRule::FirstWinsDestroyCopies)) return;
    // Until the hub builds the menu character, the stored character says who plays: 0 is the male one.
    _genderStatus =
        GameConstants::GetSelectedPlayerIndex() == 0 ? PlayerGender::MenPlayer : PlayerGender::FemalePlayer;
}

void CustomizationScript::onEnable() {
    if (GameConstants::HalloweenFlow() == 1) {
        // Overwrites in place as far as the shorter list reaches: with 5 textures and 3 seasonal
        // ones, the first 3 are replaced and the last 2 stay.
        auto winter = [](auto& textures, const auto& seasonal) {
            for (std::size_t i = 0; i < textures.size() && i < seasonal.size(); ++i)
                textures[i] = seasonal[i];
        };
        winter(GKSkinTextures, GK_HalloweenSkinTextures);
        winter(GKBodyTextures, GK_HalloweenBodyTextures);
        winter(GK_Female_SkinTextures, GK_Female_HalloweenSkinTextures);
    } else {
        Log::debug("Its not a Winter mode");
    }
    // One empty slot per female face, as hair n belongs to face n. Each enabling drops the
    // references held so far.
    femaleHairs.assign(FemaleSkin.size(), ObjectRef{});
}

// ---- Items of a kind ----

CustomizationScript::Items& CustomizationScript::itemsOf(ItemKind kind) {
    // Casting const away is sound here because this overload runs only on a non-const catalogue;
    // it keeps the switch in one place.
    return const_cast<Items&>(static_cast<const CustomizationScript*>(this)->itemsOf(kind));
}

const CustomizationScript::Items& CustomizationScript::itemsOf(ItemKind kind) const {
    switch (kind) {
        case ItemKind::body:
            return Bodys;
        case ItemKind::skin:
            return Skins;
        case ItemKind::femaleSkin:
            return FemaleSkin;
        case ItemKind::football:
            return Footballs;
        case ItemKind::emote:
            return Celebrations;
        case ItemKind::headProps:
            break;
    }
    return HeadProps;
}

int CustomizationScript::statusOf(ItemKind kind, int item) {
    return rulesOf(kind).status(item);
}
void CustomizationScript::saveStatus(ItemKind kind, int item, int status) {
    rulesOf(kind).saveStatus(item, status);
}
int CustomizationScript::selectionOf(ItemKind kind) {
    return rulesOf(kind).selection();
}
void CustomizationScript::saveSelection(ItemKind kind, int item) {
    rulesOf(kind).saveSelection(item);
}

// ---- Set-up ----

void CustomizationScript::SettingUpCharacter() {
    startRoutine(AnimatorSetUp());
    // Statuses are settled before any tick or icon is drawn, since showTick and LockingUnlocking
    // read them back. All ticks are cleared before the current selections are ticked.
    UnlockFirstItemOfAllCustomization();
    FreeRewardsItemsSet();
    GiftBoxRewardsItemsSet();
    setSequenceOfKits();
    for (ItemKind kind : kItemKinds)
        TickImagesReseter(kind);

    MenuManager* hub = MenuManager::Instance();
    platform::GameObject* player = hub ? hub->SelectedPlayer.get() : nullptr;
    if (player) {
        // Without a gender there is no telling which face list applies, so the face is left alone,
        // but kit and ball are still put on.
        if (_genderStatus == PlayerGender::none)
            Log::error("There is no Gender selected for skin");
        else
            showFaceOf(*player, GenericVariables::getcurrSkin(), true);
        ChangeBody(*player, GenericVariables::getcurrBody());
        showTick(ItemKind::body, GenericVariables::getcurrBody());
        const int ball = GenericVariables::getcurrFootball();
        ChangeFootball(ball);
    }
    showTick(ItemKind::emote, GenericVariables::getcurrCelebration());
    // -1 means no head prop is worn. It must not reach showTick, which would take it for item 0.
    if (const int prop = GenericVariables::getcurrProp(); prop != -1) showTick(ItemKind::headProps, prop);
    for (ItemKind kind : kItemKinds)
        LockingUnlocking(kind);
    for (ItemKind kind : kItemKinds)
        CoinsBaseEnableDisable(kind);
}

void CustomizationScript::UnlockFirstItemOfAllCustomization() {
    // Every kind thus has an owned item 0, which showTick relies on when a stored number lies
    // outside its list.
    for (ItemKind kind : kItemKinds)
        saveStatus(kind, 0, 2);
}

// Female faces have no list here, so set-up never offers them for a video.
void CustomizationScript::FreeRewardsItemsSet() {
    offer(ItemKind::body, GameConstants::FreeRewardBodystoOffer);
    offer(ItemKind::football, GameConstants::FreeRewardFootballstoOffer);
    offer(ItemKind::skin, GameConstants::FreeRewardSkinstoOffer);
    offer(ItemKind::emote, GameConstants::FreeRewardCelebrationstoOffer);
    offer(ItemKind::headProps, GameConstants::FreeRewardPropstoOffer);
}

void CustomizationScript::GiftBoxRewardsItemsSet() {
    offer(ItemKind::body, GameConstants::GiftBoxRewardBodystoOffer);
    offer(ItemKind::football, GameConstants::GiftBoxRewardFootballstoOffer);
}

// Reordered from the order the kits were authored in, every time: reordering the kits as they stand would
// move a picture further at each set-up, away from its number, price and status.
void CustomizationScript::setSequenceOfKits() {
    const auto& sequence = GameConstants::SequenceOfKits();
    Log::debug("kits working Body Length = " + std::to_string(Bodys.size()) +
               "Sequence of kits = " + std::to_string(sequence.size()));
    // The sequence must name a source for every kit; with any other length the kits keep the order
    // they have.
    if (Bodys.size() != sequence.size()) return;
    Log::debug("kits working Set Sequence of Shirts and Shorts....");
    auto buttonImage = [](const CustomisationItem& kit) -> platform::ui::Image* {
        return kit.button ? kit.button->getComponent<platform::ui::Image>() : nullptr;
    };
    // The authored pictures are captured once and again only if the number of kits changes. With
    // sequence 2, 0, 1, kit 0 shows authored picture 2 at every set-up; taking the pictures from
    // the reordered kits would give it picture 1 the second time.
    if (authoredKitTextures_.size() != Bodys.size()) {
        authoredKitTextures_.clear();
        authoredKitImages_.clear();
        for (const CustomisationItem& kit : Bodys) {
            authoredKitTextures_.push_back(kit.texture);
            const platform::ui::Image* image = buttonImage(kit);
            authoredKitImages_.push_back(image ? image->sprite() : nullptr);
        }
    }
    OrignalbodyTextures = authoredKitTextures_;
    OrignalbodyImages = authoredKitImages_;
    for (std::size_t i = 0; i < Bodys.size(); ++i) {
        const int from = sequence[i];
        // A source outside the list leaves this kit's picture as it is. Only texture and button
        // image move; price and status stay with the kit's number.
        if (from < 0 || from >= static_cast<int>(Bodys.size())) continue;
        Bodys[i].texture = OrignalbodyTextures[static_cast<std::size_t>(from)];
        if (platform::ui::Image* image = buttonImage(Bodys[i]))
            image->setSprite(OrignalbodyImages[static_cast<std::size_t>(from)]);
    }
    Log::debug("kits working Sequence of kits set Successfully....");
}

void CustomizationScript::LockingUnlocking(ItemKind kind) {
    const Items& items = itemsOf(kind);
    for (std::size_t i = 0; i < items.size(); ++i) {
        const int status = statusOf(kind, static_cast<int>(i));
        // Any other status leaves both icons as they were. Status 2 passes this test and hides
        // both.
        if (status < 0 || status > 2) continue;
        setShown(items[i].LockImage, status == 0);
        setShown(items[i].VideoImage, status == 1);
    }
    setShown(WatchButton, false);
    setShown(buyButton, false);
}

void CustomizationScript::CoinsBaseEnableDisable(ItemKind kind) {
    const Items& items = itemsOf(kind);
    for (std::size_t i = 0; i < items.size(); ++i) {
        const int n = static_cast<int>(i);
        // Balls from 20 up never carry a price, as they are not sold: a locked ball 19 shows its
        // label, a locked ball 20 does not. Items offered for a video show none either, since only
        // status 0 counts.
        const bool forSale = kind != ItemKind::football || n < 20;
        setShown(items[i].priceText, forSale && statusOf(kind, n) == 0);
    }
}

void CustomizationScript::TickImagesReseter(ItemKind kind) {
    for (const CustomisationItem& item : itemsOf(kind))
        setShown(item.TickImage, false);
}

// Ticks the kit only if it is owned. Unlike showTick, a number outside the list leaves no kit
// ticked instead of falling back to kit 0.
void CustomizationScript::SetBodyTickImage(int kit) {
    TickImagesReseter(ItemKind::body);
    if (kit >= 0 && kit < static_cast<int>(Bodys.size()) && statusOf(ItemKind::body, kit) == 2)
        setShown(Bodys[static_cast<std::size_t>(kit)].TickImage, true);
}

void CustomizationScript::NameSet() {
    // Covers head props 5 to 21 or as many as exist: with 10 props, labels 5 to 9 are written.
    for (int prop = 5; prop <= 21 && prop < static_cast<int>(HeadProps.size()); ++prop)
        if (const auto& label = HeadProps[static_cast<std::size_t>(prop)].priceText)
            label->setText(std::to_string(HeadProps[static_cast<std::size_t>(prop)].Price));
}

// The kind's tick on its item, when the item exists and is owned (an index past the list: item 0).
void CustomizationScript::showTick(ItemKind kind, int item) {
    const Items& items = itemsOf(kind);
    if (items.empty()) return;
    // With 40 kits, a stored 45 ends up as kit 0. Other ticks are not cleared, so the caller
    // resets the kind first.
    if (item < 0 || item >= static_cast<int>(items.size())) item = 0;
    if (statusOf(kind, item) == 2) setShown(items[static_cast<std::size_t>(item)].TickImage, true);
}

// ---- Queries ----

bool CustomizationScript::SpecialBallForRewardAvaliable() const {
    // Counts only balls at status 0; one already offered for a video does not make the answer
    // true.
    for (int ball = 38; ball <= 52; ++ball)
        if (GenericVariables::checkUnlockedFootballWithStatus(ball) == 0) return true;
    return false;
}

bool CustomizationScript::PremiumBallForRewardAvaliable() const {
    for (int ball = 20; ball <= 37; ++ball)
        if (GenericVariables::checkUnlockedFootballWithStatus(ball) == 0) return true;
    return false;
}

int CustomizationScript::Unlock_1st_Locked_Ball() const {
    Log::debug("Call reward.... ");
    // Takes the lowest number not yet owned, so status 1 counts as well as 0. If ball 40 is at 1
    // and the others in the range are owned, this returns 40 while SpecialBallForRewardAvaliable
    // says false.
    for (int ball = 38; ball <= 52; ++ball)
        if (GenericVariables::checkUnlockedFootballWithStatus(ball) != 2) return ball;
    return -1;
}

int CustomizationScript::Unlock_1st_Locked_Kit() const {
    for (int kit = 0; kit < static_cast<int>(Bodys.size()); ++kit)
        if (GenericVariables::checkUnlockedBodyWithStatus(kit) != 2) return kit;
    return -1;
}

// True for -1, 1 and 6 to 17: prop 5 gives false, 6 true, 18 false. Note that -1, no prop at all,
// also answers true.
bool CustomizationScript::CheckForHeadCoverdProp(int headProp) {
    return headProp == -1 || headProp == 1 || (headProp >= 6 && headProp <= 17);
}

// ---- Unlocks ----

void CustomizationScript::UnlockAll(ItemKind kind) {
    // The count comes from the catalogue's list, so an empty list unlocks nothing. Icons are not
    // redrawn here.
    const int count = static_cast<int>(itemsOf(kind).size());
    for (int i = 0; i < count; ++i)
        if (statusOf(kind, i) != 2) saveStatus(kind, i, 2);
}

namespace {
// Walks from the end of the list and unlocks a single item per call: with 30 kits of which 28 and
// 29 are owned, the next is 27. When everything is owned nothing happens.
void unlockLastNotOwned(const CustomizationScript& catalogue, ItemKind kind) {
    for (int i = static_cast<int>(catalogue.itemsOf(kind).size()) - 1; i >= 0; --i)
        if (CustomizationScript::statusOf(kind, i) != 2) {
            CustomizationScript::saveStatus(kind, i, 2);
            return;
        }
}
}  // namespace

void CustomizationScript::UnlockKitShirtForSubscription() {
    unlockLastNotOwned(*this, ItemKind::body);
}
void CustomizationScript::UnlockBallsForSubscription() {
    unlockLastNotOwned(*this, ItemKind::football);
}

// ---- Buying ----

bool CustomizationScript::CustomizationBought(int ind, std::string_view type) {
    // True does not mean bought: an unknown type, a missing item and a shortfall return it too. A
    // caller that needs to know must read the status afterwards.
    ItemKind kind{};
    if (!itemKindFromBuyType(type, kind)) return true;
    if (statusOf(kind, ind) == 2) return false;
    const Items& items = itemsOf(kind);
    const bool exists = ind >= 0 && ind < static_cast<int>(items.size());
    if (!exists) {
        Log::error("CustomizationBought: no " + std::string(type) + " " + std::to_string(ind));
        return true;
    }
    const CustomisationItem& item = items[static_cast<std::size_t>(ind)];
    // The coins go first, and a refusal returns before anything is stored, so a shortfall leaves
    // status and selection unchanged.
    if (!GenericVariables::RemoveCoins(item.Price)) {
        if (MenuManager* hub = MenuManager::Instance()) setShown(hub->AlertDialogMenu, true);
        return true;
    }
    saveStatus(kind, ind, 2);
    // A bought item becomes the current selection at once, without a second tap.
    saveSelection(kind, ind);
    Log::debug(std::string(rulesOf(kind).boughtLog) + std::to_string(ind));
    setShown(item.LockImage, false);
    setShown(item.priceText, false);
    setShown(buyButton, false);
    previewOnMenuCharacter(kind, ind);
    if (kind == ItemKind::emote) NewCelebrationBought = true;
    LockingUnlocking(kind);
    // The kind's number is passed on as a Customization_Type, so renumbering ItemKind would change
    // what is reported.
    AnalyticsManagerSkorvo::Instance().Customization_Analytics(static_cast<Customization_Type>(kind), ind,
                                                               Unlock_Type::By_Coins);
    return true;
}

void CustomizationScript::BuyButtonClicked() {
    // The kind is worked out from the view that is open, not from the last tap, while the number
    // comes from selectedIndex(); the two must belong together when this runs. If none of the
    // listed views is open, nothing is bought.
    auto open = [](const ObjectRef& view) { return view && view->activeSelf(); };
    std::string_view type;
    if (open(BodyScrollView) || open(NationalKitsScrollView) || open(HalloweenKitsScrollView))
        type = "body";
    else if (open(FaceScrollView) || open(HalloweenMaleSkinScrollView))
        type = "skin";
    else if (open(FootballScrollView) || open(HalloweenFootballScrollView))
        type = "football";
    else if (open(EmoteScrollView))
        type = "emote";
    else if (open(FemaleFaceScrollView) || open(HalloweenFemaleMaleSkinScrollView))
        type = "femaleSkin";
    else if (open(HeadPropsScrollView))
        type = "headProps";
    else
        return;
    CustomizationBought(selectedIndex(), type);
}
