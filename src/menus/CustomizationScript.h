#pragma once
// The customisation catalogue: every item the player can wear or use (kits, male faces, female faces with
// their hair, balls, celebrations, head props), each item's unlock status and the current gender's
// selections, buying for coins, dressing any character, and the customisation screen's tabs and taps.
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/SessionSingletons.h"
#include "platform/component.h"
#include "platform/object.h"
#include "platform/routine.h"

namespace platform {
class Animator;
class AnimationClip;
class GameObject;
class OverrideController;
class Texture;
namespace ui {
class Sprite;
class Text;
}  // namespace ui
}  // namespace platform

enum class PlayerGender : int { none = 0, MenPlayer = 1, FemalePlayer = 2 };

// The six kinds, in the customisation screen's category order.
enum class ItemKind : int { body = 0, skin = 1, football = 2, emote = 3, femaleSkin = 4, headProps = 5 };
inline constexpr std::array<ItemKind, 6> kItemKinds = {ItemKind::body,       ItemKind::skin,
                                                       ItemKind::femaleSkin, ItemKind::football,
                                                       ItemKind::emote,      ItemKind::headProps};

// One item: what it puts on a model (a kit's or face's picture, a ball's picture in offers, a celebration's
// clip), its button and the icons over it, and its coin price.
struct CustomisationItem {
    std::shared_ptr<platform::Texture> texture;
    platform::Ref<platform::GameObject> LockImage;
    platform::Ref<platform::GameObject> button;
    platform::Ref<platform::GameObject> VideoImage;
    platform::Ref<platform::GameObject> TickImage;
    platform::Ref<platform::ui::Text> priceText;
    int Price = 0;
    std::shared_ptr<platform::AnimationClip> animationClip;
};

class CustomizationScript : public platform::Component {
  public:
    using ObjectRef = platform::Ref<platform::GameObject>;
    using Items = std::vector<CustomisationItem>;

    // The one catalogue; the first one created keeps it and a later copy destroys its own object.
    static CustomizationScript* instance() { return sessionInstance<CustomizationScript>(); }
    // The item number last chosen on the customisation screen; buying acts on it.
    static int& selectedIndex();

    CustomizationScript() = default;
    CustomizationScript(const CustomizationScript&) = default;

    void awake() override;
    void onEnable() override;

    // Chooses the male or female selection keys and face list.
    PlayerGender _genderStatus = PlayerGender::none;

    Items Bodys;         // kits
    Items Skins;         // male faces
    Items FemaleSkin;    // female faces; hair n goes with face n
    Items Footballs;     // ball n is model n of a character's ball holder
    Items Celebrations;  // each plays its clip
    Items HeadProps;     // head prop n is head-prop object n on a character
    std::vector<ObjectRef> femaleHairs;
    std::vector<std::shared_ptr<platform::Texture>> GKSkinTextures, GKBodyTextures, GK_Female_SkinTextures;
    std::vector<std::shared_ptr<platform::Texture>> GK_HalloweenSkinTextures, GK_HalloweenBodyTextures,
        GK_Female_HalloweenSkinTextures;
    // Working copies for reordering the kits, and the authored order they are reordered from.
    std::vector<std::shared_ptr<platform::Texture>> OrignalbodyTextures;
    std::vector<std::shared_ptr<platform::ui::Sprite>> OrignalbodyImages;

    // The screen's parts (the customisation screen's builder sets them).
    ObjectRef clickBlocker, clickBlockerForBottom, _2ndclickBlockerForBottom;
    ObjectRef EmoteScrollView, BodyScrollView, FaceScrollView, FemaleFaceScrollView, FootballScrollView,
        NationalKitsScrollView, PremiumFootballScrollView, SpecialFootballScrollView,
        HalloweenFootballScrollView, HalloweenKitsScrollView, HalloweenMaleSkinScrollView,
        HalloweenFemaleMaleSkinScrollView, HeadPropsScrollView;
    ObjectRef buyButton, WatchButton;
    platform::Ref<platform::ui::Text> priceText;
    ObjectRef kitTypesButtons, ballTypesButtons, skinTypesButtons;
    std::vector<ObjectRef> categoriesSelectedBase;

    // The menu character's animator and the two override controllers made from its controller.
    platform::Ref<platform::Animator> animator;
    std::shared_ptr<platform::OverrideController> animatorOverrideController,
        animatorOverrideControllerOrginal;

    // A celebration was bought since the last level-complete summary.
    bool NewCelebrationBought = false;

    // ---- Items of a kind ----
    Items& itemsOf(ItemKind kind);
    const Items& itemsOf(ItemKind kind) const;
    static int statusOf(ItemKind kind, int item);
    static void saveStatus(ItemKind kind, int item, int status);
    static int selectionOf(ItemKind kind);
    static void saveSelection(ItemKind kind, int item);

    // ---- Set-up and refresh ----
    void SettingUpCharacter();
    void UnlockFirstItemOfAllCustomization();
    void FreeRewardsItemsSet();
    void GiftBoxRewardsItemsSet();
    void setSequenceOfKits();
    void LockingUnlocking(ItemKind kind);  // lock and video icons of a kind; hides the buy and watch buttons
    void KitsLockingUnlocking() { LockingUnlocking(ItemKind::body); }
    void SkinsLockingUnlocking() { LockingUnlocking(ItemKind::skin); }
    void FemaleSkinsLockingUnlocking() { LockingUnlocking(ItemKind::femaleSkin); }
    void FootballsLockingUnlocking() { LockingUnlocking(ItemKind::football); }
    void CelebrationsLockingUnlocking() { LockingUnlocking(ItemKind::emote); }
    void PropsLockingUnlocking() { LockingUnlocking(ItemKind::headProps); }
    void CoinsBaseEnableDisable(ItemKind kind);  // price labels while locked (balls only 0 to 19)
    void TickImagesReseter(ItemKind kind);
    void SetBodyTickImage(int kit);
    void NameSet();

    // ---- Queries ----
    bool SpecialBallForRewardAvaliable() const;
    bool PremiumBallForRewardAvaliable() const;
    int Unlock_1st_Locked_Ball() const;
    int Unlock_1st_Locked_Kit() const;
    static bool CheckForHeadCoverdProp(int headProp);

    // ---- Unlocks for purchases, the subscription and the developer tools ----
    void UnlockAll(ItemKind kind);
    void UnlockAllKitShirt() { UnlockAll(ItemKind::body); }
    void UnlockAllSkin() { UnlockAll(ItemKind::skin); }
    void UnlockAllFemaleSkin() { UnlockAll(ItemKind::femaleSkin); }
    void UnlockAllEmotes() { UnlockAll(ItemKind::emote); }
    void UnlockAllFootballs() { UnlockAll(ItemKind::football); }
    void UnlockAllProps() { UnlockAll(ItemKind::headProps); }
    void UnlockKitShirtForSubscription();
    void UnlockBallsForSubscription();

    // ---- Buying ----
    // False only when the item is already owned; a shortfall opens the not-enough-coins dialog.
    bool CustomizationBought(int ind, std::string_view type);
    void BuyButtonClicked();

    // ---- Dressing the menu character ----
    void ChangeSkin(int ind);
    void ChangeBody(int kit);
    void ChangeFootball(int football);
    void ChangeHeadProp(int ind);
    void ChangeCelebration(int celebration);
    void ChangeCelebrationWithoutPlaying(int celebration);
    void ApplyOrginalAnimator();

    // ---- Dressing any character ----
    void ChangeSkin(platform::GameObject& player, int index);
    void ChangePalyerSkinForRewardCostume(platform::GameObject& player, int index = 0);
    void ChangeBody(platform::GameObject& player, int index);
    void ChangeHeadProp(platform::GameObject* player, int index);
    void ChangeHeadProp(platform::GameObject& player, int index) { ChangeHeadProp(&player, index); }
    void ChangeOpponentHeadProp(platform::GameObject& player);
    void ChangeGKHeadProp(platform::GameObject& keeper) { ChangeOpponentHeadProp(keeper); }
    int getPlayerPropsEnableIndex(platform::GameObject& player);
    void FemalePlayerHairsChange(platform::GameObject& femalePlayer, int ind, int propIndex, bool check);
    void FemalePlayerHairsChange(platform::GameObject& femalePlayer, int ind);
    void ChangeCelebration(platform::GameObject& player, int ind);
    static void SetIdelAnimationOfPlayer(platform::GameObject& obj, int index);

    // ---- The customisation screen ----
    void onFacePressed();
    void onBodyPressed();
    void onFootballPressed();
    void onEmotePressed();
    void onHeadPropsPressed();
    void Customize(int ind);
    void FaceSelected(int imageIndex) { itemSelected(ItemKind::skin, imageIndex); }
    void FemaleFaceSelected(int imageIndex) { itemSelected(ItemKind::femaleSkin, imageIndex); }
    void BodySelected(int imageIndex) { itemSelected(ItemKind::body, imageIndex); }
    void FootballSelected(int imageIndex) { itemSelected(ItemKind::football, imageIndex); }
    void CelebrationSelected(int imageIndex) { itemSelected(ItemKind::emote, imageIndex); }
    void HeadPropsSelected(int imageIndex) { itemSelected(ItemKind::headProps, imageIndex); }
    void SelectScrollerClicked();
    void ShowBuyButton(bool value);
    void ShowWatchButton(bool value);
    void ActivateKitsButton(bool state);
    void ActivateBallButtons(bool state);
    void ActivateSkinButtons(bool state);
    void PlayerGenderSelection();

  private:
    void itemSelected(ItemKind kind, int item);
    void previewOnMenuCharacter(ItemKind kind, int item);
    void showTick(ItemKind kind, int item);
    void tab(int view, int dot);
    void showFaceOf(platform::GameObject& player, int index, bool menuCharacter);
    platform::Routine AnimatorSetUp();
    platform::Routine SwapFaceViews(ObjectRef from, ObjectRef to);
    platform::Routine SlideOutForGender();
    // The authored kit order every set-up reorders from.
    std::vector<std::shared_ptr<platform::Texture>> authoredKitTextures_;
    std::vector<std::shared_ptr<platform::ui::Sprite>> authoredKitImages_;
};

// Which kind a buy type text names ("body", "skin", ...); false for any other text.
bool itemKindFromBuyType(std::string_view type, ItemKind& kind);
std::string_view buyTypeOf(ItemKind kind);
