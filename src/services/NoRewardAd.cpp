/*
 * Stops time when the dialog is enabled and restarts it on close, in the gameplay scene only;
 * elsewhere the dialog just opens and closes.
 */
#include "services/NoRewardAd.h"

#include "data/Screens.h"
#include "menus/MenuManager.h"
#include "platform/gameobject.h"
#include "platform/scene.h"
#include "platform/ui/builder.h"
#include "platform/ui/button.h"

namespace {
bool inGameplay() {
    return platform::SceneLoader::activeSceneName() == screens::kGameplay.name;
}
}  // namespace

void NoRewardAd::onEnable() {
    if (inGameplay()) MenuManager::ChangeTimeScale(0.0f);
}

// Time goes back to 1.0, not to a remembered value. The dialog is hidden rather than destroyed, so
// it can be shown again.
void NoRewardAd::OnClickClose() {
    if (inGameplay()) MenuManager::ChangeTimeScale(1.0f);
    gameObject().setActive(false);
}

NoRewardAd& addNoRewardAd(platform::GameObject& dialog) {
    auto& component = dialog.addComponent<NoRewardAd>();
    auto close = platform::ui::makeButton(dialog, "NoRewardAd.OnClickClose",
                                          platform::ui::at(0.5f, 0.5f, 0, -200, 300, 120), "OK");
    close.button.onClick.add(&component, &NoRewardAd::OnClickClose);
    return component;
}
