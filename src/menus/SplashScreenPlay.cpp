/*
 * One coroutine, begun in start, drives the whole sequence; the video, its image and its sound are
 * each optional, so the menus are reached without them.
 */
#include "menus/SplashScreenPlay.h"

#include "data/Screens.h"
#include "platform/audio.h"
#include "platform/objects.h"
#include "platform/ui/image.h"
#include "platform/video.h"

void SplashScreenPlay::start() {
    startRoutine(SplashPlayer());
}

platform::Routine SplashScreenPlay::SplashPlayer() {
    if (videoPlayer) videoPlayer->prepare();
    // One wait only: a video still not prepared then plays anyway.
    if (!videoPlayer || !videoPlayer->isPrepared()) co_await platform::WaitForSeconds{kPrepareWait};
    if (rawImage) rawImage->gameObject().setActive(true);
    if (videoPlayer) videoPlayer->play();
    if (audioSource) audioSource->play();
    co_await platform::WaitForSeconds{kPlaySeconds};
    bye();
}

void SplashScreenPlay::bye() {
    // Shown before the load is requested, so that it covers the wait. The copy is activated
    // explicitly, since a template may be inactive.
    if (loadingMenu) platform::instantiate(*loadingMenu).setActive(true);
    platform::SceneLoader::loadSceneAsync(screens::kMenus.buildIndex);
    platform::destroy(gameObject());
}

void SplashScreenPlay::ReloadScene() {
    platform::SceneLoader::loadScene(screens::kSplash.buildIndex);
}
