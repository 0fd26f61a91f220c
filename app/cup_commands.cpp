/*
 * Drives the cup modes from script commands and reports their progress as events. A script opens a
 * cup with cmdCup, and cmdCupPlay then presses buttons and kicks penalties frame by frame until
 * the cup is left, the match limit is reached or nothing moves. The active cup is read from
 * WorldCupManager, while draws, matchdays and standings arrive through static signals that
 * GameEvents subscribes to and later drops. The standings command and the standings event share
 * one builder, so both print the same fields.
 */
#include "cup_commands.h"

#include <array>
#include <charconv>

#include "autoplay.h"
#include "data/CupKeys.h"
#include "data/Screens.h"
#include "game_events.h"
#include "level_start.h"
#include "menus/MenuManager.h"
#include "modes/cups/CupScreens.h"
#include "modes/cups/PenaltySeries.h"
#include "modes/cups/WorldCupGroupStageMenu.h"
#include "modes/cups/WorldCupManager.h"
#include "platform/gameobject.h"
#include "platform/objects.h"
#include "platform/ui/button.h"

namespace app {

namespace {

// With no manager the answer is None, the same as with no active cup, so callers need a single
// test.
LeagueState activeCup() {
    const WorldCupManager* cups = WorldCupManager::instance();
    return cups ? cups->_leagueState : LeagueState::None;
}

// Indexed by cup number minus one, as is kUnlockAdverts, so the two lists must keep the same
// order.
constexpr std::array<const char*, 3> kCupButtons = {"OtherModesMenu.OnClickWorldCUpButton",
                                                    "OtherModesMenu.OnClickChampionsLeagueButton",
                                                    "OtherModesMenu.OnClickWomensLeagueButton"};
constexpr std::array<const char*, 3> kUnlockAdverts = {
    "WorldCupUnlockDialogMenu.onClickWorldCupWatchAdButton",
    "WorldCupUnlockDialogMenu.onClickChampionsCupWatchAdButton",
    "WorldCupUnlockDialogMenu.onClickWomensCupWatchAdButton"};
constexpr const char* kGroupPlay = "WorldCupGroupStageMenu.playButtonClicked";
// What goes on between a cup's matches, in the order a player meets it.
constexpr std::array<const char*, 6> kGoOn = {"WorldCupTeamSelectionMenu.playWorldCupButtonClicked",
                                              "WorldCupContinueResetMenu.onContinueButtonClicked",
                                              kGroupPlay,
                                              "WorldCupStagePassMenu.continueButtonClicked",
                                              "WorldCupKnockOutStageMenuScript.ContinueButtonClicked",
                                              "WorldCupTornamentRematchMenu.onClickRematch"};
constexpr double kStuckLimit = 60.0;
// Frames count too: a dialog that freezes play (time scale 0) stops game time while presses go on.
constexpr int kStuckFrames = static_cast<int>(kStuckLimit / Runner::kFrame);

bool shown(cupscreens::CupPanel kind) {
    const platform::GameObject* p = cupscreens::panel(kind);
    return p && p->activeInHierarchy();
}

}  // namespace

CommandResult cmdCup(Runner& r, const ScriptLine& line) {
    int cup = 0;
    const std::string* word = line.words.size() == 2 ? &line.words[1] : nullptr;
    // The null test comes first because the parse reads through word. The range test keeps cup - 1
    // within 0 to 2 for the button table.
    if (!word || std::from_chars(word->data(), word->data() + word->size(), cup).ec != std::errc{} ||
        cup < 1 || cup > 3)
        return "usage: cup 1|2|3";
    finishStartUp(r.app());
    if (platform::SceneLoader::activeSceneName() != screens::kMenus.name)
        return "cup: the other-modes hub opens in the menus, not in " +
               platform::SceneLoader::activeSceneName();
    MenuManager* hub = MenuManager::Instance();
    if (!hub || !hub->otherModesMenu) return "cup: there is no other-modes hub";
    hub->otherModesMenu->setActive(true);
    r.frame();  // its first start unlocks what needs no advert
    if (!platform::ui::pressButton(kCupButtons[static_cast<std::size_t>(cup - 1)]))
        return std::string("cup: ") + kCupButtons[static_cast<std::size_t>(cup - 1)] + " cannot be pressed";
    return {};
}

// Each pass of the loop presses at most one button or takes one kick, then runs one frame so the
// game can react. Without MATCHES the limit stays -1 and the loop runs until the cup ends or play
// gets stuck.
CommandResult cmdCupPlay(Runner& r, const ScriptLine& line) {
    const char* usage = "usage: cupplay [MATCHES]";
    int limit = -1;
    if (line.words.size() > 2) return usage;
    if (line.words.size() == 2) {
        const std::string& w = line.words[1];
        if (std::from_chars(w.data(), w.data() + w.size(), limit).ec != std::errc{} || limit < 1)
            return usage;
    }
    if (activeCup() == LeagueState::None) return "cupplay: no cup is active";
    // Read once at the start, so the advert choice and the cup_end event keep this number whatever
    // happens to the active cup later.
    const int cup = cups::cupNumber(activeCup());
    int settled = 0;
    // Only the address matters: it is the key under which both handlers are added and removed.
    int owner = 0;
    // A drawn series does not count towards the limit. With "cupplay 2", a win, a draw and a loss
    // make settled 2, and the loop stops after the loss.
    penaltyseries::Ended().add(&owner, [&](const penaltyseries::End& e) {
        if (std::string_view(e.mode) == "cup" && e.result != penaltyseries::Result::drawn) ++settled;
    });
    // The group screen's play waits for its tables: pressed during the draw it would leave the cup.
    bool tablesFilled = false;
    WorldCupGroupStageMenu::StandingsShown().add(&owner,
                                                 [&](const WorldCupGroupStageMenu&) { tablesFilled = true; });
    // Removes the handlers on every return path. They hold references to settled and tablesFilled,
    // so this object is declared after both and is destroyed before them.
    struct Unsubscribe {
        int* owner;
        ~Unsubscribe() {
            penaltyseries::Ended().remove(owner);
            WorldCupGroupStageMenu::StandingsShown().remove(owner);
        }
    } unsubscribe{&owner};

    // Its own source, so choosing shots never changes the game's random draws.
    platform::RandomSource pattern(0xc0b);
    auto now = [&] { return r.app().gameTime(); };
    double lastMove = now();
    int framesIdle = 0;
    std::string lastPress;  // pressing one button over and over is no progress
    // An empty press stands for a kick and always counts as progress. It also clears lastPress, so
    // pressing the same button again after a kick counts too.
    auto moved = [&](const std::string& press) {
        if (press.empty() || press != lastPress) {
            lastMove = now();
            framesIdle = 0;
        }
        lastPress = press;
    };
    bool teamPicked = false;
    bool ended = false;
    // The limit is tested before the panels are looked at, so a run that reaches it returns
    // without waiting for a won or exit panel.
    while (limit < 0 || settled < limit) {
        if (r.quitRequested()) return {};
        // framesIdle grows here once per pass until moved() resets it, so either limit alone can
        // end the run.
        if (now() - lastMove > kStuckLimit || ++framesIdle > kStuckFrames)
            return "cupplay: nothing to press or kick for 60 s (stage " +
                   GameConstants::getLeaguesStage().value_or("none") + ")";
        using cupscreens::CupPanel;
        const bool won = shown(CupPanel::Won);
        // ended latches, so cup_end is emitted once even though the panel stays up for several
        // frames.
        if (!ended && (won || shown(CupPanel::Exit))) {
            ended = true;
            r.events().emit("cup_end", {{"cup", cup}, {"won", won}});
        }
        // From here on only the leave button is pressed. The command succeeds once neither the won
        // nor the exit panel is showing.
        if (ended) {
            // The claim, or the exit's continue, then the cup is left.
            if (!won && !shown(CupPanel::Exit)) return {};
            const char* leave = won ? "WorldCupWonMenuScript.onClickWonContinueButton"
                                    : "WorldCupExitMenu.OnClickContinueButton";
            if (platform::ui::pressButton(leave)) moved(leave);
            r.frame();
            continue;
        }
        const char* press = nullptr;
        // The first button that accepts the press wins the pass, and later calls do nothing. The
        // result is true only for that button.
        auto tryPress = [&](const char* button) {
            if (!press && platform::ui::pressButton(button)) press = button;
            return press == button;
        };
        tryPress(kUnlockAdverts[static_cast<std::size_t>(cup - 1)]);
        // The team icon is pressed once per showing of the panel. Without the flag it could take
        // every pass, and the play button in kGoOn would never get its turn.
        if (!shown(CupPanel::TeamSelection)) teamPicked = false;
        if (!press && !teamPicked && shown(CupPanel::TeamSelection)) teamPicked = tryPress("TeamIcon1");
        // Hiding the group screen clears the flag, so its next showing waits for fresh standings.
        if (!shown(CupPanel::GroupStage)) tablesFilled = false;
        for (const char* button : kGoOn)
            if (tablesFilled || button != kGroupPlay) tryPress(button);
        if (press) {
            // Buttons go before kicks, so a kick is taken only when nothing could be pressed.
            moved(press);
        } else if (penaltyTurnReady()) {
            if (!kickPenalty(r, pattern)) return "cupplay: no ball on screen";
            moved({});
        }
        r.frame();
    }
    return {};
}

// An unknown name, or a missing manager, leaves the active cup as it was.
void selectOfferedCup(std::string_view openName) {
    constexpr std::array<std::pair<std::string_view, LeagueState>, 3> kOffers = {{
        {"MenuManager.WorldCupOfferDialogMenu", LeagueState::WorldCup},
        {"MenuManager.ChampionsLeagueOfferDialogMenu", LeagueState::ChampionsLeague},
        {"MenuManager.WomensLeagueOfferDialogMenu", LeagueState::WomensLeague},
    }};
    WorldCupManager* cups = WorldCupManager::instance();
    for (const auto& [name, cup] : kOffers)
        if (cups && name == openName) cups->_leagueState = cup;
}

EventJson standingsFields() {
    namespace gc = GameConstants;
    const cups::Standings s = cups::readStandings(gc::getLeaguesTeamSelected());
    EventJson groups = EventJson::object();
    // Each row becomes a pair of team index and points, so team 5 with 6 points gives [5,6]. The
    // group's name is read from its first row, so a group must not be empty.
    for (const WorldCupManager::Group& g : s.groups) {
        EventJson rows = EventJson::array();
        for (const groupStageTeamsDetails& r : g)
            rows.push_back({r.TeamIndex, r.Points});
        groups[g[0].GroupName] = rows;
    }
    // When no stage is stored, it is reported as GroupStage.
    return {{"cup", cups::cupNumber(activeCup())},
            {"stage", gc::getLeaguesStage().value_or("GroupStage")},
            {"cursor", gc::getLeagues_CurrentOppositionTeamIndex_GroupStage()},
            {"place", s.place},
            {"groups", groups}};
}

CommandResult cmdStandings(Runner& r, const ScriptLine& line) {
    if (line.words.size() != 1) return "usage: standings";
    // Tested before the cup, since activeCup() also gives None without a manager and the message
    // would then mislead.
    if (!WorldCupManager::instance()) return "standings: there is no cup manager";
    if (activeCup() == LeagueState::None) return "standings: no cup is active";
    r.events().emit("standings", standingsFields());
    return {};
}

// The handlers capture this object, so removeCupEvents must run before it is destroyed.
void GameEvents::addCupEvents() {
    WorldCupGroupStageMenu::DrawMade().add(this, [this](const WorldCupGroupStageMenu::Draw& d) {
        EventJson groups = EventJson::object();
        // Group g of the draw takes its name from entry g of groupKeys(), so both must use the
        // same order.
        for (std::size_t g = 0; g < d.groups.size(); ++g)
            groups[cups::groupKeys()[g].name] = d.groups[g];
        out_.emit("cup_draw",
                  {{"cup", cups::cupNumber(d.cup)}, {"groups", groups}, {"opponents", d.opponents}});
    });
    WorldCupManager::MatchdayPlayed().add(this, [this](const WorldCupManager::Matchday& m) {
        // The three rows are labelled by position: 0 is B, 1 is C and 2 is D.
        out_.emit("matchday", {{"cup", cups::cupNumber(m.cup)},
                               {"rows", {{"B", m.rows[0]}, {"C", m.rows[1]}, {"D", m.rows[2]}}}});
    });
    // The menu argument is ignored; the fields are read afresh when the signal fires.
    WorldCupGroupStageMenu::StandingsShown().add(
        this, [this](const WorldCupGroupStageMenu&) { out_.emit("standings", standingsFields()); });
}

// Must mirror addCupEvents: a signal added there needs its removal here.
void GameEvents::removeCupEvents() {
    WorldCupGroupStageMenu::DrawMade().remove(this);
    WorldCupManager::MatchdayPlayed().remove(this);
    WorldCupGroupStageMenu::StandingsShown().remove(this);
}

}  // namespace app
