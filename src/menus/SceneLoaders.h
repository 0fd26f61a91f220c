#pragma once
// Small scene-loading components bound to buttons or placed in scenes.
#include <string>

#include "platform/component.h"
#include "platform/gameobject.h"
#include "platform/object.h"

class LoadScene : public platform::Component {
  public:
    void LoadSceneName(const std::string& sceneName);
};

// Loads sceneName delay seconds after it starts.
class LoadSceneManager : public platform::Component {
  public:
    float delay = 3.0f;
    std::string sceneName = "MainMenu";  // set in the scene: the default names no scene

    void start() override;
    void LoadScene();
};

class temoKD : public platform::Component {
  public:
    void sceneLoad();
};

class SettingScript : public platform::Component {
  public:
    platform::Ref<platform::GameObject> settingsPanel;
    platform::Ref<platform::GameObject> overlay;

    void SettingsClicked();
    void HomeClicked();
};
