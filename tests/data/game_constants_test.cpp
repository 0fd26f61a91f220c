/*
 * Pins down how the GameConstants accessors use the preference store: which key and type a setter
 * writes, and what a getter returns when the key is absent or holds another type. Two tables carry
 * most of the work, one reading getters on an empty store, the other running setters one at a time
 * and then looking into the store itself. The smaller tests cover what a single write cannot show,
 * such as counting on from a stored value or two accessors sharing a key. Within a test, a written
 * value stays visible to later lines until it is replaced or deleted.
 */
#include <gtest/gtest.h>

#include "support/game_test.h"

#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "data/GameConstants.h"
#include "platform/log.h"
#include "platform/prefs.h"

namespace gc = GameConstants;
using platform::PrefsStore;
using platform::PrefType;
using platform::ScopedPrefs;

namespace {

using Value = std::variant<int, float, std::string>;

// Adds nothing to GameTest. The tests rely on the inherited store being empty at the start, so
// that a default can be told from a stored value.
struct Fresh : public GameTest {};

// Value is a variant, and two variants are equal only when they hold the same alternative. A
// getter that returned int 0 where 0.0f is expected would fail, so a row checks the type as well
// as the number.
struct DefaultCase {
    const char* name;
    std::function<Value()> read;
    Value expected;
};

TEST_F(Fresh, GettersGiveTheirDefaultsAndWriteNothing) {
    // The target defaults 50/100/150 do not go through the cap that SetTargetScores applies: given
    // the same three numbers, that setter stores 50/67/100.
    const std::vector<DefaultCase> cases = {
        {"GameMode", [] { return Value(gc::GetGameMode()); }, std::string("Classic")},
        {"LevelNumber", [] { return Value(gc::GetLevelNumber()); }, 0},
        {"TotalLevels", [] { return Value(gc::getTotalLevels()); }, 300},
        {"TargetGoals", [] { return Value(gc::GetTargetGoals()); }, 0},
        {"TargetScore1", [] { return Value(gc::GetTargetScores()[0]); }, 50},
        {"TargetScore2", [] { return Value(gc::GetTargetScores()[1]); }, 100},
        {"TargetScore3", [] { return Value(gc::GetTargetScores()[2]); }, 150},
        {"TargetStars1", [] { return Value(gc::GetTargetStars()[0]); }, 50},
        {"TargetStars2", [] { return Value(gc::GetTargetStars()[1]); }, 100},
        {"TargetStars3", [] { return Value(gc::GetTargetStars()[2]); }, 150},
        {"MenuNumber", [] { return Value(gc::GetdisplayMenuNumber()); }, 0},
        {"MissionNumber", [] { return Value(gc::GetMissionNumber()); }, 1},
        {"MissionsCompleted", [] { return Value(gc::GetTotalMissionsCompleted()); }, 0},
        {"MissionMode", [] { return Value(gc::GetMissionMode()); }, 1},
        {"InGameGiftRewardNumber", [] { return Value(gc::GetInGameGiftRewardNumber()); }, 1},
        {"InGameGiftRewardClaim4", [] { return Value(gc::GetInGameGiftRewardClaim(4)); },
         std::string("UnClaimed")},
        {"GameOverRewardNumber", [] { return Value(gc::GetGameOverRewardNumber()); }, 1},
        {"GameOverRewardClaim4", [] { return Value(gc::GetGameOverRewardClaim(4)); },
         std::string("UnClaimed")},
        {"RewardProgressBar", [] { return Value(gc::GetRewardProgress()); }, 0.0f},
        {"CollectedRewardKeys", [] { return Value(gc::GetCollectedRewardKeys()); }, 0},
        {"NewUserRewar", [] { return Value(gc::getNewUserReward()); }, std::string("No")},
        {"Level1EndReward", [] { return Value(gc::getLevel1stEndReward()); }, std::string("No")},
        {"Level2EndReward", [] { return Value(gc::getLevel2ndEndReward()); }, std::string("No")},
        {"FortuneWheelShowOnLevel2Enable",
         [] { return Value(gc::getFortuneWheelShowOnLevel2Availability()); }, std::string("Yes")},
        {"IsFirstChestRoomVisit", [] { return Value(gc::GetIsFirstChestRoomVisit()); }, std::string("Yes")},
        {"RewardShotMode", [] { return Value(gc::GetRewardShotMode()); }, 1},
        {"RewardKickCountNumber", [] { return Value(gc::GetRewardKickCountNumber()); }, 0},
        {"FirstStart", [] { return Value(gc::getFirstStartofGame()); }, std::string("Yes")},
        {"StartCount", [] { return Value(gc::getStarGameCount()); }, 0},
        {"FirstStartUITutorial", [] { return Value(gc::getFirstStartUITutorial()); }, std::string("Yes")},
        {"StartGameplayTutorial", [] { return Value(gc::getStartGamePlayTutorial()); }, std::string("Yes")},
        {"Coins", [] { return Value(gc::getCollectedCoins()); }, 0},
        {"InApp2", [] { return Value(gc::getPurchasedStatus(2)); }, std::string("NotPurchased")},
        {"SubscriptionBought", [] { return Value(gc::GetSubscriptionStatus()); }, std::string("No")},
        {"FutsalModeCount", [] { return Value(gc::GetFutsalModeCount()); }, 0},
        {"KnockDownModeCount", [] { return Value(gc::GetKnockDownModeCount()); }, 0},
        {"MultplayerMode1LevelCountNumber", [] { return Value(gc::GetMultplayerMode1LevelCountNumber()); },
         0},
        {"MultplayerMode2LevelCountNumber", [] { return Value(gc::GetMultplayerMode2LevelCountNumber()); },
         0},
        {"MultplayerModeQuickShootsLevelCountNumber",
         [] { return Value(gc::GetMultiplayerModeQuickShootsLevelCountNumber()); }, 0},
        {"MultiplayerUnlockStatus (int)", [] { return Value(gc::getMultiplayerUnlockStatusCount()); }, 0},
        {"MultiplayerUnlockStatus (string)", [] { return Value(gc::getMultiplayerUnlockStatus()); },
         std::string("Locked")},
        {"SelectedPlayer", [] { return Value(gc::GetSelectedPlayer()); }, 0},
        {"SelectedPlayerIndex", [] { return Value(gc::GetSelectedPlayerIndex()); }, 0},
        {"SelectedGK", [] { return Value(gc::GetSelectedGK()); }, 0},
        {"QTRSounds", [] { return Value(gc::GetSound()); }, 1},
        {"Selected_Language_Index", [] { return Value(gc::GetlanguageIndex()); }, 1},
        {"RateUsCount", [] { return Value(gc::GetRateUsCount()); }, 0},
        {"NotificationCustomizationMenu", [] { return Value(gc::GetNewNotificationCustomizationMenu()); }, 1},
        {"NotificationPlayerHeadProp", [] { return Value(gc::GetNewNotificationPlayerHeadProp()); }, 1},
        {"NotificationFootballMenu", [] { return Value(gc::GetNewNotificationFootballMenu()); }, 1},
        {"Notification_MultiplayerButton_inGameplay",
         [] { return Value(gc::GetNewNotification_MultiplayerButton_inGameplay()); }, 1},
        {"Notification_CustomizationButton_inGameplay",
         [] { return Value(gc::GetNewNotification_CustomizationButton_InGamePlay()); }, 1},
        {"TrophyMenuNotification", [] { return Value(gc::GetNotificationTrophyMenu()); }, 0},
        {"TrophyUnlockedNumber", [] { return Value(gc::GetTrophyUnlockedNumber()); }, -1},
        {"SeasonCompleted", [] { return Value(gc::GetSeasonCompleted()); }, std::string("No")},
        {"ApptrackingShowStatu", [] { return Value(gc::GetApptrackingShowStatus()); }, std::string("Show")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.read(), c.expected) << c.name;
    // This form of the claim getter gives a flag that is true while the number is not claimed. An
    // absent key counts as unclaimed, in line with the word the table expects for number 4.
    EXPECT_TRUE(gc::GetInGameGiftRewardClaim2(4));
    EXPECT_TRUE(gc::GetGameOverRewardClaim2(4));
    EXPECT_FALSE(gc::GetPreviosActiveTime().has_value());
    // Has to come after the reads above. A getter that saved its default would add a key, and from
    // then on an untouched setting could not be told from one that was set.
    EXPECT_EQ(store.size(), 0u) << "a getter wrote a default";
}

// Each setter writes one value of one type under its exact key, and its getter reads it back.
struct KeyCase {
    std::function<void()> write;
    const char* key;
    // Serves twice, as the value found in the store and as the result of the getter. A pair whose
    // getter returns something other than what was passed in needs its own test, as the target
    // arrays have.
    Value stored;
    // Left null where the setter is checked through the store alone, as for LevelsCleared and
    // NotificationShirtMenu.
    std::function<Value()> read;
};

// Asks the store which type the key holds and reads it with the matching accessor, so a value
// written with the wrong type shows up as another variant alternative. An absent key becomes a
// text that no row expects.
Value storedValue(const PrefsStore& store, const char* key) {
    switch (store.typeOf(key)) {
        case PrefType::Int:
            return store.getInt(key);
        case PrefType::Float:
            return store.getFloat(key);
        case PrefType::String:
            return store.getString(key);
        default:
            return std::string("<absent>");
    }
}

TEST_F(Fresh, SettersWriteTheirKeyWithTheirType) {
    using S = std::string;
    // The values differ from the defaults listed above, so that reading them back proves the
    // write. The exception is GameOverRewardClaim12: "UnClaimed" is also the default word, and
    // there the look into the store is what counts. Key texts such as "NewUserRewar" must match
    // letter for letter, because a value saved under one spelling is not found under another.
    const std::vector<KeyCase> cases = {
        {[] { gc::SetGameMode("Futasl"); }, "GameMode", S("Futasl"), [] { return Value(gc::GetGameMode()); }},
        {[] { gc::SetLevelNumber(17); }, "LevelNumber", 17, [] { return Value(gc::GetLevelNumber()); }},
        {[] { gc::setLevelCleared(16); }, "LevelsCleared", 16, nullptr},
        {[] { gc::setTargetGoals(4); }, "TargetGoals", 4, [] { return Value(gc::GetTargetGoals()); }},
        {[] { gc::SetdisplayMenuNumber(3); }, "MenuNumber", 3,
         [] { return Value(gc::GetdisplayMenuNumber()); }},
        {[] { gc::SetMissionNumber(6); }, "MissionNumber", 6, [] { return Value(gc::GetMissionNumber()); }},
        {[] { gc::IncrementTotalMissionsCompleted(); }, "MissionsCompleted", 1,
         [] { return Value(gc::GetTotalMissionsCompleted()); }},
        {[] { gc::SetMissionMode(3); }, "MissionMode", 3, [] { return Value(gc::GetMissionMode()); }},
        {[] { gc::SetMissionPassed(3); }, "MissionComplete3", S("Complete"), nullptr},
        {[] { gc::SetMissionClaim(12); }, "MissionClaim12", S("Claimed"), nullptr},
        {[] { gc::SetInGameGiftRewardNumber(9); }, "InGameGiftRewardNumber", 9,
         [] { return Value(gc::GetInGameGiftRewardNumber()); }},
        {[] { gc::SetInGameGiftRewardClaim(10); }, "InGameGiftRewardClaim10", S("Claimed"),
         [] { return Value(gc::GetInGameGiftRewardClaim(10)); }},
        {[] { gc::SetGameOverRewardNumber(7); }, "GameOverRewardNumber", 7,
         [] { return Value(gc::GetGameOverRewardNumber()); }},
        {[] { gc::SetGameOverRewardClaim(11); }, "GameOverRewardClaim11", S("Claimed"),
         [] { return Value(gc::GetGameOverRewardClaim(11)); }},
        {[] { gc::SetGameOverRewardUnClaim(12); }, "GameOverRewardClaim12", S("UnClaimed"),
         [] { return Value(gc::GetGameOverRewardClaim(12)); }},
        {[] { gc::SetRewardProgress(0.25f); }, "RewardProgressBar", 0.25f,
         [] { return Value(gc::GetRewardProgress()); }},
        {[] { gc::SetCollectedRewardKeys(2); }, "CollectedRewardKeys", 2,
         [] { return Value(gc::GetCollectedRewardKeys()); }},
        {[] { gc::setNewUserReward("Yes"); }, "NewUserRewar", S("Yes"),
         [] { return Value(gc::getNewUserReward()); }},
        {[] { gc::setLevel1stEndReward("Yes"); }, "Level1EndReward", S("Yes"),
         [] { return Value(gc::getLevel1stEndReward()); }},
        {[] { gc::setLevel2ndEndReward("Yes"); }, "Level2EndReward", S("Yes"),
         [] { return Value(gc::getLevel2ndEndReward()); }},
        {[] { gc::setFortuneWheelShowOnLevel2Availability("No"); }, "FortuneWheelShowOnLevel2Enable", S("No"),
         [] { return Value(gc::getFortuneWheelShowOnLevel2Availability()); }},
        {[] { gc::SetIsFirstChestRoomVisit("No"); }, "IsFirstChestRoomVisit", S("No"),
         [] { return Value(gc::GetIsFirstChestRoomVisit()); }},
        {[] { gc::SetRewardShotMode(2); }, "RewardShotMode", 2,
         [] { return Value(gc::GetRewardShotMode()); }},
        {[] { gc::SetRewardKickCountNumber(5); }, "RewardKickCountNumber", 5,
         [] { return Value(gc::GetRewardKickCountNumber()); }},
        {[] { gc::setFirstStartofGame("No"); }, "FirstStart", S("No"),
         [] { return Value(gc::getFirstStartofGame()); }},
        {[] { gc::IncreaseStarGameCount(); }, "StartCount", 1, [] { return Value(gc::getStarGameCount()); }},
        {[] { gc::setFirstStartUITutorial("No"); }, "FirstStartUITutorial", S("No"),
         [] { return Value(gc::getFirstStartUITutorial()); }},
        {[] { gc::setStartGamePlayTutorial("No"); }, "StartGameplayTutorial", S("No"),
         [] { return Value(gc::getStartGamePlayTutorial()); }},
        {[] { gc::setPurchasedStatus(3, "Purchased"); }, "InApp3", S("Purchased"),
         [] { return Value(gc::getPurchasedStatus(3)); }},
        {[] { gc::SetSubscriptionStatus("Yes"); }, "SubscriptionBought", S("Yes"),
         [] { return Value(gc::GetSubscriptionStatus()); }},
        {[] { gc::IncrementFutsalModeCount(); }, "FutsalModeCount", 1,
         [] { return Value(gc::GetFutsalModeCount()); }},
        {[] { gc::IncrementKnockDownModeCount(); }, "KnockDownModeCount", 1,
         [] { return Value(gc::GetKnockDownModeCount()); }},
        {[] { gc::SetMultplayerMode1LevelCountNumber(4); }, "MultplayerMode1LevelCountNumber", 4,
         [] { return Value(gc::GetMultplayerMode1LevelCountNumber()); }},
        {[] { gc::SetMultplayerMode2LevelCountNumber(5); }, "MultplayerMode2LevelCountNumber", 5,
         [] { return Value(gc::GetMultplayerMode2LevelCountNumber()); }},
        {[] { gc::SetMultiplayerModeQuickShootsLevelCountNumber(6); },
         "MultplayerModeQuickShootsLevelCountNumber", 6,
         [] { return Value(gc::GetMultiplayerModeQuickShootsLevelCountNumber()); }},
        {[] { gc::SetSelectedPlayer(2); }, "SelectedPlayer", 2,
         [] { return Value(gc::GetSelectedPlayer()); }},
        {[] { gc::SetSelectedPlayerIndex(3); }, "SelectedPlayerIndex", 3,
         [] { return Value(gc::GetSelectedPlayerIndex()); }},
        {[] { gc::SetSelectedGK(4); }, "SelectedGK", 4, [] { return Value(gc::GetSelectedGK()); }},
        {[] { gc::SetlanguageIndex(5); }, "Selected_Language_Index", 5,
         [] { return Value(gc::GetlanguageIndex()); }},
        {[] { gc::IncrementRateUsCount(); }, "RateUsCount", 1, [] { return Value(gc::GetRateUsCount()); }},
        {[] { gc::SetNewNotificationCustomizationMenu(0); }, "NotificationCustomizationMenu", 0,
         [] { return Value(gc::GetNewNotificationCustomizationMenu()); }},
        {[] { gc::SetNewNotificationPlayerHeadProp(0); }, "NotificationPlayerHeadProp", 0,
         [] { return Value(gc::GetNewNotificationPlayerHeadProp()); }},
        {[] { gc::SetNewNotificationFootballMenu(0); }, "NotificationFootballMenu", 0,
         [] { return Value(gc::GetNewNotificationFootballMenu()); }},
        {[] { gc::SetNewNotification_MultiplayerButton_inGameplay(0); },
         "Notification_MultiplayerButton_inGameplay", 0,
         [] { return Value(gc::GetNewNotification_MultiplayerButton_inGameplay()); }},
        {[] { gc::SetNewNotification_CustomizationButton_InGamePlay(0); },
         "Notification_CustomizationButton_inGameplay", 0,
         [] { return Value(gc::GetNewNotification_CustomizationButton_InGamePlay()); }},
        {[] { gc::SetNewNotification_Shirt_Menu(1); }, "NotificationShirtMenu", 1, nullptr},
        {[] { gc::SetTrophyMenuNotification(1); }, "TrophyMenuNotification", 1,
         [] { return Value(gc::GetNotificationTrophyMenu()); }},
        {[] { gc::SetTrophyUnlockedNumber(2); }, "TrophyUnlockedNumber", 2,
         [] { return Value(gc::GetTrophyUnlockedNumber()); }},
        {[] { gc::SetSeasonCompleted("Yes"); }, "SeasonCompleted", S("Yes"),
         [] { return Value(gc::GetSeasonCompleted()); }},
        {[] { gc::SetApptrackingShowStatu("NoShow"); }, "ApptrackingShowStatu", S("NoShow"),
         [] { return Value(gc::GetApptrackingShowStatus()); }},
        {[] { gc::SetPreviosActiveTime("01/02/2026 10:00:00"); }, "PreviosActiveTime",
         S("01/02/2026 10:00:00"), [] { return Value(gc::GetPreviosActiveTime().value_or("<none>")); }},
    };
    for (const auto& c : cases) {
        // Without this the keys of earlier rows would pile up and the size check below would fail
        // from the second row on. It also makes an increment start from nothing and store 1.
        store.deleteAll();
        c.write();
        EXPECT_EQ(store.size(), 1u) << c.key;
        EXPECT_EQ(storedValue(store, c.key), c.stored) << c.key;
        if (c.read) {
            EXPECT_EQ(c.read(), c.stored) << c.key;
        }
    }
}

TEST_F(Fresh, IncrementsCountOnFromTheStoredValue) {
    // Writes the key directly, as if it came from an earlier run. The first call stores 42 and the
    // second has to read that back to reach 43; a counter starting from 0 would end at 2.
    store.setInt("StartCount", 41);
    gc::IncreaseStarGameCount();
    gc::IncreaseStarGameCount();
    EXPECT_EQ(gc::getStarGameCount(), 43);
}

// A stored value of the wrong type is not converted. The getter acts as if the key were absent, so
// the text "5" gives level 0 and not 5.
TEST_F(Fresh, AKeyHoldingAnotherTypeReadsAsTheDefault) {
    store.setString("LevelNumber", "5");
    store.setInt("GameMode", 2);
    EXPECT_EQ(gc::GetLevelNumber(), 0);
    EXPECT_EQ(gc::GetGameMode(), "Classic");
}

// The number and the word are two views of one key, so setting one replaces the other and the view
// that lost its type falls back to its default. After "UnLocked" is written, the 2 is gone and the
// count reads 0.
TEST_F(Fresh, MultiplayerCountAndUnlockWordShareOneKey) {
    gc::setMultiplayerUnlockStatusCount(2);
    EXPECT_EQ(gc::getMultiplayerUnlockStatusCount(), 2);
    EXPECT_EQ(gc::getMultiplayerUnlockStatus(), "Locked");
    gc::setMultiplayerUnlockStatus("UnLocked");
    EXPECT_EQ(gc::getMultiplayerUnlockStatus(), "UnLocked");
    EXPECT_EQ(gc::getMultiplayerUnlockStatusCount(), 0);
    EXPECT_EQ(store.size(), 1u);
}

// The getter returns an optional so that a caller can tell a time that was never set from one that
// was set to empty text.
TEST_F(Fresh, PreviousActiveTimeAbsentDiffersFromEmpty) {
    EXPECT_EQ(gc::GetPreviosActiveTime(), std::nullopt);
    gc::SetPreviosActiveTime("");
    // ASSERT stops the test here when there is no value; with EXPECT the next line would
    // dereference an empty optional, which is undefined behaviour.
    ASSERT_TRUE(gc::GetPreviosActiveTime().has_value());
    EXPECT_EQ(*gc::GetPreviosActiveTime(), "");
}

// Takes number 5 from unset to claimed while 6 and 50 stay unset. The number is part of the key,
// so claiming 5 must leave their flags true.
TEST_F(Fresh, GiftClaimFlagFollowsTheStoredWord) {
    EXPECT_TRUE(gc::GetInGameGiftRewardClaim2(5));
    gc::SetInGameGiftRewardClaim(5);
    EXPECT_FALSE(gc::GetInGameGiftRewardClaim2(5));
    EXPECT_TRUE(gc::GetInGameGiftRewardClaim2(6));
    EXPECT_TRUE(gc::GetInGameGiftRewardClaim2(50)) << "InGameGiftRewardClaim5 must not prefix-match 50";

    gc::SetGameOverRewardClaim(5);
    EXPECT_FALSE(gc::GetGameOverRewardClaim2(5));
    gc::SetGameOverRewardUnClaim(5);
    EXPECT_TRUE(gc::GetGameOverRewardClaim2(5));
}

struct TargetCase {
    std::array<int, 3> given;
    std::array<int, 3> stored;
};

// The third threshold is cut to at most 100 and the first to at most 50. When the third was above
// 100, the second is scaled by 100 / third and rounded, then raised to the first if it is lower.
// 20/125/200 gives 125 * 0.5 = 62.5, stored as 62 because a half goes to the even number;
// 30/25/120 gives 20.8, rounded to 21 and raised to 30.
TEST_F(Fresh, TargetScoresAreCappedAndRescaled) {
    const TargetCase cases[] = {
        {{7, 14, 20}, {7, 14, 20}},     {{20, 125, 200}, {20, 62, 100}}, {{60, 150, 200}, {50, 75, 100}},
        {{30, 25, 120}, {30, 30, 100}}, {{40, 60, 300}, {40, 40, 100}},  {{50, 100, 150}, {50, 67, 100}},
    };
    for (const auto& c : cases) {
        gc::SetTargetScores(c.given);
        EXPECT_EQ(gc::GetTargetScores(), c.stored) << c.given[0] << "," << c.given[1] << "," << c.given[2];
    }
}

// Stars follow none of the score rules: 500 is above the caps and 40 is lower than the number
// before it, and both are kept.
TEST_F(Fresh, TargetStarsAreStoredUnchanged) {
    gc::SetTargetStars(std::vector<int>{500, 40, 250});
    EXPECT_EQ(gc::GetTargetStars(), (std::array<int, 3>{500, 40, 250}));
}

// A target setter needs three numbers. With two it logs an error and writes nothing at all, so no
// mix of new and old thresholds can be left in the store.
TEST_F(Fresh, ShortTargetArraysAreRefused) {
    platform::LogCapture cap;
    const std::vector<int> two{10, 20};
    gc::SetTargetScores(two);
    gc::SetTargetStars(two);
    EXPECT_EQ(store.size(), 0u);
    EXPECT_EQ(cap.lines().size(), 2u);
    EXPECT_EQ(cap.lines()[0].level, platform::LogLevel::Error);
}

// Needs both level 1 and Classic. The mode is Classic by default, so the first check is false
// because of the level alone, and the last because of the mode alone, with the level still at 1.
TEST_F(Fresh, LevelOneTutorialOnlyOnClassicLevelOne) {
    EXPECT_FALSE(gc::IsLevelOneTutorial());
    gc::SetLevelNumber(1);
    EXPECT_TRUE(gc::IsLevelOneTutorial());
    gc::SetGameMode("Missions");
    EXPECT_FALSE(gc::IsLevelOneTutorial());
}

// Mode() gives back a reference to the field, so assigning to it has the same effect as SetMode.
// GetMode has to read that field and not a copy kept by SetMode.
TEST_F(Fresh, ModeAccessorsShareTheSessionField) {
    gc::SetMode(44);
    EXPECT_EQ(gc::Mode(), 44);
    gc::Mode() = 10;
    EXPECT_EQ(gc::GetMode(), 10);
}

}  // namespace

// Checks both directions: a stored text gives an enumerator, and the enumerator gives back the
// same text. The Futsal enumerator belongs to the text "Futasl", and it is the text that is saved,
// so the two spellings must stay apart.
TEST_F(Fresh, GameModesReadFromTheirStoredTextsUnchanged) {
    const std::pair<const char*, GameMode> cases[] = {
        {"Classic", GameMode::Classic},
        {"Missions", GameMode::Missions},
        {"RewardShot", GameMode::RewardShot},
        {"RewardShot2", GameMode::RewardShot2},
        {"PracticeMode", GameMode::PracticeMode},
        {"WorldCup", GameMode::WorldCup},
        {"Futasl", GameMode::Futsal},
        {"Multiplayer1", GameMode::Multiplayer1},
        {"Multiplayer2", GameMode::Multiplayer2},
        {"QuickShootsMultiplayer", GameMode::QuickShootsMultiplayer},
    };
    EXPECT_EQ(gc::CurrentGameMode(), GameMode::Classic);  // the default
    for (const auto& [text, mode] : cases) {
        gc::SetGameMode(text);
        EXPECT_EQ(gc::CurrentGameMode(), mode) << text;
        EXPECT_EQ(gameModeText(mode), text);
    }
    // The match is exact in spelling and case, and an unknown text becomes Other, not Classic.
    // Falling back to Classic is for an absent key; an empty text that was really stored gives
    // Other.
    for (const char* other : {"Futsal", "classic", ""}) {
        store.setString("GameMode", other);
        EXPECT_EQ(gc::CurrentGameMode(), GameMode::Other) << other;
    }
    // Other has no text of its own, so the way back loses the word: "classic" becomes Other and
    // then an empty text. Saving that result would replace what was stored.
    EXPECT_EQ(gameModeText(GameMode::Other), "");
}
