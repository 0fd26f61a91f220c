#pragma once
// The reward-track pop-up of the summary: shows the track's item in 3-D with its caption; the player takes
// it for a rewarded advert (unlocked and worn at once) or refuses it (No thanks shows after 2 s; the item is
// then offered, status 1, and the track moves on). Both answers empty the reward bar.
#include <array>
#include <string_view>

#include "data/SessionSingletons.h"
#include "platform/component.h"
#include "platform/event.h"
#include "platform/gameobject.h"
#include "platform/object.h"
#include "platform/routine.h"

namespace platform {
class ParticleSystem;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace platform

enum class RewardName : int { kit = 0, skin = 1, football = 2, celebration = 3 };

// The item of track number n (1 to 35): its kind and its id in that kind's list.
struct RewardTrackItem {
    RewardName kind;
    int id;
};
RewardTrackItem rewardTrackItem(int n);
// The item's unlock status: 0 locked, 1 offered, 2 owned.
int rewardItemStatus(const RewardTrackItem& item);
void saveRewardItemStatus(const RewardTrackItem& item, int status);
std::string_view rewardKindName(RewardName kind);

class RewardCostumeManager : public platform::Component {
  public:
    using ObjectRef = platform::Ref<platform::GameObject>;

    static constexpr float kNoThanksDelay = 2.0f;
    static constexpr float kCelebrationLoop = 2.0f;  // real seconds

    // An answer to the offer: what the runner prints.
    struct AnswerInfo {
        int number;
        RewardTrackItem item;
        bool taken;
    };
    struct SessionState {
        platform::Event<const AnswerInfo&> Answered;
    };
    static platform::Event<const AnswerInfo&>& Answered() { return sessionPart<SessionState>().Answered; }

    platform::Ref<platform::ParticleSystem> confettiParticle;
    RewardName _rewardName = RewardName::kit;
    platform::Ref<platform::ui::Image> RewardItemImage;
    ObjectRef _3dBallRewardShow;                                           // carries a BallRendererHandler
    ObjectRef _3dCharacterRewardShow;                                      // the model that wears the item
    std::array<platform::Ref<platform::ui::Text>, 4> RewardNameTextArray;  // by RewardName
    platform::Ref<platform::ui::Button> NoThanksButton;
    int RewardNumber = 0;
    int RewardOfferNumber = 0;

    RewardCostumeManager() = default;
    RewardCostumeManager(const RewardCostumeManager&) = default;

    void onEnable() override;
    void onDisable() override;

    void OnClickGetCostumeButton();
    void GiveRewardCostume();
    void CloseButtonClicked();
    void SelectRewardImageToShow();
    void EnableNewItemNameText(RewardName kind);
    void IncrementRewardNumber();
    platform::Routine EnableNoThanksButton();

    int celebrationPlays() const { return celebrationPlays_; }

  private:
    void FootballToShow(int id);
    void PlayerKitToShow(int id);
    void PlayerSkinToShow(int id);
    void PlayerCelebrationToShow(int id);
    platform::Routine loopAnimation(int id);
    bool onTrack() const { return RewardNumber >= 1 && RewardNumber <= 35; }

    platform::RoutineHandle loop_;
    int celebrationPlays_ = 0;
};
