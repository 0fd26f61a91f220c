#pragma once
// The menu hub in the menus scene on a set wall clock, with the reward dispatch: a rewarded advert is
// "watched" by raising the reward of a code as the dispatcher does. Records wallet payments, the cooldowns
// reported and the wheels' stops, each with the game time.
#include "menus/hub_fixture.h"

#include <chrono>
#include <string>
#include <vector>

#include "levelend/FortuneWheels.h"
#include "levelend/RewardedTimeManager.h"
#include "platform/clock.h"
#include "platform/dates.h"
#include "platform/ui/button.h"
#include "services/PluginCallBackManager.h"

class Rewards : public Hub {
  protected:
    struct Payment {
        float at;
        std::string currency;
        int amount;
    };
    struct Stop {
        float at;
        std::string wheel;
        float angle;
        int key;
        int amount;  // 0 for nothing
    };

    const platform::WallTime start = *platform::parseDate("2025-01-01 00:00:00");
    platform::ScopedWallClock clock{start};
    PluginCallBackManager* dispatch = nullptr;
    std::vector<Payment> payments;
    std::vector<Stop> stops;
    std::vector<RewardedTimeManager::CooldownInfo> cooldowns;

    void SetUp() override {
        Hub::SetUp();
        platform::GameObject& dispatcher = engine.world().create("PluginCallBackManager");
        engine.world().dontDestroyOnLoad(dispatcher);
        dispatch = &dispatcher.addComponent<PluginCallBackManager>();
        GenericVariables::PaymentMade().add(this, [this](const GenericVariables::WalletPayment& p) {
            if (p.amount != 0) payments.push_back({now(), std::string(p.currency), p.amount});
        });
        FortuneWheelSpin::SpinStopped().add(this, [this](const FortuneWheelSpin::SpinInfo& s) {
            stops.push_back({now(), std::string(s.wheel), s.angle, s.key, s.prize ? s.prize->amount : 0});
        });
        RewardedTimeManager::CooldownChanged().add(
            this, [this](const RewardedTimeManager::CooldownInfo& c) { cooldowns.push_back(c); });
    }
    void TearDown() override {
        GenericVariables::PaymentMade().remove(this);
        FortuneWheelSpin::SpinStopped().remove(this);
        RewardedTimeManager::CooldownChanged().remove(this);
    }

    // A returning player past the first-play tutorial with three levels passed: both cooldown routines run.
    static void storeTutorialDone() {
        GameConstants::setStartGamePlayTutorial("No");
        GenericVariables::setTotalLevelsPassed(3);
    }
    // In the menus with the summary shown once, so that it is published and its claim buttons can be
    // switched.
    void toMenusWithSummary() {
        toMenus();
        platform::GameObject& summary = *hub().popUps[screens::LevelComplete];
        summary.setActive(true);
        summary.setActive(false);
    }
    // The advert of the code was watched to the end.
    void watched(int code) {
        GenericVariables::RewardAdIndex() = code;
        dispatch->GaveReward();
    }
    static bool press(const std::string& name) { return platform::ui::pressButton(name); }
    static platform::WallTime wallNow() { return platform::WallClock::now(); }
    static std::string stored(std::string_view key) { return platform::Prefs::GetString(key, ""); }
    int paid(const std::string& currency) const {
        int sum = 0;
        for (const Payment& p : payments)
            sum += p.currency == currency ? p.amount : 0;
        return sum;
    }
};
