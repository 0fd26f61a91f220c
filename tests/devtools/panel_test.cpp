/*
 * Opens the panel without the gesture, taps its rows by object name and compares the stored values
 * and recorded toasts. A row's object is named "Btn_" plus the label it was built with, and that
 * label also makes its toast. A toast blocks the rows while it is up, so a test that taps again
 * waits it out first.
 */
#include "dev_menu_fixture.h"

#include "data/GameConstants.h"
#include "data/GenericVariables.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/time_scale.h"

namespace {

class Panel : public DevMenu {
  protected:
    void SetUp() override {
        makeMenu();
        menu->OpenPanelMenu();
        step();
    }
    // Two seconds outlast a toast, which is gone after 1.85 seconds at the latest in the timing
    // test below.
    void waitToastsOut() { run(2.0f); }
    const platform::ui::Text* toastText() const {
        platform::GameObject* t = platform::find("Toast");
        return t ? t->getComponent<platform::ui::Text>() : nullptr;
    }
};

TEST_F(Panel, ARowRunsItsCommandThenToastsItsBuiltLabel) {
    ASSERT_TRUE(tap("Btn_+1,000 Coins"));
    EXPECT_EQ(GenericVariables::GetCoins(), 1000);
    EXPECT_EQ(toasts, (std::vector<std::string>{"+1,000 Coins done!"}));
    // The toast covers the panel until it is gone.
    EXPECT_FALSE(tap("Btn_+1,000 Coins"));
    EXPECT_EQ(GenericVariables::GetCoins(), 1000);
    waitToastsOut();
    EXPECT_TRUE(tap("Btn_+1,000 Coins"));
    EXPECT_EQ(GenericVariables::GetCoins(), 2000);
}

TEST_F(Panel, ToggledRowsChangeTheirLabelButKeepTheirToast) {
    // The second tap finds the row under the same name although its label changed after the first:
    // object name and toast stay fixed. Two taps bring the label back, and the third one below
    // leaves the overlay on.
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(tap("Btn_Show Level Buttons"));
        waitToastsOut();
    }
    EXPECT_EQ(toasts, (std::vector<std::string>{"Show Level Buttons done!", "Show Level Buttons done!"}));
    EXPECT_EQ(textOf(menu->levelToggleLabel), "Show Level Buttons");
    EXPECT_FALSE(shown("DevOverlay_Canvas"));
    ASSERT_TRUE(tap("Btn_Show Level Buttons"));
    EXPECT_EQ(textOf(menu->levelToggleLabel), "Hide Level Buttons");
    EXPECT_TRUE(shown("DevOverlay_Canvas"));
    // The overlays stay over the game when the panel closes.
    menu->HideDevPanel();
    EXPECT_TRUE(shown("DevOverlay_Canvas"));

    menu->ShowDevPanel();
    waitToastsOut();
    // The switch's starting state is read and not assumed, because the row's name and toast were
    // built from it.
    const bool adsOn = menu->adsEnabled;
    ASSERT_TRUE(tap(adsOn ? "Btn_Ads: ON" : "Btn_Ads: OFF"));
    EXPECT_EQ(textOf(menu->adsToggleLabel), adsOn ? "Ads: OFF" : "Ads: ON");
    EXPECT_EQ(toasts.back(), adsOn ? "Ads: ON done!" : "Ads: OFF done!");
}

TEST_F(Panel, TheInformationRowToastsTwice) {
    GameConstants::SetLevelNumber(5);
    ASSERT_TRUE(tap("Btn_SHOW CURRENT MODE / FIRE"));
    // The command's own toast comes first and the row's "done!" toast second. The size is asserted
    // before either is indexed.
    ASSERT_EQ(toasts.size(), 2u);
    EXPECT_EQ(toasts[0], "Mode: " + GameConstants::GetGameMode() + " | Level: 5 | Passed: " +
                             std::to_string(GenericVariables::getTotalLevelsPassed()) + " | Fire: 0");
    EXPECT_EQ(toasts[1], "SHOW CURRENT MODE / FIRE done!");
}

TEST_F(Panel, TheModeRowsStoreTheStoredModeTexts) {
    struct Case {
        const char* row;
        const char* stored;
    };
    for (const Case& c : {Case{"Btn_Game Mode: Futsal", "Futasl"}, Case{"Btn_Game Mode: Classic", "Classic"},
                          Case{"Btn_Game Mode: Multiplayer (Free Kicks)", "Multiplayer1"},
                          Case{"Btn_Game Mode: Multiplayer (Penalty)", "Multiplayer2"}}) {
        // The panel is shown again and the last toast waited out, so that the next row can be
        // tapped.
        menu->ShowDevPanel();
        waitToastsOut();
        ASSERT_TRUE(tap(c.row)) << c.row;
        EXPECT_EQ(GameConstants::GetGameMode(), c.stored);
    }
}

TEST_F(Panel, TheLevelSelectorStaysWithinTheLevels) {
    EXPECT_EQ(textOf(menu->levelSelectLabel), "Level 1");
    ASSERT_TRUE(tap("LvlDec"));
    EXPECT_EQ(textOf(menu->levelSelectLabel), "Level 1");
    // Set directly to save 298 taps. The first tap gives 300 and the second has to stay there.
    menu->levelSelectCount = 299;
    ASSERT_TRUE(tap("LvlInc"));
    ASSERT_TRUE(tap("LvlInc"));
    EXPECT_EQ(textOf(menu->levelSelectLabel), "Level 300");
    EXPECT_TRUE(toasts.empty());
}

TEST_F(Panel, ToastsHoldThenFadeInRealTimeAlsoWhilePaused) {
    // With a scale of 0 game time stands still, so a toast timed by it would never go away.
    platform::TimeScale::set(0.0f);
    menu->ShowToast("hello");
    // The hold lasts about 1.2 seconds, so at 1.1 the text is still fully opaque. The fade then
    // takes half a second: at 1.45 the alpha is near 0.5, and by 1.85 both the text and its
    // background are gone.
    run(1.1f);
    ASSERT_NE(toastText(), nullptr);
    EXPECT_FLOAT_EQ(toastText()->color().a, 1.0f);
    run(0.35f);  // a quarter second into the fade
    ASSERT_NE(toastText(), nullptr);
    EXPECT_NEAR(toastText()->color().a, 0.5f, 0.05f);
    run(0.4f);
    EXPECT_EQ(toastText(), nullptr);
    EXPECT_EQ(platform::find("ToastBg"), nullptr);
}

TEST_F(Panel, AToastWhileThePanelIsHiddenIsDropped) {
    menu->HideDevPanel();
    menu->ShowToast("lost");
    EXPECT_TRUE(toasts.empty());
}

TEST_F(Panel, ResetAsksFirstThenWipesAndReloadsWithoutAToast) {
    GenericVariables::AddCoins(300);
    GenericVariables::setTotalLevelsPassed(4);
    ASSERT_TRUE(tap("Btn_RESET ALL PROGRESS"));
    EXPECT_TRUE(shown("ConfirmOverlay"));
    // The row's toast appears as soon as the question is asked, before anything is wiped.
    EXPECT_EQ(toasts, (std::vector<std::string>{"RESET ALL PROGRESS done!"}));
    // The toast may cover the button. If the first tap fails, the comma expression waits the toast
    // out and the tap is tried again.
    ASSERT_TRUE(tap("NoBtn") || (waitToastsOut(), tap("NoBtn")));
    step();
    EXPECT_FALSE(shown("ConfirmOverlay"));
    EXPECT_EQ(GenericVariables::GetCoins(), 300);

    ASSERT_TRUE(tap("Btn_RESET ALL PROGRESS"));
    waitToastsOut();
    // Emptied so that the last check sees only toasts raised by confirming.
    toasts.clear();
    ASSERT_TRUE(tap("YesBtn"));
    step();
    // The keys are looked up, not the values, as a stored zero would also read as zero.
    EXPECT_FALSE(platform::Prefs::HasKey("Coins"));
    EXPECT_FALSE(platform::Prefs::HasKey("LevelsPassed"));
    EXPECT_FALSE(shown("ConfirmOverlay"));
    EXPECT_FALSE(shown("DEV MENU"));
    // Confirming closes the panel as well, and the floating button takes its place.
    EXPECT_TRUE(shown("DevFloat_Canvas"));
    EXPECT_TRUE(toasts.empty());
}

}  // namespace
