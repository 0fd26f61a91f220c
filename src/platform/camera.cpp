/*
 * Converts between world space and screen pixels by way of camera space and normalised coordinates
 * from -1 to 1. CameraModel does the arithmetic from its own fields and a given screen size, so it
 * needs no scene. Camera adds the scene: each of its conversions builds a fresh model from the
 * object's transform and uses the current screen. The static lookups search the current engine's
 * world and find nothing when no engine is current.
 */
#include "platform/camera.h"

#include <cmath>

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/engine.h"
#include "platform/gameobject.h"

namespace platform {

namespace {

// Half extents of the view at distance 1 (perspective) or of the whole view (orthographic).
glm::vec2 halfExtents(const CameraModel& cam, const ScreenSize& screen) {
    const float aspect = cam.aspectFor(screen);
    if (cam.orthographic) return glm::vec2(cam.orthographicSize * aspect, cam.orthographicSize);
    // Half the vertical angle gives the half height at distance 1: 60 degrees gives tan(30) =
    // 0.577, and an aspect of 2 makes the half width 1.155.
    const float t = std::tan(glm::radians(cam.fieldOfView) * 0.5f);
    return glm::vec2(t * aspect, t);
}

glm::vec2 pixelsToNdc(const glm::vec2& p, const ScreenSize& screen) {
    // Maps 0 to -1 and the full size to 1, so x = 480 on a 1920 wide screen gives -0.5.
    return glm::vec2(p.x / static_cast<float>(screen.width) * 2.0f - 1.0f,
                     p.y / static_cast<float>(screen.height) * 2.0f - 1.0f);
}

}  // namespace

glm::vec3 CameraModel::worldToScreenPoint(const glm::vec3& world, const ScreenSize& screen) const {
    // Undoes the camera's placement in reverse order, position first and then rotation, which
    // leaves z as the distance along the forward axis.
    const glm::vec3 local = glm::inverse(rotation) * (world - position);
    const glm::vec2 half = halfExtents(*this, screen);
    glm::vec2 ndc;
    if (orthographic) {
        ndc = glm::vec2(local.x, local.y) / half;
    } else {
        // A point in the camera's own plane has no perspective projection, and the division below
        // would be by zero.
        if (local.z == 0.0f) return glm::vec3(0.0f, 0.0f, 0.0f);
        // The visible extent grows with distance, hence the factor z. Behind the camera z is
        // negative and mirrors x and y, so callers must check the sign of the returned z.
        ndc = glm::vec2(local.x, local.y) / (half * local.z);
    }
    return glm::vec3((ndc.x + 1.0f) * 0.5f * static_cast<float>(screen.width),
                     (ndc.y + 1.0f) * 0.5f * static_cast<float>(screen.height), local.z);
}

glm::vec3 CameraModel::screenToWorldPoint(const glm::vec3& screenPoint, const ScreenSize& screen) const {
    const glm::vec2 ndc = pixelsToNdc(glm::vec2(screenPoint), screen);
    const glm::vec2 half = halfExtents(*this, screen);
    // An orthographic view is equally wide at every depth, so z then only moves the point forward.
    // In perspective z = 0 yields the camera position for every pixel.
    const float scale = orthographic ? 1.0f : screenPoint.z;
    const glm::vec3 local(ndc.x * half.x * scale, ndc.y * half.y * scale, screenPoint.z);
    return position + rotation * local;
}

Ray CameraModel::screenPointToRay(const glm::vec2& screenPoint, const ScreenSize& screen) const {
    const glm::vec2 ndc = pixelsToNdc(screenPoint, screen);
    const glm::vec2 half = halfExtents(*this, screen);
    Ray ray;
    if (orthographic) {
        // Orthographic rays are parallel: the pixel shifts the origin, while the direction stays
        // the same.
        ray.origin = position + rotation * glm::vec3(ndc.x * half.x, ndc.y * half.y, nearClip);
        ray.direction = forward();
    } else {
        const glm::vec3 local(ndc.x * half.x, ndc.y * half.y, 1.0f);
        // local has z = 1, so scaling it by nearClip puts the origin on the near plane, not at
        // that distance along the ray.
        ray.origin = position + rotation * (local * nearClip);
        ray.direction = glm::normalize(rotation * local);
    }
    return ray;
}

glm::mat4 CameraModel::worldToCameraMatrix() const {
    // The translation stands on the right so that it applies first, matching worldToScreenPoint().
    return glm::mat4_cast(glm::inverse(rotation)) * glm::translate(glm::mat4(1.0f), -position);
}

glm::mat4 CameraModel::projectionMatrix(const ScreenSize& screen) const {
    // Camera space looks along +z with +x right: mirror z so the usual right-handed projections apply.
    const glm::mat4 flipZ = glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 1.0f, -1.0f));
    const float aspect = aspectFor(screen);
    if (orthographic) {
        const float h = orthographicSize;
        return glm::ortho(-h * aspect, h * aspect, -h, h, nearClip, farClip) * flipZ;
    }
    return glm::perspective(glm::radians(fieldOfView), aspect, nearClip, farClip) * flipZ;
}

CameraModel Camera::model() const {
    // Works on a copy: the position, rotation and active flag stored in model_ are never updated
    // and must not be read in place of this result.
    CameraModel m = model_;
    m.position = transform().position();
    m.rotation = transform().rotation();
    m.active = isActiveAndEnabled();
    return m;
}

Ray Camera::screenPointToRay(const glm::vec2& screenPoint) const {
    return model().screenPointToRay(screenPoint, Screen::current());
}

glm::vec3 Camera::worldToScreenPoint(const glm::vec3& world) const {
    return model().worldToScreenPoint(world, Screen::current());
}

glm::vec3 Camera::screenToWorldPoint(const glm::vec3& screenPoint) const {
    return model().screenToWorldPoint(screenPoint, Screen::current());
}

Camera* Camera::main() {
    Engine* engine = Engine::currentOrNull();
    if (!engine) return nullptr;
    for (Camera* c : engine->world().findObjectsOfType<Camera>()) {
        if (c->isActiveAndEnabled() && c->compareTag("MainCamera")) return c;
    }
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    Engine* engine = Engine::currentOrNull();
    if (!engine) return out;
    for (Camera* c : engine->world().findObjectsOfType<Camera>()) {
        if (c->isActiveAndEnabled()) out.push_back(c);
    }
    // The stable sort keeps cameras of equal depth in the order the world returned them.
    std::stable_sort(out.begin(), out.end(),
                     [](const Camera* a, const Camera* b) { return a->depth() < b->depth(); });
    return out;
}

}  // namespace platform
