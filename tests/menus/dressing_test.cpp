// Dressing the characters: the female hair rule, head props with their messages, faces past the list and
// celebrations on the menu character's animator.
#include "customisation_fixture.h"

#include "menus/CostumeChangerHeaderPlayer.h"
#include "platform/animator.h"
#include "platform/objects.h"
#include "platform/world.h"

namespace gv = GenericVariables;
using platform::LogCapture;

TEST_F(Customisation, TheHairShowsOnlyWithAHairShowingPropAndAChosenFaceTakesSuchAPropOff) {
    becomeFemale();
    struct Case {
        int prop;
        bool check;
        int hair, shownProp, selection;
    };
    // With the check off, prop 3 hides the hair while prop 7 leaves hair 2 visible. With the check
    // on, hair 2 shows in all three rows; prop 7 is then taken off and its selection becomes -1,
    // while prop 3 stays on and selected.
    const Case cases[] = {
        {-1, false, 2, -1, -1}, {3, false, -1, 3, 3}, {7, false, 2, 7, 7},
        {-1, true, 2, -1, -1},  {3, true, 2, 3, 3},   {7, true, 2, -1, -1},
    };
    platform::GameObject& player = menuPlayer();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "prop " << c.prop << (c.check ? " check on" : " check off"));
        // Saved and put on anew for each case, since a case with the check on can clear the stored
        // prop.
        gv::saveProp(c.prop);
        looks().ChangeHeadProp(player, c.prop);
        looks().FemalePlayerHairsChange(player, 2, c.prop, c.check);
        EXPECT_EQ(shownIndex(parts(player).femaleHairs), c.hair);
        EXPECT_EQ(shownIndex(parts(player).PlayerHeadProps), c.shownProp);
        EXPECT_EQ(gv::getcurrProp(), c.selection);
    }
}

TEST_F(Customisation, AHeadPropThatCannotBeShownSaysWhyAndLeavesThePropsHidden) {
    platform::World& world = engine.world();
    platform::GameObject& bare = world.create("Bare");
    platform::GameObject& noProps = world.create("NoProps");
    // Its controller has no props filled in, which is reported as a null array and not as an index
    // out of range.
    noProps.addComponent<PlayerAttributeController>();
    platform::GameObject& player = menuPlayer();
    struct Case {
        platform::GameObject* player;
        int index;
        std::string line;
    };
    const Case cases[] = {
        {nullptr, 1, "ChangeHeadProp: Player is null."},
        {&bare, 1, "ChangeHeadProp: PlayerAttributeController is missing on Player."},
        {&noProps, 1, "ChangeHeadProp: PlayerHeadProps array is null."},
        {&player, -1, "No Head Prop Selected For Player"},
        {&player, 30, "ChangeHeadProp: index out of range. index = 30, PlayerHeadProps.Length = 22"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // Prop 4 goes on first, so finding none afterwards shows that the failed call hid it. The
        // first three cases aim at something other than this character, so its props are not
        // checked for them.
        looks().ChangeHeadProp(player, 4);
        LogCapture cap;
        looks().ChangeHeadProp(c.player, c.index);
        EXPECT_TRUE(cap.contains(c.line));
        if (c.player == &player) {
            EXPECT_EQ(shownIndex(parts(player).PlayerHeadProps), -1);
        }
    }
    // An index within range can still meet an empty slot, which has a message of its own naming
    // that slot.
    parts(player).PlayerHeadProps[1] = nullptr;
    LogCapture cap;
    looks().ChangeHeadProp(player, 1);
    EXPECT_TRUE(cap.contains("ChangeHeadProp: PlayerHeadProps[1] is null."));
}

TEST_F(Customisation, AFaceNumberPastTheFemaleListDressesFaceZeroAndHairZeroWithAWarning) {
    gv::saveSkin(9);  // stored for the male character: the female one reads her own key
    GameConstants::SetSelectedPlayerIndex(1);
    MenuManager::Instance()->InstantiatePlayer(1);
    // Stored again now that the female character is selected, so her own key holds 9. Her faces
    // run from 0 to 5, so both face and hair fall back to 0.
    gv::saveSkin(9);
    LogCapture cap;
    looks().SettingUpCharacter();
    EXPECT_EQ(wornPicture(parts(menuPlayer()).UIPlayerSkin), "FemaleFace0");
    EXPECT_EQ(shownIndex(parts(menuPlayer()).femaleHairs), 0);
    EXPECT_TRUE(cap.contains("Invalid hair index: 9. Using fallback."));
}

TEST_F(Customisation, ACelebrationWaitsForTheAnimatorAndIsSkippedOnARebuiltCharacter) {
    // Looks the character up at each call, because InstantiatePlayer replaces it later in the test
    // and a kept reference would point at the old one.
    auto state = [] { return menuPlayer().getComponent<platform::Animator>()->currentState(); };
    {
        LogCapture cap;
        looks().ChangeCelebration(3);  // the set-up's animator comes a second later
        EXPECT_TRUE(cap.containsSubstring("not set up"));
        EXPECT_FALSE(state().isName("Celebration"));
    }
    // Just over the second that the set-up takes to fetch the animator.
    run(1.1f);
    looks().ChangeCelebration(3);
    EXPECT_TRUE(state().isName("Celebration"));
    // The ball is put away while the character celebrates.
    EXPECT_FALSE(parts(menuPlayer()).UIFootball->activeSelf());

    // The animator fetched earlier belonged to the character replaced here, so the next
    // celebration must be refused with a message instead of being played on it.
    MenuManager::Instance()->InstantiatePlayer(0);
    step();
    LogCapture cap;
    looks().ChangeCelebration(4);
    EXPECT_TRUE(cap.containsSubstring("not set up"));
    EXPECT_FALSE(state().isName("Celebration"));
}

TEST_F(Customisation, AHeaderCharacterWearsFaceTwoOfItsGenderAndTheSelectedKit) {
    for (PlayerGender gender : {PlayerGender::MenPlayer, PlayerGender::FemalePlayer}) {
        // Only the gender status changes between the rounds. Both headers are copies of the same
        // menu character, so the different face can come from this value alone.
        looks()._genderStatus = gender;
        gv::saveBody(7);
        platform::GameObject& header = platform::instantiate(menuPlayer());
        // Added to the finished copy; the step that follows gives the component its frame to dress
        // it. The kit comes from the saved selection, 7, while the face is number 2 whichever one
        // is selected.
        header.addComponent<CostumeChangerHeaderPlayer>();
        step();
        EXPECT_EQ(wornPicture(parts(header).UIPlayerSkin),
                  gender == PlayerGender::FemalePlayer ? "FemaleFace2" : "Face2");
        EXPECT_EQ(wornPicture(parts(header).UIPlayerBody), "Kit7");
    }
}
