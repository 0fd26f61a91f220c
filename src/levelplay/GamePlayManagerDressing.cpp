// Dressing the gameplay scene: stadium and sky, crowd music, keeper outfit, the kicker's looks, the goal,
// the level hint; and the fireball power-up.
#include <string>

#include "data/GameConstants.h"
#include "data/GenericVariables.h"
#include "kick/BallRendererHandler.h"
#include "kick/EnvironmentHandler.h"
#include "kick/GoalKeeperLevel.h"
#include "kick/PlayerAttributeController.h"
#include "kick/Shoot.h"
#include "levelplay/GamePlayManager.h"
#include "levelplay/HudManager.h"
#include "menus/CustomizationScript.h"
#include "menus/MenuManager.h"
#include "menus/SoundManagerNew.h"
#include "menus/TutorialManager.h"
#include "platform/color.h"
#include "platform/log.h"
#include "platform/material.h"
#include "platform/math.h"
#include "platform/objects.h"
#include "platform/particles.h"
#include "platform/physics.h"
#include "platform/random.h"
#include "platform/render_settings.h"
#include "platform/renderer.h"
#include "platform/text_mesh.h"

using platform::Log;

namespace {

// Dresses the gameplay scene and runs the fireball power-up. SetEnvironment keeps one stadium
// alive in envObject and rebuilds it when the environment number or the Halloween flow changes,
// while the keeper outfit, crowd music and level hint are routines that wait before they act.
// Player choices are indexes into lists of looks, and the entry helper turns an index outside a
// list into null so that callers can fall back or log. The fireball is a pair: onFireballClick
// changes the keeper level, ball speed and effects, and restoreGKDifficulty puts them back.
void setShown(const platform::Ref<platform::GameObject>& object, bool shown) {
    if (object) object->setActive(shown);
}

constexpr float kHintSeconds = 4.0f;  // one copy per level: it must not stay for the next

// Bounds-checked lookup: in a list of three, index 2 gives the last item, while 3 and -1 give
// null. The result points into the list itself, so it must not be kept once the list changes.
template <class T>
const T* entry(const std::vector<T>& list, int index) {
    if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
    return &list[static_cast<std::size_t>(index)];
}

// Puts the texture on the main texture of the object's renderer.
void dress(const platform::Ref<platform::GameObject>& object,
           const std::shared_ptr<platform::Texture>& texture) {
    if (!object) return;
    if (auto* renderer = object->getComponent<platform::Renderer>())
        if (auto material = renderer->material()) material->setMainTexture(texture);
}

}  // namespace

// ---- Stadium ----------------------------------------------------------------------------------------------

void GamePlayManager::SetEnvironment(int EnvNum) {
    const int flow = GameConstants::HalloweenFlow();
    // The stadium survives a level change when both the number and the flow are the same. The
    // reset matters for the later test of envObject, which returns early while a stadium is still
    // held.
    if (envObject && (EnvNum != _lastEnvNum || flow != _lastHalloweenFlow)) {
        platform::destroy(*envObject);
        envObject.reset();
    }
    _lastEnvNum = EnvNum;
    _lastHalloweenFlow = flow;

    const std::vector<ObjectRef>* templates = &_simpleEnvironment;
    const std::vector<TransformRef>* markers = &_simpleEnvironment_Pos;
    ObjectRef parent = simpleEnvironmentParent;
    if (flow == 1) {
        setShown(halloweenEnvironmentParent, true);
        if (auto* snow = _snowParticle.get()) {
            snow->gameObject().setActive(true);
            snow->play();
        }
        templates = &_winterEnvironment;
        markers = &_winterEnvironment_Pos;
        parent = halloweenEnvironmentParent;
    } else {
        if (auto* snow = _snowParticle.get()) snow->gameObject().setActive(false);
    }

    // A stadium kept from the last level keeps its sky and grounds too.
    if (envObject) return;
    // The two parents are switched here, after the early return, so this happens when a new
    // stadium is about to be built.
    if (flow != 1) {
        setShown(simpleEnvironmentParent, true);
        setShown(halloweenEnvironmentParent, false);
    }
    const ObjectRef* original = entry(*templates, EnvNum);
    // envObject stays empty on this path, so the next call tries to build a stadium again even for
    // the same number.
    if (!original || !*original) {
        Log::error("GamePlayManager.SetEnvironment: no stadium for environment " + std::to_string(EnvNum));
        return;
    }
    platform::GameObject& stadium =
        platform::instantiate(**original, parent ? &parent->transform() : nullptr);
    stadium.setActive(true);
    // The marker holds local values, so they are applied once the stadium sits under its parent.
    // Without a marker the stadium keeps the placement it was created with.
    if (const TransformRef* marker = entry(*markers, EnvNum); marker && *marker) {
        stadium.transform().setLocalPosition((*marker)->localPosition());
        stadium.transform().setLocalRotation((*marker)->localRotation());
        stadium.transform().setLocalScale((*marker)->localScale());
    }
    envObject = &stadium;

    // Environment 4 takes the second sky and the other numbers take the first. If that sky is not
    // in the list, the current one stays.
    if (const auto* sky = entry(SkyboxMats, EnvNum == 4 ? 1 : 0)) platform::RenderSettings::setSkybox(*sky);
    // Environment 0 serves two game modes with one stadium: futsal shows ground_2, other modes
    // show ground_1.
    if (EnvNum == 0)
        if (auto* grounds = stadium.getComponentInChildren<EnvironmentHandler>(true)) {
            const bool futsal = GameConstants::CurrentGameMode() == GameMode::Futsal;
            setShown(grounds->ground_1, !futsal);
            setShown(grounds->ground_2, futsal);
        }
    Log::debug("setting environment" + std::to_string(EnvNum));
}

void GamePlayManager::ActivateWholeGoal(bool state) {
    setShown(GoalPost, state);
    if (GoalColliders)
        for (platform::Transform* child : GoalColliders->transform().children())
            child->gameObject().setActive(false);
}

// ---- Music, keeper, kicker, hint --------------------------------------------------------------------------

platform::Routine GamePlayManager::CrowdSound() {
    co_await platform::WaitForSeconds{waitSec3};
    SoundManagerNew* sound = SoundManagerNew::instance();
    if (!sound) co_return;
    // Read after the wait, so a stadium number set in the meantime decides the music. Environment
    // 0 shares the track of environment 4, except in futsal, where this routine starts no music.
    switch (EnvironmentNumber()) {
        case 0:
            if (GameConstants::CurrentGameMode() == GameMode::Futsal) break;
            [[fallthrough]];
        case 4:
            sound->playMusic("GamePlayBG", true);
            break;
        case 1:
        case 2:
            sound->playMusic("BeachBG", true);
            break;
        case 3:
            sound->playMusic("StreetBG", true);
            break;
        default:
            break;
    }
}

// Lets ordinary code ask for an outfit without being a routine itself: the call returns and the
// clothes change after waitSec2.
void GamePlayManager::ChangeGkOutLook(int ind) {
    startRoutine(DelayChangeGkOutLook(ind));
}

platform::Routine GamePlayManager::DelayChangeGkOutLook(int ind) {
    co_await platform::WaitForSeconds{waitSec2};
    CustomizationScript* looks = CustomizationScript::instance();
    // With no CustomizationScript the keeper counts as male, so the textures can still be chosen
    // from GKSkin.
    const bool male = !looks || looks->_genderStatus == PlayerGender::MenPlayer;
    // Outfits are numbered from 1: outfit 2 reads entry 1 of both lists, and outfit 0 becomes
    // index -1, which is logged and changes nothing. Skin and clothes must both exist, so the
    // keeper is never left half dressed here.
    const auto* skin = entry(male ? GKSkin : GKFemaleSkin, ind - 1);
    const auto* clothes = entry(GKClothes, ind - 1);
    if (!skin || !clothes) {
        Log::error("GamePlayManager.DelayChangeGkOutLook: no keeper outfit " + std::to_string(ind));
        co_return;
    }
    if (looks && GKPlayer) {
        if (male) {
            looks->ChangeGKHeadProp(*GKPlayer);
        } else {
            const int prop = platform::Random::Range(0, static_cast<int>(looks->HeadProps.size()));
            looks->ChangeHeadProp(*GKPlayer, prop);
            // The enabled prop is read back from the keeper, so this call has to follow
            // ChangeHeadProp.
            looks->FemalePlayerHairsChange(*GKPlayer, GameConstants::MultiplayerPlayerGKSkinNumber(),
                                           looks->getPlayerPropsEnableIndex(*GKPlayer), false);
        }
    }
    dress(GKSkinMaterial, *skin);
    dress(GKBodyMaterial, *clothes);
}

// Applies the stored choices to the kicker and the ball. The parts are independent: a missing
// kicker controller skips skin and body, but the football and head prop are still set.
void GamePlayManager::SetSelectedPlayerTextures() {
    CustomizationScript* looks = CustomizationScript::instance();
    PlayerAttributeController* kicker = Player ? Player->getComponent<PlayerAttributeController>() : nullptr;
    if (looks && kicker) {
        const int skinIndex = GenericVariables::getcurrSkin();
        const CustomisationItem* skin = nullptr;
        bool female = false;
        // The female branch counts only if the stored index exists in FemaleSkin. Otherwise female
        // stays false, the hair is left alone and the skin comes from Skins.
        if (looks->_genderStatus == PlayerGender::FemalePlayer) {
            skin = entry(looks->FemaleSkin, skinIndex);
            female = skin != nullptr;
        } else if (looks->_genderStatus != PlayerGender::MenPlayer) {
            Log::error("There is no enum selected for skin ");
        }
        if (female) {
            looks->FemalePlayerHairsChange(*Player, skinIndex, GenericVariables::getcurrProp(), false);
        } else {
            // A stored index beyond the list falls back to the first skin; the body below does the
            // same. If the list is empty, the texture stays as it is.
            skin = entry(looks->Skins, skinIndex);
            if (!skin) skin = entry(looks->Skins, 0);
        }
        if (skin) dress(kicker->UIPlayerSkin, skin->texture);

        const CustomisationItem* body = entry(looks->Bodys, GenericVariables::getcurrBody());
        if (!body) body = entry(looks->Bodys, 0);
        if (body) dress(kicker->UIPlayerBody, body->texture);
    }

    if (FootballRenderer)
        if (auto* balls = FootballRenderer->getComponent<BallRendererHandler>()) {
            // All footballs go off before the chosen one is switched on, so the previous choice
            // does not stay visible beside it.
            balls->DisableFootballs();
            int ball = GenericVariables::getcurrFootball();
            // A stored choice beyond the models on the pitch falls back to the first ball.
            if (!entry(balls->foorball_Renderers, ball)) {
                Log::warning("GamePlayManager.SetSelectedPlayerTextures: no football " +
                             std::to_string(ball) + ", using football 0");
                ball = 0;
            }
            if (const ObjectRef* model = entry(balls->foorball_Renderers, ball)) setShown(*model, true);
        }

    if (looks && Player) looks->ChangeHeadProp(*Player, GenericVariables::getcurrProp());
}

platform::Routine GamePlayManager::LevelDetailTextShowInGameplay(float delay) {
    co_await platform::WaitForSeconds{delay};
    if (!FloatingText3) co_return;
    Shoot* shoot = Shoot::share();
    // The starting point matters little, because the hint is moved to a fixed place in the world
    // before this routine ends.
    const glm::vec3 at = shoot ? shoot->transform().position() : glm::vec3(0.0f);
    platform::GameObject& hint = platform::instantiate(*FloatingText3, at, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    hint.setActive(true);
    if (auto* text = hint.getComponentInChildren<platform::TextMesh>()) {
        text->setColor(platform::colors::white);
        // The first entry is the one shown. With an empty list the text of the template stays.
        if (!LevelDetailShowInGameplay.empty()) text->setText(LevelDetailShowInGameplay.front());
    }
    hint.transform().setPosition(glm::vec3(0.0f, 2.8f, 0.0f));
    platform::destroy(hint, kHintSeconds);
}

// ---- Fireball
// -----------------------------------------------------------------------------------------------

void GamePlayManager::onFireballClick() {
    TutorialManager* tutorial = TutorialManager::instance();
    // This comes before the checks that can refuse the fireball, so a click ends the level 2 fire
    // tutorial even if no fireball is lit.
    if (tutorial && tutorial->FireTutorialBool && GameConstants::GetLevelNumber() == 2) {
        tutorial->TurnOffGameplayTutorial();
        setShown(AreaShoot, true);
        tutorial->FireTutorialBool = false;
    }

    Shoot* shoot = Shoot::share();
    if (FireBallActive()) return;
    if (shoot && shoot->BallShot) return;
    if (MenuManager* hub = MenuManager::Instance();
        hub && hub->MainPanels.size() > 1 && hub->MainPanels[1] && hub->MainPanels[1]->activeInHierarchy())
        return;
    // Spending the fireball is the last check. A click refused because one is already burning, the
    // ball is in flight or the first menu panel is open costs nothing.
    if (!GenericVariables::Removefire(1)) return;

    FireBallActive() = true;
    GoalKeeperLevel* keeper = GoalKeeperLevel::share();
    // Saved before the keeper is weakened, because restoreGKDifficulty sets the level back from
    // this value. A keeper at 3 plays at 2 during the fireball and returns to 3; a keeper at 1 is
    // not lowered further.
    previousGKDifficulty() = keeper ? keeper->_level : 0;
    Log::debug("previousGKDifficulty() " + std::to_string(previousGKDifficulty()));
    if (keeper && previousGKDifficulty() != 1) keeper->setLevel(previousGKDifficulty() - 1);
    if (shoot) {
        // The same increment is taken off again in restoreGKDifficulty, so fireballSpeedIncrement
        // must not change while a fireball is active.
        shoot->_zVelocity += shoot->fireballSpeedIncrement;
        if (auto* trail = shoot->_effect.get()) trail->setEnabled(false);
    }
    setShown(FireParticle, true);
    setShown(FireBallTriger, true);
    setShown(FireParticle2, true);
    if (HudManager* hud = HudManager::instance()) {
        hud->UpdateFireballs();
        if (GameConstants::getStartGamePlayTutorial() == "Yes") hud->UpdateFireballsForTutorial();
    }
}

// Undoes one onFireballClick and must run once for each: every call takes the increment off
// _zVelocity and writes the saved keeper level. Clearing FireBallActive is what lets the next
// click through.
void GamePlayManager::restoreGKDifficulty() {
    if (GoalKeeperLevel* keeper = GoalKeeperLevel::share()) keeper->setLevel(previousGKDifficulty());
    FireBallActive() = false;
    if (Shoot* shoot = Shoot::share()) shoot->_zVelocity -= shoot->fireballSpeedIncrement;
    setShown(FireParticle, false);
    setShown(FireBallTriger, false);
    setShown(FireParticle2, false);
    if (Football)
        if (auto* collider = Football->getComponent<platform::Collider>()) collider->setEnabled(true);
}
