/*
 * Fills the hub's empty versus panels in code. For each panel it is given, a builder adds the
 * dialog component, then the title and buttons, and ties the clicks to that component's methods.
 * Where a dialog changes a widget later, as with the advert bar or the lock icon, the builder
 * hands it a pointer to the widget. The hub owns the panels, and a panel it does not have is
 * skipped.
 */
#include "modes/versus/VersusEntryScreens.h"

#include <memory>
#include <string>

#include "data/Screens.h"
#include "menus/MenuManager.h"
#include "menus/ScreenPalette.h"
#include "modes/versus/ChallengesOfferDialog.h"
#include "modes/versus/MultiplayerModeMenuScript.h"
#include "modes/versus/MultiplayerOfferDialog.h"
#include "modes/versus/MultiplayerUnlockDialogMenu.h"
#include "modes/versus/UnlockQuickShoots.h"
#include "platform/animator.h"
#include "platform/animator_controller.h"
#include "platform/ui/builder.h"
#include "platform/ui/button.h"

namespace versusentry {

namespace ui = platform::ui;
using platform::GameObject;
using ui::at;

namespace {

// Buttons are named after the class and operation, any argument appended.
template <class Click>
ui::ButtonWithLabel button(GameObject& parent, const std::string& name, const ui::Place& place,
                           std::string label, Click click) {
    // The name is what identifies a button from outside, so it has to follow the pattern above and
    // stay unique within the panel.
    auto b = ui::makeButton(parent, name, place, std::move(label));
    b.button.onClick.add(&b.object, std::move(click));
    return b;
}

// One place shared by the close buttons of all four panels, so they sit in the same corner.
const ui::Place kClose = at(1.0f, 1.0f, -120, -120, 180, 100);
// Indexed by mode number minus one, so the order must match kFreeKicks, kPenalties and
// kQuickShoots.
constexpr const char* kModeNames[] = {"Free kicks", "Penalties", "Quick shoots"};

void title(GameObject& panel, const std::string& name, std::string text) {
    ui::makeText(panel, name, at(0.5f, 0.8f, 0, 0, 900, 120), std::move(text), 64);
}

// Builds the mode picker: three mode buttons, an opening animation, and a lock on the third
// button.
void picker(GameObject& panel) {
    const std::string name = "MultiplayerModeMenuScript";
    auto& script = panel.addComponent<MultiplayerModeMenuScript>();
    auto& animator = panel.addComponent<platform::Animator>();
    auto opening = std::make_shared<platform::AnimatorController>("MultiplayerModeMenu");
    // The state lasts as long as the script's own opening time, so the two cannot drift apart.
    opening->addState("Open", MultiplayerModeMenuScript::kOpeningTime);
    animator.setController(opening);
    // Left off here, so the animation does not play as soon as the panel is built; the script
    // holds the pointer it needs to start it.
    animator.setEnabled(false);
    script.MultiplayerModeMenuAnimator = &animator;
    title(panel, name + ".Title", "Versus");
    for (int m = 1; m <= 3; ++m) {
        // Rows step down by 220 and are 170 high, leaving 50 between them: offsets 0, -220 and
        // -440. The click takes m by value because the loop changes it. The script is itself a
        // reference, so capturing it stays valid after this function returns, for as long as the
        // component lives.
        auto b = button(panel, name + ".OnClickMultiplayerMode" + std::to_string(m),
                        at(0.5f, 0.6f, 0, -220.0f * static_cast<float>(m - 1), 600, 170), kModeNames[m - 1],
                        [&script, m] { script.OnClickMultiplayerMode(m); });
        // The rest of the loop body is for the quick-shoot button alone.
        if (m != 3) continue;
        // Locked as the scene stands; the lock opens it when shown.
        b.button.setInteractable(false);
        // The lock must sit on the button's own object, because UnlockQuickShoots looks for the
        // button there.
        auto& lock = b.object.addComponent<UnlockQuickShoots>();
        lock.lockIcon =
            &ui::makeIcon(b.object, "UnlockQuickShoots.lockIcon", "Lock", at(1.0f, 0.5f, -50, 0, 70, 70))
                 .gameObject();
        lock.unlockText = &ui::makeText(b.object, "UnlockQuickShoots.unlockText",
                                        at(0.5f, 0.0f, 0, -30, 600, 50), "Play level 10 to unlock", 30)
                               .gameObject();
    }
    button(panel, name + ".OnClickMultiplayerModeCloseButton", kClose, "Close",
           [&script] { script.OnClickMultiplayerModeCloseButton(); });
}

// The same three rows as in the picker, without the animation or the lock. The number passed to
// PlayButtonClicked is the mode number, from 1 to 3.
void offer(GameObject& panel) {
    const std::string name = "MultiplayerOfferDialog";
    auto& dialog = panel.addComponent<MultiplayerOfferDialog>();
    title(panel, name + ".Title", "Play a versus match?");
    for (int k = 1; k <= 3; ++k)
        button(panel, name + ".PlayButtonClicked" + std::to_string(k),
               at(0.5f, 0.6f, 0, -220.0f * static_cast<float>(k - 1), 600, 170), kModeNames[k - 1],
               [&dialog, k] { dialog.PlayButtonClicked(k); });
    button(panel, name + ".CloseButtonPressed", kClose, "Close", [&dialog] { dialog.CloseButtonPressed(); });
}

// Builds the advert dialog. Its three pointers refer to widgets on the same panel, so the dialog
// can update them while the panel lives.
void unlock(GameObject& panel) {
    const std::string name = "MultiplayerUnlockDialogMenu";
    auto& dialog = panel.addComponent<MultiplayerUnlockDialogMenu>();
    title(panel, name + ".Title", "Watch adverts to unlock versus");
    dialog.AdImage =
        &ui::makeIcon(panel, name + ".AdImage", "Ball", at(0.5f, 0.6f, 0, 0, 200, 200)).gameObject();
    dialog.AdSlider =
        &ui::makeBar(panel, name + ".AdSlider", at(0.5f, 0.45f, 0, 0, 700, 60), screenpalette::kBarColor);
    // Placed at the same point as the bar, so the percentage reads across its middle. It starts at
    // 0% until the dialog changes it.
    dialog.WtachAdCounttxt =
        &ui::makeText(panel, name + ".WtachAdCounttxt", at(0.5f, 0.45f, 0, 0, 300, 60), "0%", 40);
    button(panel, name + ".onClickWatchAdButton", at(0.5f, 0.3f, 0, 0, 520, 160), "Watch",
           [&dialog] { dialog.onClickWatchAdButton(); });
    button(panel, name + ".onClickCrossButton", kClose, "Close", [&dialog] { dialog.onClickCrossButton(); });
}

// The simplest of the panels: it has no mode to choose, so its play button passes no number.
void challenges(GameObject& panel) {
    const std::string name = "ChallengesOfferDialog";
    auto& dialog = panel.addComponent<ChallengesOfferDialog>();
    title(panel, name + ".Title", "Take on a challenge?");
    button(panel, name + ".PlayButtonPressed", at(0.5f, 0.5f, 0, -250, 420, 130), "Play",
           [&dialog] { dialog.PlayButtonPressed(); });
    button(panel, name + ".CloseDialog", kClose, "Close", [&dialog] { dialog.CloseDialog(); });
}

}  // namespace

// Meant to run once per hub, since each call adds another set of components and buttons. The home
// button's click keeps a reference to the hub, which must therefore outlive that button.
void buildScreens(MenuManager& hub) {
    if (GameObject* home = hub.MainPanels[screens::Home].get())
        button(*home, "MenuManager.OnClickMultiplayerButton", at(0.5f, 0.0f, 0, 620, 260, 110), "Versus",
               [&hub] { hub.OnClickMultiplayerButton(); });
    if (hub.MultiplayerModeMenu) picker(*hub.MultiplayerModeMenu);
    if (hub.UIMultiplayerOfferDialog) offer(*hub.UIMultiplayerOfferDialog);
    if (hub.MultiplayerUnlockDialogueMenu) unlock(*hub.MultiplayerUnlockDialogueMenu);
    if (hub.ChallengesOfferDialog) challenges(*hub.ChallengesOfferDialog);
}

}  // namespace versusentry
