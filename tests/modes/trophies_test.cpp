// The trophy pop-up and the trophy room: what they show for the stored trophy number, where they lead.
#include "menus/hub_fixture.h"

#include <string>

#include "modes/cups/TrophyScreens.h"
#include "platform/ui/button.h"
#include "platform/ui/panel.h"

namespace gc = GameConstants;

// Opens the trophy room and the trophy pop-up with chosen stored numbers and checks pictures,
// captions and buttons. The stored number is the index of the newest trophy, so the count shown is
// one higher and -1 means none. The number is set before a screen is opened, because the checks
// follow the opening without a step. The scene, menus or play, decides which buttons the pop-up
// has and where it leads.
class Trophies : public Hub {
  protected:
    TrophyMenuManager& room() const { return *hub().TrophyMenu->getComponent<TrophyMenuManager>(); }
    TrophyUnlockMenu& popUpMenu() const { return *hub().TrophyUnlockMenu->getComponent<TrophyUnlockMenu>(); }
};

TEST_F(Trophies, TheRoomCountsAndShowsTheTrophiesWonAndScrollsToTheNewest) {
    toMenus();
    struct Case {
        int stored;
        const char* count;
        int shownUpTo;  // pictures 0 to this shown; -1 none
        int target;
    };
    // A stored 5 gives the count 6, shows pictures 0 to 5 and scrolls to 5. For 17 the count goes
    // on to 18, while no picture is shown and the scroll stops at 16.
    const Case cases[] = {
        {-1, "0", -1, 0}, {0, "1", 0, 0}, {5, "6", 5, 5}, {16, "17", 16, 16}, {17, "18", -1, 16}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        gc::SetTrophyUnlockedNumber(c.stored);
        hub().EnableTrophyMenu();
        EXPECT_EQ(room().TrophyAchievedNumberText->text(), c.count);
        for (int i = 0; i < static_cast<int>(room().TrophyImageArray.size()); ++i)
            EXPECT_EQ(room().TrophyImageArray[static_cast<std::size_t>(i)]->activeSelf(), i <= c.shownUpTo)
                << i;
        EXPECT_EQ(room().scrollRect->snappedIndex(), c.target);
        room().OnTrophyClick(-1);
        EXPECT_TRUE(room().DetailsTextForLvl2->activeSelf());
        EXPECT_FALSE(room().DetailsText->activeSelf());
        // The room is left through its own button, so the next case opens it anew with its number
        // stored.
        room().BackButtonPressed();
        EXPECT_FALSE(hub().TrophyMenu->activeSelf());
    }
}

// The pop-up's buttons and captions by scene, its picture by the stored number.
TEST_F(Trophies, ThePopUpOffersTheRoomInTheMenusAndContinuesInPlay) {
    struct Case {
        bool inPlay;
        int stored;
        int picture;
    };
    // Numbers with no picture of their own, here -1 and 40, fall back to picture 0.
    for (const Case& c : {Case{false, -1, 0}, Case{false, 3, 3}, Case{true, 16, 16}, Case{true, 40, 0}}) {
        SCOPED_TRACE(std::to_string(c.stored) + (c.inPlay ? " in play" : " in the menus"));
        if (c.inPlay)
            play(3);
        else
            toMenus();
        gc::SetTrophyUnlockedNumber(c.stored);
        hub().TrophyUnlockMenu->setActive(true);
        EXPECT_EQ(popUpMenu().TrophyUnlockedNumber, c.picture);
        EXPECT_EQ(popUpMenu().TrophyRoomButton->activeSelf(), !c.inPlay);
        EXPECT_EQ(popUpMenu().NotNowText->activeSelf(), !c.inPlay);
        EXPECT_EQ(popUpMenu().ContinueText->activeSelf(), c.inPlay);
        run(0.6f);
        EXPECT_FALSE(hub().TrophyUnlockMenu->activeSelf()) << "closes itself";
    }
    toMenus();
    hub().TrophyUnlockMenu->setActive(true);
    ASSERT_TRUE(platform::ui::pressButton("TrophyUnlockMenu.TrophyRoomButton"));
    EXPECT_TRUE(hub().TrophyMenu->activeSelf());
}

TEST_F(Trophies, ContinueBeforeTheTimedCloseFinishesTheLevelOnce) {
    int summaries = 0;
    // Hiding a panel raises the event too, so only the summary being switched on is counted.
    platform::ui::panelVisibilityChanged().add(this, [&](const std::string& name, bool on) {
        summaries += on && name == "LevelCompleteMenu" ? 1 : 0;
    });
    play(3);
    hub().TrophyUnlockMenu->setActive(true);
    // 0.2 s is before the pop-up closes itself, which it does within 0.6 s.
    run(0.2f);
    ASSERT_TRUE(platform::ui::pressButton("TrophyUnlockMenu.OnClickNotNow"));
    // Long enough for the timed close to have come as well. Both ways lead to the summary, so a
    // timer left running would make the count 2.
    run(4.0f);
    EXPECT_EQ(summaries, 1);
    platform::ui::panelVisibilityChanged().remove(this);
}
