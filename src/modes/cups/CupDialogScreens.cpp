// The cup dialogs' panels: a backdrop, a title and the dialog's buttons, each named after its operation.
#include <string>
#include <vector>

#include "menus/ScreenPalette.h"
#include "modes/cups/CupDialogs.h"
#include "platform/gameobject.h"
#include "platform/ui/builder.h"
#include "platform/ui/button.h"

namespace cupscreens {

namespace {

namespace ui = platform::ui;

// One row of a dialog: operation goes into the button's object name, label is the text the player
// reads, and click points to the method to run. Since click is a member pointer of Dialog, a row
// can't name another dialog's method.
template <class Dialog>
struct Press {
    const char* operation;
    const char* label;
    void (Dialog::*click)();
};

// Buttons stacked from the middle down, above the tab bar.
template <class Dialog>
Dialog& dialog(platform::GameObject& panel, const std::string& name, const std::string& title,
               const std::vector<Press<Dialog>>& presses) {
    // Added before the buttons, because each of them is bound to this component's address. It must
    // therefore live as long as they do.
    auto& d = panel.addComponent<Dialog>();
    ui::makeImage(panel, name + ".backdrop", ui::Place::fill(), screenpalette::kPanel);
    ui::makeText(panel, name + ".title", ui::at(0.5f, 1, 0, -240, 800, 100), title);
    float y = 200;
    // The list order is the order from top to bottom. Buttons 140 high in steps of 180 leave gaps
    // of 40: the five of the unlock dialog lie at 200, 20, -160, -340 and -520.
    for (const Press<Dialog>& p : presses) {
        ui::makeButton(panel, name + "." + p.operation, ui::at(0.5f, 0.5f, 0, y, 600, 140), p.label)
            .button.onClick.add(&d, p.click);
        y -= 180;
    }
    return d;
}

// Kept apart from the plain dialogs because this one also needs its icon, bar and percentage text
// handed to the component.
void unlock(platform::GameObject& panel) {
    using D = WorldCupUnlockDialogMenu;
    const std::string name = "WorldCupUnlockDialogMenu";
    // The type is spelled out because the compiler can't deduce Dialog from a braced list.
    auto& d = dialog<D>(
        panel, name, "Watch adverts to unlock the cups",
        {{"onClickWorldCupWatchAdButton", "World Cup", &D::onClickWorldCupWatchAdButton},
         {"onClickChampionsCupWatchAdButton", "Champions League", &D::onClickChampionsCupWatchAdButton},
         {"onClickWomensCupWatchAdButton", "Womens League", &D::onClickWomensCupWatchAdButton},
         {"onClickInAppButton", "Unlock all", &D::onClickInAppButton},
         {"onClickNoThanksButton", "No thanks", &D::onClickNoThanksButton}});
    d.AdImage =
        &ui::makeIcon(panel, name + ".AdImage", "Ball", ui::at(0.5f, 1, -300, -400, 120, 120)).gameObject();
    d.AdSlider =
        &ui::makeBar(panel, name + ".AdSlider", ui::at(0.5f, 1, 0, -400, 500, 60), screenpalette::kBarColor);
    // Shares its centre with the bar, 300 wide within the bar's 500, and reads 0% until something
    // else is written to it.
    d.WtachAdCounttxt =
        &ui::makeText(panel, name + ".WtachAdCounttxt", ui::at(0.5f, 1, 0, -400, 300, 60), "0%");
}

}  // namespace

// Fills the panel it is given in place. The kind must match an empty panel: a second call on the
// same one would add another component and another set of widgets.
void buildDialog(platform::GameObject& panel, CupPanel kind) {
    switch (kind) {
        // The braces give each case its own D; without them the aliases would clash in one scope.
        case CupPanel::OfferDialog: {
            using D = WorldCupOfferDialogMenu;
            dialog<D>(panel, "WorldCupOfferDialogMenu", "Play a cup?",
                      {{"onClickPlayWorldCupButton", "World Cup", &D::onClickPlayWorldCupButton},
                       {"onClickPlayChampionsLeagueButton", "Champions League",
                        &D::onClickPlayChampionsLeagueButton},
                       {"onClickPlayWomensLeagueButton", "Womens League", &D::onClickPlayWomensLeagueButton},
                       {"CloseButtonPressed", "Close", &D::CloseButtonPressed}});
            break;
        }
        case CupPanel::UnlockDialog:
            unlock(panel);
            break;
        case CupPanel::ContinueReset: {
            using D = WorldCupContinueResetMenu;
            dialog<D>(panel, "WorldCupContinueResetMenu", "Your cup is under way",
                      {{"onContinueButtonClicked", "Continue", &D::onContinueButtonClicked},
                       {"onNewTournamentButtonClicked", "New cup", &D::onNewTournamentButtonClicked},
                       {"onClickCrossButton", "Close", &D::onClickCrossButton}});
            break;
        }
        // Two choices and no separate close button, so the player leaves by one of the two
        // operations.
        case CupPanel::Rematch: {
            using D = WorldCupTornamentRematchMenu;
            dialog<D>(panel, "WorldCupTornamentRematchMenu", "Lost! Play the match again?",
                      {{"onClickRematch", "Rematch", &D::onClickRematch},
                       {"onClickNoThanks", "No thanks", &D::onClickNoThanks}});
            break;
        }
        case CupPanel::PauseAlert: {
            using D = WorldCupPauseAlertMenu;
            dialog<D>(panel, "WorldCupPauseAlertMenu", "Leave the cup? A group match left is lost",
                      {{"OnHomeButtonClick", "Leave", &D::OnHomeButtonClick},
                       {"OnCloseButtonClick", "Stay", &D::OnCloseButtonClick}});
            break;
        }
        // The single button is the dialog's only way on; it takes the first slot, at 200.
        case CupPanel::Exit: {
            using D = WorldCupExitMenu;
            dialog<D>(panel, "WorldCupExitMenu", "Out of the cup",
                      {{"OnClickContinueButton", "Continue", &D::OnClickContinueButton}});
            break;
        }
        // Other kinds leave the panel untouched, with no component and no backdrop.
        default:
            break;
    }
}

}  // namespace cupscreens
