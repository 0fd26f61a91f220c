// The gameplay tutorial of levels 1 and 2, the typewriter and the loading tips.
#include "hub_fixture.h"

#include "kick/GoalDetermine.h"
#include "menus/TipsAndTypewriter.h"
#include "menus/TutorialManager.h"
#include "menus/UITutorialManager.h"
#include "platform/time.h"
#include "platform/time_scale.h"
#include "platform/ui/builder.h"
#include "platform/ui/text.h"

namespace {

// Fixture for the gameplay tutorial. It sets the saved flags before any level starts and records
// each step the tutorial manager announces, with its game time. The tests then start levels, raise
// shot results and compare the recorded steps or the objects on screen.
class Tutorial : public Hub {
  protected:
    std::vector<std::pair<int, float>> steps;  // step, game time

    void SetUp() override {
        Hub::SetUp();
        // The menu tutorial is marked as done and the gameplay one as pending. Both must be set
        // before play(), since the level's start acts on them.
        GameConstants::setFirstStartUITutorial("No");
        GameConstants::setStartGamePlayTutorial("Yes");
        TutorialManager::StepTaken().add(this, [this](int s) { steps.emplace_back(s, now()); });
    }
    // The listener captures this fixture, so it must go before the fixture does.
    void TearDown() override { TutorialManager::StepTaken().remove(this); }
    // Dereferences the instance unchecked, so call it only after a level has created the manager.
    TutorialManager& tutorial() const { return *TutorialManager::instance(); }
    static void shot(bool goal) { GoalDetermine::EventFinishShoot().raise(goal, Area::Normal); }
    // Drops the times, so that a test can compare the order and number of steps alone.
    std::vector<int> stepNumbers() const {
        std::vector<int> out;
        for (auto [s, t] : steps)
            out.push_back(s);
        return out;
    }
};

TEST_F(Tutorial, LevelOneShowsTheCardsAfterPointEightSecondsAndRemovesThemOnceAtTheFirstGoal) {
    play(1);
    const float start = now();
    run(1.0f);
    // An ASSERT, because the next line reads steps[0].
    ASSERT_EQ(stepNumbers(), (std::vector<int>{3}));
    EXPECT_NEAR(steps[0].second - start, 0.8f, 0.02f);
    EXPECT_TRUE(shown(tutorial().TutorialScreen));
    shot(true);
    run(1.0f);
    // A second goal must add nothing: step 4, which removes the cards, appears once in the list.
    shot(true);
    run(1.0f);
    EXPECT_EQ(stepNumbers(), (std::vector<int>{3, 4}));
}

// Misses on level 1 count as goals in the level controller, so the miss branch is the decider's alone.
TEST_F(Tutorial, TheDeciderRepeatsAnUnchangedStep) {
    play(1);
    run(1.0f);
    tutorial().TutorialDecider();  // a miss: the step stays 3
    run(1.0f);
    EXPECT_EQ(stepNumbers(), (std::vector<int>{3, 3}));
}

// One row for level 2: how many fireballs the player holds and whether the swipe should start out
// blocked.
struct FireCase {
    const char* name;
    int fireballs;
    bool blocked;
};

class FireTutorial : public Tutorial, public ::testing::WithParamInterface<FireCase> {};

TEST_P(FireTutorial, LevelTwoBlocksTheSwipeUntilTheFireButtonOnlyWithTwoFireballs) {
    // Must come before play(2), because the number held when the level starts decides whether the
    // lesson runs.
    GenericVariables::AddFire(GetParam().fireballs);
    play(2);
    run(0.5f);
    EXPECT_EQ(tutorial().FireTutorialBool, GetParam().blocked);
    EXPECT_EQ(shown(gpm->AreaShoot), !GetParam().blocked);
    // With 0 or 1 fireball there is no block to lift, so those cases end here.
    if (!GetParam().blocked) return;
    // Pressing the fire button frees the swipe within the same call, so no step is needed before
    // the checks.
    gpm->onFireballClick();
    EXPECT_FALSE(tutorial().FireTutorialBool);
    EXPECT_TRUE(shown(gpm->AreaShoot));
}

INSTANTIATE_TEST_SUITE_P(Fireballs, FireTutorial,
                         ::testing::Values(FireCase{"None", 0, false}, FireCase{"One", 1, false},
                                           FireCase{"Two", 2, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The first run's path: level 1 in the scene, level 2 in place, with the first start's 2 fireballs.
TEST_F(Tutorial, LevelTwoReachedInPlaceTeachesTheFireballToo) {
    GenericVariables::AddFire(2);
    play(1);
    run(1.0f);
    play(2);
    run(0.5f);
    EXPECT_TRUE(tutorial().FireTutorialBool);
    EXPECT_FALSE(shown(gpm->AreaShoot));
}

TEST_F(Tutorial, ALossKeepsTheTutorialAndAWinEndsIt) {
    // The loss goes first: a win saves "No", and the loss pass could then not show that the flag
    // is kept.
    for (bool win : {false, true}) {
        SCOPED_TRACE(win);
        play(2);
        // The level end stops the loop; the limit of 40 shots keeps a level that does not end from
        // hanging the test.
        for (int i = 0; i < 40 && !gpm->LevelEndBool; ++i) {
            GoalDetermine::EventFinishShoot().raise(win, win ? Area::CornerLeft : Area::None);
            run(1.0f);
        }
        ASSERT_TRUE(gpm->LevelEndBool);
        // Gives the level's end time to finish before the saved flag is read.
        run(4.0f);
        EXPECT_EQ(GameConstants::getStartGamePlayTutorial(), win ? "No" : "Yes");
    }
}

TEST_F(Tutorial, ThePlayStartEndsTheMenuTutorial) {
    // Overrides the "No" from SetUp, so that the menu tutorial is really showing when play starts.
    GameConstants::setFirstStartUITutorial("Yes");
    toMenus();
    step(2);
    UITutorialManager* menus = UITutorialManager::instance();
    ASSERT_NE(menus, nullptr);
    EXPECT_TRUE(shown(menus->BlackShaderUpperPanel));
    play(3);
    EXPECT_EQ(GameConstants::getFirstStartUITutorial(), "No");
    EXPECT_FALSE(menus->BlackShaderUpperPanel->activeSelf());
    EXPECT_FALSE(menus->BlackShaderMainMenu->activeSelf());
}

class Typewriter : public GameTest {
  protected:
    platform::ui::Text* text = nullptr;
    float shownAt = 0.0f;
    // The typewriter is added before the object is set active, and the time is noted right after
    // that, so delays are measured from the moment the text appears.
    void show(const std::string& line) {
        platform::GameObject& canvas = platform::ui::makeCanvas(engine.world(), "Canvas");
        text = &platform::ui::makeText(canvas, "Line", {}, line, 40, false);
        text->gameObject().addComponent<UI2DTextTypeWriter>();
        text->gameObject().setActive(true);
        shownAt = platform::Time::time();
    }
    // The game time at which the first letter shows.
    float firstLetter() {
        // The limit of 5 seconds ends the loop if no letter comes; the time returned is then far
        // too long and fails the caller's check.
        while (text->text().empty() && platform::Time::time() < 5.0f)
            step();
        return platform::Time::time() - shownAt;
    }
};

TEST_F(Typewriter, StartsAfterGameTimeThenTypesOneLetterPerTwentiethOfARealSecond) {
    show("abcdefghijklmnopqrst");
    EXPECT_EQ(text->text(), "");
    // Time moves in whole frames, so the letter may come up to one frame late; the tiny extra
    // covers float rounding.
    EXPECT_NEAR(firstLetter(), 0.3f, kDt + 1e-4f);
    EXPECT_EQ(text->text(), "a");
    // Paused, the letters still come: they wait in real time, 3 frames each.
    platform::TimeScale::set(0.0f);
    // The first letter is already there, so this adds the other 19, at 3 frames each.
    for (std::size_t letters = 2; letters <= 20; ++letters) {
        step(3);
        EXPECT_EQ(text->text().size(), letters);
    }
    // Further frames after the last letter must leave the line unchanged.
    step(30);
    EXPECT_EQ(text->text(), "abcdefghijklmnopqrst");
}

TEST_F(Typewriter, ALetterOfSeveralBytesComesWhole) {
    // In UTF-8 these letters take 2, 3 and 1 bytes. Typing byte by byte would show a broken
    // character in between.
    show("é中a");
    firstLetter();
    EXPECT_EQ(text->text(), "é");
    step(3);
    EXPECT_EQ(text->text(), "é中");
}

TEST_F(Tutorial, TheLoadingScreenShowsATipAndTheGameName) {
    toMenus();
    step();
    hub().Loading(true);
    step();
    auto* tips = hub().LoadingScreen->getComponent<TipsManager>();
    ASSERT_NE(tips, nullptr);
    const std::string tip = tips->Tip->text();
    // Whichever tip is shown, it must be one from the list, so the test looks for membership
    // rather than a fixed text.
    EXPECT_NE(std::find(TipsManager::Tips.begin(), TipsManager::Tips.end(), tip), TipsManager::Tips.end());
    EXPECT_EQ(tips->GameNameText->text(), GameConstants::ReturnProductName());
}

// Without the shoot-out's match logic in the scene the hint still shows and hides.
TEST_F(Tutorial, TheKeeperHintShowsForASecondThenStaysHidden) {
    play(3);
    run(0.5f);
    tutorial().TutorialGoalkeeperEnabler(true);
    step(2);
    EXPECT_TRUE(shown(tutorial().HandObject));
    // Together with the two frames above this is still under a second, and the 0.2 s that follow
    // take it past the end.
    run(0.9f);
    EXPECT_TRUE(shown(tutorial().TutorialScreen));
    run(0.2f);
    EXPECT_FALSE(shown(tutorial().TutorialScreen));
    EXPECT_FALSE(shown(tutorial().HandObject));
    // A longer wait confirms that the hint does not come back by itself.
    run(2.0f);
    EXPECT_FALSE(shown(tutorial().HandObject));
}

}  // namespace
