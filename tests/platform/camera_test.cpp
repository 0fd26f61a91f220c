/*
 * Checks how a camera maps between world points and pixels, and how the current screen size can be
 * replaced for a while. The camera takes the screen size as an argument, so its results do not
 * hang on what Screen reports. Pixels count from the bottom-left corner, and the z of a screen
 * point is its depth in front of the camera. Known points fix the mapping first, and then round
 * trips and the projection matrices are held against it.
 */
#include <gtest/gtest.h>

#include "platform/camera.h"
#include "platform/math.h"
#include "platform/screen.h"

using namespace platform;

namespace {

// Compares axis by axis, so a failure shows which one is off. The tolerance is absolute, in pixels
// or world units as the caller needs.
void expectNear(const glm::vec3& a, const glm::vec3& b, float tol) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

}  // namespace

TEST(Screen, DefaultIsPortraitAndScopedOverrideRestores) {
    EXPECT_EQ(Screen::width(), 1080);
    EXPECT_EQ(Screen::height(), 1920);
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::Portrait);
    {
        ScreenSize wide{1920, 1080};
        ScopedScreen use(wide);
        EXPECT_EQ(Screen::width(), 1920);
        // Nothing sets the orientation: it follows from the width being greater than the height.
        EXPECT_EQ(Screen::orientation(), ScreenOrientation::Landscape);
    }
    EXPECT_EQ(Screen::width(), 1080);
}

TEST(Camera, WorldToScreenOfKnownPoints) {
    const ScreenSize screen;  // 1080 x 1920, aspect 0.5625
    CameraModel cam;
    cam.fieldOfView = 90.0f;  // tan(45°) = 1: the view spans ±1 high and ±0.5625 wide at distance 1
    expectNear(cam.worldToScreenPoint({0, 0, 2}, screen), {540, 960, 2}, 1e-3f);
    expectNear(cam.worldToScreenPoint({0.5625f, 1, 1}, screen), {1080, 1920, 1}, 1e-2f);
    expectNear(cam.worldToScreenPoint({-0.5625f * 4, -4, 4}, screen), {0, 0, 4}, 1e-2f);  // bottom-left

    // Turned by a yaw of 90°, the camera looks along +x and +z lies to its left.
    cam.rotation = eulerToQuat({0, 90, 0});
    cam.position = {1, 0, 0};
    // The point lies (2, 0, 1) from the camera. The 2 along +x is its depth, and the 1 along +z
    // puts it left of the middle column at 540.
    const glm::vec3 p = cam.worldToScreenPoint({3, 0, 1}, screen);
    EXPECT_NEAR(p.z, 2.0f, 1e-5f);
    EXPECT_LT(p.x, 540.0f);

    CameraModel ortho;
    ortho.orthographic = true;
    ortho.orthographicSize = 5.0f;
    // orthographicSize is half the height of the view, so y = 5 lands on the top edge at 1920 and
    // depth has no effect on it.
    expectNear(ortho.worldToScreenPoint({0, 5, 10}, screen), {540, 1920, 10}, 1e-3f);
    EXPECT_EQ(ortho.screenPointToRay({100, 200}, screen).direction, glm::vec3(0, 0, 1));
}

TEST(Camera, ScreenToRayToWorldRoundTrip) {
    const ScreenSize screens[] = {ScreenSize{}, ScreenSize{1920, 1080}};
    for (const ScreenSize& screen : screens) {
        for (bool orthographic : {false, true}) {
            CameraModel cam;
            cam.position = {0.4f, 1.7f, -27.0f};
            cam.rotation = eulerToQuat({6, 12, 0});
            cam.fieldOfView = 35.0f;
            cam.orthographic = orthographic;
            // On the landscape screen, 1900 is above the top edge at 1080. The mapping must not
            // clamp such points, or the round trip would fail.
            for (const glm::vec2& px : {glm::vec2(540, 960), glm::vec2(10, 1900), glm::vec2(1000, 33)}) {
                const Ray ray = cam.screenPointToRay(px, screen);
                EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-6f);
                const glm::vec3 world = ray.point(20.0f);
                const glm::vec3 back = cam.worldToScreenPoint(world, screen);
                EXPECT_NEAR(back.x, px.x, 0.05f);
                EXPECT_NEAR(back.y, px.y, 0.05f);
                // Uses the depth in back.z, not the 20 units along the ray: away from the middle
                // of a perspective view the two differ.
                expectNear(cam.screenToWorldPoint(back, screen), world, 1e-3f);
                // The renderer's matrices agree with the pixel mapping.
                const glm::vec4 clip =
                    cam.projectionMatrix(screen) * cam.worldToCameraMatrix() * glm::vec4(world, 1.0f);
                // Dividing by w gives -1 to 1 across the screen, which is then scaled to pixels: 0
                // becomes 0.5 and, at a width of 1080, pixel 540.
                EXPECT_NEAR((clip.x / clip.w + 1.0f) * 0.5f * static_cast<float>(screen.width), px.x, 0.05f);
                EXPECT_NEAR((clip.y / clip.w + 1.0f) * 0.5f * static_cast<float>(screen.height), px.y, 0.05f);
            }
        }
    }
}
