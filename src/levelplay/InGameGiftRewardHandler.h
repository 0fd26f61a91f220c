#pragma once
// The in-play gift panel: pauses play, offers the next item of the 20-gift cycle (footballs and kits in
// turn, skipping what is claimed or owned) and grants it for free, after an advert, or not at all. The item
// is owned from the moment it is shown; "Later" only leaves it unselected.
#include <optional>
#include <string_view>

#include "data/SessionSingletons.h"
#include "platform/component.h"
#include "platform/event.h"
#include "platform/gameobject.h"
#include "platform/object.h"

namespace platform {
class ParticleSystem;
namespace ui {
class Text;
}
}  // namespace platform

enum class RewardGift : int { Body = 0, football = 1 };

// The item of gift number n (1 to 20), nullopt past the cycle.
struct GiftItem {
    RewardGift kind;
    int id;
};
std::optional<GiftItem> giftCycleItem(int n);
std::string_view giftKindName(RewardGift kind);

class InGameGiftRewardHandler : public platform::Component {
  public:
    using ObjectRef = platform::Ref<platform::GameObject>;

    // The first panel created; absent while there is none.
    static InGameGiftRewardHandler* Instance() { return sessionInstance<InGameGiftRewardHandler>(); }

    static constexpr int kGiftAdvertCode = 32;
    static constexpr int kAllGiftsDone = 21;

    enum class Answer { get, later, none };
    // The panel closed: what the runner prints.
    struct Closed {
        int number;
        std::optional<GiftItem> item;  // the item this opening showed
        Answer answer;
    };
    struct SessionState {
        platform::Event<const Closed&> PanelClosed;
    };
    static platform::Event<const Closed&>& PanelClosed() { return sessionPart<SessionState>().PanelClosed; }

    RewardGift _rewardName = RewardGift::Body;
    platform::Ref<platform::ParticleSystem> confetieParticle;
    ObjectRef _3dBallRewardShow;       // carries a BallRendererHandler
    ObjectRef _3dCharacterRewardShow;  // the model that wears a kit
    platform::Ref<platform::ui::Text> RewardNameText;
    int RewardNumber = 0;
    int RewardOfferNumber = 0;
    ObjectRef RewBtn;
    ObjectRef SelectBtn;
    bool settingButtonCheck = false;

    void awake() override;
    void onEnable() override;
    void onDisable() override;

    void OnClickOnRew();
    // The free button, and the reward dispatch for a watched advert of code 32.
    void OnClickGetNowButton();
    void OnClickLaterButton();

    // The item the current opening shows, if any.
    const std::optional<GiftItem>& offered() const { return offered_; }

  private:
    void SelectRewardToOffer();
    void IncrementRewardNumber();
    void EnableNewItemNameText(RewardGift kind);
    void FootballToShow(int id);
    void PlayerBodyToShow(int id);
    void GiveRewardCostume();
    void setDisplay(bool shown);
    void close(Answer answer);

    std::optional<GiftItem> offered_;
    Answer answer_ = Answer::none;
    bool open_ = false;
};
