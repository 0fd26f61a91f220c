// The game's analytics vocabulary: exact names, parameters and once-per-user flags, with the switch off and
// on.
#include <functional>

#include "data/Counters.h"
#include "platform/prefs.h"
#include "services/AnalyticsManagerSkorvo.h"
#include "services_fixture.h"

using platform::Prefs;

namespace {

AnalyticsManagerSkorvo& events() {
    return AnalyticsManagerSkorvo::Instance();
}

// How a member of the once-per-user family treats the switch.
enum class Guard { None, SwitchFirst, SwitchAfterFlag };

// The guard decides what a call does with the switch off. None sends and stores the flag anyway,
// SwitchFirst does neither, and SwitchAfterFlag stores the flag but drops the event, so that
// moment is lost for good. The flag field is the complete preference key, with any number already
// appended.
struct OnceCase {
    const char* name;
    std::function<void()> call;
    Guard guard;
    const char* flag;
    const char* event;
    const char* params;  // as shownParams prints them
};

class AnalyticsEvents : public ServicesTest {
  protected:
    // What the analytics service received, one "name(params)" a line.
    std::vector<std::string> received() const { return described("analytics"); }
    // Both stores have to be cleared together. A flag left from an earlier pass would silence the
    // next call, and an event left over would be counted as new.
    void reset() {
        store.deleteAll();
        sent.clear();
    }
};

}  // namespace

TEST_F(AnalyticsEvents, TheOncePerUserFamilySendsOnceAndKeepsItsFlagAsItsSwitchRuleSays) {
    ZelkAnalysisManager& hub = hubWithSwitch(false);
    // The flag is not always built from all the arguments. For the kit row it is
    // firebase_Unlock_kit12, made from the type and number, while the way of unlocking shows up
    // just in the parameter name kitBy_Coins.
    const std::vector<OnceCase> cases = {
        {"Event_Transitions",
         [] { events().Event_Transitions(Event_triggers::MainMenu_Career, Event_State::Gameplay_Events); },
         Guard::SwitchFirst, "firebase_MainMenu_Career", "Event_transitions",
         "Gameplay_Events=\"MainMenu_Career\""},
        {"ButtonPressedAnalytics", [] { events().ButtonPressedAnalytics("ItemUserCanBuy", 3); },
         Guard::SwitchAfterFlag, "firebase_ItemUserCanBuy3", "ButtonsStats", "ItemUserCanBuy=3"},
        {"Customization_Analytics",
         [] { events().Customization_Analytics(Customization_Type::kit, 12, Unlock_Type::By_Coins); },
         Guard::None, "firebase_Unlock_kit12", "Customization_Unlocking", "kitBy_Coins=\"12\""},
        {"KnockDownModeAnalystics", [] { events().KnockDownModeAnalystics(4, LevelStates::win); },
         Guard::None, "Firebase_KnockDownModewin4", "KnockDownMode", "win=\"4\""},
        {"FutsalModeAnalystics", [] { events().FutsalModeAnalystics(2, LevelStates::draw); }, Guard::None,
         "Firebase_FutsalModedraw2", "FutsalMode", "draw=\"2\""},
        {"Specific_Level_Completed_Analytics", [] { events().Specific_Level_Completed_Analytics(25); },
         Guard::SwitchAfterFlag, "level_completed_25", "level_25_completed", ""},
    };
    // Each row runs from a clean store with the switch off and then on. The second call in a pass
    // always has the switch on, which reveals whether the first one used up the moment.
    for (const OnceCase& c : cases) {
        for (bool on : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (on ? " switch on" : " switch off"));
            reset();
            hub.sendAnalytics = on;
            c.call();
            // For the first call, sends says whether an event goes out and flagged whether the key
            // is stored. With the switch off, None gives true and true, SwitchFirst false and
            // false, and SwitchAfterFlag false and true.
            const bool sends = on || c.guard == Guard::None;
            const bool flagged = on || c.guard != Guard::SwitchFirst;
            EXPECT_EQ(received(), sends
                                      ? std::vector<std::string>{std::string(c.event) + "(" + c.params + ")"}
                                      : std::vector<std::string>{});
            EXPECT_EQ(Prefs::GetInt(c.flag), flagged ? 1 : 0);
            // Once the moment is used up it never sends again, even with the switch on.
            hub.sendAnalytics = true;
            c.call();
            // The count adds the first call's event to the one the second call may still send.
            // With the switch off at first, SwitchFirst gives 0 + 1 = 1, SwitchAfterFlag 0 + 0 = 0
            // and None 1 + 0 = 1. No row may reach 2.
            EXPECT_EQ(received().size(), (sends ? 1u : 0u) + (flagged ? 0u : 1u));
        }
    }
}

// The transition flag is keyed by the trigger alone, so a different state does not make the moment
// new.
TEST_F(AnalyticsEvents, ASecondTransitionWithTheSameTriggerSendsNothingWhateverItsState) {
    hubWithSwitch(true);
    events().Event_Transitions(Event_triggers::Subscription_Bought, Event_State::InApp_Events);
    events().Event_Transitions(Event_triggers::Subscription_Bought, Event_State::Menu_Events);
    EXPECT_EQ(received(),
              std::vector<std::string>{"Event_transitions(InApp_Events=\"Subscription_Bought\")"});
    // The same holds for unlocking: By_Ads uses up kit 12, and the later By_Coins call finds the
    // flag set. The total of two is one transition plus one unlock.
    events().Customization_Analytics(Customization_Type::kit, 12, Unlock_Type::By_Ads);
    events().Customization_Analytics(Customization_Type::kit, 12, Unlock_Type::By_Coins);
    EXPECT_EQ(received().back(), "Customization_Unlocking(kitBy_Ads=\"12\")");
    EXPECT_EQ(received().size(), 2u);
}

TEST_F(AnalyticsEvents, TheOtherMomentsSendEveryTimeUnlessTheirSwitchIsOff) {
    // The switched field says whether the call obeys the analytics switch. These calls keep no
    // once-per-user flag, even where they share an event name with one that does: GiftBoxReward
    // sends Event_transitions every time, unlike the Event_Transitions call above.
    struct Case {
        std::function<void()> call;
        bool switched;
        const char* sent;
    };
    // Some calls build the event name from their argument. Reward2xClaimed appends RewardClaim2x
    // to the text it gets, while PlayerCharacter and the league calls send their text unchanged,
    // so a caller's spelling becomes the event name.
    const std::vector<Case> cases = {
        {[] { events().AnalyticsCall_Level2Complete(); }, true, "Level_2_Completed()"},
        {[] { events().PointerValueRewardMenu(PointerValue::freerewardgiven); }, false,
         "New_User_Reward(New_User_Reward_Stats=\"freerewardgiven\")"},
        {[] { events().NewUserBonus(NewUserBonusState::adrewardgiven); }, false,
         "New_User_Reward(New_User_Reward_Stats=\"adrewardgiven\")"},
        {[] { events().ComebackRewardMenu(AnalyticsManagerSkorvo::_ComebackRewardMenu::claimed2x); }, false,
         "ComebackRewardMenu(Comeback_Reward_Menu_Stats=\"claimed2x\")"},
        {[] {
             events().RewardUnlockMenu_LevelEnd(
                 AnalyticsManagerSkorvo::_rewardUnlockMenu_LevelEnd::claimedbyRewardAd);
         },
         true, "RewardUnlockMenu_LevelEnd(RewardUnlock_Menu_Stats=\"claimedbyRewardAd\")"},
        {[] { events().GiftBoxReward(GiftBox::UnlockGiftBox_InGameplay_RW_Show); }, false,
         "Event_transitions(UnlockGiftBox_InGameplay=\"UnlockGiftBox_InGameplay_RW_Show\")"},
        {[] { events().Reward2xClaimed("RewardMultiplier"); }, true, "RewardMultiplierRewardClaim2x()"},
        {[] { events().PlayerCharacter("FemalePlayer"); }, true, "FemalePlayer()"},
        {[] { events().Admob_OnPaid(); }, true, "Admob_OnPaid()"},
        {[] { events().AnalyticsCall_LeaguesMode("Champions League Mode Clicked"); }, true,
         "Champions League Mode Clicked()"},
        {[] { events().AnalyticsCall_LeaguesMode_FinalPassed("Womens League Mode_Completed Final"); }, true,
         "Womens League Mode_Completed Final()"},
    };
    ZelkAnalysisManager& hub = hubWithSwitch(false);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        for (bool on : {false, true}) {
            SCOPED_TRACE(std::string(cases[i].sent) + (on ? " on" : " off"));
            reset();
            hub.sendAnalytics = on;
            // The call is made twice to show that it repeats: two identical events are expected
            // when it sends, and none when the switch blocks it.
            cases[i].call();
            cases[i].call();
            const bool sends = on || !cases[i].switched;
            EXPECT_EQ(received(),
                      sends ? std::vector<std::string>(2, cases[i].sent) : std::vector<std::string>{});
            EXPECT_EQ(store.size(), 0u);  // no flag
        }
    }
}

TEST_F(AnalyticsEvents, TheBottomTabsReportTheirPressCountThenCountThePress) {
    ZelkAnalysisManager& hub = hubWithSwitch(false);
    // The press is counted even though nothing is sent, so the first event seen later already
    // carries a press made while the switch was off.
    events().BottomHomeButton();
    EXPECT_TRUE(received().empty());
    EXPECT_EQ(GameConstants::GetHomeButtonCount(), 1);
    hub.sendAnalytics = true;
    events().BottomHomeButton();
    events().BottomHomeButton();
    events().BottomShopButton();
    events().BottomCustomizeButton();
    // Home reports the count from before the press: the second press sends 1 and the third sends
    // 2, while the stored count ends at 3. Shop and Customize send 1 on their first press here, so
    // Home's starting value should not be assumed for them.
    EXPECT_EQ(received(), (std::vector<std::string>{
                              "Bottom_Panel_Buttons(Home=1)", "Bottom_Panel_Buttons(Home=2)",
                              "Bottom_Panel_Buttons(Shop=1)", "Bottom_Panel_Buttons(Customize=1)"}));
    EXPECT_EQ(GameConstants::GetHomeButtonCount(), 3);
}

TEST_F(AnalyticsEvents, LevelsAnalyticsByEpisodeAndState) {
    struct Case {
        int episode;
        LevelStates state;
        const char* flag;  // null: nothing stored
        const char* sent;  // the event, or null
    };
    // The flag keys are not spelled evenly: firebaseRewardKickstart7 has a small s but
    // firebaseRewardKickEnd7 a capital E. They are saved on players' devices, so tidying one up
    // would make its event go out again for players who had already sent it. The last three rows
    // are combinations that neither send nor store anything.
    const Case cases[] = {
        {1, LevelStates::started, "firebaselvlstart7", "Levels(started=\"7\")"},
        {1, LevelStates::ended, "firebaselvlend7", "Levels(ended=\"7\")"},
        {1, LevelStates::win, "firebaselvlwin7", "Levels(win=\"7\")"},
        {1, LevelStates::lost, "firebaselvllost7", "Levels(lost=\"7\")"},
        {1, LevelStates::restarted, "firebaselvlRestart7", "Levels(restarted=\"7\")"},
        {2, LevelStates::started, "firebaseMissionstart7", "Missions(started=\"7\")"},
        {2, LevelStates::ended, "firebaseMissionend7", "Missions(ended=\"7\")"},
        {2, LevelStates::win, "firebaseMissionwin7", "Missions(win=\"7\")"},
        {2, LevelStates::lost, "firebaseMissionlost7", "Missions(lost=\"7\")"},
        {2, LevelStates::restarted, "firebaseMissionRestart7", "Missions(restarted=\"7\")"},
        {3, LevelStates::started, "firebaseRewardKickstart7", "RewardKick(started=\"7\")"},
        {3, LevelStates::ended, "firebaseRewardKickEnd7", "RewardKick(ended=\"7\")"},
        {3, LevelStates::win, "firebaseRewardKickWin7", "RewardKick(win=\"7\")"},
        {3, LevelStates::lost, "firebaseRewardKickLost7", "RewardKick(lost=\"7\")"},
        {3, LevelStates::restarted, nullptr, nullptr},
        {1, LevelStates::draw, nullptr, nullptr},
        {4, LevelStates::started, nullptr, nullptr},
    };
    ZelkAnalysisManager& hub = hubWithSwitch(false);
    for (const Case& c : cases) {
        for (bool on : {false, true}) {
            SCOPED_TRACE(std::to_string(c.episode) + " " + nameOf(c.state) + (on ? " on" : " off"));
            reset();
            hub.sendAnalytics = on;
            // The second call must add nothing, since the expected list holds the events of one
            // call.
            events().LevelsAnalytics(c.episode, 7, c.state);
            events().LevelsAnalytics(c.episode, 7, c.state);
            std::vector<std::string> expected;
            // Only a level's start waits for the switch; its flag is stored all the same.
            const bool withheld = c.episode == 1 && c.state == LevelStates::started && !on;
            if (c.sent && !withheld) expected.push_back(c.sent);
            // A start is followed by LEVEL_ANALYSIS in all three episodes, with a capital S in
            // Started and nothing to tell the episodes apart. When the start itself is withheld,
            // this event is withheld too.
            if (c.sent && !withheld && c.state == LevelStates::started)
                expected.push_back("LEVEL_ANALYSIS(Started=\"7\")");
            EXPECT_EQ(received(), expected);
            // The exact store size shows that LEVEL_ANALYSIS has no flag of its own and depends on
            // the start's flag.
            EXPECT_EQ(store.size(), c.flag ? 1u : 0u);
            if (c.flag) {
                EXPECT_EQ(Prefs::GetInt(c.flag), 1);
            }
        }
    }
}

TEST_F(AnalyticsEvents, MultiplayerAnalyticsByModeAndState) {
    const char* events3[] = {"Multiplayer", "Multiplayer_Penalty", "Multiplayer_QuickShoots"};
    // Rows follow mode - 1 and columns follow the numeric value of LevelStates, so started, ended,
    // win and lost must stay values 0 to 3 in that order. Mode 2 with a win at level 11 gives the
    // key firebaseMultiplayer2Win11 and the event Multiplayer_Penalty(win="11").
    const char* prefixes[3][4] = {
        {"firebaseMultiplayerStart", "firebaseMultiplayerEnd", "firebaseMultiplayerWin",
         "firebaseMultiplayerLost"},
        {"firebaseMultiplayer2Start", "firebaseMultiplayer2End", "firebaseMultiplayer2Win",
         "firebaseMultiplayer2Lost"},
        {"firebaseMultiplayerQuickShootStart", "firebaseMultiplayerQuickShootEnd",
         "firebaseMultiplayerQuickShootWin", "firebaseMultiplayerQuickShootLost"},
    };
    hubWithSwitch(false);  // no switch is consulted
    // Modes 0 and 4 lie just outside the valid range 1 to 3, and the inner loop runs on to draw,
    // past the four states that have events.
    for (int mode = 0; mode <= 4; ++mode) {
        for (int s = 0; s <= static_cast<int>(LevelStates::draw); ++s) {
            const auto state = static_cast<LevelStates>(s);
            SCOPED_TRACE(std::to_string(mode) + " " + nameOf(state));
            reset();
            events().MultiplayerAnalytics(mode, 11, state);
            events().MultiplayerAnalytics(mode, 11, state);
            const bool sends = mode >= 1 && mode <= 3 && s <= static_cast<int>(LevelStates::lost);
            // The continue also protects the lookups below: mode 0 would index the tables at -1,
            // and a state beyond lost would run past the four columns.
            if (!sends) {
                EXPECT_TRUE(received().empty());
                EXPECT_EQ(store.size(), 0u);
                continue;
            }
            EXPECT_EQ(received(), std::vector<std::string>{std::string(events3[mode - 1]) + "(" +
                                                           nameOf(state) + "=\"11\")"});
            EXPECT_EQ(Prefs::GetInt(std::string(prefixes[mode - 1][s]) + "11"), 1);
        }
    }
}

TEST_F(AnalyticsEvents, TheCountersRaiseTheirStatisticAndReportTheNewCount) {
    // The table holds pointers to member functions without parameters. RewardShop takes arguments
    // and is therefore tested separately below, and the completion counter has its own test
    // because it can send a second event.
    struct Case {
        void (AnalyticsManagerSkorvo::*call)();
        std::string_view key;
        const char* event;
        const char* parameter;
    };
    namespace gc = GameConstants;
    const Case cases[] = {
        {&AnalyticsManagerSkorvo::RewardedClickedAnalytics, gc::clicked, "RewardState", "Clicked"},
        {&AnalyticsManagerSkorvo::RewardedViewedAnalytics, gc::viewed, "RewardState", "Viewed"},
        {&AnalyticsManagerSkorvo::RewardedFailedToShowAnalytics, gc::failedToShow, "RewardState",
         "FailedToShow"},
        {&AnalyticsManagerSkorvo::RewardedSkippedAnalytics, gc::skipped, "RewardState", "Skipped"},
        {&AnalyticsManagerSkorvo::RewardClaim2x, gc::claim2x, "RewardItems", "Claim_2x"},
        {&AnalyticsManagerSkorvo::RewardFortuneWheel, gc::fortuneWheel, "RewardItems", "FortuneWheel"},
        {&AnalyticsManagerSkorvo::RewardSkipLevel, gc::skipLevel, "RewardItems", "SkipLevel"},
        {&AnalyticsManagerSkorvo::RewardChestBox, gc::chestBox, "RewardItems", "ChestBox"},
        {&AnalyticsManagerSkorvo::RewardRewardKick, gc::rewardKick, "RewardItems", "RewardKick"},
        {&AnalyticsManagerSkorvo::RewardFireball, gc::fireball, "RewardItems", "Fireball"},
        {&AnalyticsManagerSkorvo::RewardLevelEnd, gc::levelEndReward, "RewardItems", "LevelEndReward"},
        {&AnalyticsManagerSkorvo::RewardExtraCoins, gc::extraCoins, "RewardItems", "ExtraCoins"},
    };
    hubWithSwitch(false);  // counters have no switch
    for (const Case& c : cases) {
        SCOPED_TRACE(c.parameter);
        reset();
        (events().*c.call)();
        (events().*c.call)();
        // Two calls must send 1 and then 2, so the reported value already includes the current
        // call, and the stored count ends at 2. Counts are sent as numbers, which is why they
        // print without the quotes seen around level numbers.
        const std::string name = std::string(c.event) + "(" + c.parameter;
        EXPECT_EQ(received(), (std::vector<std::string>{name + "=1)", name + "=2)"}));
        EXPECT_EQ(Prefs::GetInt(c.key), 2);
    }
    reset();
    events().RewardShop(1, 2, 3);  // its arguments are ignored
    EXPECT_EQ(received(), std::vector<std::string>{"RewardItems(Shop=1)"});
}

TEST_F(AnalyticsEvents, TheFirstFiveCompletedAdvertsAlsoSendTheirOwnClaimEvent) {
    hubWithSwitch(false);
    for (int i = 0; i < 6; ++i)
        events().RewardedCompletedAnalytics();
    // Six completions give eleven events: a RewardState for each one, and a claim event after each
    // of the first five. The claim's number is the completion count, so the order of the pairs
    // matters as well.
    std::vector<std::string> expected;
    for (int i = 1; i <= 6; ++i) {
        expected.push_back("RewardState(Completed=" + std::to_string(i) + ")");
        if (i <= 5) expected.push_back("RewardClaimed" + std::to_string(i) + "()");
    }
    EXPECT_EQ(received(), expected);
    reset();
    // Called directly, a claim event needs no completions: the store was just cleared and it still
    // goes out.
    events().RewardClaimed3();
    EXPECT_EQ(received(), std::vector<std::string>{"RewardClaimed3()"});
}

TEST_F(AnalyticsEvents, PracticeEventsLogEveryCallAndADrawSendsNoKnockDownEvent) {
    hubWithSwitch(false);
    // A draw is written to the log but neither sent nor flagged, so the store ends with one key,
    // that of the loss. Futsal differs, since its draw does send an event.
    events().KnockDownModeAnalystics(3, LevelStates::draw);
    events().KnockDownModeAnalystics(3, LevelStates::lost);
    events().KnockDownModeAnalystics(3, LevelStates::lost);
    EXPECT_EQ(received(), std::vector<std::string>{"KnockDownMode(lost=\"3\")"});
    // The log line is written on both calls although the event goes out once, so logging does not
    // wait for the flag check.
    EXPECT_EQ(log.count("KnockDownModelost3"), 2);
    EXPECT_TRUE(log.contains("KnockDownModedraw3"));
    EXPECT_EQ(store.size(), 1u);
}

TEST_F(AnalyticsEvents, AFailingServiceIsLoggedAndTheMomentIsStillUsedUp) {
    hubWithSwitch(true);
    // The failure is set up before the calls, so none of their events gets through. The flag and
    // the counter are stored all the same, which means a lost event is not sent again later, and
    // the error must not stop the game code that reported it.
    sent.setFailingAll(true);
    events().LevelsAnalytics(1, 3, LevelStates::win);
    events().RewardedCompletedAnalytics();
    EXPECT_TRUE(sent.all().empty());
    EXPECT_EQ(Prefs::GetInt("firebaselvlwin3"), 1);
    EXPECT_EQ(GameConstants::GetRewardCompleted(), 1);
    EXPECT_TRUE(log.contains("The analytics service did not take the event Levels"));
}
