// The simple sound player and its listeners on the kick core's events, heard through the recording sink;
// the haptic impulses beside it.
#include <gtest/gtest.h>

#include "support/game_test.h"

#include <memory>
#include <string>
#include <vector>

#include "kick/GoalDetermine.h"
#include "kick/GoalKeeper.h"
#include "kick/Shoot.h"
#include "kick/SimpleSoundLogic.h"
#include "kick/SoundManager.h"
#include "menus/VibrationsManager.h"
#include "platform/audio.h"
#include "platform/core.h"
#include "platform/haptics.h"
#include "platform/log.h"
#include "platform/resources.h"

namespace {

// Raises the kick events or calls the sound player directly, then checks which clips were recorded
// and whether they were muted or looped. SetUp registers the clips before it creates SoundManager
// and SimpleSoundLogic, and runs one frame before a test begins. The audio record keeps growing
// through a test, so a test either counts the total or clears it between events. The haptics test
// at the end needs none of this and runs on the plain GameTest fixture.
class SoundTest : public GameTest {
  protected:
    platform::LogCapture log;
    SoundManager* sounds = nullptr;

    void SetUp() override {
        // Relies on the enum values being contiguous from 0 with BG_Menu1 the last; a name placed
        // after it would get no clip here.
        for (int i = 0; i <= static_cast<int>(SOUND_NAME::BG_Menu1); ++i) {
            const std::string path(soundPath(static_cast<SOUND_NAME>(i)));
            // The full path is the lookup key, while the clip carries the short name that heard()
            // returns: "Sound/shoot" is registered with a clip called "shoot".
            platform::Resources::add(path,
                                     std::make_shared<platform::AudioClip>(path.substr(6)));  // "Sound/"
        }
        platform::GameObject& player = engine.world().create("SoundManager");
        sounds = &player.addComponent<SoundManager>();
        player.addComponent<SimpleSoundLogic>();
        engine.step(1.0f / 60.0f);
    }

    // Lists clips in the order they were played. Muted ones are included, so silence has to be
    // checked through the muted flag.
    std::vector<std::string> heard() const {
        std::vector<std::string> clips;
        for (const auto& s : platform::Audio::played())
            clips.push_back(s.clip);
        return clips;
    }
};

TEST_F(SoundTest, KickCatchAndEachResultPlayTheirEffects) {
    using V = std::vector<std::string>;
    // The events are static, so they can be raised without a ball or a goalkeeper in the scene.
    Shoot::EventShoot().raise();
    GoalKeeper::EventBallHitGK().raise();
    EXPECT_EQ(heard(), (V{"shoot", "goalkeeper_catch"}));
    struct Case {
        bool goal;
        Area area;
        V clips;
    };
    // For a goal the area picks the signal: Normal and None give the plain one, Top and CornerLeft
    // the extra one. A miss gives only the crowd.
    const Case cases[] = {
        {true, Area::Normal, {"ball_hit_goal_signal", "crowd_goal"}},
        {true, Area::None, {"ball_hit_goal_signal", "crowd_goal"}},
        {true, Area::Top, {"ball_hit_goal_extra_signal", "crowd_goal"}},
        {true, Area::CornerLeft, {"ball_hit_goal_extra_signal", "crowd_goal"}},
        {false, Area::Left, {"crowd_out"}},
    };
    for (const Case& c : cases) {
        // Without this each case would also see the clips of the cases before it.
        platform::Audio::clear();
        GoalDetermine::EventFinishShoot().raise(c.goal, c.area);
        EXPECT_EQ(heard(), c.clips) << static_cast<int>(c.area);
    }
}

TEST_F(SoundTest, AnEffectKeepsOneObjectNamedAfterItAndStartsAgainFromTheTop) {
    platform::GameObject* first = sounds->playSoundSFX(SOUND_NAME::Shoot);
    platform::GameObject* again = sounds->playSoundSFX(SOUND_NAME::Shoot);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, again);
    EXPECT_EQ(first->name(), "Shoot");
    EXPECT_EQ(first->parent(), &sounds->gameObject());
    // Two plays are recorded although one object made both, so the count follows starts, not
    // objects.
    EXPECT_EQ(platform::Audio::count("shoot"), 2);
    EXPECT_FLOAT_EQ(first->getComponent<platform::AudioSource>()->spatialBlend(), 0.0f);

    // An object destroyed behind the player's back is made anew.
    platform::destroy(*first);
    // Runs a frame so that the destruction has taken effect before the sound is asked for again;
    // first must not be used after this.
    engine.step(1.0f / 60.0f);
    platform::GameObject* fresh = sounds->playSoundSFX(SOUND_NAME::Shoot);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->name(), "Shoot");
    EXPECT_EQ(platform::Audio::count("shoot"), 3);
}

TEST_F(SoundTest, SwitchedOffSoundsAreSilentAndAPauseRestoresTheSwitches) {
    // Each pair holds the background switch first, then the effects switch.
    std::vector<std::pair<bool, bool>> rechecks;
    SoundManager::EventRecheckAllSound().add(this,
                                             [&](bool bg, bool sfx) { rechecks.emplace_back(bg, sfx); });
    sounds->SetIsSFXOn(false);
    // A switched-off effect is still started and recorded, only muted.
    sounds->playSoundSFX(SOUND_NAME::Whistle);
    // Must stop the test when nothing was recorded, since back() on an empty list is undefined.
    ASSERT_FALSE(platform::Audio::played().empty());
    EXPECT_TRUE(platform::Audio::played().back().muted);

    // The two switches are independent: background sound stays audible with effects off, and it
    // loops.
    sounds->playSoundBackGround(SOUND_NAME::BG_Crowd);
    EXPECT_FALSE(platform::Audio::played().back().muted);
    EXPECT_TRUE(platform::Audio::played().back().loop);

    sounds->OnApplicationPause(true);
    EXPECT_TRUE(log.contains("Pause : True"));
    // The pause works through the switch itself and also mutes the source that already exists.
    EXPECT_FALSE(sounds->IsBGMusicOn());
    EXPECT_TRUE(sounds->soundBG[SOUND_NAME::BG_Crowd]->getComponent<platform::AudioSource>()->mute());
    sounds->OnApplicationPause(false);
    EXPECT_TRUE(log.contains("Pause : False"));
    EXPECT_TRUE(sounds->IsBGMusicOn());
    EXPECT_FALSE(sounds->IsSFXOn());  // as it was before the pause
    EXPECT_FALSE(sounds->soundBG[SOUND_NAME::BG_Crowd]->getComponent<platform::AudioSource>()->mute());
    ASSERT_FALSE(rechecks.empty());
    // The last announcement carries the restored state, background on and effects still off.
    EXPECT_EQ(rechecks.back(), (std::pair{true, false}));
    // The event is static and outlives the test, while the listener refers to the local rechecks.
    SoundManager::EventRecheckAllSound().remove(this);
}

TEST_F(SoundTest, ANewBackgroundThemeStopsThePreviousOne) {
    platform::GameObject* crowd = sounds->playSoundBackGround(SOUND_NAME::BG_Crowd);
    platform::GameObject* menu = sounds->playSoundBackGround(SOUND_NAME::BG_Menu);
    // The earlier theme is stopped but its object remains, so the pointer can still be read.
    EXPECT_FALSE(crowd->getComponent<platform::AudioSource>()->isPlaying());
    EXPECT_TRUE(menu->getComponent<platform::AudioSource>()->isPlaying());
    EXPECT_EQ(sounds->currentThemeSound, SOUND_NAME::BG_Menu);
}

using HapticsTest = GameTest;

TEST_F(HapticsTest, ImpulsesLogAlwaysAndReachTheServiceOnlyWhileSwitchedOn) {
    platform::LogCapture log;
    auto& haptics = engine.world().create("Vibrations").addComponent<VibrationsManager>();
    haptics.HeavyImpact();
    haptics.MediumImpact();
    haptics.LightImpact();
    // Comes after one impulse of each kind, so the following heavy one shows the difference: the
    // log count rises to 2 while the service count stays at 1.
    haptics.TurnOnOffVibrations(false);
    haptics.HeavyImpact();
    EXPECT_EQ(platform::Haptics::count(platform::HapticKind::Heavy), 1);
    EXPECT_EQ(platform::Haptics::count(platform::HapticKind::Medium), 1);
    EXPECT_EQ(platform::Haptics::count(platform::HapticKind::Light), 1);
    EXPECT_EQ(log.count("Heavy Impact vibration"), 2);
    EXPECT_TRUE(log.contains("Medium Impact vibration"));
    EXPECT_TRUE(log.contains("Light Impact vibration"));
    EXPECT_TRUE(log.contains("Haptic state: False"));
}

}  // namespace
