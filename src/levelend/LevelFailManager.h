#pragma once
// The panel of a lost Classic level (the hub's pop-up 5). With a rewarded advert it offers one continue
// (3 more kicks, or 20 s on a timed level) behind a 5-second ring, then the skip of the level; a restart
// while energy is left, else the shop; the home button when nothing else is offered.
#include <string_view>

#include "data/SessionSingletons.h"
#include "platform/component.h"
#include "platform/event.h"
#include "platform/gameobject.h"
#include "platform/object.h"
#include "platform/routine.h"

namespace platform::ui {
class Button;
class Image;
class Text;
}  // namespace platform::ui

class LevelFailManager : public platform::Component {
  public:
    using ObjectRef = platform::Ref<platform::GameObject>;
    using ButtonRef = platform::Ref<platform::ui::Button>;

    static constexpr float kRingSeconds = 5.0f;
    static constexpr float kContinueSeconds = 20.0f;
    static constexpr float kContinueKicks = 3.0f;

    // What the panel offers besides the restart or the shop, after its buttons changed.
    struct Offer {
        std::string_view offer;  // "continue", "skip" or "home"
        bool restart = false;    // the restart is shown (the shop otherwise)
    };
    // Fresh with every game session.
    struct SessionState {
        bool ContinueAdWatched = false;  // a continue was granted; the game-over advert pacing clears it
        bool SkipLevelAdWatched = false;
        platform::Event<const Offer&> OfferChanged;
    };
    static bool& ContinueAdWatched() { return sessionPart<SessionState>().ContinueAdWatched; }
    static bool& SkipLevelAdWatched() { return sessionPart<SessionState>().SkipLevelAdWatched; }
    // When the panel opens and when its ring runs out.
    static platform::Event<const Offer&>& OfferChanged() { return sessionPart<SessionState>().OfferChanged; }

    // The first one; a later copy destroys its own object.
    static LevelFailManager* instance() { return sessionInstance<LevelFailManager>(); }

    platform::Ref<platform::ui::Text> LevelNumberText;
    ButtonRef SkipLevelButton;
    ButtonRef RestartButton;
    ButtonRef ContinueButton;
    ButtonRef HomeButton;
    ButtonRef GoToShopButton;
    platform::Ref<platform::ui::Image> ExtraBallSlider;  // the continue ring, 1 to 0
    platform::Ref<platform::ui::Text> ContinueText;
    ObjectRef FootballImage;  // while it is shown, the ring runs

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;

    void onClickSkipLevelButton();
    void OnClickContinueLevelButton();
    void giveRewardSkipLevel();
    void giveRewardContinueLevel();
    void HomeButtonClicked();
    void GoToShopClicked();

  private:
    platform::Routine DelayGiveRewardSkipLevel();
    void chooseOffer();
    void announceOffer();
    // Skip once the tutorial is done, home while it is pending.
    void skipOrHome();
};
