#pragma once
// The two wheels of fortune. Both spin a disc for 4 s on the smootherstep from where the last spin left it
// to five turns and more past a drawn sector, and pay by the angle it stops at. The daily wheel (a main
// panel of the hub) spins on its turn button, once more after a rewarded advert; the level-end wheel (shown
// by the summary after three stars on a new level above 10) spins by itself. Every spin restarts the daily
// wheel's 24-hour cooldown.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/SessionSingletons.h"
#include "platform/component.h"
#include "platform/event.h"
#include "platform/gameobject.h"
#include "platform/object.h"
#include "platform/routine.h"

namespace platform::ui {
class Button;
class Text;
}  // namespace platform::ui

enum class WatchAdState : int { notWatched = 0, Watched = 1 };

// What one wheel pays for an award key.
struct WheelPrize {
    int key;
    std::string_view currency;  // the wallet's: "Coins", "Diamonds" or "Energy"
    int amount;
    std::string_view icon;  // the hub's flight kind: "coins", "diamond" or "energy"
};

class FortuneWheelSpin : public platform::Component {
  public:
    using ObjectRef = platform::Ref<platform::GameObject>;
    using TextRef = platform::Ref<platform::ui::Text>;

    static constexpr float kSpinSeconds = 4.0f;
    static constexpr float kAwardWait = 3.0f;
    static constexpr float kExtraTurns = 1800.0f;

    // A spin has stopped: what the runner prints.
    struct SpinInfo {
        std::string_view wheel;  // "daily" or "levelend"
        float angle;
        int key;
        const WheelPrize* prize;  // null: nothing
    };
    struct SessionState {
        platform::Event<const SpinInfo&> SpinStopped;
    };
    static platform::Event<const SpinInfo&>& SpinStopped() { return sessionPart<SessionState>().SpinStopped; }

    // The award key of a stop angle: the remainder of its division by 360 (the sign kept), truncated.
    static int awardKey(float stopAngle);
    static float smootherstep(float t);

    bool _isStarted = false;
    std::vector<float> _sectorsAngles;
    float _finalAngle = 0.0f;
    float _startAngle = 0.0f;
    float _currentLerpRotationTime = 0.0f;
    platform::Ref<platform::ui::Button> TurnButton;
    ObjectRef Pin;     // where the currency icons start
    ObjectRef Circle;  // the disc
    TextRef CoinsDeltaText, CurrentCoinsText;
    int TurnCost = 300;
    int CurrentCoinsAmount = 1000;
    int PreviousCoinsAmount = 0;
    ObjectRef Backbutton;
    ObjectRef WatchAdButton;
    WatchAdState watchAdState_ = WatchAdState::notWatched;

    void update() override;
    void TurnWheel();
    void watchAdClicked();
    void EnableGoBackButton();
    // The disc's angle about its axis as last set.
    float discAngle() const { return discAngle_; }

  protected:
    virtual std::span<const float> angleTable() const = 0;
    virtual int drawIndex() = 0;
    virtual platform::Routine GiveAwardByAngle() = 0;
    virtual std::string_view wheelName() const = 0;
    virtual std::span<const WheelPrize> prizes() const = 0;
    const WheelPrize* prizeFor(int key) const;
    // The pay-out both wheels share: the icons fly from origin, 3 s later the prize is paid.
    platform::Routine pay(const WheelPrize* prize, ObjectRef origin);
    void EnableBackButtonHand();
    // Shared steps of the advert reward; the daily wheel adds its own.
    void rewardAdWatched();
    void prepareVisit();

  private:
    void setDisc(float angle);
    float discAngle_ = 0.0f;
};

class FortuneWheelManager : public FortuneWheelSpin {
  public:
    static FortuneWheelManager* Instance() { return sessionInstance<FortuneWheelManager>(); }
    static constexpr float kAngles[] = {36, 72, 108, 144, 180, 216, 252, 288, 324, 360};
    static constexpr WheelPrize kPrizes[] = {
        {0, "Coins", 600, "coins"},       {-36, "Coins", 800, "coins"},  {-72, "Diamonds", 10, "diamond"},
        {-108, "Energy", 10, "energy"},   {-144, "Coins", 100, "coins"}, {-180, "Coins", 350, "coins"},
        {-216, "Energy", 5, "energy"},    {-252, "Coins", 400, "coins"}, {-288, "Diamonds", 5, "diamond"},
        {-324, "Diamonds", 50, "diamond"}};

    TextRef Timer;  // the daily cooldown's countdown, written by the hub

    FortuneWheelManager() = default;
    FortuneWheelManager(const FortuneWheelManager&) = default;

    void awake() override;
    void onEnable() override;
    void start() override;
    void onDisable() override;

    void OnClickBackButton();
    void GiveRewardAdWatched();

  protected:
    std::span<const float> angleTable() const override { return kAngles; }
    int drawIndex() override;
    platform::Routine GiveAwardByAngle() override;
    std::string_view wheelName() const override { return "daily"; }
    std::span<const WheelPrize> prizes() const override { return kPrizes; }
};

class LevelEndFortuneWheel : public FortuneWheelSpin {
  public:
    static LevelEndFortuneWheel* Instance() { return sessionInstance<LevelEndFortuneWheel>(); }
    static constexpr float kAngles[] = {0, 90, 180, 270};
    static constexpr WheelPrize kPrizes[] = {{0, "Coins", 600, "coins"}, {-180, "Coins", 350, "coins"}};
    static constexpr float kSpinDelay = 0.3f;

    // The wheel was closed with its back button; the summary shows its claim button again.
    struct SessionState {
        platform::Event<> LevelEndSpinDone_;
    };
    static platform::Event<>& LevelEndSpinDone_() { return sessionPart<SessionState>().LevelEndSpinDone_; }

    TextRef tryNextTime;
    ObjectRef coinImage1;  // the flight's origin for 600 coins
    ObjectRef coinImage2;  // and for 350
    ObjectRef coinBar;     // where the hub's icons land while the wheel is shown
    TextRef CoinsTxt;

    LevelEndFortuneWheel() = default;
    LevelEndFortuneWheel(const LevelEndFortuneWheel&) = default;

    void awake() override;
    void onEnable() override;
    void onDisable() override;

    void OnClickBackButton();
    void GiveRewardAdWatched();

  protected:
    std::span<const float> angleTable() const override { return kAngles; }
    int drawIndex() override;
    platform::Routine GiveAwardByAngle() override;
    std::string_view wheelName() const override { return "levelend"; }
    std::span<const WheelPrize> prizes() const override { return kPrizes; }

  private:
    platform::Routine SpinWheel();
};
