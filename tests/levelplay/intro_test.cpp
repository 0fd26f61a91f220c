#include "cutscene_fixture.h"

#include "data/GenericVariables.h"
#include "levelplay/FadeoutText.h"
#include "levelplay/HudManager.h"
#include "levelplay/TimeLineSpeedController.h"
#include "levelplay/VideoCutsceneScript.h"
#include "menus/MenusScene.h"
#include "platform/prefs.h"
#include "platform/ui/builder.h"
#include "platform/ui/text.h"
#include "platform/video.h"

namespace {

class Introduction : public CutsceneTest {
  protected:
    // Level 1 with the introduction asked for by the remote sequence; t counts from its start.
    void begin(int fireballs, int keys) {
        GameConstants::showGameStartCutcam() = true;
        platform::Prefs::SetInt("Fire", fireballs);
        GameConstants::SetCollectedRewardKeys(keys);
        play(1);
        ASSERT_EQ(started(), std::vector<std::string>{"Introduction"});
        t = 0.0f;
    }
    void until(float seconds) {
        run(seconds - t);
        t = seconds;
    }
    bool skip1() { return shown(intro().SkipButtonObj1); }
    bool skip2() { return shown(intro().SkipButtonObj2); }
    float t = 0.0f;
};

TEST_F(Introduction,
       WithoutClicksTheSkipWindowsAreOpenFromThreeAndAHalfToTwentyFiveAndAHalfAndTwentyNineToThirtySeven) {
    begin(2, 0);
    EXPECT_TRUE(GameConstants::CutsceneIsOn());
    EXPECT_TRUE(GameConstants::isCutScene());  // the inactivity advert waits
    EXPECT_FALSE(shown(intro().MainCamera));
    EXPECT_FALSE(shown(intro().BallReal));
    struct Sample {
        float at;
        bool first;
        bool second;
    };
    for (const Sample s : {Sample{3.4f, false, false},
                           {3.6f, true, false},
                           {25.4f, true, false},
                           {25.6f, false, false},
                           {28.9f, false, false},
                           {29.1f, false, true},
                           {36.9f, false, true},
                           {37.1f, false, false}}) {
        until(s.at);
        EXPECT_EQ(skip1(), s.first) << s.at;
        EXPECT_EQ(skip2(), s.second) << s.at;
    }
    until(50.1f);
    EXPECT_EQ(stopped(), std::vector<std::string>{"Introduction"});
    EXPECT_FLOAT_EQ(notices.back().time, 50.0f);
    EXPECT_FALSE(GameConstants::CutsceneIsOn());
    EXPECT_FALSE(GameConstants::isCutScene());
    EXPECT_TRUE(shown(intro().MainCamera));
    EXPECT_TRUE(shown(intro().BallReal));
    EXPECT_TRUE(Shoot::share()->_enableTouch);
}

TEST_F(Introduction, SkipOneJumpsToTwentySevenAndOpensTheSecondWindowThreeAndAHalfSecondsLater) {
    begin(2, 0);
    until(10.0f);
    ASSERT_TRUE(press("TimelineCutscene.SkipButtonObj1"));
    EXPECT_FLOAT_EQ(intro().playableDirector->time(), 27.0f);
    ASSERT_EQ(notices.back().action, CutsceneAction::Jump);
    EXPECT_FLOAT_EQ(notices.back().time, 27.0f);
    for (const auto& [at, second] : {std::pair{13.4f, false},
                                     {13.6f, true},
                                     {21.4f, true},
                                     {21.6f, false},
                                     {25.6f, false},
                                     {30.0f, false}}) {
        until(at);
        EXPECT_FALSE(skip1()) << at;  // never offered again
        EXPECT_EQ(skip2(), second) << at;
    }
}

TEST_F(Introduction, SkipTwoJumpsToFortyTwoAndTheEndFollowsTheFireballsAndKeysHeld) {
    struct Case {
        int fireballs;
        int keys;
        bool fireButton;
        bool keyRow;
    };
    for (const Case c : {Case{0, 0, false, false}, Case{2, 1, true, true}}) {
        SCOPED_TRACE(c.fireballs);
        gpm = nullptr;
        notices.clear();
        begin(c.fireballs, c.keys);
        HudManager::instance()->UpdateKeyCollection();  // as the reward keys light the row
        EXPECT_FALSE(shown(HudManager::instance()->FireballObject));
        until(3.6f);
        ASSERT_TRUE(press("TimelineCutscene.SkipButtonObj1"));
        until(7.2f);
        ASSERT_TRUE(press("TimelineCutscene.SkipButtonObj2"));
        EXPECT_FLOAT_EQ(intro().playableDirector->time(), 42.0f);
        EXPECT_FALSE(skip2());
        until(15.3f);
        EXPECT_EQ(stopped(), std::vector<std::string>{"Introduction"});
        EXPECT_EQ(shown(HudManager::instance()->FireballObject), c.fireButton);
        EXPECT_EQ(shown(HudManager::instance()->KeysPanel), c.keyRow);
    }
}

TEST_F(Introduction, TheFilmCannotBeSkippedOnTheFirstStart) {
    menusscene::registerMenusScene(engine.scenes());
    std::vector<std::string> loads;
    platform::SceneLoader::sceneLoaded().add(this,
                                             [&](const platform::SceneInfo& s) { loads.push_back(s.name); });
    for (const char* first : {"Yes", "No"}) {
        SCOPED_TRACE(first);
        loads.clear();
        GameConstants::setFirstStartofGame(first);
        platform::World& world = engine.world();
        platform::GameObject* skipButton = nullptr;
        {
            platform::World::Batch batch(world);  // wired before it wakes
            platform::GameObject& canvas = platform::ui::makeCanvas(world, "IntroductionFilm");
            auto& film = canvas.addComponent<VideoCutsceneScript>();
            auto& player = canvas.addComponent<platform::VideoPlayer>();
            player.setClip(std::make_shared<platform::VideoClip>("Film", 2.0f));
            film.videoPlayer = &canvas;
            auto skip = platform::ui::makeButton(canvas, "VideoCutsceneScript.skipButton", {}, "Skip");
            skip.button.onClick.add(&film, &VideoCutsceneScript::SkipButtonClicked);
            film.skipButton = &skip.object;
            skipButton = &skip.object;
        }
        step();
        EXPECT_EQ(skipButton->activeSelf(), std::string(first) == "No");
        run(2.1f);  // the film's end loads the menus
        ASSERT_FALSE(loads.empty());
        EXPECT_EQ(loads[0], screens::kMenus.name);
    }
    platform::SceneLoader::sceneLoaded().remove(this);
}

TEST_F(Introduction, ASpeedSetBesideATimelineTakesEffectAtItsNextPlay) {
    play(2);
    platform::TimelinePlayer& director = *intro().playableDirector;
    auto* speed = director.getComponent<TimeLineSpeedController>();
    ASSERT_NE(speed, nullptr);
    speed->ChangeSpeed(2.0f);
    director.gameObject().setActive(true);
    director.play();
    EXPECT_FLOAT_EQ(director.speed(), 2.0f);
    run(0.5f);
    EXPECT_NEAR(director.time(), 1.0f, 0.05f);
}

class FadingText : public GameTest {
  protected:
    platform::GameObject& canvas = platform::ui::makeCanvas(engine.world(), "Canvas");
    platform::ui::Text& label = platform::ui::makeText(canvas, "Caption", {}, "Goal", 40, false);
    FadeoutText& fade = label.gameObject().addComponent<FadeoutText>();
    void frame() { engine.step(0.02f); }  // 50 frames a second
};

TEST_F(FadingText, TenSecondsAtFiftyFramesASecondTakeAboutFiveHundredFramesOfTwoThousandthsEach) {
    label.setColor({1.0f, 0.5f, 0.0f, 1.0f});
    label.gameObject().setActive(true);  // shown: it fades out over its fade time of 10 s
    int frames = 0;
    float previous = label.color().a;
    while (label.color().a > 0.0f && frames < 1000) {
        frame();
        ++frames;
        EXPECT_NEAR(previous - label.color().a, 0.002f, 1e-5f) << frames;
        previous = label.color().a;
    }
    EXPECT_NEAR(frames, 500, 1);
    EXPECT_FLOAT_EQ(label.color().r, 1.0f);
    EXPECT_FLOAT_EQ(label.color().g, 0.5f);
}

TEST_F(FadingText, AFadeInFromFullOpacityFirstDropsToZero) {
    fade.fadeTime = 0.0f;  // its own fade on showing ends at once
    label.gameObject().setActive(true);
    label.setColor({1.0f, 1.0f, 1.0f, 1.0f});
    fade.startRoutine(fade.FadeTextToFullAlpha(1.0f, &label));
    EXPECT_NEAR(label.color().a, 0.0f, 0.05f);
    for (int i = 0; i < 60; ++i)
        frame();
    EXPECT_GE(label.color().a, 1.0f);
}

// A fade over no time would divide by zero and leave the label's opacity not a number.
TEST_F(FadingText, AFadeOverNoTimeSetsItsEndAtOnce) {
    fade.fadeTime = 0.0f;
    label.gameObject().setActive(true);
    EXPECT_EQ(label.color().a, 0.0f);
    for (const float t : {0.0f, -1.0f}) {
        fade.startRoutine(fade.FadeTextToFullAlpha(t, &label));
        EXPECT_EQ(label.color().a, 1.0f) << t;
        fade.startRoutine(fade.FadeTextToZeroAlpha(t, &label));
        EXPECT_EQ(label.color().a, 0.0f) << t;
    }
}

}  // namespace
