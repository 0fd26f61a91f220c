/*
 * Builds three overlays from UI elements and hands the parts of each to the component that runs
 * it. Sorting orders stack them: the gate at 200 lies over the rate dialog at 150, which lies over
 * the consent dialog at 40. The gate and consent buttons are bound to their handlers here, while
 * the stars and buttons of the rate dialog are only passed to its component. The consent builder
 * reads the service settings itself to learn whether its dialog is wanted.
 */
#include "services/ServiceScreens.h"

#include "menus/ScreenPalette.h"
#include "platform/engine.h"
#include "platform/gameobject.h"
#include "platform/json.h"
#include "platform/log.h"
#include "platform/object.h"
#include "platform/services/settings.h"
#include "platform/ui/builder.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/panel.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/world.h"
#include "services/InternetCheckScript.h"
#include "services/RateDialogs.h"
#include "services/UserConsent.h"

namespace ui = platform::ui;
using platform::GameObject;
using ui::at;

namespace servicescreens {

namespace {
// Over every screen of the game: a frozen game must not take touches.
constexpr int kGateSortingOrder = 200;
constexpr int kConsentSortingOrder = 40;  // over the splash
// Below the gate's 200, so a lost connection also covers an open rate dialog.
constexpr int kRateSortingOrder = 150;
// The star row below is centred on star 3, the middle of five; another count needs that middle
// changed as well.
constexpr int kStars = 5;
}  // namespace

// Panel and gate refer to each other: Retry calls into the gate, and the gate receives the panel
// in noInternetPanel. The gate therefore has to live as long as this canvas.
void buildGatePanel(platform::World& world, InternetCheckScript& gate) {
    GameObject& canvas = ui::makeCanvas(world, "InternetCheckCanvas", kGateSortingOrder);
    world.dontDestroyOnLoad(canvas);
    GameObject& panel =
        ui::makePanel(canvas, "InternetCheckScript.noInternetPanel", ui::Place::fill(), false);
    ui::makeImage(panel, "InternetCheckScript.backdrop", ui::Place::fill(), screenpalette::kDim);
    ui::makeText(panel, "InternetCheckScript.message", at(0.5f, 0.5f, 0, 120, 900, 200),
                 "No internet connection", 64);
    auto retry =
        ui::makeButton(panel, "InternetCheckScript.Retry", at(0.5f, 0.5f, 0, -120, 420, 140), "Retry");
    retry.button.onClick.add(&gate, &InternetCheckScript::Retry);
    gate.noInternetPanel = &panel;
}

// A missing section is a normal "off" and stays silent. A section or value of the wrong type is
// also "off", but leaves a warning in the log.
bool consentDialogWanted(platform::Engine& engine) {
    const auto& doc = platform::serviceSettings(engine).document;
    auto section = doc.find("consent");
    if (section == doc.end()) return false;
    // One flag gathers both mistakes. With "consent": 5 it is true at once and the short circuit
    // below keeps getBool away from a value that is not an object; inside a proper object getBool
    // raises it for a wrongly typed isConsentShow.
    bool wrongType = !section->is_object();
    const bool wanted = !wrongType && platform::json::getBool(*section, "isConsentShow", false, &wrongType);
    if (wrongType)
        platform::Log::warning("Service settings: consent.isConsentShow is not true or false; off");
    return wanted && !wrongType;
}

// Everything the component needs, from the wanted flag to the dialog pointer, is set while the
// batch is open; the batch closes when this function returns. The entries of starts are
// dereferenced unchecked, so none may be null.
UserConsent& buildConsentDialog(platform::Engine& engine, const std::vector<GameObject*>& starts) {
    // The dialog decides when it wakes, so it must be whole by then.
    platform::World::Batch batch(engine.world());
    GameObject& canvas = ui::makeCanvas(engine.world(), "UserConsentCanvas", kConsentSortingOrder);
    auto& consent = canvas.addComponent<UserConsent>();
    consent.isConsentShow = consentDialogWanted(engine);
    // The list keeps the caller's order, which is the order in which the objects are shown later.
    for (GameObject* object : starts) {
        object->setActive(false);
        consent.objectsToActivate.emplace_back(object);
    }
    GameObject& dialog = ui::makePanel(canvas, "UserConsent", ui::Place::fill(), false);
    ui::makeImage(dialog, "UserConsent.backdrop", ui::Place::fill(), screenpalette::kPanel);
    ui::makeText(dialog, "UserConsent.message", at(0.5f, 0.5f, 0, 200, 900, 400),
                 "We use your data to show adverts and to improve the game. Do you agree?", 48);
    ui::makeButton(dialog, "UserConsent.Agree", at(0.5f, 0.5f, 0, -150, 480, 140), "Agree")
        .button.onClick.add(&consent, &UserConsent::Agree);
    ui::makeButton(dialog, "UserConsent.NoThanks", at(0.5f, 0.5f, 0, -330, 480, 140), "No thanks")
        .button.onClick.add(&consent, &UserConsent::NoThanks);
    consent.dialog = &dialog;
    return consent;
}

// The component doubles as the mark that a template is already dressed, so a second call returns
// before it can add another canvas or a second row of stars.
void dressRateDialog(GameObject& dialog) {
    if (dialog.getComponent<NativeAndroidRateDialogListener>()) return;
    // The template itself becomes the canvas, unlike the other two screens, which get a new canvas
    // object from makeCanvas.
    dialog.addComponent<ui::RectTransform>().setSizeDelta(ui::kReferenceResolution);
    dialog.addComponent<ui::Canvas>().sortingOrder = kRateSortingOrder;
    dialog.addComponent<ui::Panel>();
    auto& rate = dialog.addComponent<NativeAndroidRateDialogListener>();
    rate.passiveStar = std::make_shared<ui::Sprite>("StarEmpty");
    rate.activeStar = std::make_shared<ui::Sprite>("Star");
    ui::makeImage(dialog, "NativeAndroidRateDialogListener.backdrop", ui::Place::fill(), screenpalette::kDim);
    GameObject& box =
        ui::makeElement(dialog, "NativeAndroidRateDialogListener.box", at(0.5f, 0.5f, 0, 0, 900, 900));
    ui::makeImage(box, "NativeAndroidRateDialogListener.boxImage", ui::Place::fill(), screenpalette::kPanel);
    rate.title =
        &ui::makeText(box, "NativeAndroidRateDialogListener.title", at(0.5f, 1, 0, -100, 800, 120), "", 56);
    // Stars are 130 wide and 150 apart: n = 1 to 5 gives x = -300, -150, 0, 150 and 300. They are
    // stored in the same order, so stars[0] is the leftmost and stands for one star.
    for (int n = 1; n <= kStars; ++n) {
        auto star = ui::makeButton(box, "NativeAndroidRateDialogListener.stars." + std::to_string(n),
                                   at(0.5f, 0.5f, 150.0f * static_cast<float>(n - 3), 80, 130, 130), "");
        auto* image = star.object.getComponent<ui::Image>();
        // Every star starts out passive and shares one sprite object with the others.
        image->setSprite(rate.passiveStar);
        image->setColor(screenpalette::kGold);
        rate.stars.emplace_back(image);
    }
    rate.finalPanel = &ui::makePanel(box, "NativeAndroidRateDialogListener.finalPanel",
                                     at(0.5f, 0.5f, 0, -100, 800, 120), false);
    ui::makeText(*rate.finalPanel, "NativeAndroidRateDialogListener.thanks", ui::Place::fill(),
                 "Thank you! Please rate us in the store", 40);
    rate.rateButton = &ui::makeButton(box, "NativeAndroidRateDialogListener.rateButton",
                                      at(0.5f, 0, -200, 120, 340, 130), "Rate")
                           .button;
    rate.exitButton = &ui::makeButton(box, "NativeAndroidRateDialogListener.exitButton",
                                      at(0.5f, 0, 200, 120, 340, 130), "Later")
                           .button;
}

}  // namespace servicescreens
