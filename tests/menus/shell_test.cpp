// Sound, settings, language, the back key and the exit dialog.
#include "hub_fixture.h"

#include <memory>

#include "kick/GoalDetermine.h"
#include "kick/Shoot.h"
#include "menus/SettingsPanels.h"
#include "menus/SoundManagerNew.h"
#include "menus/UIAnimations.h"
#include "platform/audio.h"
#include "platform/input.h"
#include "platform/time.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace {

// Builds one AudioList entry. Each clip name becomes its own shared AudioClip, so the clip names
// passed here are the strings heard() later returns.
AudioItemInfo item(const std::string& name, std::vector<std::string> clips) {
    AudioItemInfo i{name, 1.0f, {}};
    for (const auto& c : clips)
        i.clip.push_back(std::make_shared<platform::AudioClip>(c));
    return i;
}

// Fixture with a live SoundManagerNew and a small known list. The tests trigger it by direct call
// or by game events, then compare the clips that the platform recorded.
class Sounds : public GameTest {
  protected:
    SoundManagerNew* sound = nullptr;
    void SetUp() override {
        sound = &engine.world().create("Sounds").addComponent<SoundManagerNew>();
        // The list is in place before the first frame runs. Two entries share the name Shoot,
        // which the first test depends on, so they must stay separate and in this order.
        sound->AudioList = {item("Shoot", {"shoot-a"}),         item("Shoot", {"shoot-b"}),
                            item("BallHitGoal", {"goal"}),      item("BallHitGoalExtra", {"extra"}),
                            item("Crowd_Goal", {"crowd-goal"}), item("Crowd_Out", {"crowd-out"}),
                            item("MenuBG", {"menu-music"})};
        step();
    }
    // Returns the clip names in the order they were played. Muted plays are recorded as well, so
    // an entry here does not prove that a sound was audible; for that, look at the muted flag.
    static std::vector<std::string> heard() {
        std::vector<std::string> clips;
        for (const auto& p : platform::Audio::played())
            clips.push_back(p.clip);
        return clips;
    }
};

TEST_F(Sounds, TwoEntriesOfOneNameEachPlayOneClip) {
    sound->playSound("Shoot");
    EXPECT_EQ(heard(), (std::vector<std::string>{"shoot-a", "shoot-b"}));
    // Without this clear the second comparison would see four clips, the two from the direct call
    // and the two from the event.
    platform::Audio::clear();
    // Nothing calls the manager here: the clips can come only from its own subscription to the
    // shot event.
    Shoot::EventShoot().raise();
    EXPECT_EQ(heard(), (std::vector<std::string>{"shoot-a", "shoot-b"}));
}

// One row of the table below: a shot's result, zone and game mode, with the exact clips expected
// in play order.
struct GoalSoundCase {
    const char* name;
    bool goal;
    Area area;
    const char* mode;
    std::vector<std::string> clips;
};

class GoalSounds : public Sounds, public ::testing::WithParamInterface<GoalSoundCase> {};

TEST_P(GoalSounds, ByZoneAndMode) {
    const GoalSoundCase& c = GetParam();
    // The mode has to be set before the event is raised, because the clips are compared straight
    // after the raise with no frame in between.
    GameConstants::SetGameMode(c.mode);
    GoalDetermine::EventFinishShoot().raise(c.goal, c.area);
    EXPECT_EQ(heard(), c.clips);
}

// A goal in Normal or None plays the plain goal clip, while a corner or the top plays the extra
// one. PracticeMode drops the crowd, so a miss there plays nothing at all. The lambda turns each
// name into a test name, so names must be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Zones, GoalSounds,
    ::testing::Values(GoalSoundCase{"Middle", true, Area::Normal, "Classic", {"goal", "crowd-goal"}},
                      GoalSoundCase{"NoZone", true, Area::None, "Classic", {"goal", "crowd-goal"}},
                      GoalSoundCase{
                          "TopLeftCorner", true, Area::CornerLeft, "Classic", {"extra", "crowd-goal"}},
                      GoalSoundCase{"TopInPractice", true, Area::Top, "PracticeMode", {"extra"}},
                      GoalSoundCase{"Miss", false, Area::None, "Classic", {"crowd-out"}},
                      GoalSoundCase{"MissInPractice", false, Area::None, "PracticeMode", {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Sounds, MutedEffectsAndMusicStaySilentAndMusicComesBackOnTheSameObject) {
    sound->playMusic("MenuBG", true);
    EXPECT_EQ(sound->musicHeard(), "MenuBG");
    sound->OnOffMusic(false);
    sound->OnOffSound(false);
    EXPECT_EQ(sound->musicHeard(), "");
    sound->playSound("Shoot");
    // Stops the test when nothing was recorded, since back() on an empty list is undefined.
    ASSERT_FALSE(platform::Audio::played().empty());
    EXPECT_TRUE(platform::Audio::played().back().muted);
    sound->OnOffMusic(true);
    EXPECT_EQ(sound->musicHeard(), "MenuBG");
    // Two sources, counted after music went off and on again, show that the switch reuses the
    // music source instead of adding one.
    EXPECT_EQ(platform::findObjectsOfType<platform::AudioSource>(true).size(), 2u);  // effects and "Music"
}

class Shell : public HubPastTutorials {
  protected:
    // Only injects the key into the current input. The tests step a frame afterwards, before
    // looking at the result.
    static void back() { platform::Input::current().backKey(); }
};

TEST_F(Shell, LanguageCaptionsOneToNineAndAnyOtherLeavesTheCaption) {
    toMenus();
    step();
    hub().showSettings();
    step();
    auto* languages = hub().LanguagePanel->getComponent<LanguagePanelScript>();
    const auto& caption = SettingsPanelScript::instance()->LanguageText;
    const char* expected[] = {"English",   "Español", "Italiano", "Français", "\ufbfd\ufe91\ufeae\ufecb",
                              "Português", "中文",    "Deutsche", "हिन्दी"};
    // Languages count from 1 and the arrays from 0: language 3 must show expected[2], "Italiano",
    // and light the tick at position 2 while the other eight stay dark.
    for (int i = 1; i <= 9; ++i) {
        languages->OnSelectLanguage(i);
        EXPECT_EQ(caption->text(), expected[i - 1]) << i;
        EXPECT_EQ(GameConstants::GetlanguageIndex(), i);
        for (int t = 0; t < 9; ++t)
            EXPECT_EQ(languages->languageButtonTicks[static_cast<std::size_t>(t)]->activeSelf(), t == i - 1);
    }
    // An index without a caption is still stored, so the caption keeps the text of language 9
    // while the saved index becomes 10.
    languages->OnSelectLanguage(10);
    EXPECT_EQ(caption->text(), "हिन्दी");
    EXPECT_EQ(GameConstants::GetlanguageIndex(), 10);
}

TEST_F(Shell, TheSoundAndMusicSwitchesMuteTheManagerAndShowTheirImages) {
    toMenus();
    step();
    hub().showSettings();
    step();
    ASSERT_TRUE(platform::ui::pressButton("MenuManager.SoundOnOffButton"));
    EXPECT_FALSE(SoundManagerNew::instance()->soundOn());
    EXPECT_FALSE(hub().SoundOnImage->activeSelf());
    ASSERT_TRUE(platform::ui::pressButton("MenuManager.MusicOnOffButton"));
    EXPECT_FALSE(SoundManagerNew::instance()->musicOn());
    // A new menus scene applies the switches again: the music stays off for the run.
    platform::SceneLoader::loadScene(screens::kGameplay.name);
    step(2);
    toMenus();
    step(2);
    EXPECT_FALSE(SoundManagerNew::instance()->musicOn());
    // The track is still chosen while music is off, so the switch silences it without forgetting
    // which one belongs to the menus.
    EXPECT_EQ(SoundManagerNew::instance()->musicPlaying, "MenuBG");
}

TEST_F(Shell, TheSettingsCloseButtonComesAfterASecondOfRealTimeEvenWhilePaused) {
    play(3);
    run(1.0f);
    hub().showSettings();
    step();
    // Opening the settings in play stops the game clock. A wait counted in game time would not end
    // from here on, so the button's delay has to run on real time.
    ASSERT_EQ(platform::Time::timeScale(), 0.0f);
    const auto& close = SettingsPanelScript::instance()->closeButton;
    EXPECT_FALSE(close->activeSelf());
    // Just over the one second delay, which leaves a margin for frame rounding.
    run(1.1f);
    EXPECT_TRUE(close->activeSelf());
}

TEST_F(Shell, TheBackKeyPausesPlayOnlyWithThePauseButtonAndAsksToLeaveOnlyOnTheHomePanel) {
    toMenus();
    step(2);
    back();
    step();
    EXPECT_TRUE(shown(hub().ExitGameDialog));
    ASSERT_TRUE(platform::ui::pressButton("ExitDialogManager.CloseButtonClicked"));
    EXPECT_FALSE(shown(hub().ExitGameDialog));

    // Away from the home panel the same key must not bring up the exit dialog.
    UIAnimations::instance()->MainButton(screens::LevelMenu);
    step();
    back();
    step();
    EXPECT_FALSE(shown(hub().ExitGameDialog));

    play(3);
    run(1.0f);
    // With the pause button hidden, the key must leave both the pop-up and the time scale alone;
    // showing the button again below makes the same key pause.
    hub().setSettingsButton(false);
    back();
    step();
    EXPECT_FALSE(popUpShown(screens::SettingsOrPause));
    EXPECT_EQ(platform::Time::timeScale(), 1.0f);
    hub().setSettingsButton(true);
    back();
    step();
    EXPECT_TRUE(popUpShown(screens::SettingsOrPause));
    EXPECT_EQ(platform::Time::timeScale(), 0.0f);
}

TEST_F(Shell, YesOnTheExitDialogQuitsTheApplication) {
    toMenus();
    step(2);
    back();
    step();
    EXPECT_FALSE(engine.quitRequested());
    ASSERT_TRUE(platform::ui::pressButton("ExitDialogManager.YesButtonClicked"));
    // Checked without a step: the button's handler requests the quit within the press itself, and
    // closes the dialog too.
    EXPECT_TRUE(engine.quitRequested());
    EXPECT_FALSE(shown(hub().ExitGameDialog));
}

}  // namespace
