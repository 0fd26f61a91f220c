/*
 * Picks the cutscene that opens a level, plays it and hands the scene back to gameplay when it
 * stops. ReplayLevelStartCutscenes chooses by game mode and level type or mission. A long cutscene
 * gets freshly copied and dressed teams bound to its timeline, while a short one just has its
 * object shown after a delay. Each director's stopped event leads to the matching teardown, so
 * skipping and running to the end share one path. The pending_ flag spans the time from the choice
 * to that teardown, and shortCutsceneInd remembers which short cutscene must be hidden again.
 */
#include "levelplay/LevelStartCutscenesManager.h"

#include <algorithm>
#include <string>

#include "data/FixedTables.h"
#include "data/GameConstants.h"
#include "data/GenericVariables.h"
#include "data/HurdlesSetter.h"
#include "data/Screens.h"
#include "kick/CameraManager.h"
#include "kick/GoalKeeper.h"
#include "kick/PlayerAttributeController.h"
#include "kick/PlayerScript.h"
#include "kick/Shoot.h"
#include "levelplay/CutsceneNotice.h"
#include "levelplay/GamePlayManager.h"
#include "levelplay/HudManager.h"
#include "levelplay/TimelineCutscene.h"
#include "menus/CustomisationItemToBuy.h"
#include "menus/CustomizationScript.h"
#include "menus/MenuManager.h"
#include "modes/versus/MultiplayerQuickShootOfferDialog.h"
#include "platform/log.h"
#include "platform/material.h"
#include "platform/objects.h"
#include "platform/random.h"
#include "platform/renderer.h"
#include "services/FirebaseDataFetcher.h"

using platform::Log;

namespace {

using ObjectRef = LevelStartCutscenesManager::ObjectRef;

// Scene references may be unset, so an empty one is skipped and callers need no check of their
// own.
void show(const ObjectRef& object, bool shown) {
    if (object) object->setActive(shown);
}
template <class T>
void show(const platform::Ref<T>& component, bool shown) {
    if (component) component->gameObject().setActive(shown);
}

// Visibility counts the parents too: an object switched on under a hidden parent is not shown.
bool shownInScene(const ObjectRef& object) {
    return object && object->activeInHierarchy();
}

bool inMode(GameMode mode) {
    return GameConstants::CurrentGameMode() == mode;
}

// Remote values 6 (switch) and 9 (level): no level-start cutscene below that level.
bool remotelySwitchedOff() {
    // Both remote values must exist for the switch to work. With a limit of 5, level 4 starts
    // without a cutscene and level 5 still gets one.
    const RemoteConfigVariable* off = FirebaseDataFetcher::variableAt(remoteIndex::kFastLevelEnd);
    const RemoteConfigVariable* below = FirebaseDataFetcher::variableAt(remoteIndex::kFastLevelEndLimit);
    return off && below && off->fetchVariableBoal &&
           GameConstants::GetLevelNumber() < below->fetchVariableInt;
}

// Null while there is no TimelineCutscene or its camera is unset, so callers test the result
// before using it.
platform::GameObject* mainCamera() {
    TimelineCutscene* intro = TimelineCutscene::instance();
    return intro ? intro->MainCamera.get() : nullptr;
}

platform::GameObject* levelHurdles() {
    HurdlesSetter* hurdles = HurdlesSetter::instance();
    return hurdles ? hurdles->ParentLevelHurdles.get() : nullptr;
}

// Puts camera, keeper and ball back for a new turn. A missing one is skipped, and logged only when
// the caller asks for it, as the short cutscene's ending does.
void resetKickCore(bool logMissing) {
    if (CameraManager* camera = CameraManager::share())
        camera->reset();
    else if (logMissing)
        Log::error("CameraManager.share is null");
    if (GoalKeeper* keeper = GoalKeeper::share())
        keeper->reset();
    else if (logMissing)
        Log::error("GoalKeeper.share is null");
    Log::debug("Shoot.share.reset();");
    if (Shoot* shoot = Shoot::share())
        shoot->reset();
    else if (logMissing)
        Log::error("Shoot.share is null");
}

// A random item of a list of that length; 0 for an empty one.
int anyOf(std::size_t count) {
    return platform::Random::Range(0, static_cast<int>(count));
}

}  // namespace

// ---- Tables ---------------------------------------------------------------------------------------------

int LevelStartCutscenesManager::ShortCutsceneIndex(int levelType) {
    // The result is a position in ShortCutscenes, so the order of that list in the scene has to
    // match these numbers. Several level types may share one cutscene, as 29 and 30 share 10.
    switch (levelType) {
        case 24:
            return 0;
        case 49:
            return 1;
        case 41:
            return 2;
        case 48:
            return 3;
        case 42:
            return 4;
        case 45:
            return 5;
        case 8:
            return 6;
        case 7:
            return 7;
        case 6:
            return 8;
        case 46:
            return 9;
        case 29:
        case 30:
            return 10;
        case 32:
        case 33:
            return 11;
        case 9:
        case 11:
            return 12;
        case 19:
            return 13;
        case 35:
        case 37:
            return 14;
        case 28:
            return 15;
        case 36:
            return 16;
        case 18:
            return 17;
        case 34:
            return 18;
        case 14:
            return 19;
        case 38:
            return 20;
        case 27:
            return 21;
        case 15:
            return 22;
        case 20:
            return 23;
        case 59:
        case 60:
        case 61:
            return 24;
        default:
            // 62 to 68 play 25 to 31 in that order.
            if (levelType >= 62 && levelType <= 68) return levelType - 37;
            // -1 means no short cutscene, since 0 is a valid position. The caller then tries the
            // long ones.
            return -1;
    }
}

// Long cutscenes are numbered from 1, which leaves 0 free to mean none. No level type here also
// appears in ShortCutsceneIndex, so the two tables never compete.
int LevelStartCutscenesManager::LongCutsceneOfLevelType(int levelType) {
    switch (levelType) {
        case 39:
            return 1;
        case 51:
            return 2;
        case 4:
            return 3;
        case 50:
            return 4;
        case 10:
            return 5;
        default:
            return 0;
    }
}

int LevelStartCutscenesManager::LongCutsceneOfMission(int mission) {
    // Indexed directly by mission number, with entry 0 as filler. Mission 2 plays cutscene 4 and
    // mission 5 plays cutscene 3; a mission outside 1 to 5 gets 0, none.
    static constexpr std::array<int, 6> kByMission = {0, 1, 4, 5, 2, 3};
    return mission >= 1 && mission <= 5 ? kByMission[static_cast<std::size_t>(mission)] : 0;
}

platform::TimelinePlayer* LevelStartCutscenesManager::longCutscene(int number) const {
    switch (number) {
        case 1:
            return Cutscene1.get();
        case 2:
            return Cutscene2.get();
        case 3:
            return Cutscene3.get();
        case 4:
            return Cutscene4.get();
        case 5:
            return Cutscene5.get();
        default:
            return nullptr;
    }
}

// Works the cutscene out again from the mode and the level or mission instead of remembering what
// showLong started. Binding the actors and skipping both rely on it, so it must use the same
// tables as the choice. Modes other than Classic and Missions give null.
platform::TimelinePlayer* LevelStartCutscenesManager::currentLongCutscene() const {
    if (inMode(GameMode::Classic)) return longCutscene(LongCutsceneOfLevelType(GameConstants::Mode()));
    if (inMode(GameMode::Missions))
        return longCutscene(LongCutsceneOfMission(GameConstants::GetMissionNumber()));
    return nullptr;
}

// Compares by identity with the five long slots; unset slots are null and cannot match a director.
bool LevelStartCutscenesManager::isLong(const platform::TimelinePlayer& director) const {
    for (int n = 1; n <= kLongCutscenes; ++n)
        if (longCutscene(n) == &director) return true;
    return false;
}

// An unset cutscene leaves pending_ alone and starts no routine, so gameplay is not hidden for a
// timeline that could never stop and bring it back.
void LevelStartCutscenesManager::showLong(int number) {
    platform::TimelinePlayer* cutscene = longCutscene(number);
    if (!cutscene) {
        Log::error("LevelStartCutscenesManager: long cutscene " + std::to_string(number) + " is not set");
        return;
    }
    pending_ = true;
    // Showing its object starts its timeline.
    cutscene->gameObject().setActive(true);
    // The timeline is already started here; its actors are made and bound kSetUpDelay seconds
    // later.
    startRoutine(SettingUpPlayerForCutscene());
}

// ---- Lifecycle ------------------------------------------------------------------------------------------

void LevelStartCutscenesManager::awake() {
    registerSingleton(*this, SingletonRule::FirstWins);
}

// Every director reports its start and stop through announce. The second stopped handler decides
// which teardown runs, so a director has to be registered with the right kind.
void LevelStartCutscenesManager::listen(platform::TimelinePlayer& director, bool longCutscene) {
    director.played.add(this, [this](platform::TimelinePlayer& d) { announce(d, true); });
    director.stopped.add(this, [this](platform::TimelinePlayer& d) { announce(d, false); });
    if (longCutscene)
        director.stopped.add(this, &LevelStartCutscenesManager::TurnOnGameplayComponents);
    else
        director.stopped.add(this, &LevelStartCutscenesManager::StartGamePlayAfterShortCutscene);
}

// The offer dialog's closing and the tournament button are the two outside events that can start a
// cutscene after the first choice was put off.
void LevelStartCutscenesManager::onEnable() {
    MultiplayerQuickShootOfferDialog::QuickShootDialogTurnedOff_().add(
        this, &LevelStartCutscenesManager::LevelsStartShortCutsceneLevels);
    MenuManager::_TournamentDelayButtonPressed().add(this,
                                                     &LevelStartCutscenesManager::startTournamentCutscene);
    for (int n = 1; n <= kLongCutscenes; ++n)
        if (platform::TimelinePlayer* cutscene = longCutscene(n)) listen(*cutscene, true);
    // Empty slots are passed over, not removed, because a cutscene's position is its index in the
    // table.
    for (const Director& cutscene : ShortCutscenes)
        if (cutscene) listen(*cutscene, false);
}

void LevelStartCutscenesManager::onDisable() {
    MultiplayerQuickShootOfferDialog::QuickShootDialogTurnedOff_().remove(
        this, &LevelStartCutscenesManager::LevelsStartShortCutsceneLevels);
    MenuManager::_TournamentDelayButtonPressed().remove(this,
                                                        &LevelStartCutscenesManager::startTournamentCutscene);
    // Handlers are removed by owner, because the lambdas added in listen cannot be named again
    // here. Each subscription made in onEnable needs its counterpart in this method.
    auto forget = [this](platform::TimelinePlayer& director) {
        director.played.remove(this);
        director.stopped.remove(this);
    };
    for (int n = 1; n <= kLongCutscenes; ++n)
        if (platform::TimelinePlayer* cutscene = longCutscene(n)) forget(*cutscene);
    for (const Director& cutscene : ShortCutscenes)
        if (cutscene) forget(*cutscene);
}

void LevelStartCutscenesManager::start() {
    ReplayLevelStartCutscenes();
}

// The name comes from the timeline asset, or from the scene object when there is none. A start
// reports the current time, a stop the time at which the director stopped.
void LevelStartCutscenesManager::announce(platform::TimelinePlayer& director, bool started) {
    const auto& asset = director.asset();
    cutscenes::Changed().raise(CutsceneNotice{asset ? asset->name() : director.gameObject().name(),
                                              isLong(director) ? CutsceneKind::Long : CutsceneKind::Short,
                                              started ? CutsceneAction::Start : CutsceneAction::Stop,
                                              started ? director.time() : director.stoppedAt()});
}

// ---- Choosing -------------------------------------------------------------------------------------------

void LevelStartCutscenesManager::ReplayLevelStartCutscenes() {
    // A wait begun for the level left behind must not open its cutscene over this one.
    stopAllRoutines();
    // Cleared before the early returns below, so a level that plays nothing does not still count
    // as waiting for a cutscene.
    pending_ = false;
    if (remotelySwitchedOff()) return;
    // While the offer is on screen nothing is chosen; closing it raises the event that calls
    // LevelsStartShortCutsceneLevels.
    if (MenuManager* hub = MenuManager::Instance(); hub && shownInScene(hub->quickShootOfferDialog)) return;
    // Both calls are made, but they act in different modes: the first in Classic and practice, the
    // second in Missions only.
    LevelsStartShortCutsceneLevels();
    CutscenesForMissions();
}

// Hides what the last short cutscene left on, then takes the first match: short cutscene,
// tournament cutscene, other long cutscene, or none. It is also an event handler, so it must work
// without ReplayLevelStartCutscenes having run just before.
void LevelStartCutscenesManager::LevelsStartShortCutsceneLevels() {
    show(camera1, false);
    if (shortCutsceneInd >= 0 && shortCutsceneInd < static_cast<int>(ShortCutscenes.size()))
        show(ShortCutscenes[static_cast<std::size_t>(shortCutsceneInd)], false);

    const int levelType = GameConstants::Mode();
    HudManager* hud = HudManager::instance();
    if (inMode(GameMode::Classic) && levelType != GameConstants::kBonusLevelType) {
        const int shortIndex = ShortCutsceneIndex(levelType);
        const int longNumber = LongCutsceneOfLevelType(levelType);
        if (shortIndex >= 0) {
            // Kept because the ending handler and the next call here hide the cutscene by this
            // index.
            shortCutsceneInd = shortIndex;
            const Director cutscene = shortIndex < static_cast<int>(ShortCutscenes.size())
                                          ? ShortCutscenes[static_cast<std::size_t>(shortIndex)]
                                          : Director();
            // True only for a filled slot: an empty one has no director whose stopped event would
            // clear the flag.
            pending_ = static_cast<bool>(cutscene);
            startRoutine(TurnOnShortCutsceneTimelineObject(cutscene));
            TurnOnOffComponentsForShortCutscene();
        } else if (longNumber == 5) {
            // Set before the routine's wait, so the delay and the time spent on an open tree
            // already count as a cutscene to come.
            pending_ = static_cast<bool>(Cutscene5);
            startRoutine(TournamentLevelCutscene());
        } else if (longNumber > 0) {
            // Makes TurnOnOffComponentsForTimeline hide and restore the wall along with the other
            // gameplay objects.
            if (levelType == 4) isDefendersWallLevel = true;
            showLong(longNumber);
        } else {
            // With no cutscene there is no ending handler to refresh the HUD, so it happens here.
            // Level 1 gets nothing, level 2 the HUD refresh, level 3 the pop-up as well.
            const int level = GameConstants::GetLevelNumber();
            if (level == 3) {
                if (MenuManager* hub = MenuManager::Instance())
                    hub->startRoutine(hub->HalloweenWelcomePopUpEnableDisable());
                Log::debug("Show Halloween Pop On Level : " + std::to_string(level));
            }
            if (level >= 2 && hud) {
                hud->UpdateFireballs();
                hud->FireButtonEnableDisableInGamePlay();
                show(hud->DistanceText, true);
            }
        }
    } else if (inMode(GameMode::PracticeMode) && hud) {
        hud->UpdateFireballs();
    }
}

void LevelStartCutscenesManager::CutscenesForMissions() {
    if (!inMode(GameMode::Missions)) return;
    const int number = LongCutsceneOfMission(GameConstants::GetMissionNumber());
    if (number > 0) showLong(number);
}

platform::Routine LevelStartCutscenesManager::TournamentLevelCutscene() {
    // The tree is looked for only after this wait, not at the moment the level is chosen.
    co_await platform::WaitForSeconds{0.1f};
    MenuManager* hub = MenuManager::Instance();
    // The list's size is checked before indexing, so a hub with too few pop-ups counts as having
    // no open tree.
    const bool treeOpen = hub && static_cast<int>(hub->popUps.size()) > screens::TournamentTreeFirst &&
                          shownInScene(hub->popUps[screens::TournamentTreeFirst]);
    // An open tree plays the cutscene when its Next button is pressed.
    if (!treeOpen) showLong(5);
}

void LevelStartCutscenesManager::startTournamentCutscene() {
    // The button event can arrive on any level; only the tournament level type answers it.
    if (GameConstants::Mode() == GameConstants::kTournamentLevelType) showLong(5);
}

// ---- Long cutscenes -------------------------------------------------------------------------------------

platform::Routine LevelStartCutscenesManager::SettingUpPlayerForCutscene() {
    if (!inMode(GameMode::Classic) && !inMode(GameMode::Missions)) co_return;
    co_await platform::WaitForSeconds{kSetUpDelay};
    SettingPlayerOutlook();
    TurnOnOffComponentsForTimeline(false);
    TurnOnCutscenePlayers(true);
    AssigningPlayerToTimeline();
}

// The last cutscene's actors were only hidden when it ended; they are destroyed here. Clearing
// each reference lets later code skip the slot if no new actor is made.
void LevelStartCutscenesManager::DestroyPreviousCutscenePlayers() {
    for (auto* team : {&Team1Players, &Team2Players})
        for (ObjectRef& player : *team) {
            if (player) platform::destroy(*player);
            player = nullptr;
        }
    for (ObjectRef* keeper : {&Team1GK, &Team2GK}) {
        if (*keeper) platform::destroy(**keeper);
        *keeper = nullptr;
    }
}

// Builds both teams as copies of the level controller's own player and keeper, then dresses them
// at random from the catalogue. If either source is missing all actor slots stay empty, which
// showing and binding tolerate.
void LevelStartCutscenesManager::SettingPlayerOutlook() {
    DestroyPreviousCutscenePlayers();
    GamePlayManager* gpm = GamePlayManager::instance();
    CustomizationScript* looks = CustomizationScript::instance();
    if (!gpm || !looks) {
        Log::error("LevelStartCutscenesManager: no level controller or catalogue to dress the teams from");
        return;
    }

    // With fewer than two kits there is no other kit to draw: the opponents wear kit 0.
    const int kits = static_cast<int>(looks->Bodys.size());
    int opponentKit = 0;
    if (kits >= 2) {
        const int own = GenericVariables::getcurrBody();
        // Draws again until the kit differs from the player's own. With kits 0 and 1 and own kit
        // 0, the result is 1. The guard above is needed because a single kit that is also the
        // player's would keep this loop running forever.
        do {
            opponentKit = platform::Random::Range(0, kits);
        } while (opponentKit == own);
    }
    Log::debug("Print opponenet kit number: " + std::to_string(opponentKit));

    const bool male = looks->_genderStatus == PlayerGender::MenPlayer;
    // The hair call is given the prop just drawn, so the prop has to be chosen first.
    auto headAndHair = [&](platform::GameObject& person) {
        const int prop = anyOf(looks->HeadProps.size());
        looks->ChangeHeadProp(person, prop);
        looks->FemalePlayerHairsChange(person, anyOf(looks->femaleHairs.size()), prop, false);
    };
    auto player = [&](const ObjectRef& parent, bool opponent) -> ObjectRef {
        if (!gpm->Player) return nullptr;
        platform::GameObject& copy =
            platform::instantiate(*gpm->Player, parent ? &parent->transform() : nullptr, true);
        // The cutscene places its actors itself.
        if (auto* kicker = copy.getComponent<PlayerScript>()) kicker->isOpponent = true;
        const glm::vec3 scale = copy.transform().localScale();
        // Width and height lose the same random amount and depth is kept, so team mates differ
        // slightly in size. A scale of 1, 1, 1 with 0.08 drawn becomes 0.92, 0.92, 1.
        const float shrink = platform::Random::Range(0.05f, 0.11f);
        copy.transform().setLocalScale({scale.x - shrink, scale.y - shrink, scale.z});
        // Only opponents change kit; the first team keeps what the copied player is wearing.
        if (opponent) looks->ChangeBody(copy, opponentKit);
        looks->ChangeSkin(copy, platform::Random::Range(0, 6));
        if (male)
            looks->ChangeOpponentHeadProp(copy);
        else
            headAndHair(copy);
        return &copy;
    };
    for (int slot = 0; slot < kTeamSize; ++slot) {
        const auto s = static_cast<std::size_t>(slot);
        Team1Players[s] = player(Team1ParentObj, false);
        Team2Players[s] = player(Team2ParentObj, true);
    }

    // Without a keeper template both keeper slots stay null. The code below dereferences them
    // unchecked and depends on this return.
    if (!gpm->GKPlayer) return;
    auto keeper = [&](const ObjectRef& parent) -> ObjectRef {
        return &platform::instantiate(*gpm->GKPlayer, parent ? &parent->transform() : nullptr, true);
    };
    Team1GK = keeper(Team1ParentObj);
    Team2GK = keeper(Team2ParentObj);
    // At most the first three textures are used, or fewer if the catalogue is shorter: with two,
    // the draw gives 0 or 1. An empty list is skipped, since index 0 would not exist. Only the
    // second team's keeper is changed.
    const std::size_t outfits = std::min<std::size_t>(3, looks->GKBodyTextures.size());
    if (outfits > 0)
        if (auto* parts = Team2GK->getComponent<PlayerAttributeController>(); parts && parts->UIPlayerBody)
            if (auto* body = parts->UIPlayerBody->getComponent<platform::Renderer>())
                if (auto material = body->material())
                    material->setMainTexture(looks->GKBodyTextures[static_cast<std::size_t>(anyOf(outfits))]);
    for (const ObjectRef& k : {Team1GK, Team2GK}) {
        if (male)
            looks->ChangeGKHeadProp(*k);
        else
            headAndHair(*k);
    }
}

// Serves both ends of a long cutscene: true brings the actors, ball, far goal and cutscene cameras
// on, false hides them without destroying anything.
void LevelStartCutscenesManager::TurnOnCutscenePlayers(bool state) {
    for (const ObjectRef* object : {&Team1ParentObj, &Team2ParentObj, &Team1GK, &Team2GK, &levelCutscenesBall,
                                    &OtherSideGoalPost, &blackShade})
        show(*object, state);
    for (auto* team : {&Team1Players, &Team2Players})
        for (const ObjectRef& player : *team)
            show(player, state);
    show(camera1, state);
    show(camera2, state);
    startRoutine(ShowSkipButton(state));
}

// The state is carried across the wait, so the same routine shows the button after a start and
// hides it after an end.
platform::Routine LevelStartCutscenesManager::ShowSkipButton(bool state) {
    co_await platform::WaitForSeconds{kSkipButtonDelay};
    show(skipButton, state);
}

void LevelStartCutscenesManager::SetCharacter(platform::TimelinePlayer& director,
                                              std::string_view characterType,
                                              platform::GameObject& character) {
    director.bindByPrefix(characterType, character);
}

void LevelStartCutscenesManager::AssigningPlayerToTimeline() {
    platform::TimelinePlayer* cutscene = currentLongCutscene();
    if (!cutscene) return;
    Log::debug("Assigning players to " + cutscene->gameObject().name());
    for (int i = 0; i < kTeamSize; ++i) {
        const auto s = static_cast<std::size_t>(i);
        // Timeline names count from 1 while the arrays count from 0.
        const std::string n = std::to_string(i + 1);
        // The sides are crossed: slot 0 of Team1Players is bound as "Team2Player1" and slot 0 of
        // Team2Players as "Team1Player1". The keepers below follow the same crossing.
        if (Team1Players[s]) SetCharacter(*cutscene, "Team2Player" + n, *Team1Players[s]);
        if (Team2Players[s]) SetCharacter(*cutscene, "Team1Player" + n, *Team2Players[s]);
    }
    if (Team1GK) SetCharacter(*cutscene, "Team2GK", *Team1GK);
    if (Team2GK) SetCharacter(*cutscene, "Team1GK", *Team2GK);
}

// False clears gameplay away for a long cutscene, true brings it back. What is touched depends on
// the mode: obstacles, HUD panels and the wall belong to Classic only.
void LevelStartCutscenesManager::TurnOnOffComponentsForTimeline(bool state) {
    Log::debug(state ? "Playable director has ended and now we are turning on components for gameplay"
                     : "Playable director has started and now we are turning off components for gameplay");
    GamePlayManager* gpm = GamePlayManager::instance();
    TimelineCutscene* intro = TimelineCutscene::instance();
    auto playObjects = [&] {
        if (platform::GameObject* camera = mainCamera()) camera->setActive(state);
        if (intro) show(intro->BallReal, state);
        if (gpm) {
            show(gpm->Player, state);
            show(gpm->GKPlayer, state);
        }
    };
    if (inMode(GameMode::Classic)) {
        playObjects();
        if (platform::GameObject* obstacles = levelHurdles()) obstacles->setActive(state);
        if (intro) intro->ActivateHudPanels(state);
        startRoutine(TurnOffCustomisationMultiplayerButton(state));
        // On the way back this still needs the flag set at the start, so the flag may be cleared
        // only after this method has run with true.
        if (isDefendersWallLevel && gpm) show(gpm->wall, state);
    } else if (inMode(GameMode::Missions) ||
               (inMode(GameMode::Futsal) &&
                platform::SceneLoader::activeSceneName() == screens::kGameplay.name)) {
        playObjects();
    }
    HudManager* hud = HudManager::instance();
    // The fire button is worked out afresh only on the return to play; during the cutscene the
    // whole HUD screen is hidden below.
    if (state && hud) hud->FireButtonEnableDisableInGamePlay();
    if (MenuManager* hub = MenuManager::Instance()) hub->setSettingsButton(state);
    if (hud) show(hud->HudScreen, state);
}

platform::Routine LevelStartCutscenesManager::TurnOffCustomisationMultiplayerButton(bool state) {
    co_await platform::WaitForSeconds{2.1f};
    // Only hiding is done here; with true the routine ends after its wait and changes nothing.
    if (state) co_return;
    HudManager* hud = HudManager::instance();
    if (!hud) co_return;
    show(hud->CustomizeButton, false);
    show(hud->InAppsButton, false);
    hud->EnableDisableChallengesButton(false);
    show(hud->MultiplayerButton, false);
}

// The stopped handler of long cutscenes, reached by skipping as well as by a normal end.
void LevelStartCutscenesManager::TurnOnGameplayComponents(platform::TimelinePlayer& director) {
    Log::debug("TurnOnGameplayComponents");
    // Hiding the object is what allows the cutscene to play again, because showing it is what
    // starts the timeline.
    if (isLong(director)) director.gameObject().setActive(false);
    MenuManager* hub = MenuManager::Instance();
    if (inMode(GameMode::Classic)) {
        if (hub) hub->Loading(true);
        if (HudManager* hud = HudManager::instance()) hud->UpdateFireballs();
    } else if (inMode(GameMode::Missions)) {
        if (hub) show(hub->MissionsScenarioMenu, true);
    }
    TurnOnOffComponentsForTimeline(true);
    TurnOnCutscenePlayers(false);
    // Cleared after the restore above, which reads it to bring the wall back.
    isDefendersWallLevel = false;
    // TurnOnCutscenePlayers hides the button only after a delay, so it is hidden at once here.
    show(skipButton, false);
    // Comes after the camera and the players are active again, so the reset works on objects that
    // are back in the scene.
    resetKickCore(false);
    pending_ = false;
}

void LevelStartCutscenesManager::SkipCutscene() {
    // Only stops the timeline; the restore follows from its stopped event. Nothing happens when
    // the current level or mission has no long cutscene.
    if (platform::TimelinePlayer* cutscene = currentLongCutscene()) cutscene->stop();
}

// ---- Short cutscenes ------------------------------------------------------------------------------------

void LevelStartCutscenesManager::TurnOnOffComponentsForShortCutscene() {
    if (platform::GameObject* camera = mainCamera()) camera->setActive(false);
    if (CustomisationItemToBuy* quickBuy = CustomisationItemToBuy::Instance())
        quickBuy->TurnOnInRangeItemButton(false);
    HudManager* hud = HudManager::instance();
    if (!hud) return;
    show(hud->DistanceText, false);
    hud->EnableDisableFireBallButton(false);
    hud->EnableDisableChallengesButton(false);
    for (const ObjectRef* button :
         {&hud->MultiplayerButton, &hud->CustomizeButton, &hud->InAppsButton, &hud->flyingFreeRewardButton})
        show(*button, false);
}

// The cutscene is taken by value, so the routine holds its own reference across the wait and does
// not depend on the caller's local.
platform::Routine LevelStartCutscenesManager::TurnOnShortCutsceneTimelineObject(Director cutscene) {
    co_await platform::WaitForSeconds{kSetUpDelay};
    if (cutscene) cutscene->gameObject().setActive(true);
    if (platform::GameObject* obstacles = levelHurdles()) obstacles->setActive(false);
}

void LevelStartCutscenesManager::StartGamePlayAfterShortCutscene(platform::TimelinePlayer&) {
    const std::string& scene = platform::SceneLoader::activeSceneName();
    Log::debug("Active scene :" + scene);
    // A stop can arrive while another scene is active; the gameplay objects are then left as they
    // are.
    if (scene != screens::kGameplay.name) return;
    Log::debug("StartGamePlayAfterShortCutscene");

    if (shortCutsceneInd >= 0 && shortCutsceneInd < static_cast<int>(ShortCutscenes.size()) &&
        ShortCutscenes[static_cast<std::size_t>(shortCutsceneInd)])
        show(ShortCutscenes[static_cast<std::size_t>(shortCutsceneInd)], false);
    else
        Log::error("ShortCutscenes not set or index out of range");
    for (std::size_t i = 0; i < hurdles.size(); ++i) {
        if (hurdles[i])
            hurdles[i]->setActive(false);
        else
            Log::error("hurdles[" + std::to_string(i) + "] is null!");
    }
    if (camera1)
        show(camera1, false);
    else
        Log::error("camera1 is null");
    if (blackShade)
        blackShade->setActive(false);
    else
        Log::error("blackShade is null");
    // Counterpart of TurnOnShortCutsceneTimelineObject, which hid the obstacles when the cutscene
    // appeared.
    if (platform::GameObject* obstacles = levelHurdles())
        obstacles->setActive(true);
    else
        Log::error("HurdlesSetter.instance or ParentLevelHurdles is null");
    // The camera is back before its reset: the reset frames the new turn in a routine of the camera's own.
    if (platform::GameObject* camera = mainCamera())
        camera->setActive(true);
    else
        Log::error("TimelineCutscene.instance or MainCamera is null");
    resetKickCore(true);
    if (HudManager* hud = HudManager::instance()) {
        hud->FireButtonEnableDisableInGamePlay();
        hud->RestoreGameplayHudButtons();
    }
    pending_ = false;
}

// Searches by what is visible in the scene rather than by shortCutsceneInd. If several were
// showing, the last in the list would be taken; with none, activeCutscene stays null.
void LevelStartCutscenesManager::CheckActiveShortCutscene() {
    activeCutscene = nullptr;
    for (const Director& cutscene : ShortCutscenes)
        if (cutscene && cutscene->gameObject().activeInHierarchy()) activeCutscene = cutscene;
}

// Stopping raises the stopped event, so StartGamePlayAfterShortCutscene brings gameplay back just
// as after a full run.
void LevelStartCutscenesManager::StopActiveCutscene() {
    CheckActiveShortCutscene();
    if (activeCutscene) activeCutscene->stop();
}
