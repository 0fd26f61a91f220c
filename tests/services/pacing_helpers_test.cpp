// The advert pacing helpers: the comeback timer across app starts, the interstitial gap stamp, the
// inactivity countdown in play, the first-start interstitial and the no-advert dialog.
#include "support/game_test.h"

#include <chrono>
#include <string>

#include "data/GameConstants.h"
#include "platform/clock.h"
#include "platform/dates.h"
#include "platform/gameobject.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/objects.h"
#include "platform/prefs.h"
#include "platform/scene.h"
#include "platform/time.h"
#include "platform/time_scale.h"
#include "platform/ui/text.h"
#include "platform/world.h"
#include "services/AdConstants.h"
#include "services/AdController.h"
#include "services/InactiveAdController.h"
#include "services/NoRewardAd.h"
#include "services/ShowAdOnBecomeActive.h"
#include "services/TimerCheckForAds.h"

namespace gc = GameConstants;
using platform::Prefs;

// Adds a captured log and a wall clock set to a chosen time, so ages and stamps can be compared
// exactly however long a test takes to run.
class PacingTest : public GameTest {
  protected:
    platform::LogCapture log;
    platform::ScopedWallClock clock{platform::WallTime{std::chrono::hours(24 * 365 * 55)}};
};

TEST_F(PacingTest, TheComebackRewardArmsSixHoursSixMinutesAfterItLastArmed) {
    using namespace std::chrono;
    const auto now = platform::WallClock::now();
    struct Case {
        const char* name;
        // No value means that the key is deleted, which stands for a first start.
        std::optional<std::string> stored;
        bool arms;
    };
    // The limit counts as passed: exactly 6 h 6 min arms, one minute less does not. A stamp one
    // hour ahead gives a negative age and waits, while unreadable text is treated like no stamp
    // and arms.
    const Case cases[] = {
        {"first start", std::nullopt, true},
        {"6 h 5 min", platform::formatDate(now - hours(6) - minutes(5)), false},
        {"6 h 6 min", platform::formatDate(now - hours(6) - minutes(6)), true},
        {"clock set back", platform::formatDate(now + hours(1)), false},
        {"unreadable", std::string("12/27/2026 3:04:05 PM"), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The flag is static, so it is cleared or an earlier case's reward would hide one that
        // failed to arm.
        gc::checkComeBackReward() = false;
        if (c.stored)
            Prefs::SetString(TimerCheckForAds::kLastPlayTimeKey, *c.stored);
        else
            Prefs::DeleteKey(TimerCheckForAds::kLastPlayTimeKey);
        auto& object = engine.world().create("TimerCheckForAds");
        object.addComponent<TimerCheckForAds>();
        step();
        EXPECT_EQ(gc::checkComeBackReward(), c.arms);
        // Arming writes the present time as the new stamp. Without arming, the old stamp must stay
        // untouched, or each app start would push the reward further away.
        EXPECT_EQ(Prefs::GetString(TimerCheckForAds::kLastPlayTimeKey),
                  c.arms ? platform::formatDate(now) : c.stored.value_or(""));
        // The timer must be gone before the next case makes its own, since a second live timer is
        // not kept.
        platform::destroy(object);
        step();
    }
    EXPECT_TRUE(log.containsSubstring("is not a date; read as missing"));
}

TEST_F(PacingTest, TheComebackSpanIsFixedWhenTheTimerIsMade) {
    TimerCheckForAds::comeBackTimer_Hours() = 1;
    auto& timer = engine.world().create("TimerCheckForAds").addComponent<TimerCheckForAds>();
    // Changed after the timer was made, so it must not matter: the span stays at 1 h plus the
    // fixed 6 min.
    TimerCheckForAds::comeBackTimer_Hours() = 9;
    EXPECT_EQ(timer.timeToWait, std::chrono::hours(1) + std::chrono::minutes(6));
    // A second timer is not kept.
    platform::Ref<TimerCheckForAds> copy = &engine.world().create("Copy").addComponent<TimerCheckForAds>();
    step();
    EXPECT_EQ(TimerCheckForAds::instance(), &timer);
    // The Ref turns empty once its component is destroyed, so it can be tested where a plain
    // pointer would dangle.
    EXPECT_FALSE(copy);
}

TEST_F(PacingTest, TheInterstitialGapStampRestampsOnceThirtySecondsOfPlayHavePassed) {
    auto& timer = engine.world().create("TimerCheckForAds").addComponent<TimerCheckForAds>();
    step();
    TimerCheckForAds::ResetTimerforAdsDelay();
    // Counted in game time: 29 s is short of 30, the 5 s at scale 0 add nothing, and 1.5 s more
    // makes 30.5.
    run(29.0f);
    EXPECT_TRUE(timer.WaitForInterstitial());
    platform::TimeScale::set(0.0f);  // a paused game does not count
    run(5.0f);
    EXPECT_TRUE(timer.WaitForInterstitial());
    platform::TimeScale::set(1.0f);
    run(1.5f);
    // The question has a side effect: the call that answers false also stamps a new start, so the
    // very next one answers true. Ask once for each advert and keep the answer.
    EXPECT_FALSE(timer.WaitForInterstitial());
    EXPECT_TRUE(timer.WaitForInterstitial());  // restamped
}

TEST_F(PacingTest, TheRemoteSequenceTunesTheLiveTimersGapAndTheNextTimersSpan) {
    auto& timer = engine.world().create("TimerCheckForAds").addComponent<TimerCheckForAds>();
    // The gap reaches a live timer through an event, while the hours are a plain value that the
    // next timer reads when it is made.
    adtimer::tuning().waitTimeSet.raise(12.0f);
    EXPECT_FLOAT_EQ(timer.waitTime, 12.0f);
    adtimer::tuning().comeBackTimer_Hours = 2;
    EXPECT_EQ(TimerCheckForAds::comeBackTimer_Hours(), 2);
    platform::destroy(timer.gameObject());
    step();
    // A destroyed timer must drop its subscription, or a later raise would call into a dead
    // object.
    EXPECT_FALSE(adtimer::tuning().waitTimeSet.hasSubscribers());
}

class IdleAdvertTest : public PacingTest {
  protected:
    AdController* ads = nullptr;
    InactiveAdController* idle = nullptr;

    void make(float delay) {
        // The delay is set before the countdown is made, so the countdown starts from it.
        gc::InActivityAdsDelay() = delay;
        ads = &engine.world().create("AdController").addComponent<AdController>();
        idle = &addInactiveAdvert(engine.world().create("HudScreen"));
    }
    bool buttonShown() const { return idle->inactiveAdButton->activeSelf(); }
    std::string label() const { return idle->inactiveAdCountdown->text(); }
    bool requested() const { return ads->lastAdRequested == AdType::INTERSTITIAL; }
    // Frames until the interstitial is asked for, at most `limit` seconds.
    float secondsUntilRequest(float limit) {
        // Looks after every frame and returns the time at the first request, or -1 if the limit
        // passes. The controller keeps its last request, so this needs one that has not asked for
        // an interstitial yet.
        for (int frame = 1; frame <= static_cast<int>(limit / kDt); ++frame) {
            step();
            if (requested()) return static_cast<float>(frame) * kDt;
        }
        return -1.0f;
    }
};

TEST_F(IdleAdvertTest, CountsDownFromTenShowingTheLastSecondsThenAsksAtOneSecondLeft) {
    make(10.0f);
    // Stops three frames before the button is due at 4 s. The loop then finds the exact frame,
    // with a small tolerance for summed frame times, and the label reads 10 - 4 = 6.
    run(4.0f - 3 * kDt);
    EXPECT_FALSE(buttonShown());
    int frames = 0;
    while (!buttonShown() && frames < 10) {
        step();
        ++frames;
    }
    EXPECT_NEAR(frames, 3, 2);
    EXPECT_EQ(label(), "6");
    run(1.0f);
    EXPECT_EQ(label(), "5");
    EXPECT_FALSE(requested());

    // A touch starts again from ten seconds.
    platform::Input::current().fingerDown(0, {100, 100});
    step();
    platform::Input::current().fingerUp(0, {100, 100});
    step();
    EXPECT_FALSE(buttonShown());
    // The request comes with one second left, so a countdown restarted at ten asks after nine.
    EXPECT_NEAR(secondsUntilRequest(12.0f), 9.0f, 0.05f);
    EXPECT_FALSE(buttonShown());  // and restarts after asking
    // Asking also renews the shared interstitial stamp, so the usual gap starts again from here.
    EXPECT_NEAR(TimerCheckForAds::startTime(), platform::Time::time(), 0.05f);
}

TEST_F(IdleAdvertTest, ADelayOfOneSecondOrLessIsReadAsTen) {
    for (const float delay : {0.0f, 1.0f, -5.0f, 20.0f}) {
        SCOPED_TRACE(delay);
        make(delay);
        // A delay of 20 is used as it is and asks after 19 s; 0, 1 and -5 become 10 and ask after
        // 9 s. The limit of 25 s covers both.
        const float expected = (delay > 1.0f ? delay : 10.0f) - 1.0f;
        EXPECT_NEAR(secondsUntilRequest(25.0f), expected, 0.05f);
        platform::destroy(idle->gameObject());
        platform::destroy(ads->gameObject());
        step();
    }
}

TEST_F(IdleAdvertTest, ACutsceneTheRatePromptOrAnAppOpenAdvertHoldTheCountdown) {
    make(10.0f);
    // The accessors return references, so the loop can set and clear each flag through its
    // address.
    for (bool* flag : {&gc::isCutScene(), &gc::IsRateUs(), &gc::isAppOpenShowing()}) {
        run(8.0f);
        EXPECT_TRUE(buttonShown());
        *flag = true;
        // At 8 s two seconds are left and the request is one second away. Five more seconds
        // without one show that the flag holds the countdown.
        run(5.0f);
        EXPECT_FALSE(buttonShown());
        EXPECT_FALSE(requested());
        *flag = false;
        step();
        // The hold puts the time back to ten instead of pausing it at two, and the one frame since
        // the release has taken kDt off.
        EXPECT_FLOAT_EQ(idle->AdTimerForInactivity, 10.0f - kDt);
    }
    // Without an advert controller the request is skipped with a line.
    platform::destroy(ads->gameObject());
    run(10.0f);
    EXPECT_TRUE(log.containsSubstring("no advert controller; the idle interstitial is skipped"));
}

TEST_F(PacingTest, TheFirstStartMenuAsksForAnInterstitialWhenShown) {
    auto& ads = engine.world().create("AdController").addComponent<AdController>();
    struct Case {
        bool firstTime;
        const char* tutorial;
        bool asks;
    };
    // Either condition alone is enough: a first start, or the first-start tutorial still set to
    // "Yes". The first row has neither and must not ask.
    for (const Case c : {Case{false, "No", false}, Case{true, "No", true}, Case{false, "Yes", true}}) {
        SCOPED_TRACE(c.tutorial);
        AdConstants::isfirstTime() = c.firstTime;
        gc::setFirstStartUITutorial(c.tutorial);
        ads.lastAdRequested = AdType::NO_AD;
        auto& menu = engine.world().create("Menu");
        // Hidden before the component is added, so that showing the menu is what triggers the
        // request.
        menu.setActive(false);
        menu.addComponent<ShowAdOnBecomeActive>();
        menu.setActive(true);
        EXPECT_EQ(ads.lastAdRequested == AdType::INTERSTITIAL, c.asks);
        // Showing the menu uses up the first start, so a later showing does not ask for that
        // reason again.
        EXPECT_FALSE(AdConstants::isfirstTime());
        platform::destroy(menu);
        step();
    }
}

TEST_F(PacingTest, TheNoAdvertDialogPausesPlayOnlyInTheGameplayScene) {
    auto& scenes = engine.scenes();
    // Empty scenes are enough, because the dialog's behaviour here differs by the active scene and
    // not by its contents.
    scenes.registerScene(1, "Menus", [](platform::Engine&) {});
    scenes.registerScene(2, "Gameplay", [](platform::Engine&) {});
    for (const char* scene : {"Menus", "Gameplay"}) {
        SCOPED_TRACE(scene);
        ASSERT_TRUE(scenes.loadScene(scene));
        platform::TimeScale::set(1.0f);
        auto& dialog = engine.world().create("NoRewardAdDialog");
        dialog.setActive(false);
        NoRewardAd& noAd = addNoRewardAd(dialog);
        dialog.setActive(true);
        const bool gameplay = std::string(scene) == "Gameplay";
        EXPECT_EQ(platform::Time::timeScale(), gameplay ? 0.0f : 1.0f);
        // A scale that neither opening nor closing sets. Closing in Gameplay must then give 1,
        // while in Menus the 0.5 must be left alone.
        platform::TimeScale::set(0.5f);
        noAd.OnClickClose();
        EXPECT_FALSE(dialog.activeSelf());
        EXPECT_EQ(platform::Time::timeScale(), gameplay ? 1.0f : 0.5f);
        platform::destroy(dialog);
        step();
    }
}
