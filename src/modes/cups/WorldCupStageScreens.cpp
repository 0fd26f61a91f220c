/*
 * Draws the knockout bracket from the stored stage and turns its continue button into the next
 * match or the won panel. The stage string drives both: opening the bracket uses it to decide how
 * many rounds show real teams, and continuing uses it to pick the opponent to store. The opponent
 * has to be stored before the shared match start runs, because that start refreshes the display's
 * teams and begins the series. The small child and team helpers serve the bracket slots, and the
 * stage-pass pop-up ends the round and closes.
 */
#include "modes/cups/WorldCupStageScreens.h"

#include <string>

#include "data/CupKeys.h"
#include "kick/CameraManager.h"
#include "kick/GoalKeeper.h"
#include "kick/Shoot.h"
#include "levelend/LevelEndCelebrationManager.h"
#include "levelplay/GamePlayManager.h"
#include "levelplay/HudManager.h"
#include "menus/MenuManager.h"
#include "menus/SoundManagerNew.h"
#include "modes/cups/CupScreens.h"
#include "modes/cups/CupTeams.h"
#include "modes/cups/WorldCupHandlerGameplay.h"
#include "modes/cups/WorldCupManager.h"
#include "platform/gameobject.h"
#include "platform/log.h"
#include "platform/transform.h"

namespace gc = GameConstants;
using cupscreens::CupPanel;
using platform::Log;

namespace {

void hideStaging() {
    if (LevelEndCelebrationManager* staging = LevelEndCelebrationManager::instance())
        if (staging->Screen) staging->Screen->setActive(false);
}

void gamePlayMusic() {
    if (SoundManagerNew* sound = SoundManagerNew::instance()) sound->playMusic("GamePlayBG", true);
}

// The knockout opponent of `cursor`: the second slot of the round the player is in.
void setKnockoutOpponent(int cursor, int team) {
    // The cursor and the team go in together, with the same number as the slot: in the semi-final,
    // cursor 4 is stored and slot 4 then takes the team, so a reader following the cursor finds
    // this opponent.
    gc::setLeagues_CurrentOppositionTeamIndex_GroupStage(cursor);
    gc::setLeagues_OppositionTeams(cursor, team);
    if (MenuManager* hub = MenuManager::Instance()) hub->setSettingsButton(true);
}

}  // namespace

namespace cupscreens {

platform::GameObject* part(platform::GameObject& row, std::size_t i) {
    platform::Transform* t = row.transform().child(i);
    return t ? &t->gameObject() : nullptr;
}

// Both lists are checked before either child is touched, so a flag never appears beside another
// team's name. A negative team becomes a huge index in the cast, which is why the sign is tested
// on the original number.
bool showTeam(platform::GameObject& row, std::size_t flagChild, std::size_t nameChild, int team) {
    const WorldCupManager* cups = WorldCupManager::instance();
    const auto index = static_cast<std::size_t>(team);
    if (!cups || team < 0 || index >= cups->TeamsImages.size() || index >= cups->TeamsNamesList.size()) {
        Log::error("cup screens: team " + std::to_string(team) + " is not in the active cup's lists");
        return false;
    }
    if (auto* flag = partOf<platform::ui::Image>(row, flagChild)) {
        flag->setSprite(cups->TeamsImages[index]);
        flag->setNativeSize();
    }
    if (auto* name = partOf<platform::ui::Text>(row, nameChild)) name->setText(cups->TeamsNamesList[index]);
    return true;
}

// Expects the opponent to be stored already. The ball, camera and keeper are put back before
// BeginSeries, so the series starts from a reset field. Every manager is optional, and a missing
// one skips its own step without stopping the rest.
void startNextMatch() {
    if (HudManager* hud = HudManager::instance()) hud->setPlayerAndOppoentFlag_Name_WorldCup();
    if (LevelEndCelebrationManager* staging = LevelEndCelebrationManager::instance())
        staging->DisableLevelEnd();
    if (GamePlayManager* gpm = GamePlayManager::instance()) gpm->LevelEndBool = false;
    Log::debug("Shoot.share.reset();");
    if (Shoot* shoot = Shoot::share()) shoot->reset();
    if (CameraManager* camera = CameraManager::share()) camera->reset();
    if (GoalKeeper* keeper = GoalKeeper::share()) keeper->reset();
    if (WorldCupHandlerGameplay* match = WorldCupHandlerGameplay::instance()) match->BeginSeries();
}

}  // namespace cupscreens

void WorldCupKnockOutStageMenuScript::awake() {
    // With a copy of this screen for each cup, instance() stands for the first one registered,
    // which need not be the copy on show.
    registerSingleton(*this, SingletonRule::FirstWins);
}

// Works in two passes. Every slot is first made unknown, which also wipes teams left from an
// earlier opening, and then the rows are filled round by round until the reached stage runs out.
void WorldCupKnockOutStageMenuScript::onEnable() {
    WorldCupManager* cups = WorldCupManager::instance();
    const LeagueState cup = cups ? cups->_leagueState : LeagueState::None;
    const char* placeholder = cup == LeagueState::WorldCup ? "TEAM NAME" : " ";
    const float scale = cupteams::flagScale(cup);
    const auto unknown = [&](const Slot& slot) {
        if (!slot) return;
        if (auto* flag = cupscreens::partOf<platform::ui::Image>(*slot, 0)) {
            flag->setSprite(QuestionMarkImage);
            // Unscaled: the scale belongs to the cup's flags.
            flag->setNativeSize();
            flag->transform().setLocalScale(glm::vec3(1.0f));
        }
        // With no active cup the flag still turns into the question mark, but the name text stays
        // as it was.
        if (cup == LeagueState::None) return;
        if (auto* name = cupscreens::partOf<platform::ui::Text>(*slot, 1)) name->setText(placeholder);
    };
    // The cup's flag scale is applied after showTeam has accepted the team. A refused team leaves
    // the slot with its question mark at scale 1.
    const auto known = [&](const Slot& slot, int team) {
        if (!slot || !cupscreens::showTeam(*slot, 0, 1, team)) return;
        if (platform::GameObject* flag = cupscreens::part(*slot, 0))
            flag->transform().setLocalScale({scale, scale, 0.0f});
    };
    for (const Slot& s : QuarterFinalTeams)
        unknown(s);
    for (const Slot& s : SemiFinalTeams)
        unknown(s);
    for (const Slot& s : FinalTeams)
        unknown(s);
    const std::string stage = gc::getLeaguesStage().value_or("GroupStage");
    // Counts the rows to fill. "SemiFinal" gives 2, so the eight and the four are drawn and the
    // last two slots keep their question marks. "WorldCupWon" still shows the whole bracket, while
    // the group stage or an unknown string gives 0 and fills nothing.
    const int reached = stage == "QuarterFinal"                      ? 1
                        : stage == "SemiFinal"                       ? 2
                        : stage == "Final" || stage == "WorldCupWon" ? 3
                                                                     : 0;
    if (reached == 0 || !cups) return;
    // Each round's table is set just before its row is read, so slot i shows entry i of the
    // current table.
    cups->SetRoundOf8Teams_InArray();
    for (std::size_t i = 0; i < QuarterFinalTeams.size(); ++i)
        known(QuarterFinalTeams[i], cups->RoundOf8_TeamsDetails[i].TeamIndex);
    if (reached < 2) return;
    cups->SetRoundOf4Teams_InArray();
    for (std::size_t i = 0; i < SemiFinalTeams.size(); ++i)
        known(SemiFinalTeams[i], cups->RoundOf4_TeamsDetails[i].TeamIndex);
    if (reached < 3) return;
    cups->SetRoundOf2Teams_InArray();
    for (std::size_t i = 0; i < FinalTeams.size(); ++i)
        known(FinalTeams[i], cups->RoundOf2_TeamsDetails[i].TeamIndex);
}

// Reads the stage afresh and takes entry 1 of that round as the opponent: the quarter-final uses
// cursor 3, the semi-final 4 and the final 5. Storing comes before startNextMatch, or the display
// would be refreshed with the previous opponent still stored.
void WorldCupKnockOutStageMenuScript::ContinueButtonClicked() {
    hideStaging();
    gamePlayMusic();
    const std::string stage = gc::getLeaguesStage().value_or("GroupStage");
    bool next = true;
    if (stage == "QuarterFinal") {
        setKnockoutOpponent(3, gc::getLeaguesRoundOf8Teams(1));
    } else if (stage == "SemiFinal") {
        setKnockoutOpponent(4, gc::getLeaguesRoundOf4Teams(1));
    } else if (stage == "Final") {
        setKnockoutOpponent(5, gc::getLeaguesRoundOf2Teams(1));
    } else {
        // No match follows here, so the staging is cleared and the kick reset, but no series
        // begins and the camera and keeper are left alone. A stage outside the knockout, such as
        // "GroupStage", also ends up here, without the won panel.
        next = false;
        if (stage == "WorldCupWon") {
            cupscreens::open(CupPanel::Won);
            if (WorldCupVictoryText) WorldCupVictoryText->setText("Victory");
        }
    }
    if (next) {
        cupscreens::startNextMatch();
    } else {
        if (HudManager* hud = HudManager::instance()) hud->setPlayerAndOppoentFlag_Name_WorldCup();
        if (LevelEndCelebrationManager* staging = LevelEndCelebrationManager::instance())
            staging->DisableLevelEnd();
        if (GamePlayManager* gpm = GamePlayManager::instance()) gpm->LevelEndBool = false;
        if (Shoot* shoot = Shoot::share()) shoot->reset();
    }
    gameObject().setActive(false);
}

// Leaves through the hub's settings action; this handler itself writes no stage or opponent, and
// it closes the bracket even when there is no hub.
void WorldCupKnockOutStageMenuScript::HomeButtonClicked() {
    if (MenuManager* hub = MenuManager::Instance()) hub->SettingsMainButton();
    gameObject().setActive(false);
}

void WorldCupStagePassMenu::awake() {
    registerSingleton(*this, SingletonRule::FirstWins);
}

// The round is ended first, while the pop-up is still active. With no match handler the pop-up
// still closes, so the player is not held on it.
void WorldCupStagePassMenu::continueButtonClicked() {
    Log::debug("Click on World Cup stage pass menu");
    if (WorldCupHandlerGameplay* match = WorldCupHandlerGameplay::instance()) match->RoundEnd();
    hideStaging();
    gameObject().setActive(false);
}
