/*
 * Watches presses for a tap sequence in two screen corners and, once it is complete, opens a panel
 * of developer commands built in code on first use. update feeds presses to handlePress, which
 * ignores them until setGesture has supplied a gesture, then counts taps, sets testingUnlocked and
 * calls ShowDevPanel. The panel, the floating button, the tap hints and the two quick-button
 * overlays are separate canvases under this object, held in handles and switched on and off after
 * their first build. Panel rows run a command, mostly from DevMenuActions, and then report through
 * ShowToast.
 */
#include "devtools/DevMenuController.h"

#include <algorithm>
#include <array>
#include <functional>
#include <optional>

#include "data/SessionSingletons.h"
#include "devtools/DevMenuActions.h"
#include "platform/gameobject.h"
#include "platform/json.h"
#include "platform/log.h"
#include "platform/objects.h"
#include "platform/screen.h"
#include "platform/services/settings.h"
#include "platform/time.h"
#include "platform/ui/ui.h"
#include "platform/world.h"

using platform::Color;
using platform::GameObject;
using platform::Log;
namespace ui = platform::ui;

DevMenuEvents& devMenuEvents() {
    return sessionPart<DevMenuEvents>();
}

namespace {

constexpr int kSortingOrder = 32767;
constexpr float kToastHold = 1.2f;
constexpr float kToastFade = 0.5f;
// refreshCover picks the toast objects out by these two names, so no other child of the panel
// canvas may use them.
constexpr const char* kToastBg = "ToastBg";
constexpr const char* kToastText = "Toast";

Color rgb(float r, float g, float b, float a = 1.0f) {
    return Color(r, g, b, a);
}

void log(const std::string& text) {
    Log::debug("[DevMenu] " + text);
}

// An element at `position` from the anchor point `anchor` of its parent.
ui::RectTransform& place(GameObject& object, glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
    // child has usually added the rect already; one is added here only when it is absent. Both
    // anchors share a point, so the size delta is the full size, and the centred pivot makes
    // position the element's centre.
    auto* rect = object.getComponent<ui::RectTransform>();
    if (!rect) rect = &object.addComponent<ui::RectTransform>();
    rect->setAnchors(anchor, anchor);
    rect->setPivot(glm::vec2(0.5f));
    rect->setSizeDelta(size);
    rect->setAnchoredPosition(position);
    return *rect;
}

// Stretched over the parent, inset by the margins.
ui::RectTransform& stretch(GameObject& object, float left, float right, float top, float bottom) {
    auto* rect = object.getComponent<ui::RectTransform>();
    if (!rect) rect = &object.addComponent<ui::RectTransform>();
    rect->setAnchors(glm::vec2(0.0f), glm::vec2(1.0f));
    rect->setPivot(glm::vec2(0.5f));
    // With the anchors at opposite corners the size delta is relative to the parent. Margins of
    // 20, 20, 20 and 80 give a size delta of (-40, -100) and a position of (0, 30): the larger
    // bottom margin lifts the centre by half the difference.
    rect->setSizeDelta(glm::vec2(-(left + right), -(top + bottom)));
    rect->setAnchoredPosition(glm::vec2((left - right) * 0.5f, (bottom - top) * 0.5f));
    return *rect;
}

GameObject& child(GameObject& parent, const std::string& name) {
    GameObject& object = parent.world().create(name, &parent.transform());
    // Added at once, because buildPanel and buildOverlay dereference the rect of a new child
    // without a test.
    object.addComponent<ui::RectTransform>();
    return object;
}

ui::Image& image(GameObject& parent, const std::string& name, const Color& color, bool catchesPresses) {
    GameObject& object = child(parent, name);
    auto& img = object.addComponent<ui::Image>();
    img.setColor(color);
    img.raycastTarget = catchesPresses;
    return img;
}

ui::Text& text(GameObject& parent, const std::string& name, const std::string& value, int size,
               bool bold = false) {
    GameObject& object = child(parent, name);
    auto& label = object.addComponent<ui::Text>();
    label.setText(value);
    label.setFontSize(size);
    label.setColor(platform::colors::white);
    label.setAlignment(ui::TextAnchor::MiddleCenter);
    label.bold = bold;
    return label;
}

struct Built {
    GameObject& object;
    ui::Text& label;
};

// A tinted button with its label "Text" stretched over it.
Built button(GameObject& parent, const std::string& name, const std::string& label, const Color& color,
             std::function<void()> onPress) {
    GameObject& object = child(parent, name);
    object.addComponent<ui::Image>().setColor(color);
    auto& b = object.addComponent<ui::Button>();
    b.highlightTint = rgb(1, 1, 1, 0.2f);
    b.pressTint = rgb(1, 1, 1, 0.4f);
    b.keyboardNavigation = false;
    b.onClick.addListener(std::move(onPress));
    ui::Text& t = text(object, "Text", label, 22);
    stretch(t.gameObject(), 0, 0, 0, 0);
    t.bestFit = true;
    t.minSize = 10;
    t.maxSize = 28;
    return {object, t};
}

// A background that closes something on press, without a visual transition.
void closeOnPress(ui::Image& background, std::function<void()> onPress) {
    background.raycastTarget = true;
    auto& b = background.gameObject().addComponent<ui::Button>();
    b.tintTransition = false;
    b.keyboardNavigation = false;
    b.onClick.addListener(std::move(onPress));
}

// Takes a corner by exact name, case included, or by a number from 0 to 3 cast straight to the
// enum. Anything else yields nullopt, which makes readGesture turn the whole section down.
std::optional<DevMenuController::Corner> parseCorner(const platform::json::Json& value) {
    using C = DevMenuController::Corner;
    static const std::array<std::pair<const char*, C>, 4> names = {{{"TopLeft", C::TopLeft},
                                                                    {"TopRight", C::TopRight},
                                                                    {"BottomLeft", C::BottomLeft},
                                                                    {"BottomRight", C::BottomRight}}};
    if (value.is_string())
        for (const auto& [name, corner] : names)
            if (value.get<std::string>() == name) return corner;
    if (auto i = platform::json::asInt(value); i && *i >= 0 && *i <= 3) return static_cast<C>(*i);
    return std::nullopt;
}

}  // namespace

bool DevMenuController::readGesture(Gesture& out) {
    const auto& doc = platform::serviceSettings().document;
    // Without a settings object or a devMenu section the answer is false and nothing is logged;
    // only a section that is present but unusable earns the warning below.
    if (!doc.is_object()) return false;
    auto section = doc.find("devMenu");
    if (section == doc.end()) return false;
    const auto& s = *section;
    bool bad = !s.is_object();
    Gesture g;
    if (!bad) {
        // The getters share one flag, and the fallback of 0 lies outside each accepted range, so a
        // value left out of the section is refused as well.
        g.tapTimeout = platform::json::getFloat(s, "tapTimeout", 0.0f, &bad);
        g.tapsPhase1 = platform::json::getInt(s, "tapsPhase1", 0, &bad);
        g.tapsPhase2 = platform::json::getInt(s, "tapsPhase2", 0, &bad);
        g.cornerRadius = platform::json::getFloat(s, "cornerRadius", 0.0f, &bad);
        auto c1 = s.find("tapCorner1"), c2 = s.find("tapCorner2");
        auto corner1 = c1 == s.end() ? std::nullopt : parseCorner(*c1);
        auto corner2 = c2 == s.end() ? std::nullopt : parseCorner(*c2);
        bad = bad || !corner1 || !corner2;
        if (!bad) {
            g.tapCorner1 = *corner1;
            g.tapCorner2 = *corner2;
        }
    }
    // A zone of half the screen or more would swallow every press.
    bad = bad || !(g.tapTimeout > 0.0f) || g.tapsPhase1 < 1 || g.tapsPhase2 < 1 || !(g.cornerRadius > 0.0f) ||
          !(g.cornerRadius < 0.5f);
    // The ranges are tested as negated comparisons because those also turn NaN down, which a plain
    // <= 0 would let through.
    if (bad) {
        Log::warning(
            "[DevMenu] devMenu in the service settings needs tapTimeout > 0, tapsPhase1 and tapsPhase2 >= 1, "
            "tapCorner1 and tapCorner2 (TopLeft, TopRight, BottomLeft, BottomRight) and 0 < cornerRadius < "
            "0.5; the gesture opens nothing");
        return false;
    }
    out = g;
    return true;
}

DevMenuController* DevMenuController::instance() {
    return sessionInstance<DevMenuController>();
}

void DevMenuController::setGesture(const Gesture& g) {
    tapTimeout = g.tapTimeout;
    tapsPhase1 = g.tapsPhase1;
    tapsPhase2 = g.tapsPhase2;
    tapCorner1 = g.tapCorner1;
    tapCorner2 = g.tapCorner2;
    cornerRadius = g.cornerRadius;
    hasGesture_ = true;
}

void DevMenuController::awake() {
    // A second copy leaves here, with its object given up for destruction. The registered one
    // stays through scene loads, so the unlock and the canvases parented to it survive a level
    // jump.
    if (!registerSingleton(*this, SingletonRule::FirstWinsDestroyCopies)) return;
    gameObject().world().dontDestroyOnLoad(gameObject());
    testingUnlocked = false;
}

void DevMenuController::start() {
    if (showTapHints) showHints(true);
}

void DevMenuController::update() {
    if (platform::Input::primaryDown()) handlePress(platform::Input::primaryPosition());
    // The key does nothing until the menu is unlocked. A button that has not been built counts as
    // hidden, so a press then builds and shows it.
    if (testingUnlocked && platform::Input::keyPressed(toggleKey))
        setFloatingButton(!(floatingBtnRoot && floatingBtnRoot->activeSelf()));
}

// One counter serves both phases. With tapsPhase1 = 3 and tapsPhase2 = 2, three presses in the
// first corner bring it to 3, the fourth press is then judged by the second corner, and the fifth
// reaches 5 and opens the panel.
void DevMenuController::handlePress(glm::vec2 position) {
    if (!hasGesture_) return;
    const float now = platform::Time::time();
    // The gap runs from the last counted tap. Too long a pause clears the count before the phase
    // is worked out, so the press is judged as a first tap and can itself count as 1.
    if (now - testLastTapTime > tapTimeout) testTapCount = 0;
    const bool inFirst = IsInCorner(position, tapCorner1);
    const bool inSecond = IsInCorner(position, tapCorner2);
    const bool inPhase2 = testTapCount >= tapsPhase1;
    UpdateTapHud(testTapCount, tapsPhase1, inPhase2);
    const int before = testTapCount;
    // Each phase accepts its own corner only, and a press elsewhere discards the progress of both
    // phases. With distinct corners, one tap too many in the first corner therefore starts the
    // sequence over from 0.
    if (!inPhase2 ? inFirst : inSecond) {
        ++testTapCount;
        testLastTapTime = now;
    } else {
        testTapCount = 0;
    }
    bool opened = false;
    // inPhase2 holds the state before this press, so the press that finishes phase 1 cannot open
    // the panel as well.
    if (inPhase2 && testTapCount >= tapsPhase1 + tapsPhase2) {
        testTapCount = 0;
        testingUnlocked = true;
        showHints(false);
        // Made now, still hidden, so that HideDevPanel has a button to show when the panel closes.
        ensureFloatingButton();
        ShowDevPanel();
        log("Testing unlocked! Dev panel opened.");
        opened = true;
    }
    // Listeners hear only of presses that moved the counter or opened the panel. With tapsPhase1 =
    // 3 the third tap reports count 3 and phase 2; the opening press reports count 0, phase 1 and
    // unlocked.
    if (opened || testTapCount != before)
        devMenuEvents().gesturePress.raise(testTapCount, testTapCount < tapsPhase1 ? 1 : 2, testingUnlocked);
}

// Turns the point into fractions of the hint canvas, once that exists, or of the screen before
// that, with y growing upwards. The zone reaches cornerRadius of the width and of the height in
// from the two edges.
bool DevMenuController::IsInCorner(glm::vec2 screenPoint, Corner corner) const {
    glm::vec2 n;
    if (tapHintCanvas) {
        const ui::Rect r = tapHintCanvas->canvasRect();
        const auto* canvas = tapHintCanvas->getComponent<ui::Canvas>();
        const glm::vec2 p = canvas ? ui::screenToCanvas(*canvas, screenPoint) : screenPoint;
        // A rect without area would divide by zero below, so no press counts in it.
        if (r.width <= 0 || r.height <= 0) return false;
        n = (p - glm::vec2(r.x, r.y)) / r.size();
    } else {
        const platform::ScreenSize& screen = platform::Screen::current();
        if (screen.width <= 0 || screen.height <= 0) return false;
        n = screenPoint / glm::vec2(static_cast<float>(screen.width), static_cast<float>(screen.height));
    }
    // A gesture from readGesture has a radius below 0.5, so opposite sides cannot both hold and
    // the four zones do not overlap. The inner edge of a zone itself is outside.
    const bool top = n.y > 1.0f - cornerRadius, bottom = n.y < cornerRadius;
    const bool left = n.x<cornerRadius, right = n.x> 1.0f - cornerRadius;
    switch (corner) {
        case Corner::TopLeft:
            return top && left;
        case Corner::TopRight:
            return top && right;
        case Corner::BottomLeft:
            return bottom && left;
        case Corner::BottomRight:
            return bottom && right;
    }
    return false;
}

void DevMenuController::UpdateTapHud(int count, int phase1Total, bool inPhase2) {
    // The text exists only once the hints have been built. In phase 2 the first phase's taps are
    // taken off: count 4 with phase1Total 3 reads "Phase 2: 1".
    if (!tapHudText) return;
    const std::string progress =
        inPhase2 ? "Phase 2: " + std::to_string(count - phase1Total) + " / " + std::to_string(tapsPhase2)
                 : "Phase 1: " + std::to_string(count) + " / " + std::to_string(phase1Total);
    tapHudText->setText(progress + "\nTap the highlighted corner boxes");
}

// Creates a menu layer as a child of this object and hands it back switched off; the caller fills
// it and decides when to show it.
GameObject& DevMenuController::canvas(const std::string& name, bool scaled, bool announced) {
    // Built hidden, so that only its showing is announced.
    GameObject& object = gameObject().world().create(name, &transform());
    object.setActive(false);
    object.addComponent<ui::RectTransform>().setSizeDelta(ui::kReferenceResolution);
    object.addComponent<ui::Canvas>().sortingOrder = kSortingOrder;
    if (scaled) object.addComponent<ui::CanvasScaler>();
    object.transform().setLocalPosition(glm::vec3(ui::kReferenceResolution * 0.5f, 0.0f));
    if (announced) object.addComponent<ui::Panel>();
    return object;
}

void DevMenuController::showHints(bool shown) {
    if (shown && !tapInstructionsRoot) buildHints();
    if (tapInstructionsRoot) tapInstructionsRoot->setActive(shown);
    if (shown) UpdateTapHud(0, tapsPhase1, false);
}

void DevMenuController::buildHints() {
    GameObject& root = canvas("DevTapHint_Canvas", true);
    tapInstructionsRoot = &root;
    tapHintCanvas = root.getComponent<ui::RectTransform>();
    stretch(image(root, "HintBg", rgb(0, 0, 0, 0), false).gameObject(), 0, 0, 0, 0);
    const float side = cornerRadius * ui::kReferenceResolution.x;
    auto box = [&](Corner corner, const Color& color, const std::string& caption) {
        const int c = static_cast<int>(corner);
        // Odd corner numbers lie on the right and numbers below 2 at the top, so this depends on
        // the enum's order. Corner 2 gives anchor (0, 0) and inward (1, 1); half a side inwards
        // then puts the box flush with both edges.
        const glm::vec2 anchor(c % 2 == 1 ? 1.0f : 0.0f, c < 2 ? 1.0f : 0.0f);
        const glm::vec2 inward(anchor.x > 0 ? -1.0f : 1.0f, anchor.y > 0 ? -1.0f : 1.0f);
        Color tint = color;
        tint.a = 0.35f;
        place(image(root, "TapBox", tint, false).gameObject(), anchor, inward * side * 0.5f, glm::vec2(side));
        ui::Text& hint = text(root, "Hint", caption, 30, true);
        hint.setColor(color);
        hint.bestFit = true;
        hint.minSize = 16;
        hint.maxSize = 32;
        hint.outline = true;
        hint.outlineColor = rgb(0, 0, 0, 0.85f);
        hint.outlineOffset = glm::vec2(2, -2);
        place(hint.gameObject(), anchor, glm::vec2(inward.x * side * 0.5f, inward.y * side * 0.35f),
              glm::vec2(side, 110));
    };
    box(tapCorner1, rgb(1, 0.85f, 0.2f), "TAP HERE x" + std::to_string(tapsPhase1));
    box(tapCorner2, rgb(0.4f, 0.9f, 1), "THEN TAP HERE x" + std::to_string(tapsPhase2));
    ui::Text& hud = text(root, "TapHud", "", 26);
    place(hud.gameObject(), glm::vec2(0.5f), glm::vec2(0), glm::vec2(600, 90));
    tapHudText = &hud;
}

void DevMenuController::ensureFloatingButton() {
    if (floatingBtnRoot) return;
    GameObject& root = canvas("DevFloat_Canvas", false);
    floatingBtnRoot = &root;
    Built b = button(root, "FloatBtn", "≡", rgb(0.2f, 0.2f, 0.2f, 0.8f), [this] { ShowDevPanel(); });
    b.label.setFontSize(32);
    place(b.object, glm::vec2(1, 1), glm::vec2(-60, -168), glm::vec2(60, 60));
}

void DevMenuController::setFloatingButton(bool shown) {
    if (shown) ensureFloatingButton();
    if (floatingBtnRoot) floatingBtnRoot->setActive(shown);
}

void DevMenuController::ForceUnlock() {
    testingUnlocked = true;
    showHints(false);
    setFloatingButton(true);
    log("Forced unlock. Floating button shown.");
}

void DevMenuController::OpenPanelMenu() {
    // Unlocking comes first because it shows the floating button, which ShowDevPanel then hides;
    // the other order would leave the button beside the open panel.
    if (!testingUnlocked) ForceUnlock();
    ShowDevPanel();
}

void DevMenuController::ToggleFloatingButtonMenu() {
    if (!testingUnlocked) {
        // ForceUnlock has already shown the button, so going on to the toggle would hide it again
        // at once.
        ForceUnlock();
        return;
    }
    setFloatingButton(!(floatingBtnRoot && floatingBtnRoot->activeSelf()));
    log("Toggled floating button.");
}

void DevMenuController::LockAndShowHints() {
    // Without the flag the toggle key is dead until the taps are entered again or an unlock is
    // forced. The canvases are only switched off, so a later unlock reuses them.
    testingUnlocked = false;
    if (floatingBtnRoot) floatingBtnRoot->setActive(false);
    isDevPanelVisible = false;
    if (devPanelRoot) devPanelRoot->setActive(false);
    showHints(true);
    log("Locked. Tap hints shown.");
}

// Leaves testingUnlocked alone, unlike LockAndShowHints, so the toggle key can still bring the
// floating button back.
void DevMenuController::HideEverythingMenu() {
    showHints(false);
    if (floatingBtnRoot) floatingBtnRoot->setActive(false);
    isDevPanelVisible = false;
    if (devPanelRoot) devPanelRoot->setActive(false);
    log("Everything hidden.");
}

void DevMenuController::ShowDevPanel() {
    isDevPanelVisible = true;
    if (floatingBtnRoot) floatingBtnRoot->setActive(false);
    if (!devPanelRoot)
        buildPanel();
    else
        devPanelRoot->setActive(true);
}

void DevMenuController::HideDevPanel() {
    isDevPanelVisible = false;
    if (devPanelRoot) devPanelRoot->setActive(false);
    if (floatingBtnRoot) floatingBtnRoot->setActive(true);
}

void DevMenuController::buildPanel() {
    // The panel itself, announced as "DEV MENU"; toasts and the confirmation lie above it on the canvas.
    GameObject& root = canvas("DevPanel_Canvas", true, false);
    devPanelRoot = &root;
    GameObject& body = child(root, "DEV MENU");
    stretch(body, 0, 0, 0, 0);
    body.addComponent<ui::Panel>();
    body.addComponent<ui::CanvasGroup>();

    // Made before the scroll view and the close button so that both lie above it; a press in the
    // margin around them closes the panel.
    ui::Image& bg = image(body, "PanelBg", rgb(0, 0, 0, 0.85f), true);
    stretch(bg.gameObject(), 0, 0, 0, 0);
    closeOnPress(bg, [this] { HideDevPanel(); });

    GameObject& scroll = child(body, "ScrollView");
    stretch(scroll, 20, 20, 20, 80);
    GameObject& viewport = child(scroll, "Viewport");
    stretch(viewport, 0, 0, 0, 0);
    // This image catches presses between the rows, which would otherwise land on PanelBg and close
    // the panel. It also gives the mask its shape without being drawn.
    viewport.addComponent<ui::Image>().raycastTarget = true;
    viewport.addComponent<ui::Mask>().showMaskGraphic = false;
    GameObject& content = child(viewport, "Content");
    auto& contentRect = *content.getComponent<ui::RectTransform>();
    // Spans the viewport's width and hangs from its top edge; with the pivot at the top as well,
    // the height the fitter sets grows downwards.
    contentRect.setAnchors(glm::vec2(0, 1), glm::vec2(1, 1));
    contentRect.setPivot(glm::vec2(0.5f, 1.0f));
    contentRect.setSizeDelta(glm::vec2(0, 0));
    contentRect.setAnchoredPosition(glm::vec2(0));
    auto& list = content.addComponent<ui::VerticalLayoutGroup>();
    list.spacing = 12;
    list.padding = {30, 30, 20, 20};
    list.childAlignment = ui::ChildAlignment::UpperCenter;
    list.controlChildAcross = true;
    auto& fitter = content.addComponent<ui::ContentSizeFitter>();
    auto& view = scroll.addComponent<ui::ScrollView>();
    view.content = &contentRect;
    view.viewport = viewport.getComponent<ui::RectTransform>();
    view.horizontal = false;
    view.vertical = true;
    view.wheelStep = 30.0f;
    // The order matters: the rows must exist before the fitter measures them, and the content
    // needs its height before the scroll position, where 1 is the top, means anything.
    buildRows(content);
    fitter.fit();
    list.layout();
    view.setVerticalNormalizedPosition(1.0f);

    Built close = button(body, "PanelClose", "X", rgb(0.3f, 0.3f, 0.3f), [this] { HideDevPanel(); });
    close.label.setFontSize(36);
    place(close.object, glm::vec2(1, 1), glm::vec2(-60, -60), glm::vec2(80, 80));
    root.setActive(true);
}

void DevMenuController::buildRows(GameObject& content) {
    auto separator = [&] {
        place(image(content, "Separator", rgb(1, 1, 1, 0.2f), false).gameObject(), glm::vec2(0.5f),
              glm::vec2(0), glm::vec2(400, 2));
    };
    // Label and command are captured by value, since a press comes long after this function has
    // returned. The command runs first, and ShowToast shows nothing if the command has closed the
    // panel.
    auto row = [&](const std::string& label, const Color& color, std::function<void()> command) -> Built {
        Built b = button(content, "Btn_" + label, label, color, [this, label, command] {
            command();
            ShowToast(label + " done!");
        });
        b.label.setFontSize(22);
        b.label.bold = true;
        place(b.object, glm::vec2(0.5f), glm::vec2(0), glm::vec2(400, 60));
        return b;
    };
    ui::Text& title = text(content, "Title", "DEV MENU", 34, true);
    place(title.gameObject(), glm::vec2(0.5f), glm::vec2(0), glm::vec2(400, 70));
    separator();
    const Color grey = rgb(0.3f, 0.3f, 0.3f);
    levelToggleLabel = &row(levelBtnsVisible ? "Hide Level Buttons" : "Show Level Buttons", grey, [this] {
                            toggleOverlay(true);
                        }).label;
    adCallToggleLabel =
        &row(adCallBtnsVisible ? "Hide Ad Call Buttons" : "Show Ad Call Buttons", grey, [this] {
             toggleOverlay(false);
         }).label;
    separator();
    buildLevelSelector(content);
    separator();
    row("SHOW CURRENT MODE / FIRE", rgb(0.9f, 0.9f, 0.2f),
        [this] { ShowToast(DevMenuActions::CurrentModeText()); });
    const Color teal = rgb(0.2f, 0.6f, 0.6f);
    row("Game Mode: Classic", teal, [] { DevMenuActions::SetMode("Classic"); });
    row("Game Mode: Futsal", teal, [] { DevMenuActions::SetMode("Futasl"); });
    row("Game Mode: Multiplayer (Free Kicks)", teal, [] { DevMenuActions::SetMode("Multiplayer1"); });
    row("Game Mode: Multiplayer (Penalty)", teal, [] { DevMenuActions::SetMode("Multiplayer2"); });
    separator();
    row("Unlock Everything", rgb(0.1f, 0.7f, 0.3f), DevMenuActions::UnlockEverything);
    separator();
    const Color blue = rgb(0.2f, 0.5f, 0.8f);
    row("Unlock All Levels", blue, DevMenuActions::UnlockAllLevels);
    row("Unlock All Players", blue, DevMenuActions::UnlockAllPlayers);
    row("Unlock All Kits", blue, DevMenuActions::UnlockAllKits);
    row("Unlock All Balls", blue, DevMenuActions::UnlockAllBalls);
    row("Unlock All Celebrations", blue, DevMenuActions::UnlockAllCelebrations);
    row("Unlock All Missions", blue, DevMenuActions::UnlockAllMissions);
    separator();
    const Color amber = rgb(0.8f, 0.6f, 0.1f);
    row("+1,000 Coins", amber, [] { DevMenuActions::AddCoins(1000); });
    row("+10,000 Coins", amber, [] { DevMenuActions::AddCoins(10000); });
    row("+100 Energies", amber, [] { DevMenuActions::AddEnergies(100); });
    row("+1,000 Gems", rgb(0.3f, 0.9f, 0.9f), [] { DevMenuActions::AddGems(1000); });
    row("+100 Fireballs", rgb(1, 0.4f, 0.2f), [] { DevMenuActions::AddFireballs(100); });
    separator();
    // Read once while building; from then on each press flips the member, passes it on and
    // rewrites the caption, which keeps the three in step.
    adsEnabled = DevMenuActions::AreAdsEnabled();
    adsToggleLabel =
        &row(adsEnabled ? "Ads: ON" : "Ads: OFF", adsEnabled ? rgb(0.8f, 0.2f, 0.1f) : rgb(0.2f, 0.6f, 0.2f),
             [this] {
                 adsEnabled = !adsEnabled;
                 DevMenuActions::SetAdsEnabled(adsEnabled);
                 if (adsToggleLabel) adsToggleLabel->setText(adsEnabled ? "Ads: ON" : "Ads: OFF");
             })
             .label;
    separator();
    row("RESET ALL PROGRESS", rgb(0.8f, 0.15f, 0.1f), [this] { openResetConfirmation(); });
}

void DevMenuController::buildLevelSelector(GameObject& content) {
    GameObject& selector = child(content, "LevelSelector");
    place(selector, glm::vec2(0.5f), glm::vec2(0), glm::vec2(400, 60));
    auto& layout = selector.addComponent<ui::HorizontalLayoutGroup>();
    layout.spacing = 8;
    layout.childAlignment = ui::ChildAlignment::MiddleCenter;
    layout.controlChildAcross = true;
    levelSelectCount = DevMenuActions::GetLevel();
    const Color purple = rgb(0.5f, 0.3f, 0.8f);
    // Captures nothing but this, so the copies held by the two buttons stay usable after the
    // function returns.
    auto refresh = [this] {
        if (levelSelectLabel) levelSelectLabel->setText("Level " + std::to_string(levelSelectCount));
    };
    Built dec = button(selector, "LvlDec", "-", purple, [this, refresh] {
        levelSelectCount = std::max(1, levelSelectCount - 1);
        refresh();
    });
    dec.label.setFontSize(28);
    place(dec.object, glm::vec2(0.5f), glm::vec2(0), glm::vec2(70, 60));
    ui::Text& label = text(selector, "LvlText", "", 24, true);
    place(label.gameObject(), glm::vec2(0.5f), glm::vec2(0), glm::vec2(140, 60));
    levelSelectLabel = &label;
    // Must follow the assignment of levelSelectLabel: with an empty handle refresh writes nothing
    // and the label would stay blank.
    refresh();
    Built inc = button(selector, "LvlInc", "+", purple, [this, refresh] {
        levelSelectCount = std::min(DevMenuActions::GetTotalLevels(), levelSelectCount + 1);
        refresh();
    });
    inc.label.setFontSize(28);
    place(inc.object, glm::vec2(0.5f), glm::vec2(0), glm::vec2(70, 60));
    Built go = button(selector, "LvlGo", "Go", rgb(0.1f, 0.7f, 0.3f),
                      [this] { DevMenuActions::GoToLevel(levelSelectCount); });
    place(go.object, glm::vec2(0.5f), glm::vec2(0), glm::vec2(70, 60));
    // Runs after the last child, because the zero positions given above are placeholders that the
    // layout replaces with a row.
    layout.layout();
}

void DevMenuController::toggleOverlay(bool level) {
    bool& visible = level ? levelBtnsVisible : adCallBtnsVisible;
    platform::Ref<GameObject>& root = level ? overlayRoot : adCallOverlayRoot;
    visible = !visible;
    if (visible && !root) root = &buildOverlay(level);
    if (root) root->setActive(visible);
    if (platform::Ref<ui::Text>& label = level ? levelToggleLabel : adCallToggleLabel; label)
        label->setText(std::string(visible ? "Hide " : "Show ") +
                       (level ? "Level Buttons" : "Ad Call Buttons"));
}

GameObject& DevMenuController::buildOverlay(bool level) {
    GameObject& root = canvas(level ? "DevOverlay_Canvas" : "DevAdCallOverlay_Canvas", true);
    ui::Image& bg = image(root, level ? "OverlayBg" : "AdCallOverlayBg", rgb(0, 0, 0, 0.5f), true);
    auto& rect = *bg.gameObject().getComponent<ui::RectTransform>();
    rect.setAnchors(glm::vec2(0, 1), glm::vec2(0, 1));
    rect.setPivot(glm::vec2(0, 1));
    // The button row needs its widths plus gaps and padding: 100 + 110 + 100 + 2 * 6 + 2 * 6 = 334
    // for the level buttons and 160 + 160 + 172 + 24 = 516 for the advert ones.
    rect.setSizeDelta(level ? levelOverlaySize : adCallOverlaySize);
    rect.setAnchoredPosition(level ? levelOverlayAnchor : adCallOverlayAnchor);
    GameObject& row = child(bg.gameObject(), "ButtonRow");
    stretch(row, 0, 0, 0, 0);
    auto& layout = row.addComponent<ui::HorizontalLayoutGroup>();
    layout.spacing = 6;
    layout.padding = {6, 6, 6, 6};
    layout.controlChildAcross = true;
    struct Quick {
        const char* text;
        Color color;
        float width;
        void (*command)();
    };
    const std::array<Quick, 3> levelButtons = {
        {{"Prev", rgb(0.5f, 0.3f, 0.8f, 0.9f), 100, DevMenuActions::PreviousLevel},
         {"Cmpl", rgb(0.8f, 0.5f, 0.1f, 0.9f), 110, DevMenuActions::CompleteLevel},
         {"Next", rgb(0.5f, 0.3f, 0.8f, 0.9f), 100, DevMenuActions::NextLevel}}};
    const std::array<Quick, 3> adButtons = {
        {{"Show MREC AD", rgb(0.1f, 0.55f, 0.8f, 0.9f), 160, DevMenuActions::ShowMrecAd},
         {"Hide MREC AD", rgb(0.65f, 0.2f, 0.2f, 0.9f), 160, DevMenuActions::HideMrecAd},
         {"Show Interstitial AD", rgb(0.8f, 0.4f, 0.1f, 0.9f), 172, DevMenuActions::ShowInterstitialAd}}};
    // The conditional needs one type, so both arrays must have the same length; a fourth button in
    // one calls for a fourth in the other.
    for (const Quick& q : level ? levelButtons : adButtons) {
        Built b = button(row, std::string("OvBtn_") + q.text, q.text, q.color, q.command);
        b.label.bold = true;
        b.label.setFontSize(18);
        b.label.minSize = 10;
        b.label.maxSize = 20;
        place(b.object, glm::vec2(0.5f), glm::vec2(0), glm::vec2(q.width, 30));
    }
    layout.layout();
    return root;
}

void DevMenuController::openResetConfirmation() {
    if (!devPanelRoot) return;
    GameObject& overlay = child(*devPanelRoot, "ConfirmOverlay");
    stretch(overlay, 0, 0, 0, 0);
    overlay.addComponent<ui::Image>().setColor(rgb(0, 0, 0, 0.75f));
    overlay.addComponent<ui::Panel>();
    overlay.addComponent<ui::CanvasGroup>();
    GameObject& panel = child(overlay, "ConfirmPanel");
    place(panel, glm::vec2(0.5f), glm::vec2(0), glm::vec2(520, 260));
    panel.addComponent<ui::Image>().setColor(rgb(0.15f, 0.15f, 0.15f));
    ui::Text& message = text(panel, "Message", "RESET ALL PROGRESS?\nThis cannot be undone!", 24);
    stretch(message.gameObject(), 20, 20, 20, 80);
    // The buttons keep this handle by value; it is tested before use because an earlier press may
    // have destroyed the overlay.
    platform::Ref<GameObject> self = &overlay;
    Built yes = button(panel, "YesBtn", "YES, RESET", rgb(0.8f, 0.15f, 0.1f), [this, self] {
        // The wipe comes before the reload, so the scene starts from cleared values. The routine
        // runs on this object, which outlasts the load.
        DevMenuActions::ResetProgress();
        if (self) platform::destroy(*self);
        HideDevPanel();
        startRoutine(reloadScene());
    });
    place(yes.object, glm::vec2(0.5f), glm::vec2(-130, -70), glm::vec2(180, 55));
    Built no = button(panel, "NoBtn", "CANCEL", rgb(0.4f, 0.4f, 0.4f), [self] {
        if (self) platform::destroy(*self);
    });
    place(no.object, glm::vec2(0.5f), glm::vec2(130, -70), glm::vec2(180, 55));
    Built x = button(panel, "CloseX", "X", rgb(0.6f, 0.1f, 0.1f), [self] {
        if (self) platform::destroy(*self);
    });
    x.label.setFontSize(20);
    place(x.object, glm::vec2(1, 1), glm::vec2(-15, -15), glm::vec2(40, 40));
    // A toast may be up already; this gives the new overlay's group the same blocked state as the
    // panel's.
    refreshCover();
}

void DevMenuController::ShowToast(const std::string& message) {
    if (!isDevPanelVisible || !devPanelRoot || !devPanelRoot->activeInHierarchy()) return;
    ui::Image& bg = image(*devPanelRoot, kToastBg, rgb(0, 0, 0, 0.5f), true);
    stretch(bg.gameObject(), 0, 0, 0, 0);
    ui::Text& label = text(*devPanelRoot, kToastText, message, 22, true);
    place(label.gameObject(), glm::vec2(0.5f), glm::vec2(0), glm::vec2(500, 100));
    // Counted before refreshCover so the panel stops taking presses at once. Two overlapping
    // toasts count 2, then 1, then 0, and only at 0 does the panel respond again.
    ++toastsLive_;
    refreshCover();
    devMenuEvents().toastShown.raise(message);
    startRoutine(toastRoutine(&bg.gameObject(), &label.gameObject()));
}

// The toast's background covers the panel: what lies under it takes no press until the last toast is gone.
void DevMenuController::refreshCover() {
    if (!devPanelRoot) return;
    for (platform::Transform* t : devPanelRoot->transform().children()) {
        GameObject& o = t->gameObject();
        if (o.name() == kToastBg || o.name() == kToastText) continue;
        // Only direct children with a CanvasGroup are switched, so a new layer on this canvas
        // needs one to be covered as well.
        if (auto* group = o.getComponent<ui::CanvasGroup>()) group->blocksRaycasts = toastsLive_ == 0;
    }
}

// After the press has returned: the reload destroys the scene's objects at once outside a frame.
platform::Routine DevMenuController::reloadScene() {
    co_await platform::NextFrame{};
    platform::SceneLoader::loadScene(platform::SceneLoader::activeSceneIndex());
}

platform::Routine DevMenuController::toastRoutine(platform::Ref<GameObject> bg,
                                                  platform::Ref<GameObject> label) {
    // Real time, so the toast also goes away while the time scale is 0; with the fade it lasts
    // about 1.7 seconds.
    co_await platform::WaitForSecondsRealtime{kToastHold};
    float elapsed = 0.0f;
    while (elapsed < kToastFade) {
        co_await platform::NextFrame{};
        elapsed += platform::Time::unscaledDeltaTime();
        // The factor 2 is 1 / kToastFade, so the two must change together. At 0.25 seconds alpha
        // is 0.5 and the background's 0.25; the clamp catches a frame that runs past the end.
        const float alpha = std::clamp(1.0f - 2.0f * elapsed, 0.0f, 1.0f);
        if (bg)
            if (auto* img = bg->getComponent<ui::Image>()) img->setColor(rgb(0, 0, 0, 0.5f * alpha));
        if (label)
            if (auto* t = label->getComponent<ui::Text>()) t->setColor(rgb(1, 1, 1, alpha));
    }
    if (bg) platform::destroy(*bg);
    if (label) platform::destroy(*label);
    // Done even if both objects are gone already, because a count that stays above 0 would keep
    // the panel blocked.
    --toastsLive_;
    refreshCover();
}
