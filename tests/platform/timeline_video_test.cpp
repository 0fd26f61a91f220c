/*
 * Checks timeline and video playback by stepping the engine and comparing clocks and events. The
 * timeline fixture builds a two second asset and a hidden player, whose played and stopped events
 * listen() collects in heard. The video fixture counts the ends of a half second clip. A step is
 * 0.125 s, which floats hold exactly, so many times can be compared for equality. Both players
 * follow game time, so the engine's time scale changes their pace.
 */
#include <memory>
#include <string>
#include <vector>

#include "models_fixture.h"
#include "platform/timeline.h"
#include "platform/video.h"

using namespace platform;

namespace {

class TimelineTest : public ModelTest {
  protected:
    std::shared_ptr<TimelineAsset> intro = [] {
        auto a = std::make_shared<TimelineAsset>("Intro", 2.0f);
        for (const char* t : {"KickPlayer", "KickPlayerShadow", "GKPlayer", "Camera"})
            a->addTrack(t);
        return a;
    }();
    GameObject& cutscene = make("Cutscene1");
    // The object is hidden before the player is added, so nothing plays until a test shows it. The
    // initialiser uses cutscene and intro, and members are initialised in the order they are
    // declared, so both must stay above this one.
    TimelinePlayer& director = [this]() -> TimelinePlayer& {
        cutscene.setActive(false);
        auto& d = cutscene.addComponent<TimelinePlayer>();
        d.setAsset(intro);
        return d;
    }();
    std::vector<std::string> heard;
    std::vector<float> stoppedAt;  // as the stop's listeners read it

    void listen() {
        director.played.add(&cutscene, [this](TimelinePlayer& p) { heard.push_back("played " + p.name()); });
        director.stopped.add(&cutscene, [this](TimelinePlayer& p) {
            // Adds " playing" if the player still counts as playing when stopped is raised. The
            // exact lists in the tests thus also prove that it no longer does.
            heard.push_back("stopped " + p.name() + (p.isPlaying() ? " playing" : ""));
            stoppedAt.push_back(p.stoppedAt());
        });
    }
};

TEST_F(TimelineTest, PlaysWhenShownAndAdvancesWithTheTimeScale) {
    listen();
    EXPECT_FALSE(director.isPlaying());
    cutscene.setActive(true);
    EXPECT_TRUE(director.isPlaying());
    EXPECT_EQ(heard, std::vector<std::string>{"played Cutscene1"});
    steps(4);
    EXPECT_EQ(director.time(), 0.5f);
    engine.setTimeScale(0.5);
    // Four steps at half scale add 4 * 0.125 * 0.5 = 0.25 to the 0.5 reached before.
    steps(4);
    EXPECT_EQ(director.time(), 0.75f);
    // Speed and time scale multiply: 2 * 0.5 gives normal pace, so the next step adds the full
    // 0.125.
    director.setSpeed(2.0f);
    steps(1);
    EXPECT_EQ(director.time(), 0.875f);
    engine.setTimeScale(1.0);
    // At speed 2 the next step would reach 1.875 + 0.25 = 2.125, past the end at 2.0.
    director.setTime(1.875f);
    steps(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"played Cutscene1", "stopped Cutscene1"}));  // at its end
    EXPECT_FALSE(director.graphValid());
    // The clock is back at zero after the stop, so a listener that needs the final position has to
    // read stoppedAt.
    EXPECT_EQ(director.time(), 0.0f);
    EXPECT_EQ(stoppedAt, std::vector<float>{2.0f});  // the end, not the overshoot of the last step
}

TEST_F(TimelineTest, StopRaisesStoppedBeforeItReturns) {
    listen();
    cutscene.setActive(true);
    steps(2);
    director.stop();
    EXPECT_EQ(heard, (std::vector<std::string>{"played Cutscene1", "stopped Cutscene1"}));
    EXPECT_EQ(stoppedAt, std::vector<float>{0.25f});
    director.stop();  // already stopped: nothing
    EXPECT_EQ(heard.size(), 2u);

    director.play();
    cutscene.setActive(false);  // hiding a playing timeline stops it
    EXPECT_EQ(heard.back(), "stopped Cutscene1");
    EXPECT_EQ(heard.size(), 4u);
    cutscene.setActive(true);
    world.destroy(cutscene);  // going away with its scene: no hand-over
    // A step of no length gives the destroy a frame to finish in without moving the timeline. The
    // count grows by the "played" of the last showing and by no "stopped".
    engine.step(0.0f);
    EXPECT_EQ(heard.size(), 5u);
    EXPECT_EQ(heard.back(), "played Cutscene1");
}

TEST_F(TimelineTest, SpeedBelongsToAPlayback) {
    LogCapture log;
    // Speed is held by a running playback. Before the first one there is nothing to set, so the
    // call is refused with a log line.
    director.setSpeed(3.0f);
    EXPECT_TRUE(log.contains("TimelinePlayer: no playback to set the speed of on \"Cutscene1\""));
    cutscene.setActive(true);
    director.setSpeed(3.0f);
    director.pause();
    director.play();  // resumes the same playback
    EXPECT_EQ(director.speed(), 3.0f);
    director.stop();
    director.play();  // a new one
    EXPECT_EQ(director.speed(), 1.0f);
}

TEST_F(TimelineTest, TracksBindByStreamNamePrefix) {
    GameObject& kicker = make("Kicker");
    // Two of the four tracks start with this text. "GKPlayer" does not and stays unbound.
    EXPECT_EQ(director.bindByPrefix("KickPlayer", kicker), 2);
    EXPECT_EQ(director.binding("KickPlayerShadow"), &kicker);
    EXPECT_EQ(director.binding("GKPlayer"), nullptr);
    world.destroy(kicker);
    engine.step(0.0f);
    // A binding does not keep its object alive; once the object is destroyed it reads as null.
    EXPECT_EQ(director.binding("KickPlayer"), nullptr);
}

class VideoTest : public ModelTest {
  protected:
    GameObject& screen = make("VideoPlayer");
    VideoPlayer& video = screen.addComponent<VideoPlayer>();
    int ended = 0;
    void SetUp() override {
        video.setClip(std::make_shared<VideoClip>("Intro", 0.5f));
        video.clipEnded.add(&screen, [this](VideoPlayer&) { ++ended; });
    }
};

TEST_F(VideoTest, EndOfClipIsAnnouncedAfterItsLengthInGameTime) {
    video.prepare();
    EXPECT_TRUE(video.isPrepared());
    video.play();
    engine.setTimeScale(0.0);
    steps(8);
    EXPECT_EQ(ended, 0);
    engine.setTimeScale(1.0);
    // Three steps reach 0.375 s of the 0.5 s clip and the fourth reaches the end. The eight steps
    // at time scale 0 counted for nothing.
    steps(3);
    EXPECT_EQ(ended, 0);
    steps(1);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(video.isPlaying());
    steps(8);
    EXPECT_EQ(ended, 1);

    video.setLooping(true);
    video.play();
    steps(8);
    // Eight steps are 1 s, two rounds of the clip, so two ends join the one from before.
    EXPECT_EQ(ended, 3);
    EXPECT_TRUE(video.isPlaying());
}

TEST_F(VideoTest, PlayWaitsForASlowPrepare) {
    video.setPrepareTime(0.25f);
    int prepared = 0;
    video.prepareCompleted.add(&screen, [&](VideoPlayer&) { ++prepared; });
    // The request to play is kept until preparing is done. That takes 0.25 s, or two steps, and
    // the clip then needs its own four.
    video.play();
    EXPECT_FALSE(video.isPrepared());
    EXPECT_FALSE(video.isPlaying());
    steps(2);
    EXPECT_EQ(prepared, 1);
    EXPECT_TRUE(video.isPlaying());
    steps(4);
    EXPECT_EQ(ended, 1);
}

}  // namespace
