// A scroll list as code-built menus make it: a masked viewport, rows sized across by the layout, content
// fitted to its rows; and function keys.
#include "models_fixture.h"
#include "platform/input.h"
#include "platform/ui/builder.h"
#include "platform/ui/ui.h"

using namespace platform;
using namespace platform::ui;

namespace {

class UiListTest : public ModelTest {};

// Nothing here calls the layout directly: one engine step must size the rows, fit the content
// around them and leave both ready for the touch queries.
TEST_F(UiListTest, AMaskedListSizesItsRowsAndTakesTouchesOnlyInsideItsViewport) {
    GameObject& canvas = makeCanvas(world, "List_Canvas");
    GameObject& viewport = makeElement(canvas, "Viewport", {{0.5f, 0.5f}, {0, 0}, {400, 300}});
    viewport.addComponent<Mask>().showMaskGraphic = false;
    // The height of 10 is only a start that the fitter replaces. With anchor and pivot at the top,
    // the content grows downwards from the viewport's top edge.
    GameObject& content = makeElement(viewport, "Content", {{0.5f, 1.0f}, {0, 0}, {400, 10}});
    auto& contentRect = *content.getComponent<RectTransform>();
    contentRect.setPivot({0.5f, 1.0f});
    contentRect.setAnchoredPosition({0, 0});
    auto& list = content.addComponent<VerticalLayoutGroup>();
    list.spacing = 10;
    // 20 on both sides leaves rows 400 − 40 = 360 wide instead of the 100 they are made with.
    list.padding = {20, 20, 5, 5};
    list.controlChildAcross = true;
    auto& fitter = content.addComponent<ContentSizeFitter>();
    std::vector<ButtonWithLabel> rows;
    for (int i = 0; i < 6; ++i)
        rows.push_back(
            makeButton(content, "Row" + std::to_string(i), {{0.5f, 0.5f}, {0, 0}, {100, 90}}, "Row"));
    engine.step(0.125f);

    // Six rows of 90 with five gaps of 10 and the padding; each as wide as the list inside its padding.
    EXPECT_EQ(contentRect.size(), glm::vec2(400, 6 * 90 + 5 * 10 + 10));
    EXPECT_EQ(rows[0].object.getComponent<RectTransform>()->size(), glm::vec2(360, 90));
    const Rect view = viewport.getComponent<RectTransform>()->canvasRect();
    const Rect first = rows[0].object.getComponent<RectTransform>()->canvasRect();
    const Rect last = rows[5].object.getComponent<RectTransform>()->canvasRect();
    EXPECT_EQ(first.yMax(), view.yMax() - 5);
    // Row 5 starts 5 + 5 × 100 = 505 below the top of a viewport 300 high. If it did not lie
    // wholly outside, the masking checks below would prove nothing.
    ASSERT_LT(last.yMax(), view.yMin());
    EXPECT_EQ(buttonAt(first.center()), &rows[0].button);
    EXPECT_EQ(buttonAt(last.center()), nullptr);  // below the viewport: masked
    EXPECT_TRUE(insideMasks(rows[0].object, first.center()));
    EXPECT_FALSE(insideMasks(rows[5].object, last.center()));
    // With height fitting off, fit() must leave the 50 alone although the rows need 600.
    fitter.fitHeight = false;
    contentRect.setSize({400, 50});
    fitter.fit();
    EXPECT_EQ(contentRect.size(), glm::vec2(400, 50));
}

// A press waits until update() makes it visible, and the next update() takes it away again.
TEST(InputKeys, AFunctionKeyShowsForOneFrame) {
    InputState in;
    in.keyPress(KeyCode::F2);
    EXPECT_FALSE(in.keyPressed(KeyCode::F2));
    in.update();
    EXPECT_TRUE(in.keyPressed(KeyCode::F2));
    EXPECT_FALSE(in.keyPressed(KeyCode::F1));
    EXPECT_FALSE(in.keyPressed(KeyCode::F12));
    in.update();
    EXPECT_FALSE(in.keyPressed(KeyCode::F2));
    in.keyPress(KeyCode::F12);
    // Drops a press that is still waiting, so the following update() has nothing to show.
    in.clear();
    in.update();
    EXPECT_FALSE(in.keyPressed(KeyCode::F12));
}

}  // namespace
