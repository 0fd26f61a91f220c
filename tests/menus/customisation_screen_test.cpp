// The customisation screen: item taps, the advert unlock, the gender switch, the bonus items, the hand and
// dots, and the screen over play.
#include "customisation_fixture.h"

#include "levelplay/HudManager.h"
#include "menus/CustomiazationMenuScript.h"
#include "menus/HeaderMenuManager.h"
#include "menus/UIAnimations.h"
#include "platform/time_scale.h"
#include "services/PluginCallBackManager.h"

namespace gv = GenericVariables;

class CustomisationScreen : public Customisation {
  protected:
    // The step lets the opening take effect before a test reads the screen.
    void open() {
        UIAnimations::instance()->MainButton(screens::Customisation);
        step();
    }
    static CustomiazationMenuScript& screen() { return *CustomiazationMenuScript::instance(); }
};

TEST_F(CustomisationScreen, ALockedPremiumBallChangesNothingAndALockedClassicBallIsBoughtWornAndSelected) {
    open();
    looks().onFootballPressed();
    platform::Prefs::SetInt("Coins", 5000);
    // Shown by hand, so finding it hidden after the tap proves that the tap hid it.
    looks().buyButton->setActive(true);

    // Ball 30 is at status 0 just as ball 10 is, so the status alone does not tell a premium ball
    // from one that coins can buy.
    looks().FootballSelected(30);
    EXPECT_EQ(gv::checkUnlockedFootballWithStatus(30), 0);
    EXPECT_EQ(gv::GetCoins(), 5000);
    EXPECT_EQ(gv::getcurrFootball(), 0);
    EXPECT_EQ(shownBall(menuPlayer()), 0);
    EXPECT_FALSE(looks().buyButton->activeSelf());

    // The tap itself is the purchase: it pays, marks the ball as owned, selects it and puts it on
    // the character, with no press of a buy button.
    looks().FootballSelected(10);
    EXPECT_EQ(gv::checkUnlockedFootballWithStatus(10), 2);
    EXPECT_EQ(gv::GetCoins(), 5000 - looks().Footballs[10].Price);
    EXPECT_EQ(gv::getcurrFootball(), 10);
    EXPECT_EQ(shownBall(menuPlayer()), 10);
    EXPECT_TRUE(looks().Footballs[10].TickImage->activeSelf());

    // Short of coins: the dialog, the preview, and the selection stays.
    platform::Prefs::SetInt("Coins", 0);
    looks().FootballSelected(11);
    EXPECT_TRUE(MenuManager::Instance()->AlertDialogMenu->activeSelf());
    EXPECT_EQ(shownBall(menuPlayer()), 11);
    EXPECT_EQ(gv::getcurrFootball(), 10);
}

// The advert pays for the item it was asked for, though another was tapped while it loaded.
TEST_F(CustomisationScreen, TheAdvertUnlockGrantsTheItemItWasAskedFor) {
    open();
    // Kit 4 has to be on offer, neither owned nor plainly locked, or the tap below would not lead
    // to an advert.
    ASSERT_EQ(gv::checkUnlockedBodyWithStatus(4), 1);
    looks().BodySelected(4);
    EXPECT_EQ(gv::RewardAdIndex(), 7);
    looks().BodySelected(0);  // owned: selected while the advert loads
    platform::LogCapture cap;
    // Raising the event by hand plays the part of the finished advert. It must reach kit 4,
    // remembered from the first tap, and not kit 0, which is the selection by now. Besides the
    // grant it selects and dresses the kit, hides its video mark and puts the advert index back to
    // -1.
    PluginCallBackManager::CustomizationUnlockRewardAdComplete_().raise();
    EXPECT_EQ(gv::checkUnlockedBodyWithStatus(4), 2);
    EXPECT_EQ(gv::getcurrBody(), 4);
    EXPECT_EQ(gv::RewardAdIndex(), -1);
    EXPECT_EQ(wornPicture(parts(menuPlayer()).UIPlayerBody), "Kit4");
    EXPECT_FALSE(looks().Bodys[4].VideoImage->activeSelf());
}

TEST_F(CustomisationScreen, TwoGenderSwitchesAlternateTheCharacterAndItsFaceView) {
    open();
    looks().onFacePressed();
    std::vector<int> indices{GameConstants::GetSelectedPlayerIndex()};
    for (bool female : {true, false}) {
        SCOPED_TRACE(female);
        looks().PlayerGenderSelection();
        // The switch slides the characters, so the new one is read only after the slide has had
        // time to end.
        run(1.6f);
        indices.push_back(GameConstants::GetSelectedPlayerIndex());
        EXPECT_EQ(looks()._genderStatus, female ? PlayerGender::FemalePlayer : PlayerGender::MenPlayer);
        EXPECT_EQ(looks().FemaleFaceScrollView->activeSelf(), female);
        EXPECT_EQ(looks().FaceScrollView->activeSelf(), !female);
        // The replacement must hang under this screen, as it is a new object and not the old
        // character dressed again.
        EXPECT_EQ(menuPlayer().transform().parent(), &screen().transform());
        // The new character is dressed: a female one wears her hair, no head prop being chosen.
        EXPECT_EQ(shownIndex(parts(menuPlayer()).femaleHairs), female ? 0 : -1);
    }
    // The third entry is 0 and not 2: the switch goes back and forth between two characters and
    // does not count upwards.
    EXPECT_EQ(indices, (std::vector<int>{0, 1, 0}));
}

TEST_F(CustomisationScreen, EachOpeningGrantsTheBonusItemsButNeverItemMinusOne) {
    struct Case {
        int kit, ball;
    };
    for (const Case c : {Case{9, 12}, Case{-1, -1}}) {
        SCOPED_TRACE(c.kit);
        GameConstants::newUserKit() = c.kit;
        GameConstants::newUserFootball() = c.ball;
        open();
        if (c.kit >= 0) {
            EXPECT_EQ(gv::checkUnlockedBodyWithStatus(c.kit), 2);
            EXPECT_EQ(gv::checkUnlockedFootballWithStatus(c.ball), 2);
        }
        // A grant made without checking the index would join -1 to the key name and leave
        // "SaveBody-1" in the preferences, so the absence of the key proves that the check was
        // made.
        EXPECT_FALSE(platform::Prefs::HasKey("SaveBody-1"));
        EXPECT_FALSE(platform::Prefs::HasKey("SaveFootball-1"));
        // Going Home and waiting out the transition makes the next pass a fresh opening, which is
        // when the bonus is granted.
        UIAnimations::instance()->MainButton(screens::Home);
        run(1.0f);
    }
}

TEST_F(CustomisationScreen, TheHandPointsOnlyAtTheFirstOpeningAndTheBottomDotWaitsForBothDots) {
    open();
    EXPECT_TRUE(screen().backHandPointer->activeSelf());
    UIAnimations::instance()->MainButton(screens::Home);
    run(1.0f);
    open();
    EXPECT_FALSE(screen().backHandPointer->activeSelf());

    // Two notifications are raised. Visiting the footballs clears one of them, and the bottom dot
    // has to stay lit for the other until the emotes are opened.
    GameConstants::SetNewNotificationFootballMenu(1);
    GameConstants::SetNewNotificationCustomizationMenu(1);
    auto& bottomDot = BottomTabPanelScript::instance()->newNotificationArray[0];
    bottomDot->setActive(true);
    looks().onFootballPressed();
    EXPECT_EQ(GameConstants::GetNewNotificationFootballMenu(), 0);
    EXPECT_TRUE(bottomDot->activeSelf());
    looks().onEmotePressed();
    EXPECT_FALSE(bottomDot->activeSelf());
}

TEST_F(CustomisationScreen, OverPlayTheBackButtonComesAfterThreeRealSecondsAndDressesTheKicker) {
    play(3);
    HudManager::instance()->OnClickCustomizeButton();
    step();
    // Play is frozen under the screen, so the wait for the back button must count real time: a
    // timer on scaled time would stand still at scale 0.
    ASSERT_EQ(platform::Time::timeScale(), 0.0f);
    EXPECT_FALSE(screen().genderChangeButton->activeSelf());
    // 2.8 and then 0.4 more seconds put the checks on either side of the three-second mark.
    run(2.8f);
    EXPECT_FALSE(screen().BackButton->activeSelf());
    run(0.4f);
    EXPECT_TRUE(screen().BackButton->activeSelf());

    looks().BodySelected(0);
    // Made owned first, so the tap selects kit 6 without a purchase or an advert.
    gv::saveUnlockedBodyWithStatus(6, 2);
    looks().BodySelected(6);
    screen().BackButtonPressed();
    step();
    EXPECT_EQ(platform::Time::timeScale(), 1.0f);
    // This is the kicker on the pitch, not the menu character, so the choice must have been
    // carried over when the screen closed.
    EXPECT_EQ(wornPicture(parts(*gpm->Player).UIPlayerBody), "Kit6");
    EXPECT_TRUE(HudManager::instance()->HudScreen->activeSelf());
}
