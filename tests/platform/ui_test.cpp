/*
 * Exercises the UI layer on a canvas of 1080 × 1920, from buttons, panels and anchors to scroll
 * views, text fields and touch routing. The tests build elements with the fixture's helpers or the
 * builder functions, change a component, then read back its values or its rectangle on the canvas.
 * A layout can be run by calling layout(), while drags, the wheel and coasting take effect in the
 * engine step that follows them. Canvas y grows upwards, so lists run towards smaller y and
 * scrolling down raises the content's top.
 */
#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "models_fixture.h"
#include "platform/input.h"
#include "platform/ui/builder.h"
#include "platform/ui/ui.h"

using namespace platform;
using namespace platform::ui;

namespace {

// GoogleTest builds the fixture anew for each test, so each one gets its own canvas to hang
// elements on.
class UiTest : public ModelTest {
  protected:
    GameObject& canvas = make("UI_Canvas");
    Canvas& canvasComponent = canvas.addComponent<Canvas>();

    // Anchors and pivot stay at their defaults, which put the element's centre on its parent's
    // centre and make the size delta its full size. A 300 × 400 element on the canvas therefore
    // spans (390, 760) to (690, 1160).
    GameObject& element(std::string name, GameObject& parent, glm::vec2 size) {
        GameObject& o = make(std::move(name), &parent);
        o.addComponent<RectTransform>().setSizeDelta(size);
        return o;
    }
    // A 300 x 400 vertical scroll view in the canvas's middle over a 300 x 1000 content hung from its top.
    ScrollView& verticalView(std::string name) {
        GameObject& view = element(std::move(name), canvas, {300, 400});
        auto& scroll = view.addComponent<ScrollView>();
        // With anchors and pivot all at the top centre, the anchored y is the distance scrolled: 0
        // shows the content's top, and 1000 − 400 = 600 shows its bottom.
        auto& contentRect = *element("Content", view, {300, 1000}).getComponent<RectTransform>();
        contentRect.setAnchors({0.5f, 1}, {0.5f, 1});
        contentRect.setPivot({0.5f, 1});
        contentRect.setAnchoredPosition({0, 0});
        scroll.content = &contentRect;
        scroll.horizontal = false;
        return scroll;
    }
    // The listener keeps a reference to the caller's counter, so the counter must outlive any
    // click on the button.
    Button& button(std::string name, GameObject& parent, int& clicks) {
        GameObject& o = element(std::move(name), parent, {200, 80});
        auto& b = o.addComponent<Button>();
        b.onClick.addListener([&clicks] { ++clicks; });
        return b;
    }
};

// Five buttons share one name and are shut off in different ways: hidden, not interactable,
// disabled, under a group that is not interactable, and on a disabled canvas. The press must fail
// while they are the only ones, and must look past them once a usable sixth exists. The separate
// counters show which button was really clicked.
TEST_F(UiTest, PressButtonReachesOnlyAShownInteractableButton) {
    int hidden = 0, off = 0, disabled = 0, grouped = 0, undrawn = 0, good = 0;
    button("Play", canvas, hidden).gameObject().setActive(false);
    button("Play", canvas, off).setInteractable(false);
    button("Play", canvas, disabled).setEnabled(false);
    GameObject& group = element("Group", canvas, {500, 500});
    group.addComponent<CanvasGroup>().interactable = false;
    button("Play", group, grouped);
    GameObject& other = make("OtherCanvas");
    other.addComponent<Canvas>().setEnabled(false);
    button("Play", other, undrawn);

    EXPECT_FALSE(pressButton("Play"));
    EXPECT_FALSE(pressButton("Nothing"));
    button("Play", canvas, good);
    EXPECT_TRUE(pressButton("Play"));
    EXPECT_EQ(std::vector<int>({hidden, off, disabled, grouped, undrawn, good}),
              std::vector<int>({0, 0, 0, 0, 0, 1}));
}

TEST_F(UiTest, ImageFillIsKeptBetweenZeroAndOne) {
    auto& bar = element("ProgressSlider1", canvas, {300, 20}).addComponent<Image>();
    // NaN compares false with both bounds, so a clamp made of two plain comparisons would let it
    // through; here it has to become 0.
    const std::vector<std::pair<float, float>> cases = {{0.3f, 0.3f},
                                                        {-0.5f, 0.0f},
                                                        {1.7f, 1.0f},
                                                        {std::numeric_limits<float>::infinity(), 1.0f},
                                                        {std::nanf(""), 0.0f}};
    for (auto [in, out] : cases) {
        bar.setFillAmount(in);
        EXPECT_EQ(bar.fillAmount(), out) << in;
    }
}

// Announcements follow what is really shown, not a panel's own active flag: switching the HUD off
// and on announces the popup as well, parent first, though the popup's flag stays set. Destroying
// a shown panel counts as hiding it, which gives the seventh entry.
TEST_F(UiTest, PanelsAnnounceShowingAndHiding) {
    std::vector<std::pair<std::string, bool>> heard;
    panelVisibilityChanged().add(
        this, [&](const std::string& name, bool shown) { heard.emplace_back(name, shown); });
    GameObject& hud = element("HudScreen", canvas, {1080, 1920});
    GameObject& popup = element("LevelFailPanel", hud, {600, 400});
    popup.setActive(false);
    popup.addComponent<Panel>();  // hidden: nothing yet
    hud.addComponent<Panel>();
    popup.setActive(true);
    hud.setActive(false);  // hides the child with it
    hud.setActive(true);
    world.destroy(popup);
    engine.step(0.0f);
    using P = std::pair<std::string, bool>;
    EXPECT_EQ(heard, (std::vector<P>{{"HudScreen", true},
                                     {"LevelFailPanel", true},
                                     {"HudScreen", false},
                                     {"LevelFailPanel", false},
                                     {"HudScreen", true},
                                     {"LevelFailPanel", true},
                                     {"LevelFailPanel", false}}));
    // The listener writes to a local vector that is gone once the test body returns, so it has to
    // be removed before then.
    panelVisibilityChanged().remove(this);  // the engine's teardown hides the rest
}

TEST_F(UiTest, AnchoredPositionsAreMeasuredFromTheAnchors) {
    GameObject& panel = element("Panel", canvas, {400, 300});
    GameObject& badge = element("Badge", panel, {50, 40});
    auto& r = *badge.getComponent<RectTransform>();
    r.setAnchors({0, 1}, {0, 1});  // the panel's top-left corner
    // With the pivot in the top-left corner too, the anchored position places the badge's own
    // top-left corner: 340 + 10 = 350 and 1110 − 20 = 1090.
    r.setPivot({0, 1});
    r.setAnchoredPosition({10, -20});
    const Rect at = r.canvasRect();
    // The panel is centred on the 1080 × 1920 canvas: its top-left corner is at (340, 1110).
    EXPECT_EQ(at.xMin(), 350.0f);
    EXPECT_EQ(at.yMax(), 1090.0f);
    r.setAnchors({1, 1}, {1, 1});  // keeps the anchored position, so it moves with its anchors
    EXPECT_EQ(r.anchoredPosition(), glm::vec2(10, -20));
    // The panel's right edge is at 340 + 400 = 740, and the offset of 10 is added to that.
    EXPECT_EQ(r.canvasRect().xMin(), 750.0f);
    // Moving the transform moves the anchored position with it.
    badge.transform().setPosition(badge.transform().position() + glm::vec3(5, 0, 0));
    EXPECT_EQ(r.anchoredPosition(), glm::vec2(15, -20));
    // Stretched anchors take their size from the parent.
    r.setAnchors({0, 0}, {1, 1});
    // Between stretched anchors the size delta is added to the parent's size instead of being the
    // size: 400 − 20 by 300 − 20.
    r.setSizeDelta({-20, -20});
    EXPECT_EQ(r.size(), glm::vec2(380, 280));
}

TEST_F(UiTest, VerticalLayoutStacksShownChildrenFromTheTop) {
    GameObject& list = element("List", canvas, {300, 600});
    auto& layout = list.addComponent<VerticalLayoutGroup>();
    layout.spacing = 10;
    layout.padding.top = 20;
    layout.padding.left = 5;
    GameObject& a = element("A", list, {100, 100});
    element("Hidden", list, {100, 100}).setActive(false);
    GameObject& b = element("B", list, {200, 50});
    // Called directly, so no frame has to run before the rectangles are read.
    layout.layout();
    const Rect ra = a.getComponent<RectTransform>()->canvasRect(),
               rb = b.getComponent<RectTransform>()->canvasRect();
    const float top = 960 + 300;  // the list's top edge, centred on the canvas
    const float left = 540 - 150;
    EXPECT_EQ(ra.yMax(), top - 20);
    EXPECT_EQ(ra.xMin(), left + 5);
    EXPECT_EQ(rb.yMax(), top - 20 - 100 - 10);
    // Across, the left padding and the widest shown child: 5 + 200. Down, 20 + 100 + 10 + 50. The
    // hidden child adds neither its height nor a gap.
    EXPECT_EQ(layout.preferredSize(), glm::vec2(205, 180));

    layout.childAlignment = ChildAlignment::MiddleCenter;
    layout.layout();
    // The 160-high block is centred in the 580 below the padding.
    EXPECT_EQ(a.getComponent<RectTransform>()->canvasRect().yMax(), top - 20 - 210);
    // A is centred by its own width of 100, not by B's 200, in the 300 − 5 = 295 beside the
    // padding, which leaves 97.5 on either side.
    EXPECT_EQ(a.getComponent<RectTransform>()->canvasRect().xMin(), left + 5 + (295 - 100) / 2.0f);
}

TEST_F(UiTest, ScrollViewSnapsAChildToTheViewportStart) {
    ScrollView& scroll = verticalView("LevelStrip");
    GameObject& view = scroll.gameObject();
    RectTransform& contentRect = *scroll.content;
    GameObject& content = contentRect.gameObject();
    auto& layout = content.addComponent<VerticalLayoutGroup>();
    for (int i = 0; i < 10; ++i)
        element("Entry" + std::to_string(i), content, {300, 100});
    // Ten entries of 100 fill the content's 1000 exactly; with 400 of it in view, 600 is left to
    // scroll.
    layout.layout();
    EXPECT_EQ(scroll.verticalNormalizedPosition(), 1.0f);  // at the top

    ASSERT_TRUE(scroll.snapTo(3));
    const Rect viewRect = view.getComponent<RectTransform>()->canvasRect();
    EXPECT_EQ(content.transform().child(3)->gameObject().getComponent<RectTransform>()->canvasRect().yMax(),
              viewRect.yMax());
    EXPECT_EQ(scroll.snappedIndex(), 3);
    // Position 1 is the top and 0 the bottom. Entry 3 starts 300 down out of the 600, so the
    // position is 0.5.
    EXPECT_NEAR(scroll.verticalNormalizedPosition(), 1.0f - 300.0f / 600.0f, 1e-6);

    scroll.setVerticalNormalizedPosition(0.0f);  // the bottom of the content at the viewport's bottom
    EXPECT_EQ(contentRect.canvasRect().yMin(), viewRect.yMin());

    // The capture has to exist before the failing call for its message to be caught.
    LogCapture log;
    EXPECT_FALSE(scroll.snapTo(10));
    EXPECT_TRUE(log.contains("ScrollView.snapTo: no item 10 on \"LevelStrip\""));
    // Neither the jump to the bottom nor the refused snap replaces the index of the last snap that
    // worked.
    EXPECT_EQ(scroll.snappedIndex(), 3);
}

TEST_F(UiTest, ScrollViewFollowsADragBegunInsideItAndTheWheelOverIt) {
    ScrollView& scroll = verticalView("Map");  // (390, 760) to (690, 1160)
    RectTransform& contentRect = *scroll.content;
    auto& bar = scroll.gameObject().addComponent<Scrollbar>();
    scroll.verticalScrollbar = &bar;
    auto& input = Input::current();
    // Measures afresh at each call, so it can be compared with values saved earlier.
    auto top = [&] { return contentRect.canvasRect().yMax(); };
    const float start = top();

    // A frame runs between the finger events so that the press is seen on its own, before any
    // movement. Where the press lands decides whether the view follows the finger, even when the
    // finger later leaves the view.
    input.fingerDown(0, {500, 900});
    engine.step(0.1f);
    input.fingerMove(0, {520, 1000});  // up by 100; sideways is not an axis of the view
    engine.step(0.1f);
    EXPECT_FLOAT_EQ(top(), start + 100.0f);
    // The linked bar is moved by the view, with no call on the bar itself: 100 of 600 scrolled
    // puts both at about 0.833.
    EXPECT_NEAR(bar.value(), scroll.verticalNormalizedPosition(), 1e-6);
    input.fingerMove(0, {520, 3000});  // far past the end: the content's bottom stops at the viewport's
    engine.step(0.1f);
    EXPECT_FLOAT_EQ(contentRect.canvasRect().yMin(), 760.0f);
    input.fingerUp(0, {520, 3000});
    engine.step(0.1f);

    // Read after the release and one more frame, with the content resting at its bottom end.
    const float before = top();
    input.fingerDown(0, {100, 900});  // outside the viewport
    engine.step(0.1f);
    input.fingerMove(0, {100, 700});
    engine.step(0.1f);
    EXPECT_EQ(top(), before);
    input.fingerUp(0, {100, 700});
    engine.step(0.1f);

    // From the bottom end there is room to move only towards the top, so a working wheel lowers
    // the content's top by one wheelStep.
    input.wheel({500, 900}, 1.0f);  // away from the user: back towards the top
    engine.step(0.1f);
    EXPECT_FLOAT_EQ(top(), before - scroll.wheelStep);
    input.wheel({100, 900}, 1.0f);  // not over the view
    engine.step(0.1f);
    EXPECT_FLOAT_EQ(top(), before - scroll.wheelStep);
}

// One picture fills the 100-high view, and the 2000-high content leaves 1900 to scroll. The test
// takes the view through a coast that settles, a run into the end, a sudden stop and a frozen
// clock, each starting where the last one left the content.
TEST_F(UiTest, AScrollViewCoastsInGameTimeAndSettlesOnTheNearestChild) {
    GameObject& view = element("Reel", canvas, {300, 100});
    auto& scroll = view.addComponent<ScrollView>();
    GameObject& content = element("Pictures", view, {300, 2000});
    auto& contentRect = *content.getComponent<RectTransform>();
    contentRect.setAnchors({0.5f, 1}, {0.5f, 1});
    contentRect.setPivot({0.5f, 1});
    contentRect.setAnchoredPosition({0, 0});
    auto& layout = content.addComponent<VerticalLayoutGroup>();
    for (int i = 0; i < 20; ++i)
        element("Picture" + std::to_string(i), content, {300, 100});
    layout.layout();
    scroll.content = &contentRect;
    scroll.horizontal = false;
    scroll.snapWhenSlow = true;
    const float top = view.getComponent<RectTransform>()->canvasRect().yMax();
    // Looks the child up again at each call, so the result follows the content as it scrolls.
    auto childTop = [&](int i) {
        return content.transform()
            .child(static_cast<std::size_t>(i))
            ->gameObject()
            .getComponent<RectTransform>()
            ->canvasRect()
            .yMax();
    };
    steps(1);
    EXPECT_TRUE(scroll.settled());

    scroll.setVelocity({500, 430});  // upwards; the view does not scroll sideways
    EXPECT_EQ(scroll.velocity(), glm::vec2(0, 430));
    EXPECT_FALSE(scroll.settled());
    steps(1);
    // The first frame moves at the full speed that was set, 430 × 0.125 = 53.75, and the slowing
    // shows only in the velocity left afterwards. Slowing before moving would miss this tolerance.
    EXPECT_NEAR(contentRect.canvasRect().yMax() - top, 430 * 0.125f, 1e-3f);
    EXPECT_LT(scroll.velocity().y, 430.0f);
    // 5 s of game time, enough for the coast to die down and the snap to finish. The check on the
    // child's top is exact, so settling must put the child in its place and not merely close to
    // it.
    steps(40);
    EXPECT_TRUE(scroll.settled());
    EXPECT_EQ(scroll.velocity(), glm::vec2(0));
    const int settledOn = scroll.snappedIndex();
    EXPECT_GT(settledOn, 0);
    EXPECT_EQ(childTop(settledOn), top) << "a child, not a place between two";

    // No coasting past the end, and a stop holds at once.
    scroll.setVelocity({0, 1e6f});
    // One frame at this speed would cover 125000, far more than the 1900 there is, so the content
    // must be held at its end.
    steps(1);
    EXPECT_EQ(contentRect.canvasRect().yMin(), view.getComponent<RectTransform>()->canvasRect().yMin());
    scroll.setVelocity({0, -2000});
    // The bottom end is also where the last picture lines up with the view, so snapping has
    // nothing to correct and only leftover speed could move the content.
    scroll.stopMovement();
    const float before = contentRect.canvasRect().yMax();
    steps(1);
    EXPECT_EQ(contentRect.canvasRect().yMax(), before);
    EXPECT_TRUE(scroll.settled());

    // Nothing moves while game time stands still.
    scroll.setVelocity({0, -2000});
    // Frames still run but pass no game time. The speed is kept rather than lost, which is why the
    // view does not count as settled below.
    engine.setTimeScale(0.0);
    const float still = contentRect.canvasRect().yMax();
    steps(3);
    EXPECT_EQ(contentRect.canvasRect().yMax(), still);
    EXPECT_FALSE(scroll.settled());
}

TEST_F(UiTest, ValuesStayInTheirRanges) {
    GameObject& o = element("Controls", canvas, {100, 100});
    auto& slider = o.addComponent<Slider>();
    // Raised before the listener is added, so nothing from the set-up can end up in heard.
    slider.setMaxValue(10);
    std::vector<float> heard;
    slider.onValueChanged.addListener([&](float v) { heard.push_back(v); });
    slider.setValue(12);
    slider.setValue(-3);
    slider.setWholeNumbers(true);
    slider.setValue(2.5f);  // half to even
    slider.setValue(2.0f);  // no change, no notification
    // Listeners hear the value after it is limited, not the one asked for: 12 becomes 10, -3
    // becomes 0 and 2.5 becomes 2. Switching to whole numbers while the value is 0 changes
    // nothing, so it is not reported.
    EXPECT_EQ(heard, (std::vector<float>{10, 0, 2}));

    auto& group = o.addComponent<CanvasGroup>();
    group.setAlpha(1.5f);
    EXPECT_EQ(group.alpha(), 1.0f);
    group.setAlpha(0.5f);
    GameObject& child = element("Child", o, {10, 10});
    child.addComponent<CanvasGroup>().setAlpha(0.5f);
    // The groups multiply down the hierarchy: 0.5 on the parent times 0.5 on the child.
    EXPECT_EQ(effectiveAlpha(child), 0.25f);
}

TEST_F(UiTest, InputFieldKeepsToItsCharacterLimit) {
    auto& field = element("NameField", canvas, {400, 80}).addComponent<InputField>();
    field.setCharacterLimit(5);
    std::vector<std::string> ended;
    field.onEndEdit.addListener([&](const std::string& t) { ended.push_back(t); });
    // The ë takes two bytes in UTF-8, so the limit must count characters: by bytes this would
    // already be 4 of 5, with room for only one more letter. Backspace likewise has to remove
    // whole characters.
    field.type("Zoë");
    field.type("lle!");  // two characters fit
    EXPECT_EQ(field.text(), "Zoëll");
    field.type("l");
    EXPECT_EQ(field.text(), "Zoëll");
    field.backspace();
    field.backspace();
    EXPECT_EQ(field.text(), "Zoë");
    field.setText("Maximilian");  // code obeys the limit too
    EXPECT_EQ(field.text(), "Maxim");
    // Lowering the limit cuts text that is already there, without waiting for the next edit.
    field.setCharacterLimit(3);
    EXPECT_EQ(field.text(), "Max");
    field.interactable = false;
    field.type("!");
    EXPECT_EQ(field.text(), "Max");
    // Submitting still reports the text while the field refuses typing. The single entry in ended
    // also shows that typing and setText do not count as the end of an edit.
    field.submit();
    EXPECT_EQ(ended, std::vector<std::string>{"Max"});
}

// The listener is bound to the original's counter, so a copy that kept it would count its clicks
// there. click() still returns true on the copy, because its result tells whether the button could
// be pressed, not whether anyone was listening.
TEST_F(UiTest, CopiedButtonsStartWithoutListeners) {
    int clicks = 0;
    Button& original = button("Level", canvas, clicks);
    GameObject& copy = world.instantiate(original.gameObject(), &canvas.transform());
    auto* b = copy.getComponent<Button>();
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->click());
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(original.click());
    EXPECT_EQ(clicks, 1);
}

// Screen and canvas are both 1080 x 1920 here, so screen points are canvas pixels.
TEST_F(UiTest, ATouchReachesTheTopmostTargetAndItsButton) {
    GameObject& hud = makeCanvas(world, "Hud", 1);
    GameObject& back = makeCanvas(world, "Back", 0);  // made later, drawn first
    // Anchor, offset from it and size, in that order: this one covers x 340 to 740 and y 860 to
    // 1060. Hence 540 + 190 = 730 still hits, while 960 + 150 = 1110 misses.
    Place middle{{0.5f, 0.5f}, {0, 0}, {400, 200}};
    auto under = makeButton(back, "Under", middle, "Under");
    auto play = makeButton(hud, "Play", middle, "Play");
    auto corner = makeButton(hud, "Corner", {{0, 0}, {150, 150}, {200, 200}}, "Corner");
    // Its centre is at (1080 − 200, 1920 − 200) = (880, 1720), the point tried in the table below.
    Image& cover = makeImage(hud, "Cover", {{1, 1}, {-200, -200}, {300, 300}});
    auto hiddenBehind = makeButton(hud, "Behind", {{1, 1}, {-200, -200}, {100, 100}}, "Behind");
    // Later siblings lie on top, so index 0 puts this button behind the cover although it was made
    // after it.
    hiddenBehind.object.transform().setSiblingIndex(0);
    GameObject& group = makeElement(hud, "Faded", {{0, 1}, {200, -200}, {300, 300}});
    // This applies to the children as well: FadedButton fills the group, yet a touch there must
    // pass it and reach Left, which is moved behind the group.
    group.addComponent<CanvasGroup>().blocksRaycasts = false;
    auto faded = makeButton(group, "FadedButton", Place::fill(), "Faded");
    (void)faded;
    auto left = makeButton(hud, "Left", {{0, 1}, {200, -200}, {100, 100}}, "Left");
    left.object.transform().setSiblingIndex(0);
    engine.step(0.125f);

    struct Case {
        glm::vec2 point;
        Button* expected;
    };
    const std::vector<Case> cases = {
        {{540, 960}, &play.button},        // on top of the other canvas's button
        {{540 + 190, 960}, &play.button},  // on its label, near the edge
        {{540, 960 + 150}, nullptr},       // outside every element
        {{150, 150}, &corner.button},      //
        {{880, 1720}, nullptr},            // an image covers the button
        {{200, 1720}, &left.button},       // a group that lets touches through
    };
    for (const auto& c : cases)
        EXPECT_EQ(buttonAt(c.point), c.expected) << c.point.x << "," << c.point.y;

    // A topmost button that cannot be pressed takes the touch all the same.
    play.button.setInteractable(false);
    EXPECT_EQ(buttonAt({540, 960}), nullptr);
    // A hidden button is out of the touch order altogether, unlike one that is merely not
    // interactable, so the touch falls through to the canvas below.
    play.object.setActive(false);
    EXPECT_EQ(buttonAt({540, 960}), &under.button);
    // The image still covers the button but no longer stops touches, so the one behind it is
    // reached.
    cover.raycastTarget = false;
    EXPECT_EQ(buttonAt({880, 1720}), &hiddenBehind.button);
}

}  // namespace
