#include "kick/CameraManager.h"

#include <cmath>

#include "data/GameConstants.h"
#include "data/GenericVariables.h"
#include "kick/Shoot.h"
#include "kick/SmoothLookAt.h"
#include "levelplay/GamePlayManager.h"
#include "menus/TutorialManager.h"
#include "platform/camera.h"
#include "platform/clone.h"
#include "platform/log.h"
#include "platform/math.h"
#include "platform/physics.h"
#include "platform/screen.h"

using platform::Log;

namespace {

constexpr float kStartDistance = -9.5f;
constexpr float kSettledDistance = -9.0f;
constexpr float kDistanceStep = 0.08f;
constexpr float kPitchDegrees = 6.0f;
constexpr float kKickAreaDelay = 0.15f;  // real seconds
constexpr float kFlightSeconds = 3.0f;
constexpr float kIntroSeconds = 6.0f;
const glm::vec3 kIntroStart(0.0f, 1.5f, -60.0f);

SmoothLookAt* lookAtOf(const platform::Ref<platform::GameObject>& camera) {
    return camera ? camera->getComponent<SmoothLookAt>() : nullptr;
}

void setShown(const platform::Ref<platform::GameObject>& object, bool shown) {
    if (object) object->setActive(shown);
}

}  // namespace

void CameraManager::awake() {
    registerSingleton(*this, SingletonRule::LatestWins);
    if (_cameraMain) _cameraMainComponent = _cameraMain->getComponent<platform::Camera>();
}

void CameraManager::start() {
    updateCameraFOV();
    Shoot::EventShoot().add(this, &CameraManager::onShoot);
}

void CameraManager::onDestroy() {
    Shoot::EventShoot().remove(this, &CameraManager::onShoot);
}

void CameraManager::remapReferences(const platform::CloneMap& map) {
    map.remap(_cameraMain);
    map.remap(_cameraBack);
    map.remap(_camerasMain);
    map.remap(_cameraMainComponent);
    map.remap(_colliderFullScreen);
    map.remap(ball);
}

void CameraManager::reset() {
    _tweenCamera.kill();
    if (SmoothLookAt* look = lookAtOf(_cameraMain)) look->target.reset();
    _isCameraMoving = false;
    // A framing still running from an earlier reset would step the camera twice as fast.
    stopRoutine(IEobject);
    IEobject = startRoutine(frameNewTurn());
    EventReset().raise();
}

platform::Routine CameraManager::frameNewTurn() {
    ForceReposition = false;
    cameraMainDistanceToBall = kStartDistance;
    if (!ball || !_cameraMain) Log::error("CameraManager: ball or main camera is not set");
    while (!ForceReposition) {
        if (!framingStep()) break;
        co_await platform::WaitForSeconds{WaitTime};
    }
}

bool CameraManager::framingStep() {
    const Shoot* shoot = Shoot::share();
    const bool ballShot = shoot && shoot->BallShot;
    if (cameraMainDistanceToBall < kSettledDistance && !ballShot) {
        platform::Transform* framed = ball.get();
        platform::Transform* camera = _cameraMain ? &_cameraMain->transform() : nullptr;
        cameraMainDistanceToBall += kDistanceStep;
        if (!framed || !camera) return true;
        const glm::vec3 b = framed->position();
        diff = platform::normalizeOrZero(-b);
        const bool offsetAim =
            GameConstants::Mode() == 59 || GameConstants::Mode() == 60 || GameConstants::Mode() == 61;
        angleRadian = std::atan2(diff.x, offsetAim ? diff.z - 0.1f : diff.z);
        angle = angleRadian * platform::kRadToDeg;
        pos = glm::vec3(b.x + cameraMainDistanceToBall * std::sin(angleRadian), cameraMainY,
                        b.z + cameraMainDistanceToBall * std::cos(angleRadian));
        rotation = glm::vec3(kPitchDegrees, angle, 0.0f);
        camera->setPosition(pos);
        camera->setRotation(platform::eulerToQuat(rotation));
        return true;
    }

    GamePlayManager* gpm = GamePlayManager::instance();
    const TutorialManager* tutorial = TutorialManager::instance();
    const bool fireTutorial = tutorial && tutorial->FireTutorialBool && GameConstants::GetLevelNumber() == 2;
    if (fireTutorial || GenericVariables::IsFutsalModeCutCamsPlayring()) {
        Log::debug("........................Area Shoot False........................");
        if (gpm)
            setShown(gpm->AreaShoot, false);
        else
            Log::error("CameraManager: GamePlayManager.sInstance is null");
    } else if (!gpm) {
        Log::error("CameraManager: GamePlayManager.sInstance is null");
    } else if (!gpm->LevelEndBool) {
        Log::debug("........................Area Shoot True........................");
        startRoutine(showKickAreaLater());
    }
    ForceReposition = true;
    return false;
}

platform::Routine CameraManager::showKickAreaLater() {
    co_await platform::WaitForSecondsRealtime{kKickAreaDelay};
    if (GamePlayManager* gpm = GamePlayManager::instance()) setShown(gpm->AreaShoot, true);
}

void CameraManager::onShoot() {
    if (GameConstants::CurrentGameMode() == GameMode::PracticeMode) testXZ = 1.0f;
    if (_isCameraMoving) return;
    platform::Transform* framed = ball.get();
    if (!framed || !_cameraMain) {
        Log::error("CameraManager: ball or main camera is not set");
        return;
    }
    _isCameraMoving = true;
    if (SmoothLookAt* look = lookAtOf(_cameraMain)) look->target = framed;
    const glm::vec3 b = framed->position();
    _tweenCamera = platform::Tweens::move(_cameraMain->transform(),
                                          glm::vec3(b.x * testXZ, testY, b.z * testXZ), kFlightSeconds);
    _currentFOV = static_cast<float>(_FOVportrait);
}

void CameraManager::updateCameraFOV() {
    isPortrait = platform::Screen::width() < platform::Screen::height();
    const float fov = static_cast<float>(isPortrait ? _FOVportrait : _FOVlandscape);
    for (const platform::Ref<platform::Camera>& ref : _camerasMain)
        if (platform::Camera* camera = ref.get(); camera && !camera->orthographic())
            camera->setFieldOfView(fov);
}

void CameraManager::turnOn() {
    setShown(_cameraMain, true);
    setShown(_cameraBack, false);
}

void CameraManager::turnOff() {
    setShown(_cameraMain, false);
    setShown(_cameraBack, false);
}

void CameraManager::introMovement(std::function<void()> callback, platform::Transform* target) {
    EventBeginIntroMovement().raise();
    if (!_cameraMain || !target) {
        Log::error("CameraManager: main camera or intro target is not set");
        return;
    }
    platform::Transform& camera = _cameraMain->transform();
    camera.setRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    camera.setPosition(kIntroStart);
    const glm::vec3 t = target->position();
    platform::Tweens::path(camera, {kIntroStart, glm::vec3(t.x / 2.0f, 6.0f, (t.z - 60.0f) / 2.0f), t},
                           kIntroSeconds)
        .ease(platform::Ease::InOutQuad)
        .onComplete([callback = std::move(callback)] {
            if (callback) callback();
            EventEndIntroMovement().raise();
        });
    platform::Tweens::rotate(camera, target->rotation(), kIntroSeconds).ease(platform::Ease::InOutQuad);
}
