/*
 * Builds the name and parameter of each analytics event and decides whether it may go out, then
 * hands it to analyticssend::event. Three kinds of operation share the helpers at the top: those
 * sent once per user, which set a stored flag before sending; those sent each time, some only
 * while the hub's switch is on; and counters, which raise a stored statistic and report it. Level
 * and versus events take their flag prefix and event name from tables indexed by family number and
 * LevelStates. Flag keys are joined from such prefixes and numbers, so changing one makes an
 * already reported moment count as new.
 */
#include "services/AnalyticsManagerSkorvo.h"

#include <array>
#include <cstdint>
#include <string_view>

#include "data/Counters.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "services/AnalyticsSend.h"
#include "services/ByteBrewAnalyticsManager.h"
#include "services/ZelkAnalysisManager.h"

using platform::Log;
using platform::Prefs;

namespace {

// Looks up a name by the enumerator's numeric value, so each table must list its names in the
// order of its enumeration. A negative value becomes a huge index in the cast, so the one upper
// bound check covers both ends and gives an empty string.
template <class E, std::size_t N>
std::string pick(const std::array<std::string_view, N>& names, E value) {
    const auto i = static_cast<std::size_t>(value);
    return i < N ? std::string(names[i]) : std::string();
}

// In the order of Event_triggers. Each string serves both as the sent value and as part of the
// stored flag key, so its spelling must stay as it is. The size is fixed at 27: a new trigger
// needs the size raised and its name added at the same position as in the enumeration.
constexpr std::array<std::string_view, 27> kTriggers = {
    "MainMenu_Career",
    "MainMenu_PenaltyButton_NonTutroial",
    "MainMenu_ShootRacing_NonTutroial",
    "MainMenu_FreekickButton_NonTutroial",
    "MainMenu_PenaltyButton_Tutorial",
    "MainMenu_FreekickButton_Tutorial",
    "MainMenu_ShootRacing_Tutroial",
    "MainMenu_FreekickButton",
    "LevelPopUp_Play",
    "Cutscene_Skip1",
    "Cutscene_Skip2",
    "Tutorial_Gameplay_Completed",
    "Tutorial_Menu_Completed",
    "Customization_GameplayButton_Clicked",
    "MultplayerPenalty_GameplayButton_Clicked",
    "SkipLevel_GameplayButton_Clicked",
    "FireballExtra_GameplayButton_Clicked",
    "Subscription_Bought",
    "Subscription_FreeTrail_Started",
    "Subscription_Expired",
    "Subscription_Cancelled",
    "FemaleCharacter_Selected",
    "MaleCharacter_Selected",
    "FlyingFreeReward_GameplayButton_Clicked",
    "UnlockGiftBox_InGameplay_Panel_Shown",
    "UnlockGiftBox_InGameplay_Panel_Selected",
    "UnlockGiftBox_InGameplay_Panel_Later",
};

// The hub's switch; a missing hub is logged by its accessor and reads as off.
bool switchOn() {
    // The hub is asked anew on each call, so turning the switch takes effect from the next event.
    const ZelkAnalysisManager* hub = ZelkAnalysisManager::instance();
    return hub && hub->sendAnalytics;
}

// A key that was never stored reads as 0, which means not yet reported.
bool flagSet(const std::string& key) {
    return Prefs::GetInt(key, 0) != 0;
}

void setFlag(const std::string& key) {
    Prefs::SetInt(key, 1);
}

platform::Params text(const std::string& name, const std::string& value) {
    return {{name, value}};
}

// Sends the value as a number, while text() sends digits as a string. The two are not
// interchangeable for an event that is already being collected.
platform::Params integer(const std::string& name, int value) {
    return {{name, static_cast<std::int64_t>(value)}};
}

// Says when oncePerUser looks at the hub's switch, which decides what an off switch costs. With
// SwitchFirst the flag stays unset and the moment can still be sent later; with SwitchAfterFlag
// the moment is used up unsent; with None the switch is not looked at.
enum class Guard { None, SwitchFirst, SwitchAfterFlag };

// The once-per-user family: the switch (first or after the flag), the flag, then the event.
void oncePerUser(Guard guard, const std::string& key, const std::string& name,
                 const platform::Params& params) {
    if (guard == Guard::SwitchFirst && !switchOn()) return;
    if (flagSet(key)) return;
    // Set before the send and not taken back, so an event the service refuses is not tried again.
    setFlag(key);
    if (guard == Guard::SwitchAfterFlag && !switchOn()) return;
    analyticssend::event(name, params);
}

// Keeps no flag: each call sends again while the switch is on, and a call made while it is off is
// dropped.
void whenSwitchOn(const std::string& name, const platform::Params& params = {}) {
    if (switchOn()) analyticssend::event(name, params);
}

}  // namespace

// The strings in this and the following overloads are found by position, so a new enumerator needs
// its name at the same place and a larger array size.
std::string nameOf(Event_State v) {
    return pick(
        std::array<std::string_view, 4>{"Menu_Events", "Gameplay_Events", "InApp_Events", "PlayerEvent"}, v);
}
std::string nameOf(LevelStates v) {
    return pick(std::array<std::string_view, 6>{"started", "ended", "win", "lost", "restarted", "draw"}, v);
}
std::string nameOf(PointerValue v) {
    return pick(std::array<std::string_view, 5>{"shown", "claimed", "freerewardgiven", "closed", "clicked"},
                v);
}
std::string nameOf(GiftBox v) {
    return pick(
        std::array<std::string_view, 4>{"UnlockGiftBox_InGameplay_Free_Hit",
                                        "UnlockGiftBox_InGameplay_RW_Hit", "UnlockGiftBox_InGameplay_RW_Show",
                                        "UnlockGiftBox_InGameplay_RW_Claim"},
        v);
}
std::string nameOf(NewUserBonusState v) {
    return pick(std::array<std::string_view, 4>{"shown", "adrewardgiven", "freerewardgiven", "closed"}, v);
}
std::string nameOf(Customization_Type v) {
    return pick(
        std::array<std::string_view, 6>{"kit", "skin", "ball", "celebration", "femaleSkin", "headProps"}, v);
}
std::string nameOf(Unlock_Type v) {
    return pick(std::array<std::string_view, 2>{"By_Coins", "By_Ads"}, v);
}
std::string nameOf(Event_triggers v) {
    return pick(kTriggers, v);
}

// The flag key holds the trigger but not the state: Cutscene_Skip1 is stored as
// "firebase_Cutscene_Skip1", and reporting it later under another state sends nothing.
void AnalyticsManagerSkorvo::Event_Transitions(Event_triggers trigger, Event_State state) {
    // Checked before anything is logged or flagged, so a trigger met while the switch is off can
    // still be sent later. That is why oncePerUser gets Guard::None below.
    if (!switchOn()) return;
    const std::string name = nameOf(trigger);
    Log::debug("Event_transitions " + nameOf(state) + " " + name);
    oncePerUser(Guard::None, "firebase_" + name, "Event_transitions", text(nameOf(state), name));
}

// The flag covers one button at one count: "Play" with 3 is stored as "firebase_Play3" and sent as
// Play = 3, and count 4 is a new moment. With the switch off, the count is used up unsent.
void AnalyticsManagerSkorvo::ButtonPressedAnalytics(const std::string& buttonName, int count) {
    oncePerUser(Guard::SwitchAfterFlag, "firebase_" + buttonName + std::to_string(count), "ButtonsStats",
                integer(buttonName, count));
}

void AnalyticsManagerSkorvo::Customization_Analytics(Customization_Type type, int Item_Number,
                                                     Unlock_Type unlockType) {
    const std::string item = std::to_string(Item_Number);
    // The way of unlocking goes into the parameter name but not into the key. Kit 4 unlocked by
    // ads sends kitBy_Ads = "4" under the key "firebase_Unlock_kit4", and a later unlock of it by
    // coins sends nothing.
    oncePerUser(Guard::None, "firebase_Unlock_" + nameOf(type) + item, "Customization_Unlocking",
                text(nameOf(type) + nameOf(unlockType), item));
}

void AnalyticsManagerSkorvo::KnockDownModeAnalystics(int count, LevelStates lvlstate) {
    const std::string state = nameOf(lvlstate), number = std::to_string(count);
    Log::debug("KnockDownMode" + state + number);
    // Relies on the order of LevelStates: draw comes after restarted and stops here, as does any
    // value beyond it. The log line above is written even then.
    if (lvlstate > LevelStates::restarted) return;
    oncePerUser(Guard::None, "Firebase_KnockDownMode" + state + number, "KnockDownMode", text(state, number));
}

void AnalyticsManagerSkorvo::FutsalModeAnalystics(int count, LevelStates lvlstate) {
    const std::string state = nameOf(lvlstate), number = std::to_string(count);
    Log::debug("FutsalMode" + state + number);
    // Tests the name rather than the state, so only a value outside LevelStates stops here. A draw
    // has a name and goes on.
    if (state.empty()) return;
    oncePerUser(Guard::None, "Firebase_FutsalMode" + state + number, "FutsalMode", text(state, number));
}

// Key and event name are built differently: level 3 is stored as "level_completed_3" and sent as
// "level_3_completed", without a parameter. With the switch off the flag is still set, so the
// level is not reported later.
void AnalyticsManagerSkorvo::Specific_Level_Completed_Analytics(int levelno) {
    const std::string level = std::to_string(levelno);
    oncePerUser(Guard::SwitchAfterFlag, "level_completed_" + level, "level_" + level + "_completed", {});
}

void AnalyticsManagerSkorvo::AnalyticsCall_Level2Complete() {
    whenSwitchOn("Level_2_Completed");
}

// Shares its event and parameter name with NewUserBonus, so a "shown" or "closed" from either
// arrives the same. Neither looks at the switch or keeps a flag.
void AnalyticsManagerSkorvo::PointerValueRewardMenu(PointerValue state) {
    analyticssend::event("New_User_Reward", text("New_User_Reward_Stats", nameOf(state)));
}

void AnalyticsManagerSkorvo::NewUserBonus(NewUserBonusState state) {
    analyticssend::event("New_User_Reward", text("New_User_Reward_Stats", nameOf(state)));
}

void AnalyticsManagerSkorvo::ComebackRewardMenu(_ComebackRewardMenu state) {
    analyticssend::event(
        "ComebackRewardMenu",
        text("Comeback_Reward_Menu_Stats",
             pick(std::array<std::string_view, 4>{"shown", "claimed", "claimed2x", "closed"}, state)));
}

// Waits for the switch, unlike ComebackRewardMenu. Its enumeration has closed in second place, so
// the two menus cannot share a name table.
void AnalyticsManagerSkorvo::RewardUnlockMenu_LevelEnd(_rewardUnlockMenu_LevelEnd state) {
    whenSwitchOn("RewardUnlockMenu_LevelEnd",
                 text("RewardUnlock_Menu_Stats",
                      pick(std::array<std::string_view, 3>{"shown", "closed", "claimedbyRewardAd"}, state)));
}

// Uses the event name of Event_Transitions but none of its checks: it is sent at each call,
// whatever the switch says.
void AnalyticsManagerSkorvo::GiftBoxReward(GiftBox state) {
    analyticssend::event("Event_transitions", text("UnlockGiftBox_InGameplay", nameOf(state)));
}

// The menu name becomes the front of the event name: "Shop" sends "ShopRewardClaim2x".
void AnalyticsManagerSkorvo::Reward2xClaimed(const std::string& menuName) {
    whenSwitchOn(menuName + "RewardClaim2x");
}

void AnalyticsManagerSkorvo::PlayerCharacter(const std::string& menuName) {
    whenSwitchOn(menuName);
}

void AnalyticsManagerSkorvo::Admob_OnPaid() {
    whenSwitchOn("Admob_OnPaid");
}

// In this and the other league operations the caller's string is the whole event name. The
// parameter hides the helper text() inside these bodies.
void AnalyticsManagerSkorvo::AnalyticsCall_LeaguesMode(const std::string& text) {
    whenSwitchOn(text);
}
void AnalyticsManagerSkorvo::AnalyticsCall_LeaguesModeUnlockViaRewardAd(const std::string& text) {
    whenSwitchOn(text);
}
void AnalyticsManagerSkorvo::AnalyticsCall_LeaguesMode_GroupStagePassed(const std::string& text) {
    whenSwitchOn(text);
}
void AnalyticsManagerSkorvo::AnalyticsCall_LeaguesMode_QuarterFinalPassed(const std::string& text) {
    whenSwitchOn(text);
}
void AnalyticsManagerSkorvo::AnalyticsCall_LeaguesMode_SemiFinalPassed(const std::string& text) {
    whenSwitchOn(text);
}
void AnalyticsManagerSkorvo::AnalyticsCall_LeaguesMode_FinalPassed(const std::string& text) {
    whenSwitchOn(text);
}

namespace {
void bottomTab(const char* parameter, int (*read)(), void (*raise)()) {
    if (!switchOn()) return;
    // The count is read before the press is added, so the event carries the number of earlier
    // presses: with 0 stored, the first press reports 0. With the switch off, the press is neither
    // sent nor counted.
    analyticssend::event("Bottom_Panel_Buttons", integer(parameter, read()));
    raise();
}
}  // namespace

void AnalyticsManagerSkorvo::BottomHomeButton() {
    bottomTab("Home", GameConstants::GetHomeButtonCount, GameConstants::IncreaseHomeButtonCount);
}
void AnalyticsManagerSkorvo::BottomShopButton() {
    bottomTab("Shop", GameConstants::GetShopButtonCount, GameConstants::IncreaseShopButtonCount);
}
void AnalyticsManagerSkorvo::BottomCustomizeButton() {
    bottomTab("Customize", GameConstants::GetCustomizeButtonCount,
              GameConstants::IncreaseCustomizeButtonCount);
}

namespace {

// The families of LevelsAnalytics: flag prefixes by state (started to restarted; empty: nothing) and the
// event name.
struct Episode {
    const char* event;
    // Indexed by the value of LevelStates, from started at 0 to restarted at 4. There is no column
    // for draw.
    std::array<const char*, 5> flags;
};
// Row 0 is episode number 1. Prefixes must differ between all cells of both tables, since level 5
// and mission 5 are told apart in the stored flags by the prefix alone.
constexpr std::array<Episode, 3> kEpisodes = {{
    {"Levels",
     {"firebaselvlstart", "firebaselvlend", "firebaselvlwin", "firebaselvllost", "firebaselvlRestart"}},
    {"Missions",
     {"firebaseMissionstart", "firebaseMissionend", "firebaseMissionwin", "firebaseMissionlost",
      "firebaseMissionRestart"}},
    {"RewardKick",
     {"firebaseRewardKickstart", "firebaseRewardKickEnd", "firebaseRewardKickWin", "firebaseRewardKickLost",
      ""}},
}};

// The versus modes: the event and the flag prefixes of started, ended, win and lost.
constexpr std::array<Episode, 3> kVersusModes = {{
    {"Multiplayer",
     {"firebaseMultiplayerStart", "firebaseMultiplayerEnd", "firebaseMultiplayerWin",
      "firebaseMultiplayerLost", ""}},
    {"Multiplayer_Penalty",
     {"firebaseMultiplayer2Start", "firebaseMultiplayer2End", "firebaseMultiplayer2Win",
      "firebaseMultiplayer2Lost", ""}},
    {"Multiplayer_QuickShoots",
     {"firebaseMultiplayerQuickShootStart", "firebaseMultiplayerQuickShootEnd",
      "firebaseMultiplayerQuickShootWin", "firebaseMultiplayerQuickShootLost", ""}},
}};

// The flag prefix of a family's cell, or null when the cell sends nothing.
const char* cell(const std::array<Episode, 3>& table, int number, LevelStates state, const Episode*& row) {
    const auto s = static_cast<std::size_t>(state);
    // Draw is 5 and a negative state turns huge in the cast, so both fail the last test, which
    // keeps the index inside the five columns. On this path row is left untouched, so callers must
    // check the result before using it.
    if (number < 1 || number > 3 || s >= 5) return nullptr;
    row = &table[static_cast<std::size_t>(number - 1)];
    // Tests the first character, so an empty prefix gives null: family 3 with restarted finds ""
    // in kEpisodes and sends nothing.
    return *row->flags[s] ? row->flags[s] : nullptr;
}

}  // namespace

// Sends a level moment the first time it happens for a user. Episode 1, level 7, win finds the
// prefix "firebaselvlwin", stores "firebaselvlwin7" and sends Levels with win = "7". Calling it
// again with the same three values stops at the flag.
void AnalyticsManagerSkorvo::LevelsAnalytics(int episodeno, int levelno, LevelStates lvlstate) {
    const Episode* episode = nullptr;
    const char* prefix = cell(kEpisodes, episodeno, lvlstate, episode);
    if (!prefix) return;
    const std::string number = std::to_string(levelno);
    const std::string key = prefix + number;
    if (flagSet(key)) return;
    setFlag(key);
    // Only a level start waits for the switch, and its moment is used up even when nothing is sent.
    if (episodeno == 1 && lvlstate == LevelStates::started && !switchOn()) return;
    analyticssend::event(episode->event, text(nameOf(lvlstate), number));
    // A start in any of the three families sends this second event, and its parameter does not
    // tell which family the number belongs to.
    if (lvlstate == LevelStates::started) analyticssend::event("LEVEL_ANALYSIS", text("Started", number));
    // Reached only for a moment not flagged before and not held back by the switch, so the
    // forwarding is once per user as well.
    forwardLevelMomentToGameAnalytics(episodeno, levelno, lvlstate);
}

// Works like LevelsAnalytics but never looks at the switch and sends a single event. Mode 2, count
// 4, lost stores "firebaseMultiplayer2Lost4" and sends Multiplayer_Penalty with lost = "4". Since
// the level start raises the count, each new match gets flags of its own.
void AnalyticsManagerSkorvo::MultiplayerAnalytics(int multiplayerModeNo, int Countno, LevelStates lvlstate) {
    const Episode* mode = nullptr;
    const char* prefix = cell(kVersusModes, multiplayerModeNo, lvlstate, mode);
    if (!prefix) return;
    const std::string count = std::to_string(Countno);
    oncePerUser(Guard::None, prefix + count, mode->event, text(nameOf(lvlstate), count));
}

namespace {
// A statistic raised, then reported with its new count.
int counted(void (*raise)(), int (*read)(), const char* event, const char* parameter) {
    // Raised before it is read, so the reported count includes this occurrence, the reverse of
    // bottomTab. No flag or switch is involved: every call is stored and sent.
    raise();
    const int count = read();
    analyticssend::event(event, integer(parameter, count));
    return count;
}
}  // namespace

// The five outcome counters share the event RewardState and differ in the parameter name, each
// with its own stored statistic.
void AnalyticsManagerSkorvo::RewardedClickedAnalytics() {
    counted(GameConstants::IncrementRewardClicks, GameConstants::GetRewardClicks, "RewardState", "Clicked");
}
void AnalyticsManagerSkorvo::RewardedViewedAnalytics() {
    counted(GameConstants::IncrementRewardViewed, GameConstants::GetRewardViewed, "RewardState", "Viewed");
}
void AnalyticsManagerSkorvo::RewardedCompletedAnalytics() {
    const int count = counted(GameConstants::IncrementRewardCompleted, GameConstants::GetRewardCompleted,
                              "RewardState", "Completed");
    // The first five completions each send one more event, named by the count: the third sends
    // RewardClaimed3 after Completed = 3, the sixth only Completed = 6.
    if (count >= 1 && count <= 5) analyticssend::event("RewardClaimed" + std::to_string(count));
}
void AnalyticsManagerSkorvo::RewardedFailedToShowAnalytics() {
    counted(GameConstants::IncrementRewardFailedToShow, GameConstants::GetRewardFailedToShow, "RewardState",
            "FailedToShow");
}
void AnalyticsManagerSkorvo::RewardedSkippedAnalytics() {
    counted(GameConstants::IncrementRewardSkipped, GameConstants::GetRewardSkipped, "RewardState", "Skipped");
}
// From here on the counters report what a reward was spent on, under the shared event RewardItems
// with one parameter name per category.
void AnalyticsManagerSkorvo::RewardClaim2x() {
    counted(GameConstants::IncrementClaim2x, GameConstants::GetClaim2x, "RewardItems", "Claim_2x");
}
void AnalyticsManagerSkorvo::RewardShop() {
    counted(GameConstants::IncrementShop, GameConstants::GetShop, "RewardItems", "Shop");
}
void AnalyticsManagerSkorvo::RewardFortuneWheel() {
    counted(GameConstants::IncrementFortuneWheel, GameConstants::GetFortuneWheel, "RewardItems",
            "FortuneWheel");
}
void AnalyticsManagerSkorvo::RewardSkipLevel() {
    counted(GameConstants::IncrementSkipLevel, GameConstants::GetSkipLevel, "RewardItems", "SkipLevel");
}
void AnalyticsManagerSkorvo::RewardChestBox() {
    counted(GameConstants::IncrementChestBox, GameConstants::GetChestBox, "RewardItems", "ChestBox");
}
void AnalyticsManagerSkorvo::RewardRewardKick() {
    counted(GameConstants::IncrementRewardKick, GameConstants::GetRewardKick, "RewardItems", "RewardKick");
}
void AnalyticsManagerSkorvo::RewardFireball() {
    counted(GameConstants::IncrementFireball, GameConstants::GetFireball, "RewardItems", "Fireball");
}
void AnalyticsManagerSkorvo::RewardLevelEnd() {
    counted(GameConstants::IncrementLevelEndReward, GameConstants::GetLevelEndReward, "RewardItems",
            "LevelEndReward");
}
void AnalyticsManagerSkorvo::RewardExtraCoins() {
    counted(GameConstants::IncrementExtraCoins, GameConstants::GetExtraCoins, "RewardItems", "ExtraCoins");
}
// This and the four operations after it send the names RewardedCompletedAnalytics builds for
// counts 1 to 5, but without touching the stored count.
void AnalyticsManagerSkorvo::RewardClaimed1() {
    analyticssend::event("RewardClaimed1");
}
void AnalyticsManagerSkorvo::RewardClaimed2() {
    analyticssend::event("RewardClaimed2");
}
void AnalyticsManagerSkorvo::RewardClaimed3() {
    analyticssend::event("RewardClaimed3");
}
void AnalyticsManagerSkorvo::RewardClaimed4() {
    analyticssend::event("RewardClaimed4");
}
void AnalyticsManagerSkorvo::RewardClaimed5() {
    analyticssend::event("RewardClaimed5");
}
