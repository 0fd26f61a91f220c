// The mode router's level-end events and the rewarded-outcome counters it connects while enabled.
#include <string>
#include <vector>

#include "data/Counters.h"
#include "data/GameConstants.h"
#include "data/GenericVariables.h"
#include "services/AdController.h"
#include "services/AnalyticsCallingManager.h"
#include "services/PluginCallBackManager.h"
#include "services_fixture.h"

namespace {

using Source = platform::Event<>& (*)();

// The event is held as a function that returns it, so the test reaches the live static event each
// time it calls c.event(), and the table holds no reference of its own.
struct CounterCase {
    Source event;
    const char* counted;  // event name and parameter
};

// Five rows end in RewardItems:Shop because five different events feed one counter. A full pass
// over the table therefore leaves the shop count at 5, and the completion count at 1 from the
// single gaveRewardMethod row. The first test relies on both totals, so adding or removing such a
// row changes its later expectations.
const std::vector<CounterCase> kCounters = {
    {&AdController::cancelRewardedAdMethod, "RewardState:Skipped"},
    {&AdController::rewardedAdShowingFailedMethod, "RewardState:FailedToShow"},
    {&AdController::rewardedAdShowingMethod, "RewardState:Viewed"},
    {&AdController::gaveRewardMethod, "RewardState:Completed"},
    {&PluginCallBackManager::FireballRewardAdComplete_, "RewardItems:Fireball"},
    {&PluginCallBackManager::Score2xRewardAdComplete_, "RewardItems:Claim_2x"},
    {&PluginCallBackManager::CostumeRewardAdComplete_, "RewardItems:LevelEndReward"},
    {&PluginCallBackManager::fireRewardAdComplete_, "RewardItems:Shop"},
    {&PluginCallBackManager::CoinsRewardAdComplete_, "RewardItems:Shop"},
    {&PluginCallBackManager::DiamondsRewardAdComplete_, "RewardItems:Shop"},
    {&PluginCallBackManager::DiamondsRewardAdComplete2_, "RewardItems:Shop"},
    {&PluginCallBackManager::CoinsRewardAdComplete2_, "RewardItems:Shop"},
    {&PluginCallBackManager::FortuneWheelRewardAdComplete_, "RewardItems:FortuneWheel"},
    {&PluginCallBackManager::SkipLevelRewardAdCompleteInGameplay_, "RewardItems:SkipLevel"},
    {&PluginCallBackManager::ChestBoxKeys3xRewardAdComplete_, "RewardItems:ChestBox"},
    {&PluginCallBackManager::RewardKickRewardAdComplete_, "RewardItems:RewardKick"},
    {&PluginCallBackManager::RewardNotEnoughCoins_, "RewardItems:ExtraCoins"},
};

class AnalyticsCalling : public ServicesTest {
  protected:
    // The router is made by a member initialiser, after the base fixture has its engine and before
    // the test body runs. A test therefore meets a router that exists before the analytics hub is
    // built.
    AnalyticsCallingManager& router = engine.world().create("Router").addComponent<AnalyticsCallingManager>();

    // The counter events sent, as "event:parameter".
    std::vector<std::string> counted() const {
        // Just the first parameter's name is kept, not its value, so the result does not depend on
        // how high a counter has climbed. RewardClaimed events are dropped by the name test, which
        // is why the completion row still yields a single entry.
        std::vector<std::string> out;
        for (const auto& e : sent.from("analytics"))
            if ((e.name == "RewardState" || e.name == "RewardItems") && !e.params.empty())
                out.push_back(e.name + ":" + e.params.front().name);
        return out;
    }
};

}  // namespace

TEST_F(AnalyticsCalling, EachRewardEventIsCountedOnceByItsHandlerWhileEnabled) {
    hubWithSwitch(true);
    // Switching off, then on twice, checks that a repeated enable does not subscribe a second
    // time. A double subscription would show below as two entries where one is expected.
    router.setEnabled(false);
    router.setEnabled(true);
    router.setEnabled(true);
    for (const CounterCase& c : kCounters) {
        sent.clear();
        c.event().raise();
        EXPECT_EQ(counted(), std::vector<std::string>{c.counted}) << c.counted;
    }
    // The fifth completion is the last that also sends its own event.
    EXPECT_EQ(GameConstants::GetShop(), 5);
    // The loop above already raised one completion, so these five raises are completions 2 to 6.
    // Numbers 2 to 5 send RewardState and then their RewardClaimed event, while number 6 sends
    // RewardState alone, giving nine names in this order.
    sent.clear();
    for (int i = 0; i < 5; ++i)
        AdController::gaveRewardMethod().raise();
    EXPECT_EQ(names("analytics"), (std::vector<std::string>{"RewardState", "RewardClaimed2", "RewardState",
                                                            "RewardClaimed3", "RewardState", "RewardClaimed4",
                                                            "RewardState", "RewardClaimed5", "RewardState"}));
}

TEST_F(AnalyticsCalling, EnablingAndDisablingTwiceLeavesNoHandler) {
    // The events are static and may have other subscribers, so the test compares with a starting
    // count and does not expect zero.
    std::vector<std::size_t> before;
    for (const CounterCase& c : kCounters)
        before.push_back(c.event().subscriberCount());
    for (int i = 0; i < 2; ++i) {
        router.setEnabled(false);
        router.setEnabled(true);
    }
    // The second disable must change nothing. If it removed another subscription, a count would
    // fall by more than the router's own one, and the comparison with before[i] - 1 would fail. An
    // event that started with no subscriber must still have none.
    router.setEnabled(false);
    router.setEnabled(false);
    for (std::size_t i = 0; i < kCounters.size(); ++i)
        EXPECT_EQ(kCounters[i].event().subscriberCount(), before[i] > 0 ? before[i] - 1 : 0)
            << kCounters[i].counted;
    sent.clear();
    for (const CounterCase& c : kCounters)
        c.event().raise();
    EXPECT_TRUE(counted().empty());
}

TEST_F(AnalyticsCalling, ClassicLevelEndsSendTheLevelTwoAndSpecificLevelEvents) {
    hubWithSwitch(true);
    GameConstants::SetGameMode("Classic");
    // The expected lists depend on the order loss, win, win. At level 1 the loss sends
    // level_1_completed and uses up its flag, so the win sends nothing. At level 25 the loss sends
    // no completion, so the first win still can.
    struct Case {
        int level;
        std::vector<std::string> won, lost;
    };
    // won: after the loss, whose once-per-user completion events are not sent again.
    const std::vector<Case> cases = {
        {1, {}, {"level_1_completed"}},   {2, {"Level_2_Completed"}, {"Level_2_Completed"}},
        {3, {}, {"level_3_completed"}},   {4, {}, {}},
        {6, {}, {"level_6_completed"}},   {9, {}, {"level_9_completed"}},
        {12, {}, {"level_12_completed"}}, {25, {"level_25_completed"}, {}},
        {35, {"level_35_completed"}, {}},
    };
    // Searching for "ompleted" matches both spellings in use, Level_2_Completed and
    // level_1_completed, without regard to the first letter's case.
    auto milestones = [&] {
        std::vector<std::string> out;
        for (const auto& e : sent.from("analytics"))
            if (e.name.find("ompleted") != std::string::npos) out.push_back(e.name);
        return out;
    };
    for (const Case& c : cases) {
        GameConstants::SetLevelNumber(c.level);
        // A loss first: it must not use up the once-per-user completion of 25 and 35.
        sent.clear();
        router.AnalyticsCallingEndLose();
        EXPECT_EQ(milestones(), c.lost) << "lost " << c.level;
        // The two extra events are the level's ended and lost reports. With level 4 there is no
        // completion, so exactly 2 are expected, and with level 6 there are 3.
        EXPECT_EQ(sent.from("analytics").size(), c.lost.size() + 2) << "ended and lost " << c.level;
        sent.clear();
        router.AnalyticsCallingEndWin();
        EXPECT_EQ(milestones(), c.won) << "won " << c.level;
        sent.clear();
        router.AnalyticsCallingEndWin();
        // A second win repeats the completion at level 2 alone, because Level_2_Completed keeps no
        // flag. The others have used theirs by now.
        EXPECT_EQ(milestones(), c.level == 2 ? c.won : std::vector<std::string>{}) << "won again " << c.level;
    }
    // Other modes have no such events.
    GameConstants::SetGameMode("Missions");
    // Level 2 is the useful choice here: its Classic event repeats without limit, so an empty
    // result must come from the mode and not from a flag used up in the loop.
    GameConstants::SetLevelNumber(2);
    sent.clear();
    router.AnalyticsCallingEndWin();
    EXPECT_TRUE(milestones().empty());
}

TEST_F(AnalyticsCalling, BeforeLevelStartSendsTheLevelStartOfTheMenuState) {
    hubWithSwitch(true);
    // Even in Missions mode the start goes out as Levels, not Missions, followed by
    // LEVEL_ANALYSIS. The level number passed in becomes the text value "7".
    GameConstants::SetGameMode("Missions");
    router.AnalyticsCallingBeforeLevelStart(7);
    EXPECT_EQ(names("analytics"), (std::vector<std::string>{"Levels", "LEVEL_ANALYSIS"}));
    EXPECT_EQ(shownParams(sent.from("analytics")[0].params), "started=\"7\"");
}

TEST_F(AnalyticsCalling, ACounterAloneIsNoOfferOfTheReward) {
    hubWithSwitch(true);
    auto& dispatch = engine.world().create("PluginCallBackManager").addComponent<PluginCallBackManager>();
    // Index 1 selects the Score2x event, as the second half shows. The router's counter is already
    // subscribed to it, yet the dispatcher must report no subscriber and must not raise the event,
    // or a reward would be counted that nobody grants.
    GenericVariables::RewardAdIndex() = 1;
    dispatch.GaveReward();
    EXPECT_TRUE(log.containsSubstring("the reward event has no subscriber"));
    EXPECT_TRUE(counted().empty());

    int granted = 0;
    // The address of granted serves as the subscription's key. With a real receiver present the
    // same index is dispatched, so the grant and the counter both run once. The handler refers to
    // a local variable and the event outlives the test, so it has to be removed before returning.
    PluginCallBackManager::Score2xRewardAdComplete_().add(&granted, [&] { ++granted; });
    dispatch.GaveReward();
    EXPECT_EQ(granted, 1);
    EXPECT_EQ(counted(), std::vector<std::string>{"RewardItems:Claim_2x"});
    PluginCallBackManager::Score2xRewardAdComplete_().remove(&granted);
}
