#pragma once
// Frames each turn from behind the ball, then flies the main camera after the ball on every launch while
// its SmoothLookAt keeps it turned to the ball. Each new turn it shows the kick area again once the camera
// has settled.
#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "data/SessionSingletons.h"
#include "platform/component.h"
#include "platform/event.h"
#include "platform/gameobject.h"
#include "platform/object.h"
#include "platform/routine.h"
#include "platform/transform.h"
#include "platform/tween.h"

namespace platform {
class Camera;
class Collider;
}  // namespace platform

class CameraManager : public platform::Component {
  public:
    CameraManager() = default;
    CameraManager(const CameraManager&) = default;

    static CameraManager* share() { return sessionInstance<CameraManager>(); }  // the latest created

    // Fresh with every game session.
    struct SessionState {
        platform::Event<> EventReset;
        platform::Event<> EventBeginIntroMovement;
        platform::Event<> EventEndIntroMovement;
    };
    static platform::Event<>& EventReset() { return sessionPart<SessionState>().EventReset; }
    static platform::Event<>& EventBeginIntroMovement() {
        return sessionPart<SessionState>().EventBeginIntroMovement;
    }
    static platform::Event<>& EventEndIntroMovement() {
        return sessionPart<SessionState>().EventEndIntroMovement;
    }

    platform::Ref<platform::GameObject> _cameraMain;
    platform::Ref<platform::GameObject> _cameraBack;
    std::vector<platform::Ref<platform::Camera>> _camerasMain;  // their field of view follows the screen
    int _FOVportrait = 35;
    int _FOVlandscape = 30;
    bool isPortrait = true;
    platform::Ref<platform::Camera> _cameraMainComponent;  // finger rays are cast through it
    platform::Ref<platform::Collider> _colliderFullScreen;
    float yBackCamera = 1.0f;
    float cameraMainDistanceToBall = -5.0f;  // along the shot line; negative is behind the ball
    float cameraMainY = 1.7f;
    float WaitTime = 0.01f;  // game seconds between framing steps
    platform::Ref<platform::Transform> ball;
    float angleRadian = 0.0f;
    float angle = 0.0f;  // heading from the ball to the goal centre, degrees
    glm::vec3 diff{0.0f};
    glm::vec3 pos{0.0f};
    glm::vec3 rotation{0.0f};
    bool ForceReposition = false;  // ends the framing routine
    platform::RoutineHandle IEobject;
    bool _isCameraMoving = false;  // the after-kick flight runs
    platform::Tween _tweenCamera;
    float testXZ = 0.8f;  // share of the ball's x and z the flight heads to
    float testY = 5.0f;   // flight end height
    float _currentFOV = 0.0f;

    void awake() override;
    void start() override;
    void onDestroy() override;
    void remapReferences(const platform::CloneMap& map) override;

    // Ends the flight and frames the new turn.
    void reset();
    void updateCameraFOV();
    void turnOn();   // main camera on, back camera off
    void turnOff();  // both off
    // Flies the camera in from far behind the goal to the target's placement over 6 s.
    void introMovement(std::function<void()> callback, platform::Transform* target);

    // On each launch of the player's ball.
    void onShoot();

  private:
    platform::Routine frameNewTurn();
    platform::Routine showKickAreaLater();
    // One step of framing; false once the camera has settled.
    bool framingStep();
};
