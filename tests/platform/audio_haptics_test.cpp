/*
 * Checks sounds and haptics by what is recorded, with no need to hear or feel them. A source that
 * starts a sound adds an entry to Audio::played(), and an impulse goes to Haptics::sink(). Both
 * records are reached through static calls, so the tests compare counts and entries after driving
 * the source or the switch.
 */
#include <memory>

#include "models_fixture.h"
#include "platform/audio.h"
#include "platform/haptics.h"

using namespace platform;

namespace {

class AudioTest : public ModelTest {
  protected:
    std::shared_ptr<AudioClip> shoot = std::make_shared<AudioClip>("shoot", 0.5f);
    std::shared_ptr<AudioClip> crowd = std::make_shared<AudioClip>("BG_crowd", 0.25f);
    GameObject& player = make("SoundManager");
    // Needs player to be built first, so it must stay below it.
    AudioSource& source = player.addComponent<AudioSource>();
};

TEST_F(AudioTest, SinkRecordsEveryStartedSound) {
    steps(2);
    source.setVolume(0.5f);
    // The recorded volume is the product of both settings: 0.5 for the source times 0.5 for this
    // shot gives 0.25.
    source.playOneShot(shoot, 0.5f);
    source.setClip(crowd);
    source.setLoop(true);
    source.setMute(true);
    source.play();
    source.playOneShot(nullptr);  // logged, not recorded
    // A muted sound is recorded all the same and carries its flag. The count is asserted because
    // both entries are indexed below.
    ASSERT_EQ(Audio::played().size(), 2u);
    const PlayedSound& one = Audio::played()[0];
    EXPECT_EQ(one.clip, "shoot");
    EXPECT_EQ(one.object, "SoundManager");
    EXPECT_EQ(one.time, 0.25);
    EXPECT_EQ(one.volume, 0.25f);
    EXPECT_TRUE(one.oneShot);
    EXPECT_FALSE(one.loop);
    const PlayedSound& bg = Audio::played()[1];
    EXPECT_TRUE(bg.loop && bg.muted && !bg.oneShot);
    EXPECT_EQ(Audio::count("shoot"), 1);

    player.setActive(false);  // a hidden source plays nothing
    source.playOneShot(shoot);
    source.play();
    EXPECT_EQ(Audio::played().size(), 2u);
}

TEST_F(AudioTest, SoundsRunOnRealTime) {
    source.setClip(shoot);
    source.play();
    engine.setTimeScale(0.0);  // a paused game does not hold its sounds
    // Three steps are 0.375 s of a 0.5 s clip, and the fourth ends it even though game time stands
    // still.
    steps(3);
    EXPECT_TRUE(source.isPlaying());
    steps(1);
    EXPECT_FALSE(source.isPlaying());

    source.setLoop(true);
    source.play();
    // Ten steps are 1.25 s, well past the clip's end, so only looping keeps it playing.
    steps(10);
    EXPECT_TRUE(source.isPlaying());
    source.stop();
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(ModelTest, HapticsCountImpulsesWhileSwitchedOn) {
    Haptics::impulse(HapticKind::Heavy);
    Haptics::impulse(HapticKind::Light);
    Haptics::impulse(HapticKind::Heavy);
    Haptics::setEnabled(false);
    Haptics::impulse(HapticKind::Failure);
    EXPECT_EQ(Haptics::count(HapticKind::Heavy), 2);
    EXPECT_EQ(Haptics::count(HapticKind::Light), 1);
    EXPECT_EQ(Haptics::count(HapticKind::Failure), 0);
    EXPECT_EQ(Haptics::sink().delivered(),
              (std::vector<HapticKind>{HapticKind::Heavy, HapticKind::Light, HapticKind::Heavy}));
    Haptics::setEnabled(true);
    Haptics::impulse(HapticKind::Medium);
    // The impulse made while switched off was dropped, not held back: three before it and one
    // after make four.
    EXPECT_EQ(Haptics::sink().total(), 4);
}

}  // namespace
