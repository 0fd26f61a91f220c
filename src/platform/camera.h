#pragma once
// Camera projection: screen points to rays and world points to screen points. A camera looks along its +z
// axis with +y up and +x towards the right of the screen. Screen points are pixels, origin bottom-left, y up.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <vector>

#include "platform/component.h"
#include "platform/screen.h"

namespace platform {

struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};  // unit length

    glm::vec3 point(float distance) const { return origin + direction * distance; }
};

class CameraModel {
  public:
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};

    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClip = 0.3f;
    float farClip = 1000.0f;
    bool orthographic = false;
    float orthographicSize = 5.0f;  // half the view height in world units
    float aspect = 0.0f;            // width / height; 0 follows the screen
    float depth = 0.0f;             // cameras draw in increasing depth
    bool active = true;

    float aspectFor(const ScreenSize& screen) const { return aspect > 0.0f ? aspect : screen.aspect(); }
    glm::vec3 forward() const { return rotation * glm::vec3(0.0f, 0.0f, 1.0f); }

    // Pixels (x, y) and, in z, the distance in front of the camera along its forward axis (negative behind
    // it).
    glm::vec3 worldToScreenPoint(const glm::vec3& world, const ScreenSize& screen) const;
    // Inverse of worldToScreenPoint: z is the distance in front of the camera.
    glm::vec3 screenToWorldPoint(const glm::vec3& screenPoint, const ScreenSize& screen) const;
    // The ray from the near plane through the pixel.
    Ray screenPointToRay(const glm::vec2& screenPoint, const ScreenSize& screen) const;

    // For the renderer: camera space has +z forward, so the projection maps +z depth into the view.
    glm::mat4 worldToCameraMatrix() const;
    glm::mat4 projectionMatrix(const ScreenSize& screen) const;
};

// A camera on a scene object: the model placed at the object's transform, on the current screen.
class Camera : public Component {
  public:
    // The first live camera tagged "MainCamera", in creation order; null when there is none.
    static Camera* main();
    // Live cameras in drawing order: increasing depth, then creation order.
    static std::vector<Camera*> allCameras();

    float fieldOfView() const { return model_.fieldOfView; }
    void setFieldOfView(float degrees) { model_.fieldOfView = degrees; }
    float nearClipPlane() const { return model_.nearClip; }
    void setNearClipPlane(float d) { model_.nearClip = d; }
    float farClipPlane() const { return model_.farClip; }
    void setFarClipPlane(float d) { model_.farClip = d; }
    bool orthographic() const { return model_.orthographic; }
    void setOrthographic(bool on) { model_.orthographic = on; }
    float orthographicSize() const { return model_.orthographicSize; }
    void setOrthographicSize(float s) { model_.orthographicSize = s; }
    float aspect() const { return model_.aspectFor(Screen::current()); }
    void setAspect(float a) { model_.aspect = a; }  // 0 follows the screen again
    float depth() const { return model_.depth; }
    void setDepth(float d) { model_.depth = d; }

    Ray screenPointToRay(const glm::vec2& screenPoint) const;
    glm::vec3 worldToScreenPoint(const glm::vec3& world) const;
    glm::vec3 screenToWorldPoint(const glm::vec3& screenPoint) const;
    // The projection placed where the object stands now.
    CameraModel model() const;

  private:
    CameraModel model_;
};

}  // namespace platform
