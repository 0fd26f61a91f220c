#pragma once
// A film before the menus: it plays its clip and then loads the menus scene, or sooner through its skip
// button, which the game's very first start does not offer.
#include "platform/component.h"
#include "platform/gameobject.h"
#include "platform/object.h"
#include "platform/video.h"

class VideoCutsceneScript : public platform::Component {
  public:
    platform::Ref<platform::GameObject> skipButton;
    platform::Ref<platform::GameObject> videoPlayer;  // carries the video player

    void onEnable() override;
    void start() override;
    void onDisable() override;

    void SkipButtonClicked();
    void EndReached(platform::VideoPlayer& player);
};
