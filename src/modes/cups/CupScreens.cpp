/*
 * Finds the hub's panel of a given kind for the active cup, and builds the widgets and scripts on
 * those panels. Three tables of member pointers, one per cup, share one order, so a CupPanel value
 * serves as an index into whichever table the league state selects. build() creates the cup
 * manager first, then walks the tables directly and fills the panels cup by cup. Later the dialogs
 * go through panel() and open(), which need the hub, the manager and an active cup.
 */
#include "modes/cups/CupScreens.h"

#include <array>
#include <string>
#include <utility>

#include "menus/MenuManager.h"
#include "menus/ScreenPalette.h"
#include "modes/cups/CupDialogs.h"
#include "modes/cups/CupStageTables.h"
#include "modes/cups/CupTeams.h"
#include "modes/cups/OtherModesMenu.h"
#include "modes/cups/WorldCupGroupStageMenu.h"
#include "modes/cups/WorldCupManager.h"
#include "modes/cups/WorldCupStageScreens.h"
#include "platform/gameobject.h"
#include "platform/log.h"
#include "platform/ui/builder.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace cupscreens {

namespace {

namespace ui = platform::ui;

// Above the tab bar, which covers the screen's bottom edge.
constexpr float kBottomRow = 330.0f;

// A screen of its own hides the home panel behind it.
void backdrop(platform::GameObject& panel, const std::string& owner, const std::string& title) {
    // The image fills the whole panel, so callers run this before adding the widgets that belong
    // on it.
    ui::makeImage(panel, owner + ".backdrop", ui::Place::fill(), screenpalette::kPanel);
    ui::makeText(panel, owner + ".title", ui::at(0.5f, 1, 0, -240, 800, 100), title);
}

using Field = MenuManager::ObjectRef MenuManager::*;
using Set = std::array<Field, 12>;

// The order is a contract with CupPanel: a kind is cast to an index, so entry 2 has to be the
// group stage and entry 3 the knockout stage. Two swapped entries would still compile and open the
// wrong panel, and a left-out last one would become a null member pointer.
constexpr Set kWorldCup{&MenuManager::WorldCup_TeamSelectionMenu, &MenuManager::WorldCup_ContinueResetMenu,
                        &MenuManager::WorldCup_GroupStagelMenu,   &MenuManager::WorldCup_KnockoutStagelMenu,
                        &MenuManager::WorldCup_LevelSuccessMenu,  &MenuManager::WorldCup_LevelFailMenu,
                        &MenuManager::WorldCup_ExitMenu,          &MenuManager::WorldCup_WorldCupWonMenu,
                        &MenuManager::WorldCupUnlockDialogMenu,   &MenuManager::WorldCupTornamentRematchMenu,
                        &MenuManager::WorldCupOfferDialogMenu,    &MenuManager::WorldCupPauseALertMenu};
// Follows the order of kWorldCup entry by entry; a new kind of panel has to be added at the same
// place in the three tables.
constexpr Set kChampions{
    &MenuManager::ChampionsLeague_TeamSelectionMenu, &MenuManager::ChampionsLeague_ContinueResetMenu,
    &MenuManager::ChampionsLeague_GroupStagelMenu,   &MenuManager::ChampionsLeague_KnockoutStagelMenu,
    &MenuManager::ChampionsLeague_LevelSuccessMenu,  &MenuManager::ChampionsLeague_LevelFailMenu,
    &MenuManager::ChampionsLeague_ExitMenu,          &MenuManager::ChampionsLeague_WonMenu,
    &MenuManager::ChampionsLeagueUnlockDialogMenu,   &MenuManager::ChampionsLeagueTornamentRematchMenu,
    &MenuManager::ChampionsLeagueOfferDialogMenu,    &MenuManager::ChampionsLeaguePauseALertMenu};
constexpr Set kWomens{
    &MenuManager::WomensLeague_TeamSelectionMenu, &MenuManager::WomensLeague_ContinueResetMenu,
    &MenuManager::WomensLeague_GroupStagelMenu,   &MenuManager::WomensLeague_KnockoutStagelMenu,
    &MenuManager::WomensLeague_LevelSuccessMenu,  &MenuManager::WomensLeague_LevelFailMenu,
    &MenuManager::WomensLeague_ExitMenu,          &MenuManager::WomensLeague_WonMenu,
    &MenuManager::WomensLeagueUnlockDialogMenu,   &MenuManager::WomensLeagueTornamentRematchMenu,
    &MenuManager::WomensLeagueOfferDialogMenu,    &MenuManager::WomensLeaguePauseALertMenu};

void buildOtherModes(platform::GameObject& panel) {
    // The component comes first because the buttons made below bind to its methods and its fields
    // are filled from here.
    auto& menu = panel.addComponent<OtherModesMenu>();
    struct Entry {
        const char* button;
        const char* label;
        void (OtherModesMenu::*press)();
        // A pointer to a member, so that the one loop below can fill a different lock field of the
        // menu for each entry.
        platform::Ref<platform::GameObject> OtherModesMenu::*lock;
        const char* lockName;
    };
    const Entry entries[] = {
        {"OtherModesMenu.OnClickWorldCUpButton", "World Cup", &OtherModesMenu::OnClickWorldCUpButton,
         &OtherModesMenu::worldCupLockImage, "OtherModesMenu.worldCupLockImage"},
        {"OtherModesMenu.OnClickChampionsLeagueButton", "Champions League",
         &OtherModesMenu::OnClickChampionsLeagueButton, &OtherModesMenu::championsLeagueLockImage,
         "OtherModesMenu.championsLeagueLockImage"},
        {"OtherModesMenu.OnClickWomensLeagueButton", "Womens League",
         &OtherModesMenu::OnClickWomensLeagueButton, &OtherModesMenu::womensLeagueLockImage,
         "OtherModesMenu.womensLeagueLockImage"},
    };
    // The buttons stand at 300, 80 and -140. They are 160 high and 220 apart, which leaves gaps of
    // 60.
    float y = 300;
    for (const Entry& e : entries) {
        auto made = ui::makeButton(panel, e.button, ui::at(0.5f, 0.5f, 0, y, 600, 160), e.label);
        made.button.onClick.add(&menu, e.press);
        // The lock is made on the button itself, so it moves with it, and is kept in the menu's
        // field so that the script can reach it.
        menu.*(e.lock) =
            &ui::makeImage(made.object, e.lockName, ui::at(1, 0.5f, -60, 0, 80, 80)).gameObject();
        y -= 220;
    }
    ui::makeButton(panel, "OtherModesMenu.onclickBackButton", ui::at(0, 1, 120, -100, 200, 100), "Back")
        .button.onClick.add(&menu, &OtherModesMenu::onclickBackButton);
}

void buildTeamSelection(platform::GameObject& panel) {
    auto& menu = panel.addComponent<WorldCupTeamSelectionMenu>();
    backdrop(panel, "WorldCupTeamSelectionMenu", "Pick your team");
    for (int i = 0; i < WorldCupManager::kTeams; ++i) {
        // Four columns at -420, -140, 140 and 420, with a new row 160 lower after each fourth
        // team. Team 5 has remainder 1 and quotient 1, so it stands at x -140, y 260. Both
        // operations work on the int, before the cast, or the row would come out as a fraction.
        const float x = -420.0f + 280.0f * static_cast<float>(i % 4);
        const float y = 420.0f - 160.0f * static_cast<float>(i / 4);
        // Object names and the first labels count from 1, while the index passed on counts from 0:
        // TeamIcon1 is team 0.
        auto team = ui::makeButton(panel, "TeamIcon" + std::to_string(i + 1),
                                   ui::at(0.5f, 0.5f, x, y, 240, 130), std::to_string(i + 1));
        // The index is captured by value, since the loop variable is gone by the time a button is
        // pressed.
        team.button.onClick.add(&menu, [&menu, i] { menu.onTeamSelection(i); });
        const std::string n = std::to_string(i);
        // Left empty here; the menu's onEnable() writes the names of the active cup.
        ui::Text& name = ui::makeText(team.object, "WorldCupTeamSelectionMenu.TeamsNameText." + n,
                                      ui::at(0.5f, 0, 0, 24, 230, 40), "", 26);
        name.setColor(screenpalette::kPanel);  // dark on the light button
        // Name and tick are appended once per team, so their positions match the index that
        // onTeamSelection() and showTick() use. Skipping a team here would shift the ones after
        // it.
        menu.TeamsNameText.push_back(&name);
        menu.TeamTickImages.push_back(&ui::makeImage(team.object,
                                                     "WorldCupTeamSelectionMenu.TeamTickImages." + n,
                                                     ui::at(1, 1, -22, -22, 36, 36), screenpalette::kGreen)
                                           .gameObject());
    }
    ui::makeButton(panel, "WorldCupTeamSelectionMenu.playWorldCupButtonClicked",
                   ui::at(0.5f, 0, 0, kBottomRow, 360, 120), "Play")
        .button.onClick.add(&menu, &WorldCupTeamSelectionMenu::playWorldCupButtonClicked);
    ui::makeButton(panel, "WorldCupTeamSelectionMenu.CloseButtonClicked", ui::at(1, 1, -120, -100, 200, 100),
                   "Close")
        .button.onClick.add(&menu, &WorldCupTeamSelectionMenu::CloseButtonClicked);
}

// The three buttons end differently: Claim pays the base prize, Continue leaves without paying,
// and Claim x2 asks for an advert first. From the bottom they stand at 330 (Continue), 480 (Claim)
// and 630 (Claim x2), 30 apart at a height of 120.
void buildWon(platform::GameObject& panel) {
    auto& menu = panel.addComponent<WorldCupWonMenuScript>();
    backdrop(panel, "WorldCupWonMenuScript", "Cup won!");
    menu.numberOfCoinsText = &ui::makeText(panel, "WorldCupWonMenuScript.numberOfCoinsText",
                                           ui::at(0.5f, 0.5f, 0, 100, 600, 120), "");
    auto claim = ui::makeButton(panel, "WorldCupWonMenuScript.onClickWonContinueButton",
                                ui::at(0.5f, 0, 0, kBottomRow + 150, 360, 120), "Claim");
    claim.button.onClick.add(&menu, &WorldCupWonMenuScript::onClickWonContinueButton);
    auto plain = ui::makeButton(panel, "WorldCupWonMenuScript.OnClickContinueButton",
                                ui::at(0.5f, 0, 0, kBottomRow, 360, 120), "Continue");
    plain.button.onClick.add(&menu, &WorldCupWonMenuScript::OnClickContinueButton);
    // This must be the button claim() switches off, because claimable() reads its state. Claim
    // itself is not stored: during a claim it can still be pressed, but claimable() turns the
    // press away.
    menu.continueButton = &plain.button;
    auto twice = ui::makeButton(panel, "WorldCupWonMenuScript.onClickWon2xButton",
                                ui::at(0.5f, 0, 0, kBottomRow + 300, 360, 120), "Claim x2");
    twice.button.onClick.add(&menu, &WorldCupWonMenuScript::onClickWon2xButton);
    menu.Claim2xButton = &twice.button;
}

}  // namespace

// Gives null when there is no hub, no manager or no active cup, and also when the hub's own
// reference is empty, so callers have to test the result.
platform::GameObject* panel(CupPanel kind) {
    MenuManager* hub = MenuManager::Instance();
    WorldCupManager* cups = WorldCupManager::instance();
    if (!hub || !cups) return nullptr;
    const Set* set = nullptr;
    switch (cups->_leagueState) {
        case LeagueState::WorldCup:
            set = &kWorldCup;
            break;
        case LeagueState::ChampionsLeague:
            set = &kChampions;
            break;
        case LeagueState::WomensLeague:
            set = &kWomens;
            break;
        case LeagueState::None:
            return nullptr;
    }
    // Two lookups in one: the kind selects a member pointer from the cup's table, and that pointer
    // selects the field on this hub.
    return (hub->*((*set)[static_cast<std::size_t>(kind)])).get();
}

// False means that no panel was found and nothing was shown. The league state has to be set before
// the call, as it decides whose panel opens.
bool open(CupPanel kind) {
    platform::GameObject* p = panel(kind);
    if (!p) return false;
    p->setActive(true);
    return true;
}

void build(MenuManager& hub, platform::GameObject& root) {
    platform::GameObject& managerObject = root.world().create("WorldCupManager");
    managerObject.transform().setParent(&root.transform());
    // The manager gets its team data as soon as it is made, ahead of the screens, which read names
    // from it when they open.
    cupteams::fill(managerObject.addComponent<WorldCupManager>());
    // A missing other-modes panel is logged and skipped; the cups' own screens are still built.
    if (hub.otherModesMenu)
        buildOtherModes(*hub.otherModesMenu);
    else
        platform::Log::error("cupscreens: the other-modes panel is missing");
    // The tables do not say which cup they belong to, so the league is paired with them here; the
    // group tables need it for their flag scale.
    const std::pair<const Set*, LeagueState> sets[] = {{&kWorldCup, LeagueState::WorldCup},
                                                       {&kChampions, LeagueState::ChampionsLeague},
                                                       {&kWomens, LeagueState::WomensLeague}};
    for (const auto& [set, cup] : sets) {
        // Looks in the table of the cup being built. panel() would not do here, as it follows the
        // active cup, and the loop has to reach all three.
        const auto at = [&](CupPanel kind) { return (hub.*((*set)[static_cast<std::size_t>(kind)])).get(); };
        platform::GameObject* group = at(CupPanel::GroupStage);
        platform::GameObject* knockout = at(CupPanel::KnockoutStage);
        platform::GameObject* passed = at(CupPanel::LevelSuccess);
        // These three panels are dereferenced below without a further check. A cup lacking one is
        // left out whole, before any script is added to its other panels, and the loop goes on
        // with the next cup.
        if (!group || !knockout || !passed) {
            platform::Log::error("cupscreens: a cup's stage panel is missing");
            continue;
        }
        // From here a missing panel costs just its own dialog: each is tested separately and the
        // rest of the cup is still built.
        if (platform::GameObject* teams = at(CupPanel::TeamSelection)) buildTeamSelection(*teams);
        if (platform::GameObject* won = at(CupPanel::Won)) buildWon(*won);
        // These six share one builder, which chooses the script and buttons by the kind it is
        // given.
        for (CupPanel kind : {CupPanel::OfferDialog, CupPanel::UnlockDialog, CupPanel::ContinueReset,
                              CupPanel::Rematch, CupPanel::PauseAlert, CupPanel::Exit})
            if (platform::GameObject* dialog = at(kind)) buildDialog(*dialog, kind);
        auto& table = group->addComponent<WorldCupGroupStageMenu>();
        backdrop(*group, "WorldCupGroupStageMenu", "Group stage");
        // Runs after the backdrop, so that the tables are added over it, and gets the component so
        // that it can hand over what it builds.
        buildGroupTables(*group, table, cupteams::flagScale(cup));
        ui::makeButton(*group, "WorldCupGroupStageMenu.HomeButtonClicked", ui::at(0, 1, 120, -100, 200, 100),
                       "Home")
            .button.onClick.add(&table, &WorldCupGroupStageMenu::HomeButtonClicked);
        ui::makeButton(*group, "WorldCupGroupStageMenu.playButtonClicked",
                       ui::at(0.5f, 0, 0, kBottomRow, 360, 120), "Play")
            .button.onClick.add(&table, &WorldCupGroupStageMenu::playButtonClicked);
        auto& bracket = knockout->addComponent<WorldCupKnockOutStageMenuScript>();
        // Just the image, without the title backdrop() would add: that stands 240 below the top,
        // where the victory text goes at 250.
        ui::makeImage(*knockout, "WorldCupKnockOutStageMenuScript.backdrop", ui::Place::fill(),
                      screenpalette::kPanel);
        buildBracket(*knockout, bracket);
        ui::makeButton(*knockout, "WorldCupKnockOutStageMenuScript.HomeButtonClicked",
                       ui::at(0, 1, 120, -100, 200, 100), "Home")
            .button.onClick.add(&bracket, &WorldCupKnockOutStageMenuScript::HomeButtonClicked);
        // Both result texts start empty and are stored on the script, so nothing shows at the top
        // of the bracket until one of them is written.
        bracket.WorldCupDefeatText =
            &ui::makeText(*knockout, "WorldCupKnockOutStageMenuScript.WorldCupDefeatText",
                          ui::at(0.5f, 1, 0, -150, 800, 100), "");
        bracket.WorldCupVictoryText =
            &ui::makeText(*knockout, "WorldCupKnockOutStageMenuScript.WorldCupVictoryText",
                          ui::at(0.5f, 1, 0, -250, 800, 100), "");
        ui::makeButton(*knockout, "WorldCupKnockOutStageMenuScript.ContinueButtonClicked",
                       ui::at(0.5f, 0, 0, kBottomRow, 360, 120), "Continue")
            .button.onClick.add(&bracket, &WorldCupKnockOutStageMenuScript::ContinueButtonClicked);
        // The success panel gets just its script and one button, with no backdrop or title added
        // here.
        auto& pass = passed->addComponent<WorldCupStagePassMenu>();
        ui::makeButton(*passed, "WorldCupStagePassMenu.continueButtonClicked",
                       ui::at(0.5f, 0, 0, kBottomRow, 360, 120), "Continue")
            .button.onClick.add(&pass, &WorldCupStagePassMenu::continueButtonClicked);
    }
}

}  // namespace cupscreens
