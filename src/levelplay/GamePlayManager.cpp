/*
 * Sets up an attempt, runs its clock and decides when a Classic level is over. On a scene load
 * awake spawns the two models and start runs firstStart, which links the shot handler of the
 * current single-player mode, fills the targets and announces the level. From then on update
 * counts a timed level down and LevelCompleteCheck compares score, kicks and clock with the
 * targets, handing a finished level to LevelEnded. ResetForNewLevel repeats the set-up without a
 * scene load, so whatever an attempt hides or switches must be put back there. The score, kicks,
 * clock and mode are shared through GameConstants, not held here.
 */
#include "levelplay/GamePlayManager.h"

#include <string>

#include "data/GameConstants.h"
#include "data/GenericVariables.h"
#include "data/HurdlesSetter.h"
#include "data/Screens.h"
#include "kick/CameraManager.h"
#include "kick/GoalDetermine.h"
#include "kick/GoalKeeper.h"
#include "kick/GoalKeeperBody.h"
#include "kick/PlayerAttributeController.h"
#include "kick/PlayerScript.h"
#include "kick/Shoot.h"
#include "levelend/LevelEndCelebrationManager.h"
#include "levelend/RewardkeyController.h"
#include "levelplay/HudManager.h"
#include "levelplay/LevelStartCutscenesManager.h"
#include "menus/HeaderMenuManager.h"
#include "menus/MenuManager.h"
#include "menus/SoundManagerNew.h"
#include "menus/UITutorialManager.h"
#include "platform/animator.h"
#include "platform/log.h"
#include "platform/objects.h"
#include "platform/physics.h"
#include "platform/random.h"
#include "platform/time.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "services/AdController.h"

using platform::Log;

namespace {

// Accepts an unset reference and does nothing, so callers can pass optional scene objects without
// testing them first.
void setShown(const platform::Ref<platform::GameObject>& object, bool shown) {
    if (object) object->setActive(shown);
}

// The template at index, or null with an error line naming the list.
platform::GameObject* templateAt(const std::vector<platform::Ref<platform::GameObject>>& list, int index,
                                 std::string_view listName) {
    // An entry that exists but holds no object counts as missing too, so a caller has just one
    // null to test for.
    if (index < 0 || index >= static_cast<int>(list.size()) || !list[static_cast<std::size_t>(index)]) {
        Log::error(std::string("GamePlayManager: no ") + std::string(listName) + " entry " +
                   std::to_string(index));
        return nullptr;
    }
    return list[static_cast<std::size_t>(index)].get();
}

}  // namespace

// Areas without a case of their own, Area::None among them, are worth the midGoal value of 20.
int GamePlayManager::ZonePoints(Area area) {
    switch (area) {
        case Area::CornerLeft:
        case Area::CornerRight:
            return cornerScore;
        case Area::Left:
        case Area::Right:
            return sidePanel;
        case Area::Top:
            return topPanel;
        default:
            return midGoal;
    }
}

// ---- Lifecycle ------------------------------------------------------------------------------------------

void GamePlayManager::awake() {
    // A copy that fails to register leaves before spawning, so it adds no second kicker or keeper
    // to the scene.
    if (!registerSingleton(*this, SingletonRule::FirstWinsDestroyCopies)) return;
    spawnModels();
}

void GamePlayManager::start() {
    firstStart();
}

// Reverses what firstStart did to the header: the bar and background it hid are shown again, and
// the settings image it enabled is disabled.
void GamePlayManager::onDisable() {
    if (HeaderMenuManager* header = HeaderMenuManager::instance()) {
        setShown(header->barPenal, true);
        setShown(header->BG, true);
        if (header->SettingsBG)
            if (auto* image = header->SettingsBG->getComponent<platform::ui::Image>())
                image->setEnabled(false);
    }
    clearFireball();
}

void GamePlayManager::onDestroy() {
    EventsUnlink();
}

// Runs on scene load and on each in-place advance. A model is replaced only when it is missing or
// the selected index differs from the one last spawned, so an unchanged choice keeps its object.
void GamePlayManager::spawnModels() {
    MenuManager* hub = MenuManager::Instance();
    if (!hub) {
        Log::error("GamePlayManager: MenuManager.Instance is null");
        return;
    }
    const int kicker = GameConstants::GetSelectedPlayer();
    if (!Player || kicker != _lastSpawnedPlayerIndex) {
        // The template is looked up before the old model is destroyed. With a bad index the old
        // kicker stays, and as the stored index is not updated either, the next call tries again.
        if (platform::GameObject* original = templateAt(hub->Players_CharacterArray, kicker, "kicker")) {
            if (Player) platform::destroy(*Player);
            Player = &platform::instantiate(*original);
            Player->setActive(true);
            _lastSpawnedPlayerIndex = kicker;
        }
    }
    const int keeper = GameConstants::GetSelectedGK();
    if (!GKPlayer || keeper != _lastSpawnedGKIndex) {
        if (platform::GameObject* original = templateAt(hub->GK_CharacterArray, keeper, "keeper")) {
            if (GKPlayer) platform::destroy(*GKPlayer);
            // Without a parent object the keeper is spawned unmounted. The local position,
            // rotation and scale are then set to identity, so the template's own placement does
            // not offset the model from its mount.
            platform::Transform* mount = GKPlayer_Parent ? &GKPlayer_Parent->transform() : nullptr;
            platform::GameObject& model = platform::instantiate(*original, mount);
            model.setActive(true);
            model.transform().setLocalPosition(glm::vec3(0.0f));
            model.transform().setLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
            model.transform().setLocalScale(glm::vec3(1.0f));
            GKPlayer = &model;
            _lastSpawnedGKIndex = keeper;
            // The rig sits on the parent and outlives the model, so it has to be given the
            // transform of each newly spawned keeper.
            if (GoalKeeperBody* rig =
                    GKPlayer_Parent ? GKPlayer_Parent->getComponent<GoalKeeperBody>() : nullptr)
                rig->wearLook(model.transform());
            // These references pointed into the model just replaced, so they are taken again from
            // the new one.
            if (auto* looks = model.getComponent<PlayerAttributeController>()) {
                GKSkinMaterial = looks->UIPlayerSkin;
                GKBodyMaterial = looks->UIPlayerBody;
            }
        }
    }
}

platform::Routine GamePlayManager::settingsButtonInteractableAfter(float seconds) {
    co_await platform::WaitForSeconds{seconds};
    // The header is looked up after the wait, not before it, because it may have gone or been
    // replaced in the meantime.
    if (HeaderMenuManager* header = HeaderMenuManager::instance(); header && header->SettingsBG)
        if (auto* button = header->SettingsBG->getComponent<platform::ui::Button>())
            button->setInteractable(true);
}

int GamePlayManager::randomKeeperOutfit() const {
    // The last outfit is kept for futsal.
    return platform::Random::Range(1, static_cast<int>(GKClothes.size()));
}

// Takes away the handlers of all three single-player set-ups whatever the current mode is, unlike
// EventsUnlink, which goes by the mode.
void GamePlayManager::unlinkAllShotHandlers() {
    GoalDetermine::EventFinishShoot().remove(this, &GamePlayManager::EventShootFinish);
    GoalDetermine::EventFinishShoot().remove(this, &GamePlayManager::EventShootFinishMission);
    GoalDetermine::EventFinishShoot().remove(this, &GamePlayManager::EventShootFinishRewardShot2);
}

void GamePlayManager::firstStart() {
    // Every handler, not only the current mode's: the mode may have changed since the last set-up, and a
    // stale handler would score every shot twice.
    unlinkAllShotHandlers();

    if (HeaderMenuManager* header = HeaderMenuManager::instance()) {
        setShown(header->barPenal, false);
        setShown(header->BG, false);
        if (header->SettingsBG) {
            if (auto* image = header->SettingsBG->getComponent<platform::ui::Image>())
                image->setEnabled(true);
            if (auto* button = header->SettingsBG->getComponent<platform::ui::Button>())
                button->setInteractable(false);
            // An unlock still waiting from an earlier set-up is stopped first; otherwise it would
            // enable the button before the new two seconds are over.
            stopRoutine(_settingsButtonRoutine);
            _settingsButtonRoutine = startRoutine(settingsButtonInteractableAfter(2.0f));
        }
    }

    HudManager* hud = HudManager::instance();
    if (hud) hud->InterectableOnOffOnscreenButtons(true);
    const GameMode mode = GameConstants::CurrentGameMode();
    if (hud && (mode == GameMode::Futsal || mode == GameMode::PracticeMode))
        setShown(hud->FireballObject, false);

    freeStyleCompleted = false;
    GameConstants::bonusLevelHurdles() = true;

    // Reaching level 10 in Classic unlocks the quick shoot. The stored value is written only while
    // it is not yet 1, so later levels do not write it again.
    if (mode == GameMode::Classic && GameConstants::GetLevelNumber() >= 10 &&
        GenericVariables::IsQuickShootUnlocked() != 1)
        GenericVariables::SetQuickShootUnlocked(1);

    if (mode != GameMode::Futsal)
        startRoutine(CrowdSound());
    else
        ChangeGkOutLook(3);

    if (SoundManagerNew* sound = SoundManagerNew::instance()) {
        sound->OnOffSound(MenuManager::SoundBool());
        sound->OnOffMusic(MenuManager::MusicBool());
    }
    if (UITutorialManager* tutorial = UITutorialManager::instance())
        tutorial->DisableUpperBottomPanelBlackShader();
    GoalPostAnimator = GoalPost ? GoalPost->getComponent<platform::Animator>() : nullptr;

    // Stays true for the modes whose shots are handled here. The last branch clears it for the
    // others, which get no shot handler and no start announcement from this class.
    bool singlePlayer = true;
    if (mode == GameMode::Classic || mode == GameMode::PracticeMode) {
        if (AdController* ads = AdController::instance()) ads->ShowBannerAd(BannerAdTypes::BANNER, false);
        LevelDetailsSetter();
        // Entry 0 is the score that wins the level and entry 2 the one that ends it early;
        // LevelCompleteCheck and LevelEnded read them from here. They are fetched again on each
        // set-up because the level may have changed.
        TargetsArray = GameConstants::GetTargetScores();
        TargetsStarsArray = GameConstants::GetTargetStars();
        GoalDetermine::EventFinishShoot().add(this, &GamePlayManager::EventShootFinish);
        if (hud) hud->UpdateTargetScores();
    } else if (mode == GameMode::Missions) {
        if (AdController* ads = AdController::instance()) ads->ShowBannerAd(BannerAdTypes::BANNER, false);
        ChangeGkOutLook(randomKeeperOutfit());
        // Missions are played in environment 0 or 4 and no other, whichever way the draw falls.
        EnvironmentNumber() = platform::Random::Range(1, 3) == 1 ? 0 : 4;
        SetEnvironment(EnvironmentNumber());
        TargetsArray = GameConstants::GetTargetScores();
        GoalDetermine::EventFinishShoot().add(this, &GamePlayManager::EventShootFinishMission);
        if (MenuManager* hub = MenuManager::Instance()) hub->MissionHudReseter();
    } else if (mode == GameMode::RewardShot2) {
        Log::debug("Mode is RewardShot2");
        if (AdController* ads = AdController::instance()) ads->ShowBannerAd(BannerAdTypes::BANNER, false);
        RewardKickItemPicked = false;
        if (MenuManager* hub = MenuManager::Instance()) hub->RewardShot2HudReseter();
        GoalDetermine::EventFinishShoot().add(this, &GamePlayManager::EventShootFinishRewardShot2);
    } else {
        if (mode == GameMode::WorldCup) ChangeGkOutLook(randomKeeperOutfit());
        singlePlayer = false;
    }

    if (hud) {
        if (timerbool)
            hud->TimerPanelEnabler();
        else
            hud->KicksPanelEnabler();
        hud->UpdateKickRemaining("Increment");
    }
    SetSelectedPlayerTextures();
    GameConstants::IsRateUs() = false;
    // Set-up runs again on every in-place advance, so a prompt still waiting from the previous
    // level is stopped and the delay of 3 seconds starts over.
    stopRoutine(_rateUsRoutine);
    _rateUsRoutine = startRoutine(ShowRateUs(kRateUsDelay));
    invoke("SetFireBaseRCValue", kRateUsDelay, &GamePlayManager::SetFireBaseRCValue);

    // Comes last, so listeners find the mode, targets and handler already in place.
    if (singlePlayer) announceLevelStart();
}

// The values are read at the moment of the call, so kicks and time are those remaining then. The
// time stays empty on an untimed level, which lets a listener tell it from a clock at zero.
void GamePlayManager::announceLevelStart() {
    LevelStartInfo info;
    info.level = GameConstants::GetLevelNumber();
    info.mode = GameConstants::GetGameMode();
    info.type = GameConstants::Mode();
    info.kicks = GameConstants::hitsRemaining();
    if (timerbool) info.time = GameConstants::timer();
    info.keeperLevel = _keeperLevelWanted;
    LevelStarted().raise(info);
}

// ---- Clock --------------------------------------------------------------------------------------------

void GamePlayManager::update() {
    // Counting stops once the clock is below zero, so it overshoots by one frame at most. With
    // 0.01 s left and a frame of 0.02 s it goes to -0.01, and the end check runs in that same
    // frame. At exactly 0 the level still runs on. While the clock stays negative the check is
    // repeated each frame, so it has to tolerate being called after the end.
    if (!timerbool) return;
    HudManager* hud = HudManager::instance();
    if (hud) hud->UpdateTimer();
    const GameMode mode = GameConstants::CurrentGameMode();
    if (GameConstants::timer() >= 0.0f) {
        // In missions the clock stands still while the HUD countdown, which ResetScore sets to 5,
        // is above zero. Other modes ignore the countdown.
        const bool heldByCountdown = mode == GameMode::Missions && hud && hud->countDownRemainingTime > 0.0f;
        if (!heldByCountdown) {
            GameConstants::timer() -= platform::Time::deltaTime();
            if (hud) hud->UpdateTimer();
        }
    }
    if (GameConstants::timer() < 0.0f) {
        if (mode == GameMode::Classic)
            LevelCompleteCheck();
        else if (mode == GameMode::Missions)
            MissionCompleteCheck();
    }
}

// ---- Attempt --------------------------------------------------------------------------------------------

void GamePlayManager::ResetScore() {
    // The end flags must be cleared before the next attempt, since LevelCompleteCheck returns at
    // once while LevelEndBool is set. The kicks and the level clock are not touched here.
    LevelEndBool = false;
    MissionEndBool = false;
    RewardShotEndBool = false;
    freeStyleCompleted = false;
    NumberOfMiss = 0;
    GameConstants::BonusCoinsCount() = 0;
    GameConstants::score() = 0.0f;
    GameConstants::goalScored() = 0.0f;
    GameConstants::CoinsEarned() = 0;
    // A result still pending belongs to the attempt being left.
    StopDelayLevelWonCoroutine();
    // LevelResultPending needs this false to report a result as still to open, so a value left
    // from the last attempt would hide the next one.
    resultOpened_ = false;
    rewardKickPrize_ = false;
    if (HudManager* hud = HudManager::instance()) hud->countDownRemainingTime = 5.0f;
}

void GamePlayManager::EventsUnlink() {
    // The mode must still be the one the handler was linked under. After a change of mode this
    // would look for a different handler, so call it before switching. Classic and practice share
    // one handler.
    const GameMode mode = GameConstants::CurrentGameMode();
    if (mode == GameMode::Classic || mode == GameMode::PracticeMode)
        GoalDetermine::EventFinishShoot().remove(this, &GamePlayManager::EventShootFinish);
    else if (mode == GameMode::Missions)
        GoalDetermine::EventFinishShoot().remove(this, &GamePlayManager::EventShootFinishMission);
    else if (mode == GameMode::RewardShot2)
        GoalDetermine::EventFinishShoot().remove(this, &GamePlayManager::EventShootFinishRewardShot2);
}

void GamePlayManager::mainMenuClicked() {
    GameConstants::score() = 0.0f;
    platform::SceneLoader::loadScene(screens::kMenus.name);
}

// Shared by onDisable and ResetForNewLevel, so a fireball does not carry over into the next level.
// The ball's collider and the trigger are restored only when FireParticle2 is set.
void GamePlayManager::clearFireball() {
    FireBallActive() = false;
    setShown(FireParticle, false);
    if (FireParticle2) {
        FireParticle2->setActive(false);
        if (Football)
            if (auto* collider = Football->getComponent<platform::Collider>()) collider->setEnabled(true);
        setShown(FireBallTriger, false);
    }
}

// Expects ResetScore to have run already. The order is: show what the last level hid, switch off
// its end staging, repeat the scene-start steps, then reset the HUD, obstacles, ball, camera and
// keeper.
void GamePlayManager::ResetForNewLevel() {
    Log::debug("[GamePlayManager] ResetForNewLevel - in-place level advance, no scene reload");
    // LevelEnded hides this canvas, so without this line the next level would be played with it
    // hidden.
    setShown(GamePlaySceneCanvas, true);

    if (Player) {
        // The kicker goes under the same parent as the ball core, or under none when there is no
        // core, before its position is updated.
        platform::Transform* beside = FootballCore ? FootballCore->transform().parent() : nullptr;
        Player->transform().setParent(beside, true);
        Player->setActive(true);
        if (auto* kicker = Player->getComponent<PlayerScript>()) kicker->updatePlayerPosition();
    }
    if (GKPlayer) {
        GKPlayer->transform().setParent(GKPlayer_Parent ? &GKPlayer_Parent->transform() : nullptr, true);
        GKPlayer->setActive(true);
    }
    if (Shoot* shoot = Shoot::share()) setShown(shoot->GoalKeeperObject, true);
    // Practice and some level types take the goal away; a freshly loaded scene would have it back.
    setShown(GoalPost, true);
    // Each direct child is switched on by itself, as showing the parent would not bring back
    // children that were hidden singly.
    if (GoalColliders)
        for (platform::Transform* child : GoalColliders->transform().children())
            child->gameObject().setActive(true);
    if (Shoot* shoot = Shoot::share()) {
        setShown(shoot->GoalPost, true);
        setShown(shoot->GoalDetermineComponents, true);
    }

    // The celebration's timeline, cameras and skip button are hidden before the new set-up, so the
    // last level's ending does not stay on over the new one.
    if (LevelEndCelebrationManager* staging = LevelEndCelebrationManager::instance()) {
        setShown(staging->LevelEndTimelineObject, false);
        setShown(staging->TimelineMainCamera, false);
        setShown(staging->playableDirector, false);
        setShown(staging->SkipButtonTrophyCutscene, false);
        for (auto& camera : staging->VirtualCameraArray)
            setShown(camera, false);
    }
    clearFireball();

    // As in a freshly loaded scene: a timed level that was lost keeps its flag with the clock below zero,
    // and the next level would end on its first frame.
    timerbool = false;
    // Mirrors a scene load: models as in awake, then onEnable, then firstStart as in start. The
    // timed flag has to be settled before this, because firstStart reads it to choose between the
    // timer and kicks panels.
    spawnModels();
    onEnable();
    firstStart();

    if (HudManager* hud = HudManager::instance()) {
        // The HUD is refreshed after firstStart, so it works from the new level's targets and the
        // score the caller has reset.
        hud->ReplayLevelStart();
        hud->RestoreGameplayHudButtons();
        hud->updateScore();
        hud->StarsHudDisplayReset();
    }
    if (LevelStartCutscenesManager* cutscenes = LevelStartCutscenesManager::Instance())
        cutscenes->ReplayLevelStartCutscenes();

    // Raised ahead of the resets below, so the rebuild of ball placement and obstacles finds it
    // set. The old hurdles are removed before that too, so they do not stand among the new ones.
    LevelRestart = true;
    if (Shoot* shoot = Shoot::share()) shoot->DestroyAndClearHurdleInstances();
    if (HurdlesSetter* hurdles = HurdlesSetter::instance()) hurdles->HurdleInstanceDestroyer2();
    // The scene is not rebuilt between levels, so the key of the new level is set out here.
    if (RewardkeyController* keys = RewardkeyController::instance()) keys->KeyForLevelStart();

    if (Shoot* shoot = Shoot::share()) {
        // Touch is enabled only after the reset, so no kick can begin on the state of the last
        // level.
        shoot->reset();
        shoot->enableTouch();
    }
    if (CameraManager* camera = CameraManager::share()) camera->reset();
    if (GoalKeeper* keeper = GoalKeeper::share()) keeper->reset();
}

// ---- End checks -----------------------------------------------------------------------------------------

void GamePlayManager::LevelCompleteCheck() {
    // Keeps the end to once per attempt, although both shots and the running clock lead here.
    if (LevelEndBool) return;
    const float topTarget = static_cast<float>(TargetsArray[2]);
    // The top target is tested first, so reaching it with the last kick counts as TopTarget, not
    // KicksOut. With targets 100, 200 and 300, a score of 300 ends the level at once, while 150
    // plays on until the kicks or the clock run out. Timed levels ignore the kicks and untimed
    // ones the clock.
    if (GameConstants::score() >= topTarget) LevelEnded(LevelEndReason::TopTarget);
    // A count that has somehow gone past zero still ends the level.
    else if (!timerbool && GameConstants::hitsRemaining() <= 0.0f)
        LevelEnded(LevelEndReason::KicksOut);
    else if (timerbool && GameConstants::timer() <= 0.0f)
        LevelEnded(LevelEndReason::ClockOut);
}

void GamePlayManager::LevelEnded(LevelEndReason reason) {
    // Running out is not a loss in itself: with a first target of 100, a score of 150 wins and 90
    // loses.
    const bool won =
        reason == LevelEndReason::TopTarget || GameConstants::score() >= static_cast<float>(TargetsArray[0]);
    // Listeners hear of the end before the win or loss is carried out.
    LevelEndReached().raise(reason);
    // The wait before the result screen is 0.1 by default for a win and 3.5 for a loss.
    if (won)
        LevelComplete(WaitGameWon);
    else
        LevelFailed(WaitGameLost);
    setShown(GamePlaySceneCanvas, false);
    switch (reason) {
        case LevelEndReason::TopTarget:
            Log::debug("LevelCompleteCheck 2");
            break;
        case LevelEndReason::KicksOut:
            Log::debug(won ? "LevelCompleteCheck 3" : "LevelCompleteCheck 4");
            break;
        case LevelEndReason::ClockOut:
            if (won) {
                // With the flag down, update returns at once and neither counts nor checks
                // further. A level lost on the clock keeps the flag, which is why ResetForNewLevel
                // clears it.
                timerbool = false;
                Log::debug("LevelCompleteCheck 5");
            }
            break;
    }
}
