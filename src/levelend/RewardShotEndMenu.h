#pragma once
// The reward kick's result screen: the prize the ball picked (or the consolation of a miss) paid with a
// flight of currency icons, one replay for a rewarded advert, and the way back to where the reward kick was
// started from.
#include <memory>
#include <vector>

#include "data/PopUpLevelDetailsSetter.h"
#include "data/SessionSingletons.h"
#include "platform/component.h"
#include "platform/event.h"
#include "platform/gameobject.h"
#include "platform/object.h"
#include "platform/routine.h"

namespace platform::ui {
class Button;
class Sprite;
class Text;
}  // namespace platform::ui

enum class RewardState : int { coin = 0, diamond = 1, fire = 2, energy = 3 };

class RewardShotEndMenu : public platform::Component {
  public:
    using ObjectRef = platform::Ref<platform::GameObject>;
    using ButtonRef = platform::Ref<platform::ui::Button>;
    // Its own, apart from the wheels' state of the same name.
    enum class WatchAdState : int { notwatched = 0, watched = 1 };

    // The first one; a later copy destroys its own object.
    static RewardShotEndMenu* instance() { return sessionInstance<RewardShotEndMenu>(); }

    // Fresh with every game session.
    struct SessionState {
        RewardState reward = RewardState::coin;
        WatchAdState adstate = WatchAdState::notwatched;
        platform::Event<RewardState, int> Opened;
    };
    // The kind of prize picked; its amount is GameConstants::RewardShotPassCoins().
    static RewardState& reward() { return sessionPart<SessionState>().reward; }
    // The replay of this reward kick has been used; it survives the replay's level load.
    static WatchAdState& adstate() { return sessionPart<SessionState>().adstate; }
    // The screen opened with this prize kind and amount.
    static platform::Event<RewardState, int>& Opened() { return sessionPart<SessionState>().Opened; }

    platform::Ref<platform::ui::Text> CoinsText;
    ObjectRef RewardImage;  // picture of the prize kind; the flight starts here
    ObjectRef EnergyBarPanel;
    ObjectRef diamondBarPanel;
    ObjectRef FireAddPanel;
    ObjectRef coinBar;
    ObjectRef EnergyPenal;
    ObjectRef diamondPenal;
    ObjectRef FirePenal;
    ObjectRef CoinPenal;
    // 0 coin, 1 diamond, 2 energy, 3 fireball.
    std::vector<std::shared_ptr<platform::ui::Sprite>> RewardImageSprites;
    ButtonRef ContinueButton;
    ButtonRef WatchAdButton;
    PopUpLevelDetailsSetter PopUpLevelDetails;

    RewardShotEndMenu() = default;
    RewardShotEndMenu(const RewardShotEndMenu&) = delete;
    RewardShotEndMenu& operator=(const RewardShotEndMenu&) = delete;

    void awake() override { registerSingleton(*this, SingletonRule::FirstWinsDestroyCopies); }
    void onEnable() override;
    void onDisable() override;

    void watchAdClicked();
    void ContinueButtonClicked();
    void RewardkickAfterAdWatch();
    void RewardShotComplete();
    void WatchAdButtonEnabler();
    platform::Routine DelayRewardShotComplete();
    platform::Routine DelayContinueButtonClicked();

  private:
    void showPicture(std::size_t index);
};
