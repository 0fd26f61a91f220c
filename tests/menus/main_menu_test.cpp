// The home panel and the level map: what they show for the stored progress, levels outside the built map,
// the tabs' slides and the reward-kick prompt.
#include "hub_fixture.h"

#include "menus/LevelButtonsController.h"
#include "menus/MainMenuScript.h"
#include "menus/UIAnimations.h"
#include "platform/gameobject.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/physics.h"
#include "platform/transform.h"
#include "platform/ui/button.h"
#include "platform/ui/panel.h"
#include "platform/ui/text.h"

namespace {

// What the map shows at one moment: the highest level that can be pressed, the level of the marker
// with 0 when hidden, the stars by level, and the play button's caption. Level 1 is at index 0 of
// the stars.
struct MapView {
    int playable = 0;
    int marker = 0;
    std::vector<int> stars;
    std::string caption;
};

class MainMenu : public HubPastTutorials {
  protected:
    UIAnimations& tabs() const { return *UIAnimations::instance(); }
    LevelButtonsController& map() const { return *LevelButtonsController::instance(); }
    MainMenuScript& home() const { return *MainMenuScript::instance(); }

    // The step lets the menus run a frame before the tab is pressed, and the second after it is
    // for the panel's slide to finish. Progress must be stored before this call, because the map
    // is filled from it.
    void openMap() {
        toMenus();
        step();
        tabs().MainButton(screens::LevelMenu);
        run(1.0f);
    }
    MapView view() const {
        MapView v;
        const auto& entries = map().LevelButtons;
        // Entries are numbered like the levels, so entry 0 is passed over. The last interactable
        // one wins, and that gives the highest open level.
        for (std::size_t n = 1; n < entries.size(); ++n)
            if (entries[n].button->interactable()) v.playable = static_cast<int>(n);
        // Stars are gathered up to that level and no further. With nothing playable the list is
        // empty, and a test must not ask for its front.
        for (int n = 1; n <= v.playable; ++n)
            v.stars.push_back(levelstars::shownCount(entries[static_cast<std::size_t>(n)].stars));
        v.marker = map().markerLevel();
        v.caption = home().levelDetailOnPlayButton->text();
        return v;
    }
};

struct FrontierCase {
    const char* name;
    int frontier;
    int marker;  // 0: hidden
};

class MapFrontier : public MainMenu, public ::testing::WithParamInterface<FrontierCase> {};

// Checks the same frontier in two places that count differently: the map's entries start at 1 and
// the strip's at 0. At frontier 7 the strip's entry 6 is open with its marker at full size, and
// entry 7 is locked.
TEST_P(MapFrontier, TheMapAndTheStripOpenExactlyTheUnlockedLevels) {
    const FrontierCase& c = GetParam();
    GenericVariables::setTotalLevelsPassed(c.frontier);
    GenericVariables::setRating(1, 3);
    openMap();
    const MapView v = view();
    EXPECT_EQ(v.playable, c.frontier);
    EXPECT_EQ(v.marker, c.marker);
    EXPECT_EQ(v.caption, "LEVEL " + std::to_string(c.frontier));
    EXPECT_EQ(v.stars.front(), 3);
    // The strip: entries below the frontier open, its own marker full size.
    const auto& strip = home().levelButtons;
    EXPECT_TRUE(strip[static_cast<std::size_t>(c.frontier - 1)].button->interactable());
    // At the last level there may be no next entry to look at, so the bound is checked before
    // indexing.
    if (static_cast<std::size_t>(c.frontier) < strip.size()) {
        EXPECT_FALSE(strip[static_cast<std::size_t>(c.frontier)].button->interactable());
    }
    EXPECT_EQ(strip[static_cast<std::size_t>(c.frontier - 1)].marker->transform().localScale().x, 1.0f);
    EXPECT_EQ(UIAnimations::statics().selectedLevelIndex, c.frontier);
}

// At 300, the end of the map, the last level can be played but the marker is expected to be
// hidden.
INSTANTIATE_TEST_SUITE_P(Frontiers, MapFrontier,
                         ::testing::Values(FrontierCase{"First", 1, 1}, FrontierCase{"Seventh", 7, 7},
                                           FrontierCase{"Last", 300, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// Refreshing with a lower rating does not take stars away: level 3 goes from 2 to 1 in the store
// and still shows 2, on the map and on the strip. A stored 0 is the exception and clears them.
TEST_F(MainMenu, ALoweredRatingKeepsTheStarsShown) {
    GenericVariables::setTotalLevelsPassed(7);
    GenericVariables::setRating(3, 2);
    openMap();
    EXPECT_EQ(view().stars[2], 2);
    GenericVariables::setRating(3, 1);
    map().SetLevelButtonsDetails();
    home().SetLevelScroller();
    EXPECT_EQ(view().stars[2], 2);
    EXPECT_EQ(levelstars::shownCount(home().levelButtons[2].stars), 2);
    GenericVariables::setRating(3, 0);
    map().SetLevelButtonsDetails();
    EXPECT_EQ(view().stars[2], 0);
}

// A stored frontier the map was not built for is skipped with a line, never read past the entries.
TEST_F(MainMenu, AFrontierOutsideTheBuiltMapIsSkippedWithALogLine) {
    // One value below the map and one above it. At 0 no level is open; at 301 all 300 are open and
    // the missing entry is reported.
    for (int frontier : {0, 301}) {
        SCOPED_TRACE(frontier);
        platform::LogCapture log;
        GenericVariables::setTotalLevelsPassed(frontier);
        // The first pass has to open the menus. The second finds them open, so it goes home and
        // back to the map to have the new total read.
        if (!MenuManager::Instance()) {
            openMap();
        } else {
            tabs().MainButton(screens::Home);
            run(0.5f);
            tabs().MainButton(screens::LevelMenu);
            run(1.0f);
        }
        EXPECT_TRUE(log.containsSubstring("has no button"));
        EXPECT_EQ(view().playable, frontier == 0 ? 0 : 300);
    }
}

TEST_F(MainMenu, ATabWithoutAPanelIsSkippedWithALogLine) {
    toMenus();
    step();
    platform::LogCapture log;
    const int shown = UIAnimations::statics().currInd;
    tabs().MainButton(5);
    EXPECT_TRUE(log.containsSubstring("no panel 5"));
    EXPECT_EQ(UIAnimations::statics().currInd, shown);
}

struct SlideCase {
    const char* name;
    int from;
    int to;
    // Read straight after the press, before any frame has run, because the slide moves the panel
    // from there at once.
    float startX;  // where the new panel starts; NAN: nothing slides
    int shown;     // the panel shown after
};

class TabSlide : public MainMenu, public ::testing::WithParamInterface<SlideCase> {};

TEST_P(TabSlide, ATabSlidesItsPanelInFromItsSide) {
    const SlideCase& c = GetParam();
    toMenus();
    step();
    tabs().MainButton(c.from);
    run(1.0f);
    // Looked up by the panel expected to show and not by the button pressed: 6 and 100 do not name
    // the panel that ends up shown, and 6 leads to panel 0.
    platform::GameObject* target = hub().MainPanels[static_cast<std::size_t>(c.shown)].get();
    const glm::vec3 before = target ? target->transform().position() : glm::vec3(0.0f);
    tabs().MainButton(c.to);
    // NAN is not equal even to itself, so the marker for "nothing slides" has to be tested with
    // isnan.
    if (std::isnan(c.startX)) {
        EXPECT_EQ(target->transform().position(), before);
    } else {
        EXPECT_FLOAT_EQ(target->transform().position().x, c.startX);
    }
    run(1.0f);
    // Goes over the panels up to the wheel, so a panel left open behind the new one fails as well
    // as a wrong target.
    for (int i = 0; i <= screens::FortuneWheel; ++i)
        EXPECT_EQ(hub().MainPanels[static_cast<std::size_t>(i)]->activeSelf(), i == c.shown) << i;
}

INSTANTIATE_TEST_SUITE_P(Tabs, TabSlide,
                         ::testing::Values(SlideCase{"LevelsToCustomiseFromTheLeft", 3, 1, -540.0f, 1},
                                           SlideCase{"CustomiseToLevelsFromTheRight", 1, 3, 1620.0f, 3},
                                           SlideCase{"SameTabStays", 3, 3, NAN, 3},
                                           SlideCase{"BackFromTheWheelGoesHome", 4, 6, -540.0f, 0},
                                           SlideCase{"HundredDoesNothing", 3, 100, NAN, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainMenu, TheRewardKickPromptComesOnEveryThirdShowingOutsideTheTutorial) {
    for (const char* tutorial : {"No", "Yes"}) {
        SCOPED_TRACE(tutorial);
        GameConstants::setStartGamePlayTutorial(tutorial);
        if (!MenuManager::Instance()) toMenus();
        step();
        // Restarted for each tutorial value, so that the nine showings are counted from zero in
        // both passes.
        GenericVariables::ShowRewardKickDialogCount() = 0;
        std::vector<int> prompts;
        platform::GameObject& homePanel = *hub().MainPanels[screens::Home];
        for (int showing = 1; showing <= 9; ++showing) {
            // Switching the panel off and on makes one showing. The prompt is closed in between,
            // so one found open after the wait belongs to this showing and not to an earlier one.
            homePanel.setActive(false);
            hub().RewardKick_Start_Menu->setActive(false);
            homePanel.setActive(true);
            run(0.6f);
            if (hub().RewardKick_Start_Menu->activeSelf()) prompts.push_back(showing);
        }
        if (std::string(tutorial) == "No")
            EXPECT_EQ(prompts, (std::vector<int>{3, 6, 9}));
        else
            EXPECT_TRUE(prompts.empty());
    }
}

TEST_F(MainMenu, TheLevelButtonsStartTheirLevelAndTheLockedOnesDoNot) {
    GenericVariables::setTotalLevelsPassed(7);
    openMap();
    // With the frontier at 7, level 8 is the first locked one. Its button refuses the press, so
    // the level entered below can come from button 5 alone.
    EXPECT_FALSE(platform::ui::pressButton("LevelButtonsController.OnClickLevelButton.8"));
    EXPECT_TRUE(platform::ui::pressButton("LevelButtonsController.OnClickLevelButton.5"));
    // Long enough for the two real seconds of the loading screen to pass.
    run(3.0f);
    EXPECT_EQ(scene(), screens::kGameplay.name);
    EXPECT_EQ(GameConstants::GetLevelNumber(), 5);
    EXPECT_EQ(GameConstants::GetGameMode(), "Classic");
}

// The home panel stands the menu kicker on its turntable: a finger held still leaves him, a drag of
// finger 0 turns him where he stands, and once the finger lifts the spin dies down.
TEST_F(MainMenu, ADragTurnsTheHomePanelsKickerInPlace) {
    toMenus();
    step();
    platform::GameObject* kicker = hub().SelectedPlayer.get();
    ASSERT_NE(kicker, nullptr);
    EXPECT_TRUE(kicker->activeInHierarchy());
    EXPECT_EQ(kicker->parent(), &home().gameObject());
    auto* body = kicker->getComponent<platform::Rigidbody>();
    ASSERT_NE(body, nullptr);
    const glm::vec3 place = kicker->transform().position();
    // The direction he faces, as his rotation applied to the forward axis. The dot product of two
    // such directions is 1 when he has not turned and falls as he does.
    auto facing = [&] { return kicker->transform().rotation() * glm::vec3(0.0f, 0.0f, 1.0f); };
    const glm::vec3 before = facing();

    auto& input = platform::Input::current();
    input.fingerDown(0, {800, 1200});
    step(10);  // held still: no torque
    // Exactly zero, not merely small: a finger that is down but not moving must put nothing into
    // the body.
    EXPECT_EQ(body->angularVelocity().y, 0.0f);
    EXPECT_GT(glm::dot(facing(), before), 0.9999f);
    for (int x = 780; x >= 300; x -= 20) {  // leftward, half a second
        input.fingerMove(0, {static_cast<float>(x), 1200});
        step();
    }
    const float spin = body->angularVelocity().y;
    EXPECT_GT(spin, 1.0f) << "a hand's pace";
    input.fingerUp(0, {300, 1200});
    run(0.5f);
    // A dot product of 0.9 is a turn of about 26 degrees, far beyond anything the check with the
    // finger held still would let through.
    EXPECT_LT(glm::dot(facing(), before), 0.9f) << "he has turned";
    EXPECT_NEAR(glm::distance(kicker->transform().position(), place), 0.0f, 1e-3f) << "in his place";
    run(6.0f);
    // Measured against the speed at the moment the finger was lifted: less than a twentieth of it
    // may be left 6.5 s later.
    EXPECT_LT(std::abs(body->angularVelocity().y), spin * 0.05f);
}

}  // namespace
