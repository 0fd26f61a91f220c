/*
 * Checks what the group tables and the knockout bracket draw for a given stored cup. Tests write
 * points, round slots and the stage, show the panel again so that it redraws, and read texts,
 * flags and highlights from the parts of each row by index. The last test also plays the knockout
 * rounds, to see which opponents the bracket can produce.
 */
#include "modes/cups/cup_match_fixture.h"

#include <array>
#include <set>
#include <string>

#include "modes/cups/CupTeams.h"
#include "modes/cups/WorldCupGroupStageMenu.h"
#include "modes/cups/WorldCupStageScreens.h"
#include "platform/random.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace gc = GameConstants;
using cupscreens::CupPanel;

namespace {

class CupStageScreens : public CupMatch {
  protected:
    // Hides the panel before showing it, because setting an open panel active again would change
    // nothing, and the rows would keep what they showed before the test wrote its values.
    static platform::GameObject& shown(CupPanel kind) {
        platform::GameObject* p = cupscreens::panel(kind);
        p->setActive(false);
        p->setActive(true);
        return *p;
    }
    static std::string text(platform::GameObject& row, std::size_t i) {
        auto* t = cupscreens::partOf<platform::ui::Text>(row, i);
        return t ? t->text() : "<none>";
    }
    static std::string flag(platform::GameObject& row, std::size_t i) {
        auto* image = cupscreens::partOf<platform::ui::Image>(row, i);
        return image && image->sprite() ? image->sprite()->name() : "";
    }
    // The team indexes the list without a range check, so callers must pass a team the current cup
    // has; the bracket test calls it for known slots and so never with its damaged value 40.
    std::string name(int team) const { return WorldCupManager::instance()->TeamsNamesList[team]; }
};

// The fixture's cup holds teams 0 to 15 in slot order; the player is team 0 in group A slot 0.
TEST_F(CupStageScreens, GroupTablesShowTheSortedStandingsAndHighlightOnlyThePlayersRow) {
    // The table sorts by points and leaves level teams in slot order. With {2, 2, 6, 2}, team 2
    // leads and 0, 1 and 3 follow as they were placed.
    struct Case {
        const char* what;
        std::array<int, 4> points;  // of teams 0 to 3
        std::array<int, 4> order;   // teams, top to bottom
    };
    const Case cases[] = {
        {"after the draw", {0, 0, 0, 0}, {0, 1, 2, 3}},
        {"three-way tie behind a leader", {2, 2, 6, 2}, {2, 0, 1, 3}},
        {"three-way tie for the top, the player below", {1, 4, 4, 4}, {1, 2, 3, 0}},
        {"the player second on a three-way tie", {3, 3, 6, 3}, {2, 0, 1, 3}},
    };
    enterCup("GroupStage");
    auto* table = cupscreens::panel(CupPanel::GroupStage)->getComponent<WorldCupGroupStageMenu>();
    // Gives each group 0 to 3 points in slot order, so its table must come out reversed: group B
    // shows 7, 6, 5, 4.
    for (int t = 4; t < 16; ++t)  // groups B to D in reverse slot order
        cups::groupKeys()[static_cast<std::size_t>(t / 4)].setPoints(t, t % 4);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (int t = 0; t < 4; ++t)
            gc::setLeaguesGroupATeamsPoints(t, c.points[static_cast<std::size_t>(t)]);
        // The same rows at every showing.
        for (int showing = 0; showing < 2; ++showing) {
            shown(CupPanel::GroupStage);
            for (std::size_t i = 0; i < 4; ++i) {
                platform::GameObject& row = *table->GroupATeams[i];
                const int team = c.order[i];
                const bool player = team == 0;
                EXPECT_EQ(text(row, 2), name(team)) << "row " << i;
                EXPECT_EQ(text(row, 3), std::to_string(c.points[static_cast<std::size_t>(team)]));
                EXPECT_EQ(flag(row, 1), "WorldCupFlag." + std::to_string(team));
                // Part 0 is the highlight. It has to follow team 0 to whichever row the sort gives
                // it, and be off in the other three.
                EXPECT_EQ(cupscreens::part(row, 0)->activeSelf(), player) << "row " << i;
                // The colour names read the other way round: the player's highlighted row takes
                // unSelectedTextColor, and the other rows take selectedTextColor.
                for (std::size_t k = 2; k <= 5; ++k)
                    EXPECT_EQ(cupscreens::partOf<platform::ui::Text>(row, k)->color(),
                              player ? table->unSelectedTextColor : table->selectedTextColor);
            }
            const WorldCupGroupStageMenu::Rows* others[] = {&table->GroupBTeams, &table->GroupCTeams,
                                                            &table->GroupDTeams};
            for (std::size_t g = 0; g < 3; ++g)
                for (std::size_t i = 0; i < 4; ++i) {
                    // The team expected in row i of a reversed group. For group B, g is 0 and the
                    // first row gives 4 + 3 - 0 = 7, which has 7 % 4 = 3 points.
                    const int team = static_cast<int>(4 * (g + 1) + 3 - i);
                    EXPECT_EQ(text(*(*others[g])[i], 2), name(team));
                    EXPECT_EQ(text(*(*others[g])[i], 3), std::to_string(team % 4));
                }
        }
    }
}

// Opening the group screen with no cup in progress starts a draw. Until its delay has passed, the
// rows must show no name, flag or highlight, so that teams of the earlier cup are not seen.
TEST_F(CupStageScreens, ADrawLeavesTheRowsEmptyUntilItHasPlacedTheTeams) {
    enterCup("GroupStage");
    auto* table = cupscreens::panel(CupPanel::GroupStage)->getComponent<WorldCupGroupStageMenu>();
    gc::setLeaguesStartStatus("NotInProgress");
    shown(CupPanel::GroupStage);
    for (const auto* rows : {&table->GroupATeams, &table->GroupDTeams})
        for (const auto& row : *rows) {
            EXPECT_EQ(text(*row, 2), "");
            EXPECT_FALSE(cupscreens::part(*row, 1)->activeSelf());
            EXPECT_FALSE(cupscreens::part(*row, 0)->activeSelf());
        }
    run(WorldCupGroupStageMenu::kDrawDelay + 0.1f);
    std::set<std::string> names;
    for (const auto* rows :
         {&table->GroupATeams, &table->GroupBTeams, &table->GroupCTeams, &table->GroupDTeams})
        for (const auto& row : *rows) {
            names.insert(text(*row, 2));
            EXPECT_EQ(text(*row, 3), "0");
        }
    // The set drops repeated names, so 16 entries mean that the draw placed 16 different teams and
    // left no row out.
    EXPECT_EQ(names.size(), 16u);
    // All level after a draw: the player's row is where the draw put it.
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(cupscreens::part(*table->GroupATeams[i], 0)->activeSelf(),
                  text(*table->GroupATeams[i], 2) == name(0));
}

TEST_F(CupStageScreens, TheBracketShowsTheRoundsTheStageHasReached) {
    struct Case {
        const char* what;
        LeagueState cup;
        const char* stage;
        int known;  // rounds shown: 0 none, 1 quarter-finals, 2 and semi-finals, 3 and the final
        const char* placeholder;
    };
    const Case cases[] = {
        {"group stage", LeagueState::WorldCup, "GroupStage", 0, "TEAM NAME"},
        {"after a failure", LeagueState::WorldCup, "WorldCupFail", 0, "TEAM NAME"},
        {"the other cups' placeholder", LeagueState::ChampionsLeague, "GroupStage", 0, " "},
        {"the women's placeholder", LeagueState::WomensLeague, "GroupStage", 0, " "},
        {"quarter-finals", LeagueState::WorldCup, "QuarterFinal", 1, "TEAM NAME"},
        {"semi-finals", LeagueState::ChampionsLeague, "SemiFinal", 2, " "},
        {"final", LeagueState::WomensLeague, "Final", 3, " "},
        {"won", LeagueState::WorldCup, "WorldCupWon", 3, "TEAM NAME"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        enterCup("GroupStage");
        close(CupPanel::GroupStage);
        WorldCupManager* cups = WorldCupManager::instance();
        cups->_leagueState = c.cup;
        // Must follow the change of cup: the names and flags compared below are those of the cup
        // chosen here.
        cups->AssignArrays();
        // The rounds fit together: slots hold 15 down to 8, the first of each pair goes on as 15,
        // 13, 11, 9, and the final is 15 against 11. Slot 5 would hold 10, which does not go on,
        // so damaging it leaves the later rounds intact.
        for (int s = 0; s < 8; ++s)
            gc::setLeaguesRoundOf8Teams(s, 15 - s);
        for (int s = 0; s < 4; ++s)
            gc::setLeaguesRoundOf4Teams(s, 15 - 2 * s);
        gc::setLeaguesRoundOf2Teams(0, 15);
        gc::setLeaguesRoundOf2Teams(1, 11);
        gc::setLeaguesRoundOf8Teams(5, 40);  // a damaged slot keeps its question mark
        gc::setLeaguesStage(c.stage);
        auto* bracket = shown(CupPanel::KnockoutStage).getComponent<WorldCupKnockOutStageMenuScript>();
        // Compares one round of the bracket with the teams expected in it. The last argument turns
        // a slot's index into its team, and a slot counts as known when the stage has reached its
        // round and its team is not the damaged 40; otherwise it must show the placeholder and the
        // question mark.
        const auto expect = [&](const auto& slots, int round, auto team) {
            for (std::size_t i = 0; i < slots.size(); ++i) {
                platform::GameObject& slot = *slots[i];
                const int t = team(i);
                const bool known = c.known >= round && t != 40;
                EXPECT_EQ(text(slot, 1), known ? name(t) : c.placeholder)
                    << "round " << round << " slot " << i;
                EXPECT_EQ(flag(slot, 0),
                          known ? cups->TeamsImages[static_cast<std::size_t>(t)]->name() : "QuestionMark");
                // Every cup's flags come out one size on screen.
                const glm::vec2 drawn =
                    cupscreens::partOf<platform::ui::RectTransform>(slot, 0)->sizeDelta() *
                    glm::vec2(cupscreens::part(slot, 0)->transform().localScale());
                EXPECT_NEAR(drawn.x, cupteams::kFlagBox.x, 0.01f);
                EXPECT_NEAR(drawn.y, cupteams::kFlagBox.y, 0.01f);
            }
        };
        expect(bracket->QuarterFinalTeams, 1,
               [](std::size_t i) { return i == 5 ? 40 : 15 - static_cast<int>(i); });
        expect(bracket->SemiFinalTeams, 2, [](std::size_t i) { return 15 - 2 * static_cast<int>(i); });
        expect(bracket->FinalTeams, 3, [](std::size_t i) { return i == 0 ? 15 : 11; });
        close(CupPanel::KnockoutStage);
    }
}

// The player's path through the bracket: the winner of group B, then a winner of the quarter-final below,
// then one of the bottom half; the bracket shows each round as it is reached.
TEST_F(CupStageScreens, KnockoutOpponentsComeFromTheirHalvesOfTheBracket) {
    enterCup("GroupStage");
    close(CupPanel::GroupStage);
    // The pairs are 0-4, 8-12, 1-5 and 9-13. The player, team 0, first meets 4, then the winner of
    // 8-12, then a team from the lower half, slots 4 to 7.
    const std::array<int, 8> roundOf8{0, 4, 8, 12, 1, 5, 9, 13};
    std::set<int> semi, final;
    // Each seed repeats the same draws, so the test gives the same result every run. Thirty of
    // them are enough to meet both semi-final opponents and all four finalists.
    for (int seed = 1; seed <= 30; ++seed) {
        platform::ScopedRandom draws(static_cast<uint64_t>(seed));
        // The slots are written again for each seed, so every cup starts from the same
        // quarter-finals.
        for (int s = 0; s < 8; ++s)
            gc::setLeaguesRoundOf8Teams(s, roundOf8[static_cast<std::size_t>(s)]);
        gc::setLeaguesStage("QuarterFinal");
        std::vector<int> opponents;
        for (int round = 0; round < 3; ++round) {
            auto* bracket = shown(CupPanel::KnockoutStage).getComponent<WorldCupKnockOutStageMenuScript>();
            // The player's name appears in the first semi-final slot from the second round on, and
            // in the first final slot in the third, so a later round is not shown too early.
            EXPECT_EQ(text(*bracket->SemiFinalTeams[0], 1) == name(0), round > 0);
            EXPECT_EQ(text(*bracket->FinalTeams[0], 1) == name(0), round > 1);
            bracket->ContinueButtonClicked();
            // Read after the continue, which is what sets the opponent of the round.
            opponents.push_back(WorldCupManager::instance()->currentOpponent());
            // Stops before the final is played. Its opponent is already known, and ending it would
            // settle the cup and start the trophy timeline.
            if (round == 2) break;
            endSeries(3, 1);
            h->RoundEnd();  // the stage-pass pop-up's continue
        }
        EXPECT_EQ(opponents[0], 4);
        semi.insert(opponents[1]);
        final.insert(opponents[2]);
    }
    // Comparing whole sets checks both directions: no team from another part of the bracket turned
    // up, and each team that could be met was met at least once.
    EXPECT_EQ(semi, (std::set<int>{8, 12}));
    EXPECT_EQ(final, (std::set<int>{1, 5, 9, 13}));
}

}  // namespace
