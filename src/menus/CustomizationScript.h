#pragma once
// The customisation catalogue. Only the gender in use, the catalogues the gameplay scene dresses from and
// the dressing operations the level controller calls live here so far.
#include <memory>
#include <vector>

#include "data/SessionSingletons.h"
#include "platform/object.h"

namespace platform {
class GameObject;
class Texture;
}  // namespace platform

enum class PlayerGender : int { none = 0, MenPlayer = 1, FemalePlayer = 2 };

// One item of a catalogue: the picture it puts on a model, and the lock shown over its button while it is
// not owned.
struct CustomisationItem {
    std::shared_ptr<platform::Texture> texture;
    platform::Ref<platform::GameObject> LockImage;
};

class CustomizationScript {
  public:
    // The one catalogue; the first one created keeps it.
    static CustomizationScript* instance() { return sessionInstance<CustomizationScript>(); }

    CustomizationScript();
    ~CustomizationScript();
    CustomizationScript(const CustomizationScript&) = delete;
    CustomizationScript& operator=(const CustomizationScript&) = delete;

    // Chooses the male or female selection keys.
    PlayerGender _genderStatus = PlayerGender::none;

    std::vector<CustomisationItem> Skins;       // male faces
    std::vector<CustomisationItem> FemaleSkin;  // female faces
    std::vector<CustomisationItem> Bodys;       // kits
    std::vector<CustomisationItem> HeadProps;
    std::vector<CustomisationItem> femaleHairs;
    std::vector<CustomisationItem> Footballs;
    std::vector<CustomisationItem> Celebrations;
    std::vector<std::shared_ptr<platform::Texture>> GKBodyTextures;  // keeper body pictures

    // Item index of the kit list on that character's body; an index past the list takes item 0.
    void ChangeBody(platform::GameObject& player, int index);
    // Item index of the gender's face list (past the list: item 0), with the player's own head prop; a
    // female character also takes hair index.
    void ChangeSkin(platform::GameObject& player, int index);
    // At even odds nothing new; otherwise one of the character's head props at random.
    void ChangeOpponentHeadProp(platform::GameObject& player);

    // index -1 takes the head prop off.
    void ChangeHeadProp(platform::GameObject& player, int index);
    // A random head prop at a one-in-two chance.
    void ChangeGKHeadProp(platform::GameObject& keeper);
    // With check, props that hide the hair are taken off.
    void FemalePlayerHairsChange(platform::GameObject& player, int hairIndex, int propsIndex, bool check);
    // The first head prop shown on the player, -1 for none.
    int getPlayerPropsEnableIndex(platform::GameObject& player);

    // A celebration was bought since the last level-complete summary.
    bool NewCelebrationBought = false;
    // Some special reward ball (38 to 52) is still locked.
    bool SpecialBallForRewardAvaliable() const;
    // The first special reward ball (38 to 52) not owned, else -1.
    int Unlock_1st_Locked_Ball() const;
    // The first kit of the catalogue not owned, else -1.
    int Unlock_1st_Locked_Kit() const;

    // Dressing the models in reward items; their looks come with the catalogue's menus.
    void ChangeBody(int kit);  // the player
    void ChangePalyerSkinForRewardCostume(platform::GameObject& model);
    void ChangeFootball(int football);
    void ChangeCelebration(platform::GameObject& model, int celebration);
    void ChangeCelebration(int celebration);  // the player
    void SettingUpCharacter();
    void KitsLockingUnlocking();
    void SetBodyTickImage(int kit);
};
