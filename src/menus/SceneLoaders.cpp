/*
 * Components that switch scenes on a button call or after a delay, each passing a scene name or
 * build index to SceneLoader.
 */
#include "menus/SceneLoaders.h"

#include "data/GameConstants.h"
#include "data/Screens.h"
#include "platform/objects.h"

void LoadScene::LoadSceneName(const std::string& sceneName) {
    platform::SceneLoader::loadScene(sceneName);
}

void LoadSceneManager::start() {
    invoke("LoadScene", delay, &LoadSceneManager::LoadScene);
}

void LoadSceneManager::LoadScene() {
    platform::SceneLoader::loadScene(sceneName);
}

void temoKD::sceneLoad() {
    platform::SceneLoader::loadScene(screens::kMenus.name);
}

void SettingScript::SettingsClicked() {
    if (settingsPanel) settingsPanel->setActive(true);
}

void SettingScript::HomeClicked() {
    // With no settingsPanel bound, the component hides its own object instead.
    if (settingsPanel)
        settingsPanel->setActive(false);
    else
        gameObject().setActive(false);
    if (overlay) overlay->setActive(false);
    // Zeroed by hand, since the score lives outside this component.
    GameConstants::score() = 0.0f;
    platform::SceneLoader::loadScene(screens::kSplash.buildIndex);
}
