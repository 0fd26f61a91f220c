/*
 * Builds the widgets of a cup's group-stage and knockout screens and stores pointers to them in
 * the two menu scripts. One function stacks four group tables of four rows down a panel, the other
 * lays a bracket out in three columns of slots. Team names and points start as empty text, so
 * nothing here depends on which teams play.
 */
#include "modes/cups/CupStageTables.h"

#include <memory>
#include <string>

#include "menus/ScreenPalette.h"
#include "modes/cups/CupTeams.h"
#include "modes/cups/WorldCupGroupStageMenu.h"
#include "modes/cups/WorldCupStageScreens.h"
#include "platform/gameobject.h"
#include "platform/transform.h"
#include "platform/ui/builder.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace cupscreens {

namespace {

namespace ui = platform::ui;
using platform::GameObject;

constexpr float kRowHeight = 56.0f;
// The title strip of 50 plus four rows of 56 gives 274. With the gap, each table starts 298 below
// the one before it.
constexpr float kTableHeight = 50.0f + 4.0f * kRowHeight;
constexpr float kTableGap = 24.0f;
constexpr float kFirstTableTop = 330.0f;  // below the title
constexpr platform::Color kRowShade{1.0f, 1.0f, 1.0f, 0.08f};
constexpr platform::Color kPlayerText{0.1f, 0.08f, 0.05f, 1.0f};
constexpr platform::Color kOtherText{1.0f, 1.0f, 1.0f, 1.0f};

// A row's six children, in the order the screen reads them.
GameObject& row(GameObject& table, const std::string& name, int index, float flagScale) {
    // Offsets run down from the table's top edge, past the title strip: row 0 is centred at -78
    // and row 3 at -246, so the last row ends at -271, just inside the 274.
    GameObject& r = ui::makeElement(
        table, name, ui::at(0.5f, 1, 0, -50.0f - kRowHeight * (index + 0.5f), 1000, kRowHeight - 6.0f));
    // The highlight has to stay the first child. A child inserted before or between these would
    // shift the positions the screen reads by.
    ui::makeImage(r, name + ".Highlight", ui::Place::fill(), screenpalette::kGold, false);
    ui::Image& flag =
        ui::makeImage(r, name + ".Flag", ui::at(0, 0.5f, 150, 0, cupteams::kFlagBox.x, cupteams::kFlagBox.y));
    // Team flag sprites are made at kFlagBox divided by this scale, so a World Cup picture of 480
    // by 320 comes out at 72 by 48 when scaled by 0.15.
    flag.transform().setLocalScale({flagScale, flagScale, 1.0f});
    ui::makeText(r, name + ".Name", ui::at(0.5f, 0.5f, 0, 0, 560, kRowHeight - 10.0f), "", 30);
    ui::makeText(r, name + ".Points", ui::at(1, 0.5f, -150, 0, 80, kRowHeight - 10.0f), "", 32);
    ui::makeText(r, name + ".Place", ui::at(0, 0.5f, 50, 0, 60, kRowHeight - 10.0f),
                 std::to_string(index + 1), 30);
    ui::makeText(r, name + ".Unit", ui::at(1, 0.5f, -70, 0, 80, kRowHeight - 10.0f), "pts", 26);
    return r;
}

// A bracket slot: its flag over its name.
GameObject& slot(GameObject& panel, const std::string& name, float x, float y) {
    GameObject& s = ui::makeElement(panel, name, ui::at(0, 0, x, y, 330, 110));
    ui::makeImage(s, name + ".Flag", ui::at(0.5f, 1, 0, -32, cupteams::kFlagBox.x, cupteams::kFlagBox.y));
    ui::makeText(s, name + ".Name", ui::at(0.5f, 0, 0, 20, 330, 40), "", 26);
    return s;
}

}  // namespace

void buildGroupTables(GameObject& panel, WorldCupGroupStageMenu& table, float flagScale) {
    table.selectedTextColor = kOtherText;
    table.unSelectedTextColor = kPlayerText;
    WorldCupGroupStageMenu::Rows* groups[] = {&table.GroupATeams, &table.GroupBTeams, &table.GroupCTeams,
                                              &table.GroupDTeams};
    for (int g = 0; g < 4; ++g) {
        const std::string letter(1, static_cast<char>('A' + g));
        const std::string name = "WorldCupGroupStageMenu.Group" + letter + "Teams";
        GameObject& box = ui::makeElement(
            panel, name,
            ui::at(0.5f, 1, 0, -kFirstTableTop - (kTableHeight + kTableGap) * g - kTableHeight / 2, 1020,
                   kTableHeight));
        ui::makeImage(box, name + ".Backdrop", ui::Place::fill(), kRowShade);
        ui::makeText(box, name + ".Title", ui::at(0.5f, 1, 0, -25, 600, 46), "Group " + letter, 34);
        // Entries are assigned by index and not appended, so Rows must already hold at least four.
        for (int i = 0; i < 4; ++i)
            (*groups[g])[static_cast<std::size_t>(i)] =
                &row(box, name + "." + std::to_string(i), i, flagScale);
    }
}

void buildBracket(GameObject& panel, WorldCupKnockOutStageMenuScript& bracket) {
    // Sized at kFlagBox itself, because the slots' flags get no scale here, unlike those in the
    // table rows.
    bracket.QuestionMarkImage = std::make_shared<ui::Sprite>("QuestionMark", cupteams::kFlagBox);
    // Three columns (slots are placed by their centres), each slot half-way between the two it is the
    // winner of.
    constexpr float kTop = 1480.0f, kStep = 125.0f;
    // Generic because the rounds differ in container. It fills just the entries a container
    // already has, so an empty one gets no slots.
    const auto column = [&](auto& slots, const char* round, float x, float first, float step) {
        for (std::size_t i = 0; i < slots.size(); ++i)
            slots[i] = &slot(
                panel, std::string("WorldCupKnockOutStageMenuScript.") + round + "." + std::to_string(i), x,
                kTop - first - step * static_cast<float>(i));
    };
    column(bracket.QuarterFinalTeams, "QuarterFinalTeams", 180, 0, kStep);
    // The first semi-final slot sits at 1417.5, midway between the quarter-final slots at 1480 and
    // 1355.
    column(bracket.SemiFinalTeams, "SemiFinalTeams", 540, kStep / 2, 2 * kStep);
    // The first final slot sits at 1292.5, midway between the semi-final slots at 1417.5 and
    // 1167.5.
    column(bracket.FinalTeams, "FinalTeams", 900, 3 * kStep / 2, 4 * kStep);
}

}  // namespace cupscreens
