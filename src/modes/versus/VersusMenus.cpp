/*
 * Creates the widgets of the versus screens in code and wires them to the components that run
 * them. Each builder adds a handler to a panel, makes the texts, icons and buttons beneath it,
 * stores them in the handler's fields and binds the button clicks to the handler's methods. The
 * shoot-outs' post-match panel is new and hangs under root; the other builders fill panels the hub
 * already holds and return early when the hub has none. chatBubble, reel and connectionTexts make
 * the pieces that more than one screen needs. Once building is done, the handlers reach their
 * widgets through the stored references.
 */
#include "modes/versus/VersusMenus.h"

#include <string>

#include "menus/MenuManager.h"
#include "modes/versus/MultiplayerGameOverMenuHandler.h"
#include "modes/versus/MutliplayerVersusScreen.h"
#include "modes/versus/QuickShootMultiplayerGameOverScreen.h"
#include "modes/versus/QuickShootMultiplayerVersusScreen.h"
#include "modes/versus/QuickShootsMultiplayerManager.h"
#include "modes/versus/SlotMachine.h"
#include "modes/versus/VersusEntryScreens.h"
#include "platform/gameobject.h"
#include "platform/ui/builder.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_view.h"

namespace versusscene {

namespace ui = platform::ui;
using platform::GameObject;

namespace {

// The first pair is the anchor as a fraction of the parent, the second an offset from that anchor
// in canvas units, the third the size. So at(0.3f, 0.15f, 0, 0, 360, 140) puts a 360 by 140 button
// 30% across and 15% up its parent, with no offset.
ui::Place at(float ax, float ay, float x, float y, float w, float h) {
    return ui::Place{{ax, ay}, {x, y}, {w, h}};
}

// Builds one bubble with two alternative lines and hands the lines back through texts. Their order
// is a contract: the post-match code picks by index, 0 for the rematch line and 1 for the goodbye
// or refusal. Both lines fill the whole bubble, so they overlap unless just one is shown at a
// time.
GameObject* chatBubble(GameObject& panel, const std::string& name, const std::string& field, float x,
                       const char* first, const char* second,
                       std::array<platform::Ref<GameObject>, 2>& texts) {
    GameObject& b = ui::makePanel(panel, name + "." + field, at(x, 0.55f, 0, 0, 420, 140), false);
    texts[0] = &ui::makeText(b, name + "." + field + "Text.0", ui::Place::fill(), first, 36).gameObject();
    texts[1] = &ui::makeText(b, name + "." + field + "Text.1", ui::Place::fill(), second, 36).gameObject();
    return &b;
}

constexpr int kAvatars = 10;

// Unlike the other builders, this one makes its own panel, because the passed and the failed
// screen both lead to it. Every widget goes under that panel, and the two hub screens receive a
// link to it at the end.
void postMatch(MenuManager& hub, GameObject& root) {
    const std::string name = "MultiplayerGameOverMenuHandler";
    GameObject& panel = ui::makePanel(root, name, ui::Place::fill(), false);
    auto& h = panel.addComponent<MultiplayerGameOverMenuHandler>();
    h.PlayerScore = &ui::makeText(panel, name + ".PlayerScore", at(0.3f, 0.7f, 0, 0, 200, 120), "0", 90);
    h.OpponentScoreScore =
        &ui::makeText(panel, name + ".OpponentScoreScore", at(0.7f, 0.7f, 0, 0, 200, 120), "0", 90);
    h.OpponentPlayerNameScore =
        &ui::makeText(panel, name + ".OpponentPlayerNameScore", at(0.7f, 0.78f, 0, 0, 400, 80), "", 44);
    h.PlayerChat =
        chatBubble(panel, name, "PlayerChat", 0.3f, "Rematch?", "Good game, bye!", h.PlayerChatText);
    h.OpponentPlayerChat = chatBubble(panel, name, "OpponentPlayerChat", 0.7f, "Rematch!",
                                      "Sorry, I have to go.", h.OpponentChatText);
    h.CoinsPanel = &ui::makePanel(panel, name + ".CoinsPanel", at(0.5f, 0.4f, 0, 0, 500, 120), false);
    ui::makeText(*h.CoinsPanel, name + ".CoinsPanelText", ui::Place::fill(), "500", 60);
    h.UIOpponentPlayer =
        &ui::makeElement(panel, name + ".UIOpponentPlayer", at(0.7f, 0.6f, 0, 0, 100, 100), false);
    h.UIOpponentGK = &ui::makeElement(panel, name + ".UIOpponentGK", at(0.8f, 0.6f, 0, 0, 100, 100), false);
    // The coin is a child of CoinsPanel, so it is visible only while that panel is, and its anchor
    // is a fraction of that panel: 60 units in from the left edge, halfway up.
    h.CoinImage =
        &ui::makeIcon(*h.CoinsPanel, name + ".CoinImage", "Coin", at(0.0f, 0.5f, 60, 0, 80, 80)).gameObject();
    // These two mark where flown coins land, the player's at 0.3 and the opponent's at 0.7 of the
    // width. The opponent's has the same place and size as the avatar faces below, so the coins
    // arrive on the face.
    h.PlayerImageForCoinsDrag =
        &ui::makeElement(panel, name + ".PlayerImageForCoinsDrag", at(0.3f, 0.85f, 0, 0, 100, 100));
    h.OpponentImageForCoinsDrag =
        &ui::makeElement(panel, name + ".OpponentImageForCoinsDrag", at(0.7f, 0.85f, 0, 0, 100, 100));
    // One plain face per avatar, each in its own colour; the screen shows the opponent's.
    for (int i = 0; i < kAvatars; ++i) {
        // The cast keeps the division in floating point; with integers every face would get 0.
        // Face 0 gets 0.0 and so red 0.55 and green 0.75, face 9 gets 0.9 and so red 0.91 and
        // green 0.48.
        const float hue = static_cast<float>(i) / kAvatars;
        // The faces are appended in loop order, so a face's index in the array matches the number
        // in its object name. All of them lie on the same spot, which is why they must not be
        // visible together.
        h.OpponentAvatarArray.emplace_back(
            &ui::makeIcon(panel, name + ".OpponentAvatarArray." + std::to_string(i), "Face",
                          at(0.7f, 0.85f, 0, 0, 100, 100),
                          platform::Color{0.55f + 0.4f * hue, 0.75f - 0.3f * hue, 0.6f, 1.0f}, false)
                 .gameObject());
    }
    // The result carries both the button component, which takes the click handler, and its object,
    // which the handler keeps. The object is what versusscreens::interactable expects, as it looks
    // the component up itself.
    auto rematch = ui::makeButton(panel, name + ".RematchButton", at(0.3f, 0.15f, 0, 0, 360, 140), "Rematch");
    rematch.button.onClick.add(&h, &MultiplayerGameOverMenuHandler::RematchButtonClick);
    h.RematchButton = &rematch.object;
    auto next = ui::makeButton(panel, name + ".ContinueButton", at(0.7f, 0.15f, 0, 0, 360, 140), "Continue");
    next.button.onClick.add(&h, &MultiplayerGameOverMenuHandler::ContinueButtonPressed);
    h.ContinueButton = &next.object;
    h.HandTutorial = &ui::makeElement(panel, name + ".HandTutorial", at(0.7f, 0.25f, 0, 0, 100, 100), false);
    // The loop goes over the addresses of the hub's references, so it tests the hub's own entries
    // and needs no copies. Either screen may be absent; the other still gets its link.
    for (const MenuManager::ObjectRef* screen : {&hub.MultiplayerPassedScreen, &hub.MultiplayerFailedScreen})
        if (*screen) (*screen)->addComponent<SharedPanelLink>().panel = &panel;
}

// Sets both the number of pictures and the height of the strip that holds them, so the two stay in
// step when it changes.
constexpr int kReelPictures = 20;

// Builds a vertical strip of pictures behind a window one picture high, with a spin button below.
// The click is bound to SlotMachine::OnSpin whatever Reel is, so Reel must be SlotMachine or
// derive from it; it also needs the slot and button fields set here.
template <class Reel>
void reel(GameObject& parent, const std::string& name) {
    GameObject& root = ui::makeElement(parent, name, at(0.5f, 0.45f, 0, 0, 300, 200));
    auto& machine = root.addComponent<Reel>();
    GameObject& view = ui::makeElement(root, name + ".slot", ui::Place::fill());
    auto& scroll = view.addComponent<ui::ScrollView>();
    scroll.horizontal = false;
    // Window and pictures are both 200 high, so centring the nearest picture when the scroll slows
    // down leaves one whole picture in view instead of parts of two.
    scroll.snapWhenSlow = true;
    scroll.snapAlignment = ui::SnapAlignment::Center;
    // The height is 200 * 20 = 4000, exactly the pictures stacked without gaps. Behind the
    // 200-high window that leaves 3800 units of travel. A new picture height has to be changed
    // here, in the window and in the loop below.
    GameObject& content =
        ui::makeElement(view, name + ".slot.content", at(0.5f, 1.0f, 0, 0, 300, 200.0f * kReelPictures));
    // With anchor and pivot both on the top edge, position {0, 0} lines the top of the strip up
    // with the top of the window, and the rest of it hangs below.
    auto& rect = *content.getComponent<ui::RectTransform>();
    rect.setPivot({0.5f, 1.0f});
    rect.setAnchoredPosition({0, 0});
    auto& layout = content.addComponent<ui::VerticalLayoutGroup>();
    for (int i = 0; i < kReelPictures; ++i)
        ui::makeImage(content, name + ".slot.picture." + std::to_string(i), at(0.5f, 0.5f, 0, 0, 300, 200));
    // Must run after the loop: the pictures are all created at the centre of the strip, and it is
    // the layout that spreads them into a column.
    layout.layout();
    scroll.content = &rect;
    machine.slot = &scroll;
    // Anchored to the bottom edge of the reel and moved 80 units down, so the button does not
    // cover the pictures.
    auto spin = ui::makeButton(root, name + ".button", at(0.5f, 0.0f, 0, -80, 200, 80), "Spin");
    spin.button.onClick.add(&machine, &SlotMachine::OnSpin);
    machine.button = &spin.object;
}

// The three texts both matchmaking screens step through, hidden.
std::array<platform::Ref<GameObject>, 3> connectionTexts(GameObject& panel, const std::string& prefix) {
    // Index order is the order of the search: searching, found, connected. The loop runs over
    // out.size(), so this list must hold at least as many entries as the array, which is three.
    const char* connecting[] = {"Searching for a player...", "Player found", "Connected"};
    std::array<platform::Ref<GameObject>, 3> out;
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = &ui::makeText(panel, prefix + "." + std::to_string(i), at(0.5f, 0.2f, 0, 0, 900, 100),
                               connecting[i], 44, false)
                      .gameObject();
    return out;
}

// The screen component goes onto the hub's own panel rather than a child, so showing or hiding the
// panel carries the component with it.
void matchmaking(MenuManager& hub) {
    if (!hub.MultiplayerVersusScreen) return;
    GameObject& panel = *hub.MultiplayerVersusScreen;
    const std::string name = "MutliplayerVersusScreen";
    auto& screen = panel.addComponent<MutliplayerVersusScreen>();
    // Both titles occupy the same place and are told apart by index alone: 0 for free kicks, 1 for
    // penalties.
    const char* titles[] = {"Free kick shoot-out", "Penalty shoot-out"};
    for (std::size_t i = 0; i < 2; ++i)
        screen.TitleText[i] = &ui::makeText(panel, name + ".TitleText." + std::to_string(i),
                                            at(0.5f, 0.9f, 0, 0, 900, 120), titles[i], 60)
                                   .gameObject();
    screen.ConnectionText = connectionTexts(panel, name + ".ConnectionText");
    screen.OpponentNameText =
        &ui::makeText(panel, name + ".OpponentNameText", at(0.7f, 0.75f, 0, 0, 400, 80), " ", 44);
    screen.UIOpponentPlayer =
        &ui::makeElement(panel, name + ".UIOpponentPlayer", at(0.7f, 0.6f, 0, 0, 100, 100), false);
    screen.UIOpponentGK =
        &ui::makeElement(panel, name + ".UIOpponentGK", at(0.8f, 0.6f, 0, 0, 100, 100), false);
    // Each shadow shares the x of its figure, 0.7 for the player and 0.8 for the goalkeeper, and
    // sits a tenth of the panel lower, at 0.5 against 0.6. Move a figure and its shadow has to
    // move too.
    screen.OpponentPlayerShadow =
        &ui::makeElement(panel, name + ".OpponentPlayerShadow", at(0.7f, 0.5f, 0, 0, 100, 30), false);
    screen.OpponentGKShadow =
        &ui::makeElement(panel, name + ".OpponentGKShadow", at(0.8f, 0.5f, 0, 0, 100, 30), false);
    screen.CoinsPanel = &ui::makePanel(panel, name + ".CoinsPanel", at(0.5f, 0.35f, 0, 0, 500, 120), false);
    ui::makeText(*screen.CoinsPanel, name + ".CoinsPanelText", ui::Place::fill(), "500", 60);
    reel<SlotMachine>(panel, "SlotMachine");
}

// The race's counterpart of matchmaking. It has one fixed title, so no reference to it is kept,
// and it has neither a goalkeeper nor a coins panel.
void quickMatchmaking(MenuManager& hub) {
    if (!hub.QuickShootMultiplayerVersusScreen) return;
    GameObject& panel = *hub.QuickShootMultiplayerVersusScreen;
    const std::string name = "QuickShootMultiplayerVersusScreen";
    auto& screen = panel.addComponent<QuickShootMultiplayerVersusScreen>();
    ui::makeText(panel, name + ".Title", at(0.5f, 0.9f, 0, 0, 900, 120), "Quick shoot race", 60);
    const auto texts = connectionTexts(panel, name + ".connectionTexts");
    // The field is filled through assign, not by plain assignment of the array, and the copy keeps
    // the order, so index 0 is still the searching text.
    screen.connectionTexts.assign(texts.begin(), texts.end());
    screen.opponentNameText =
        &ui::makeText(panel, name + ".opponentNameText", at(0.7f, 0.75f, 0, 0, 400, 80), " ", 44);
    screen.opponentPlayer =
        &ui::makeElement(panel, name + ".opponentPlayer", at(0.7f, 0.6f, 0, 0, 100, 100), false);
    screen.opponentPlayerShadow =
        &ui::makeElement(panel, name + ".opponentPlayerShadow", at(0.7f, 0.5f, 0, 0, 100, 30), false);
    reel<SlotMachineQuickShoot>(panel, "SlotMachineQuickShoot");
}

// The race's result panel and its post-match screen share the hub's panel.
void quickResult(MenuManager& hub) {
    if (!hub.quickShootCompleteMenu) return;
    GameObject& panel = *hub.quickShootCompleteMenu;
    // Two components live on this one panel and each gets its own widgets. The score at 0.3 and
    // the coin at 0.3 belong to this summary; the centred PlayerScore and CoinImage below belong
    // to the post-match screen.
    auto& summary = panel.addComponent<QuickShootsCompleteMenu>();
    const std::string menu = "QuickShootsCompleteMenu";
    summary.resultText = &ui::makeText(panel, menu + ".resultText", at(0.5f, 0.88f, 0, 0, 900, 120), "", 70);
    summary.score = &ui::makeText(panel, menu + ".score", at(0.3f, 0.62f, 0, 0, 300, 100), "0", 60);
    summary.coinImage =
        &ui::makeImage(panel, menu + ".coinImage", at(0.3f, 0.52f, 0, 0, 80, 80)).gameObject();
    auto& h = panel.addComponent<QuickShootMultiplayerGameOverScreen>();
    const std::string name = "QuickShootMultiplayerGameOverScreen";
    h.PlayerScore = &ui::makeText(panel, name + ".PlayerScore", at(0.5f, 0.72f, 0, 0, 300, 120), "0", 90);
    h.OpponentPlayerNameScore =
        &ui::makeText(panel, name + ".OpponentPlayerNameScore", at(0.7f, 0.78f, 0, 0, 400, 80), "", 44);
    h.opponentPlayer =
        &ui::makeElement(panel, name + ".opponentPlayer", at(0.7f, 0.6f, 0, 0, 100, 100), false);
    h.CoinImage = &ui::makeImage(panel, name + ".CoinImage", at(0.5f, 0.45f, 0, 0, 80, 80)).gameObject();
    h.PlayerChat =
        chatBubble(panel, name, "PlayerChat", 0.3f, "Rematch?", "Good game, bye!", h.PlayerChatText);
    h.OpponentPlayerChat = chatBubble(panel, name, "OpponentPlayerChat", 0.7f, "Rematch!",
                                      "Sorry, I have to go.", h.OpponentChatText);
    auto rematch = ui::makeButton(panel, name + ".RematchButton", at(0.3f, 0.15f, 0, 0, 360, 140), "Rematch");
    rematch.button.onClick.add(&h, &QuickShootMultiplayerGameOverScreen::RematchButtonClick);
    h.RematchButton = &rematch.object;
    auto next = ui::makeButton(panel, name + ".ContinueButton", at(0.7f, 0.15f, 0, 0, 360, 140), "Continue");
    next.button.onClick.add(&h, &QuickShootMultiplayerGameOverScreen::ContinueButtonPressed);
    h.ContinueButton = &next.object;
    // The anchor is the top right corner, so the negative offsets pull the button 90 units left
    // and 90 down into the panel.
    auto close = ui::makeButton(panel, name + ".DisableQuickShootsCompleteMenu",
                                at(1.0f, 1.0f, -90, -90, 120, 120), "X");
    close.button.onClick.add(&h, &QuickShootMultiplayerGameOverScreen::DisableQuickShootsCompleteMenu);
    h.HandTutorial = &ui::makeElement(panel, name + ".HandTutorial", at(0.7f, 0.25f, 0, 0, 100, 100), false);
}

// Only the two buttons are added here; the component sits on the menu object itself and answers
// both clicks.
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

// The steps do not use one another's results, and each tests its own hub reference, so a missing
// panel leaves out just its own screen. Call it once per hub: a second call would create the same
// widgets and handlers again.
void buildVersusScreens(MenuManager& hub, GameObject& root) {
    postMatch(hub, root);
    matchmaking(hub);
    quickMatchmaking(hub);
    quickResult(hub);
    pauseMenu(hub);
    versusentry::buildScreens(hub);
}

}  // namespace versusscene
