/*
 * Builds small object trees by hand and runs the authoring helpers on them: placing level buttons,
 * putting star copies under their children, and loading scenes from click handlers. The fixture
 * registers each button with the tool as it is created, and that order decides the button's place
 * in the layout.
 */
#include "support/game_test.h"

#include "devtools/AuthoringHelpers.h"
#include "platform/gameobject.h"
#include "platform/log.h"
#include "platform/objects.h"
#include "platform/ui/rect_transform.h"
#include "platform/world.h"

namespace {

class Authoring : public GameTest {
  protected:
    ChangeNameOfGamaobjects& tool = engine.world().create("Tool").addComponent<ChangeNameOfGamaobjects>();

    // Children are named Slot0, Slot1 and so on. A button must be made through this helper, as the
    // tool works on the list it appends to.
    platform::GameObject& levelButton(int index, int children) {
        platform::GameObject& b = engine.world().create("Level" + std::to_string(index));
        b.addComponent<platform::ui::RectTransform>();
        for (int c = 0; c < children; ++c)
            engine.world().create("Slot" + std::to_string(c), &b.transform());
        tool.levelParentButton.push_back(&b);
        return b;
    }
};

TEST_F(Authoring, SixButtonsLayOutAsTwoZigzagGroups) {
    for (int i = 0; i < 6; ++i)
        levelButton(i, 0);
    tool.SetlevelSelectionButton();
    // Buttons go in threes: one in the centre, then one 270 to each side and 120 higher. The next
    // group starts 360 above the last, so -42140 becomes -41780.
    const std::vector<glm::vec2> expected = {{0, -42140}, {-270, -42020}, {270, -42020},
                                             {0, -41780}, {-270, -41660}, {270, -41660}};
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(tool.levelParentButton[i]->getComponent<platform::ui::RectTransform>()->anchoredPosition(),
                  expected[i])
            << i;
}

TEST_F(Authoring, EveryButtonGetsAStarUnderEachOfItsFirstFourChildren) {
    platform::GameObject& star = engine.world().createTemplate("Star");
    // A position other than zero shows that the copies keep the template's offset.
    star.transform().setLocalPosition(glm::vec3(5, 6, 0));
    tool.starObj = &star;
    // Five children check that the fifth gets no star, and two check that a button with fewer than
    // four is handled.
    platform::GameObject& full = levelButton(0, 5);
    platform::GameObject& shortOne = levelButton(1, 2);
    tool.NameSet();
    const auto slots = full.transform().children();
    for (std::size_t c = 0; c < slots.size(); ++c) {
        EXPECT_EQ(slots[c]->children().size(), c < 4 ? 1u : 0u) << c;
        if (c < 4) {
            EXPECT_EQ(slots[c]->children()[0]->position(), glm::vec3(5, 6, 0));
        }
    }
    for (const auto* slot : shortOne.transform().children())
        EXPECT_EQ(slot->children().size(), 1u);
}

TEST_F(Authoring, TheSceneShifterLoadsTheMenusAndLogsTheUnshippedTestScene) {
    auto& shifter = engine.world().create("Shifter").addComponent<DummySceneShifter>();
    platform::LogCapture log;
    shifter.OnClickedMenuSCene();
    shifter.OnClickedGameplaySCene();
    EXPECT_TRUE(log.contains("Menu SCene Click"));
    EXPECT_TRUE(log.contains("Gameplay SCene Click"));
    EXPECT_TRUE(log.containsSubstring("GameplayScene"));
}

}  // namespace
