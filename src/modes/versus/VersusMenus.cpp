#include "modes/versus/VersusMenus.h"

#include <string>

#include "menus/MenuManager.h"
#include "modes/versus/MultiplayerGameOverMenuHandler.h"
#include "platform/gameobject.h"
#include "platform/ui/builder.h"
#include "platform/ui/button.h"

namespace versusscene {

namespace ui = platform::ui;
using platform::GameObject;

namespace {

ui::Place at(float ax, float ay, float x, float y, float w, float h) {
    return ui::Place{{ax, ay}, {x, y}, {w, h}};
}

void postMatch(MenuManager& hub, GameObject& root) {
    const std::string name = "MultiplayerGameOverMenuHandler";
    GameObject& panel = ui::makePanel(root, name, ui::Place::fill(), false);
    auto& h = panel.addComponent<MultiplayerGameOverMenuHandler>();
    h.PlayerScore = &ui::makeText(panel, name + ".PlayerScore", at(0.3f, 0.7f, 0, 0, 200, 120), "0", 90);
    h.OpponentScoreScore =
        &ui::makeText(panel, name + ".OpponentScoreScore", at(0.7f, 0.7f, 0, 0, 200, 120), "0", 90);
    h.OpponentPlayerNameScore =
        &ui::makeText(panel, name + ".OpponentPlayerNameScore", at(0.7f, 0.78f, 0, 0, 400, 80), "", 44);
    auto bubble = [&](const std::string& field, float x, const char* first, const char* second,
                      std::array<MultiplayerGameOverMenuHandler::ObjectRef, 2>& texts) {
        GameObject& b = ui::makePanel(panel, name + "." + field, at(x, 0.55f, 0, 0, 420, 140), false);
        texts[0] = &ui::makeText(b, name + "." + field + "Text.0", ui::Place::fill(), first, 36).gameObject();
        texts[1] =
            &ui::makeText(b, name + "." + field + "Text.1", ui::Place::fill(), second, 36).gameObject();
        return &b;
    };
    h.PlayerChat = bubble("PlayerChat", 0.3f, "Rematch?", "Good game, bye!", h.PlayerChatText);
    h.OpponentPlayerChat =
        bubble("OpponentPlayerChat", 0.7f, "Rematch!", "Sorry, I have to go.", h.OpponentChatText);
    h.CoinsPanel = &ui::makePanel(panel, name + ".CoinsPanel", at(0.5f, 0.4f, 0, 0, 500, 120), false);
    ui::makeText(*h.CoinsPanel, name + ".CoinsPanelText", ui::Place::fill(), "500", 60);
    auto rematch = ui::makeButton(panel, name + ".RematchButton", at(0.3f, 0.15f, 0, 0, 360, 140), "Rematch");
    rematch.button.onClick.add(&h, &MultiplayerGameOverMenuHandler::RematchButtonClick);
    h.RematchButton = &rematch.object;
    auto next = ui::makeButton(panel, name + ".ContinueButton", at(0.7f, 0.15f, 0, 0, 360, 140), "Continue");
    next.button.onClick.add(&h, &MultiplayerGameOverMenuHandler::ContinueButtonPressed);
    h.ContinueButton = &next.object;
    h.HandTutorial = &ui::makeElement(panel, name + ".HandTutorial", at(0.7f, 0.25f, 0, 0, 100, 100), false);
    for (const MenuManager::ObjectRef* screen : {&hub.MultiplayerPassedScreen, &hub.MultiplayerFailedScreen})
        if (*screen) (*screen)->addComponent<SharedPanelLink>().panel = &panel;
}

void pauseMenu(MenuManager& hub) {
    if (!hub.UIMultiplayerPauseMenu) return;
    GameObject& menu = *hub.UIMultiplayerPauseMenu;
    auto& pause = menu.addComponent<MultiplayerPauseMenu>();
    auto home = ui::makeButton(menu, "MultiplayerPauseMenu.OnHomeButtonClick",
                               at(0.35f, 0.4f, 0, 0, 300, 120), "Home");
    home.button.onClick.add(&pause, &MultiplayerPauseMenu::OnHomeButtonClick);
    auto close = ui::makeButton(menu, "MultiplayerPauseMenu.OnCloseButtonClick",
                                at(0.65f, 0.4f, 0, 0, 300, 120), "Close");
    close.button.onClick.add(&pause, &MultiplayerPauseMenu::OnCloseButtonClick);
}

}  // namespace

void buildVersusScreens(MenuManager& hub, GameObject& root) {
    postMatch(hub, root);
    pauseMenu(hub);
}

}  // namespace versusscene
