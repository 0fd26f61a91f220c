#pragma once
// The splash: prepares and plays the intro video with its sound, then shows the loading menu and loads the
// menus scene in the background.
#include "platform/component.h"
#include "platform/gameobject.h"
#include "platform/object.h"
#include "platform/routine.h"

namespace platform {
class AudioSource;
class VideoPlayer;
namespace ui {
class Image;
}
}  // namespace platform

class SplashScreenPlay : public platform::Component {
  public:
    static constexpr float kPrepareWait = 2.0f;
    static constexpr float kPlaySeconds = 5.0f;

    platform::Ref<platform::GameObject> loadingMenu;  // template
    platform::Ref<platform::ui::Image> rawImage;      // shows the video
    platform::Ref<platform::VideoPlayer> videoPlayer;
    platform::Ref<platform::AudioSource> audioSource;
    platform::Ref<platform::GameObject> logo;

    SplashScreenPlay() = default;
    SplashScreenPlay(const SplashScreenPlay&) = default;

    void start() override;

    platform::Routine SplashPlayer();
    void bye();
    void ReloadScene();
};
