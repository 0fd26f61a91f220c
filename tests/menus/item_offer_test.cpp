// The in-play item offer: which item the searches choose, the display's button and the offer panel.
#include "customisation_fixture.h"

#include "levelplay/HudManager.h"
#include "menus/CustomisationItemToBuy.h"
#include "platform/ui/button.h"
#include "services/PluginCallBackManager.h"

namespace gv = GenericVariables;
using Kind = GameConstants::ItemToBuy;

// Adds a running level to the customisation fixture and short ways to reach the offer, its panel
// and its button. The accessors look the objects up on each call and do not check for null, so
// they are for use after SetUp() has entered the level.
class ItemOffer : public Customisation {
  protected:
    void SetUp() override {
        // The base has to be set up before play() is called, since the level is entered on top of
        // what it prepares.
        Customisation::SetUp();
        play(3);
    }
    static CustomisationItemToBuy& offer() { return *CustomisationItemToBuy::Instance(); }
    static ItemUserCanBuyMenu& panel() {
        return *MenuManager::Instance()->CustomisationItemBuyMenu->getComponent<ItemUserCanBuyMenu>();
    }
    static bool buttonShown() { return HudManager::instance()->ItemBuyButton->activeSelf(); }
    // Marks the items from `first` to the end of the catalogue as owned, which is status 2. Those
    // below `first` keep the status they had.
    static void ownFrom(ItemKind kind, int first) {
        for (int i = first; i < static_cast<int>(looks().itemsOf(kind).size()); ++i)
            CustomizationScript::saveStatus(kind, i, 2);
    }
};

TEST_F(ItemOffer, TheSearchesOfferTheDearestAffordableItemElseALockedBall) {
    // The last kit's price is the threshold for the whole table: a balance equal to it picks kit
    // 46, and one coin more picks 47, so the price must be strictly below the balance.
    const int top = looks().Bodys[47].Price;
    struct Case {
        const char* name;
        int coins;
        bool kitsOwned;
        int ballsLockedFrom;  // balls 0 to 19 below this are owned
        bool shown;
        Kind kind;
        int item;
    };
    // The third row owns the kits and balls 0 to 2, so the search falls through to ball 3. The
    // last owns balls 0 to 19 as well: the button stays hidden, but the kind still reads Football
    // because that was the last search tried.
    const Case cases[] = {
        {"a kit priced at the balance is not offered", top, false, 0, true, Kind::Kit, 46},
        {"one coin more buys the last kit", top + 1, false, 0, true, Kind::Kit, 47},
        {"no kit: the first locked ball", top + 1, true, 3, true, Kind::Football, 3},
        {"no kit, no ball", top + 1, true, 20, false, Kind::Football, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::Prefs::SetInt("Coins", c.coins);
        // Statuses are rewritten for each case in both directions, owned and locked, so no case
        // depends on the one before it.
        for (int i = 2; i < 48; ++i)
            gv::saveUnlockedBodyWithStatus(i, c.kitsOwned ? 2 : 0);
        for (int ball = 0; ball < 20; ++ball)
            gv::saveUnlockedFootballWithStatus(ball, ball < c.ballsLockedFrom ? 2 : 0);
        // Hidden first, so a button seen afterwards was put up by this search and not left over
        // from the previous case.
        offer().TurnOnInRangeItemButton(false);
        offer().SearchForKitInRange();
        EXPECT_EQ(buttonShown(), c.shown);
        EXPECT_EQ(GameConstants::_itemToBuy(), c.kind);
        // With no offer the index means nothing, and the 0 in the last row is there just to fill
        // the field.
        if (c.shown) {
            EXPECT_EQ(offer().itemIndex, c.item);
        }
    }
    // Every face from 2 up owned: no offer, and neither kits nor balls are searched.
    ownFrom(ItemKind::skin, 2);
    // Shown first this time, so that finding it hidden proves the search took it down.
    offer().TurnOnInRangeItemButton(true);
    platform::LogCapture cap;
    offer().SearchForBodyInRange();
    EXPECT_FALSE(buttonShown());
    EXPECT_EQ(GameConstants::_itemToBuy(), Kind::Skin);
    EXPECT_TRUE(cap.contains("No affordable locked male skin found."));
}

// Follows one kit from the search through the button to the panel, first with enough coins and
// then with the balance gone by the time of buying.
TEST_F(ItemOffer, TheButtonOpensThePanelWhereAKitIsBoughtOrAShortfallStillEndsTheOffer) {
    for (bool enough : {true, false}) {
        SCOPED_TRACE(enough);
        // Locked again at the start of each pass, because the first pass buys it and an owned kit
        // would not be offered.
        gv::saveUnlockedBodyWithStatus(47, 0);
        // One above the price, since a balance equal to the price is not enough to be offered the
        // kit.
        platform::Prefs::SetInt("Coins", looks().Bodys[47].Price + 1);
        offer().SearchForKitInRange();
        ASSERT_EQ(offer().itemIndex, 47);
        const int taps = gv::GetGameplayItemButtonCount();
        ASSERT_TRUE(platform::ui::pressButton("ItemBuyButton"));
        EXPECT_EQ(gv::GetGameplayItemButtonCount(), taps + 1);
        ASSERT_TRUE(MenuManager::Instance()->CustomisationItemBuyMenu->activeSelf());
        EXPECT_EQ(panel().itemPrice->text(), std::to_string(looks().Bodys[47].Price));
        EXPECT_TRUE(panel().buyButton->activeSelf());
        // Lowered once the panel is open and its buy button is showing, so the refusal has to come
        // from a check made at the moment of buying.
        if (!enough) platform::Prefs::SetInt("Coins", 10);
        panel().BuyButtonPressed();
        EXPECT_EQ(gv::checkUnlockedBodyWithStatus(47), enough ? 2 : 0);
        EXPECT_EQ(MenuManager::Instance()->AlertDialogMenu->activeSelf(), !enough);
        EXPECT_TRUE(panel().rays->activeSelf());
        EXPECT_TRUE(panel().continueButton->activeSelf());
        EXPECT_FALSE(buttonShown());
        // The panel and the alert are both closed before the next pass; otherwise its checks on
        // them could be met by what this one left open.
        panel().CloseMenu();
        MenuManager::Instance()->AlertDialogMenu->setActive(false);
    }
    // Two presses, one of them refused: the counter follows presses of the buy button and not
    // completed purchases.
    EXPECT_EQ(gv::GetGameplayKitBuyButtonCount(), 2);
}

// Buys a face for each gender with coins, then takes a ball through an advert. The advert's
// completion is raised by the test, so the steps before and after it can be checked separately.
TEST_F(ItemOffer, MaleAndFemaleFaceBuysCountOnOneCounterAndABallComesByAdvert) {
    platform::Prefs::SetInt("Coins", 100000);
    for (PlayerGender gender : {PlayerGender::MenPlayer, PlayerGender::FemalePlayer}) {
        looks()._genderStatus = gender;
        offer().SearchForBodyInRange();
        ASSERT_TRUE(buttonShown());
        offer().OnClickInRangeItemButton();
        panel().BuyButtonPressed();
        panel().CloseMenu();
    }
    // Each gender bought once, yet both getters return 2, so they read the same count.
    EXPECT_EQ(gv::GetGameplaySkinBuyButtonCount(), 2);
    EXPECT_EQ(gv::GetGameplayFemaleSkinBuyButtonCount(), 2);
    // With 100000 coins both searches settle on face 5. Ownership is kept apart for the two
    // genders although the index is the same.
    EXPECT_EQ(gv::checkUnlockedSkinWithStatus(5), 2);
    EXPECT_EQ(gv::checkUnlockedFemaleSkinWithStatus(5), 2);

    looks()._genderStatus = PlayerGender::MenPlayer;
    offer().SearchForFootball();
    // Kept before the offer is opened, so the checks after the advert do not depend on itemIndex
    // still holding this ball.
    const int ball = offer().itemIndex;
    offer().OnClickInRangeItemButton();
    EXPECT_TRUE(panel().watchAdButton->activeSelf());
    EXPECT_FALSE(panel().buyButton->activeSelf());
    // Ends the offer and hides the button straight away. The ball itself is checked after the
    // completion event, which is where it becomes owned and is also selected.
    panel().FootballWatchAd();
    EXPECT_EQ(gv::RewardAdIndex(), 18);
    EXPECT_FALSE(buttonShown());
    PluginCallBackManager::InGameFootballRewardAdComplete_().raise();
    EXPECT_EQ(gv::checkUnlockedFootballWithStatus(ball), 2);
    EXPECT_EQ(gv::getcurrFootball(), ball);
    EXPECT_EQ(gv::RewardAdIndex(), 18);  // left set, as the offer leaves it
    EXPECT_TRUE(panel().continueButton->activeSelf());
}
