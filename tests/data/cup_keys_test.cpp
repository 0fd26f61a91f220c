/*
 * Checks that one set of cup accessors in GameConstants reads and writes the keys of whichever cup
 * the WorldCupManager has active. A table holds, for each accessor pair, its three keys, its
 * default and its behaviour without a cup. The parameterised test runs the table once for each
 * cup, and expectNoCupBehaviour runs it for a state of None, an unknown state and a missing
 * manager. The last tests cover the shared unlock and the choice between two managers. Both table
 * loops empty the store before each row, so the key counts they check belong to that row alone.
 */
#include <gtest/gtest.h>

#include "support/game_test.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "data/GameConstants.h"
#include "modes/cups/WorldCupManager.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/objects.h"
#include "platform/prefs.h"

namespace gc = GameConstants;
using platform::PrefsStore;
using platform::ScopedPrefs;

namespace {

// Looked for in the captured log, so it has to follow the wording GameConstants uses.
constexpr const char* kNoCupError =
    "GameConstants: WorldCupManager league state is not a cup; stored settings not accessed";

// A getter's answer: an int, a word, or no value.
using Value = std::variant<int, std::string, std::monostate>;

// Turns an absent optional into the no-value alternative, so that no answer and an empty word stay
// different.
Value word(const std::optional<std::string>& s) {
    return s ? Value(*s) : Value(std::monostate{});
}

// What a read does without an active cup. Logs and Silent both give 0 or no value and differ in
// whether the error is logged; ReadsWorldCup answers from the World Cup's key without logging.
enum class NoCupRead { Logs, Silent, ReadsWorldCup };
// A write without a cup changes nothing in either case; this says whether it also logs the error.
enum class NoCupWrite { Logs, Silent };

// One accessor pair and what is expected of it. The order of keys matters, because the cup's test
// parameter indexes them. The type held by written also tells the helpers whether the setting is
// an int or a word.
struct CupRow {
    const char* what;
    std::array<const char*, 3> keys;  // World Cup, Champions League, Womens League
    Value def;
    Value written;
    std::function<void()> write;
    std::function<Value()> read;
    // The defaults fit most accessors, so a row spells these two out only where it departs from
    // them.
    NoCupRead noCupRead = NoCupRead::Logs;
    NoCupWrite noCupWrite = NoCupWrite::Logs;
};

// Indexed families are exercised at index 3, ints written as 7 and words as "Final".
std::vector<CupRow> cupRows() {
    // The write functions repeat "Final" and 7 themselves, so changing a row's written value means
    // changing its function too.
    const std::string fin = "Final";
    return {
        {"start status",
         {"WorldCupStartStatus", "ChampionsLeagueStartStatus", "WomensLeagueStartStatus"},
         std::string("NotInProgress"),
         fin,
         [] { gc::setLeaguesStartStatus("Final"); },
         [] { return Value(gc::getLeaguesStartStatus()); },
         NoCupRead::ReadsWorldCup,
         NoCupWrite::Silent},
        {"team selected",
         {"WorldCupTeamSelected", "ChampionsLeagueTeamSelected", "WomensLeagueTeamSelected"},
         0,
         7,
         [] { gc::setLeaguesTeamSelected(7); },
         [] { return Value(gc::getLeaguesTeamSelected()); }},
        {"opposition team",
         {"WorldCupOppositionTeams3", "ChampionsLeagueOppositionTeams3", "WomensLeagueOppositionTeams3"},
         0,
         7,
         [] { gc::setLeagues_OppositionTeams(3, 7); },
         [] { return Value(gc::getLeagues_OppositionTeams(3)); }},
        {"current opposition",
         {"CurrentOppositionTeamIndex", "ChampionsLeagueCurrentOppositionTeamIndex",
          "WomensLeagueCurrentOppositionTeamIndex"},
         99,
         7,
         [] { gc::setLeagues_CurrentOppositionTeamIndex_GroupStage(7); },
         [] { return Value(gc::getLeagues_CurrentOppositionTeamIndex_GroupStage()); }},
        {"group A team",
         {"WorldCupGroupATeam3", "ChampionsLeagueGroupATeam3", "WomensLeagueGroupATeam3"},
         99,
         7,
         [] { gc::setLeaguesGroupATeams(3, 7); },
         [] { return Value(gc::getLeaguesGroupATeams(3)); }},
        {"group B team",
         {"WorldCupGroupBTeam3", "ChampionsLeagueGroupBTeam3", "WomensLeagueGroupBTeam3"},
         99,
         7,
         [] { gc::setLeaguesGroupBTeams(3, 7); },
         [] { return Value(gc::getLeaguesGroupBTeams(3)); }},
        {"group C team",
         {"WorldCupGroupCTeam3", "ChampionsLeagueGroupCTeam3", "WomensLeagueGroupCTeam3"},
         99,
         7,
         [] { gc::setLeaguesGroupCTeams(3, 7); },
         [] { return Value(gc::getLeaguesGroupCTeams(3)); }},
        {"group D team",
         {"WorldCupGroupDTeam3", "ChampionsLeagueGroupDTeam3", "WomensLeagueGroupDTeam3"},
         99,
         7,
         [] { gc::setLeaguesGroupDTeams(3, 7); },
         [] { return Value(gc::getLeaguesGroupDTeams(3)); }},
        {"group A points",
         {"WorldCupGroupATeamPoint3", "ChampionsLeagueGroupATeamPoint3", "WomensLeagueGroupATeamPoint3"},
         0,
         7,
         [] { gc::setLeaguesGroupATeamsPoints(3, 7); },
         [] { return Value(gc::getLeaguesGroupATeamsPoints(3)); }},
        {"group B points",
         {"WorldCupGroupBTeamPoint3", "ChampionsLeagueGroupBTeamPoint3", "WomensLeagueGroupBTeamPoint3"},
         0,
         7,
         [] { gc::setLeaguesGroupBTeamsPoints(3, 7); },
         [] { return Value(gc::getLeaguesGroupBTeamsPoints(3)); }},
        {"group C points",
         {"WorldCupGroupCTeamPoint3", "ChampionsLeagueGroupCTeamPoint3", "WomensLeagueGroupCTeamPoint3"},
         0,
         7,
         [] { gc::setLeaguesGroupCTeamsPoints(3, 7); },
         [] { return Value(gc::getLeaguesGroupCTeamsPoints(3)); }},
        {"group D points",
         {"WorldCupGroupDTeamPoint3", "ChampionsLeagueGroupDTeamPoint3", "WomensLeagueGroupDTeamPoint3"},
         0,
         7,
         [] { gc::setLeaguesGroupDTeamsPoints(3, 7); },
         [] { return Value(gc::getLeaguesGroupDTeamsPoints(3)); }},
        {"round of 8",
         {"WorldCupRoundOf8Teams3", "ChampionsLeagueRoundOf8Teams3", "WomensLeagueRoundOf8Teams3"},
         0,
         7,
         [] { gc::setLeaguesRoundOf8Teams(3, 7); },
         [] { return Value(gc::getLeaguesRoundOf8Teams(3)); }},
        {"round of 4",
         {"WorldCupRoundOf4Teams3", "ChampionsLeagueRoundOf4Teams3", "WomensLeagueRoundOf4Teams3"},
         0,
         7,
         [] { gc::setLeaguesRoundOf4Teams(3, 7); },
         [] { return Value(gc::getLeaguesRoundOf4Teams(3)); }},
        {"round of 2",
         {"WorldCupRoundOf2Teams3", "ChampionsLeagueRoundOf2Teams3", "WomensLeagueRoundOf2Teams3"},
         0,
         7,
         [] { gc::setLeaguesRoundOf2Teams(3, 7); },
         [] { return Value(gc::getLeaguesRoundOf2Teams(3)); }},
        {"stage",
         {"WorldCupStage", "ChampionsLeagueStage", "WomensLeagueStage"},
         std::string("GroupStage"),
         fin,
         [] { gc::setLeaguesStage("Final"); },
         [] { return word(gc::getLeaguesStage()); }},
        {"unlock count",
         {"OpenWorldUnlockStatus", "ChampionsLeagueOpenUnlockStatus", "WomensLeagueOpenUnlockStatus"},
         0,
         7,
         [] { gc::setLeaguesUnlockStatusCount(7); },
         [] { return Value(gc::getLeaguesUnlockStatusCount()); },
         NoCupRead::ReadsWorldCup,
         NoCupWrite::Logs},
        {"stage count",
         {"WorldCupStageCount", "ChampionsLeagueStageCount", "WomensLeagueStageCount"},
         0,
         7,
         [] { gc::setLeaguesStageCount(7); },
         [] { return Value(gc::getLeaguesStageCount()); },
         NoCupRead::Silent,
         NoCupWrite::Silent},
    };
}

// Stores under the type the value holds. A value of no type matches neither test and writes
// nothing.
void put(PrefsStore& store, const char* key, const Value& v) {
    if (std::holds_alternative<int>(v)) store.setInt(key, std::get<int>(v));
    if (std::holds_alternative<std::string>(v)) store.setString(key, std::get<std::string>(v));
}

// Reads the key back as the type of like, since the store has a separate getter for each. An
// absent key gives no value instead of a getter's default, so it cannot pass for a stored 0.
Value stored(const PrefsStore& store, const char* key, const Value& like) {
    if (!store.hasKey(key)) return std::monostate{};
    if (std::holds_alternative<int>(like)) return store.getInt(key);
    return store.getString(key);
}

// The fixture starts without a manager, which is itself one of the tested cases; a test that wants
// one calls activate. The pointer does not own the component.
struct CupKeys : public GameTest {
    WorldCupManager* manager = nullptr;

    // Creates the manager on the first call and afterwards changes just its state, so a test can
    // switch cups while the same manager stays the current one.
    void activate(LeagueState state) {
        if (!manager) manager = &platform::createObject("WorldCupManager").addComponent<WorldCupManager>();
        manager->_leagueState = state;
    }
};

class CupKeysByLeague : public CupKeys, public ::testing::WithParamInterface<int> {};

// For each row the read comes first, to see the default on an empty store, then the write, then a
// second read. With the Champions League active, the current opposition reads 99, stores 7 under
// ChampionsLeagueCurrentOppositionTeamIndex and then reads 7.
TEST_P(CupKeysByLeague, EachAccessorUsesTheActiveCupsKey) {
    const int cup = GetParam();  // 0 World Cup, 1 Champions League, 2 Womens League
    // The cups' states run from 1 to 3 while the key arrays start at 0, hence the added one.
    activate(static_cast<LeagueState>(cup + 1));
    platform::LogCapture cap;
    for (const auto& row : cupRows()) {
        store.deleteAll();
        EXPECT_EQ(row.read(), row.def) << row.what;
        row.write();
        // Exactly one key means the other two cups' settings were left alone.
        EXPECT_EQ(store.size(), 1u) << row.what;
        EXPECT_EQ(stored(store, row.keys[cup], row.written), row.written)
            << row.what << " key " << row.keys[cup];
        EXPECT_EQ(row.read(), row.written) << row.what;
    }
    // One capture spans all the rows: with a cup active, no accessor may log anything.
    EXPECT_TRUE(cap.lines().empty());
}

// Gives the test instances readable names in place of numbers. GoogleTest accepts only letters,
// digits and underscores there, so the names have no spaces.
std::string cupName(const ::testing::TestParamInfo<int>& info) {
    static constexpr const char* kNames[] = {"WorldCup", "ChampionsLeague", "WomensLeague"};
    return kNames[info.param];
}

INSTANTIATE_TEST_SUITE_P(Cups, CupKeysByLeague, ::testing::Values(0, 1, 2), cupName);

// Without an active cup nothing is written; reads give 0 or no value, except the two that fall back to the
// World Cup. Whether a line is logged depends on the accessor.
void expectNoCupBehaviour(PrefsStore& store) {
    for (const auto& row : cupRows()) {
        store.deleteAll();
        // The preset of 5 or SemiFinal differs from each row's default, from the written value and
        // from the answer given without a cup, so whatever comes back shows where it came from.
        const Value preset =
            std::holds_alternative<int>(row.written) ? Value(5) : Value(std::string("SemiFinal"));
        for (const char* key : row.keys)
            put(store, key, preset);

        // A new capture for each row, so that its lines can be counted exactly.
        platform::LogCapture cap;
        const Value got = row.read();
        const int readLogs = cap.count(kNoCupError);
        // Logs and Silent share a branch because their answers are the same and only the expected
        // number of errors differs.
        switch (row.noCupRead) {
            case NoCupRead::ReadsWorldCup:
                EXPECT_EQ(got, preset) << row.what;
                EXPECT_EQ(readLogs, 0) << row.what;
                break;
            case NoCupRead::Silent:
            case NoCupRead::Logs: {
                // Without a cup an int accessor gives 0, not its usual default: the group A team
                // reads 99 on an empty store with a cup active, but 0 here.
                const Value none =
                    std::holds_alternative<int>(row.written) ? Value(0) : Value(std::monostate{});
                EXPECT_EQ(got, none) << row.what;
                EXPECT_EQ(readLogs, row.noCupRead == NoCupRead::Logs ? 1 : 0) << row.what;
                break;
            }
        }
        // Drops the lines from the read, so that the counts below belong to the write alone.
        cap.clear();
        row.write();
        EXPECT_EQ(cap.count(kNoCupError), row.noCupWrite == NoCupWrite::Logs ? 1 : 0) << row.what;
        // The total equals the count of the expected error, so the write logged nothing else.
        EXPECT_EQ(cap.lines().size(), static_cast<size_t>(cap.count(kNoCupError))) << row.what;
        // The three presets are still the only keys, and the loop below shows that their values
        // were not touched either.
        EXPECT_EQ(store.size(), 3u) << row.what;
        for (const char* key : row.keys)
            EXPECT_EQ(stored(store, key, preset), preset) << row.what << " " << key;
    }
}

TEST_F(CupKeys, LeagueStateNoneWritesNothing) {
    activate(LeagueState::None);
    expectNoCupBehaviour(store);
}

// The cups are 1 to 3, so 4 is the first value past them and must be treated like None.
TEST_F(CupKeys, OutOfRangeLeagueStateWritesNothing) {
    activate(static_cast<LeagueState>(4));
    expectNoCupBehaviour(store);
}

TEST_F(CupKeys, MissingCupManagerActsAsNoCup) {
    // Confirms the starting point: nothing in the fixture has created a manager, and this test
    // does not call activate.
    ASSERT_EQ(WorldCupManager::instance(), nullptr);
    expectNoCupBehaviour(store);
}

// The unlock status is kept under three keys but written to all of them at once, whichever cup is
// active. Reading it still depends on the active cup.
TEST_F(CupKeys, UnlockingOneCupUnlocksAll) {
    // Unlike the writes in the table, this one works without a manager.
    gc::setLeaguesUnlockStatus("UnLocked");  // no cup manager yet
    for (const char* key :
         {"WorldCupUnlockStatus", "ChampionsLeagueUnlockStatus", "WomensLeagueUnlockStatus"})
        EXPECT_EQ(store.getString(key), "UnLocked") << key;

    store.deleteAll();
    activate(LeagueState::ChampionsLeague);
    // A cup with nothing stored counts as Locked.
    EXPECT_EQ(gc::getLeaguesUnlockStatus(), "Locked");
    gc::setLeaguesUnlockStatus("UnLocked");
    EXPECT_EQ(store.size(), 3u);
    // Each cup in turn reads its own key, and all three were set by the one call made under the
    // Champions League.
    for (int s = 1; s <= 3; ++s) {
        activate(static_cast<LeagueState>(s));
        EXPECT_EQ(gc::getLeaguesUnlockStatus(), "UnLocked") << s;
    }
    activate(LeagueState::None);
    // The three keys still hold UnLocked, yet without an active cup there is no answer.
    EXPECT_EQ(gc::getLeaguesUnlockStatus(), std::nullopt);
}

// With two managers the first one decides. The second is set to another cup, so the key that gets
// written shows which manager was asked.
TEST_F(CupKeys, FirstEnabledManagerIsReadUntilItsObjectIsGone) {
    activate(LeagueState::WomensLeague);
    auto& second = platform::createObject("Second").addComponent<WorldCupManager>();
    second._leagueState = LeagueState::WorldCup;
    EXPECT_EQ(WorldCupManager::instance(), manager);
    gc::setLeaguesTeamSelected(4);
    // The 4 lands under the Womens League's key, the first manager's cup, although the second
    // manager is set to the World Cup.
    EXPECT_EQ(store.getInt("WomensLeagueTeamSelected"), 4);

    platform::destroy(manager->gameObject());
    // The step gives the engine a frame to finish the destruction before the instance is checked;
    // manager is not used after this.
    engine.step(0.016f);
    // The second manager still exists but does not take over, so there is no current manager at
    // all.
    EXPECT_FALSE(WorldCupManager::instance());
    platform::LogCapture cap;
    // The stored 4 is no longer reachable: the read gives the answer for no cup and logs the
    // error.
    EXPECT_EQ(gc::getLeaguesTeamSelected(), 0);
    EXPECT_TRUE(cap.contains(kNoCupError));
}

}  // namespace
