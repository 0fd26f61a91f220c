// The catalogue: statuses after the first set-up, buying for coins, the kit order and the queries.
#include "customisation_fixture.h"

#include "data/FixedTables.h"

namespace gv = GenericVariables;

namespace {

// Builds the statuses a fresh install should hold: 0 locked, 1 offered as a reward, 2 owned. Item
// 0 is written last, so it is owned whatever the set holds. A count of 6 with {1, 4} gives 2, 1,
// 0, 0, 1, 0.
std::vector<int> expected(int count, const std::set<int>& offered) {
    std::vector<int> s(static_cast<std::size_t>(count), 0);
    for (int i : offered)
        s[static_cast<std::size_t>(i)] = 1;
    s[0] = 2;
    return s;
}

}  // namespace

TEST_F(Customisation, AFreshInstallOwnsItemZeroOfEachKindAndOffersTheRewardItems) {
    struct Case {
        ItemKind kind;
        int count;
        std::set<int> offered;
    };
    const Case cases[] = {
        {ItemKind::body, 48, {4, 7, 9, 11, 14, 17, 21, 27, 39, 40, 41, 42, 43, 44, 45, 46, 47}},
        {ItemKind::football, 64, {2, 7, 12, 16, 20, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63}},
        {ItemKind::skin, 6, {1, 4}},
        {ItemKind::femaleSkin, 6, {}},
        {ItemKind::emote, 12, {5, 8, 10}},
        {ItemKind::headProps, 22, {3, 6, 10, 13, 16, 18}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(buyTypeOf(c.kind)));
        EXPECT_EQ(statuses(c.kind), expected(c.count, c.offered));
    }
    EXPECT_EQ(gv::getcurrProp(), -1);

    // An owned item stays owned though a reward list names it.
    gv::saveUnlockedBodyWithStatus(7, 2);
    looks().SettingUpCharacter();
    EXPECT_EQ(gv::checkUnlockedBodyWithStatus(7), 2);
}

TEST_F(Customisation, BuyingPaysThePriceOnceAndAShortfallOpensTheDialogAndChangesNothing) {
    MenuManager& hub = *MenuManager::Instance();
    const int price = looks().Bodys[5].Price;
    struct Case {
        const char* name;
        int coins;
        int statusBefore;
        std::string_view type;
        // The answer does not mean "bought": a shortfall and an unknown type also return true, and
        // of these cases only the owned item returns false. Callers have to look at the status or
        // the coins to learn whether a purchase took place.
        bool answer;
        int coinsAfter, statusAfter, selectedAfter;
        bool dialog;
    };
    const Case cases[] = {
        {"exact price", price, 0, "body", true, 0, 2, 5, false},
        {"one coin short", price - 1, 0, "body", true, price - 1, 0, 0, true},
        {"owned", price, 2, "body", false, price, 2, 0, false},
        {"unknown type", price, 0, "hat", true, price, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case leaves its own dialog, selection, status and coins behind, so all four are put
        // back first. Otherwise the kit bought in the first case would already be owned in the
        // second.
        hub.AlertDialogMenu->setActive(false);
        gv::saveBody(0);
        gv::saveUnlockedBodyWithStatus(5, c.statusBefore);
        platform::Prefs::SetInt("Coins", c.coins);
        EXPECT_EQ(looks().CustomizationBought(5, c.type), c.answer);
        EXPECT_EQ(gv::GetCoins(), c.coinsAfter);
        EXPECT_EQ(gv::checkUnlockedBodyWithStatus(5), c.statusAfter);
        EXPECT_EQ(gv::getcurrBody(), c.selectedAfter);
        EXPECT_EQ(hub.AlertDialogMenu->activeSelf(), c.dialog);
    }
    // The bought kit is on the menu character.
    gv::saveUnlockedBodyWithStatus(6, 0);
    platform::Prefs::SetInt("Coins", looks().Bodys[6].Price);
    looks().CustomizationBought(6, "body");
    EXPECT_EQ(wornPicture(parts(menuPlayer()).UIPlayerBody), "Kit6");
}

// The kits take their order from the authored one at every set-up: reordering the kits as they stand
// would move each picture again, away from its number, price and status.
TEST_F(Customisation, EverySetUpOrdersTheKitsFromTheirAuthoredOrder) {
    // Set-up reorders only when the number of kits equals the length of the sequence, so the 48
    // kits are cut to match.
    looks().Bodys.resize(GameConstants::SequenceOfKitsLength);
    auto& sequence = GameConstants::SequenceOfKits();
    // Rotates by one: slot 0 takes kit 1, slot 37 takes kit 38 and slot 38 wraps round to kit 0.
    for (std::size_t i = 0; i < sequence.size(); ++i)
        sequence[i] = static_cast<int>((i + 1) % sequence.size());
    // The second round is the real check. Applying the rotation to the already rotated kits would
    // put Kit2 in slot 0.
    for (int setUp = 0; setUp < 2; ++setUp) {
        SCOPED_TRACE(setUp);
        looks().SettingUpCharacter();
        EXPECT_EQ(looks().Bodys[0].texture->name(), "Kit1");
        EXPECT_EQ(looks().Bodys[38].texture->name(), "Kit0");
    }
    // A sequence of another length leaves the order alone, with both counts in the log.
    looks().Bodys.resize(30);
    platform::LogCapture cap;
    looks().SettingUpCharacter();
    EXPECT_TRUE(cap.contains("kits working Body Length = 30Sequence of kits = 39"));
    // Kit1, not Kit0: the order from the last matching set-up stays in place.
    EXPECT_EQ(looks().Bodys[0].texture->name(), "Kit1");
}

TEST_F(Customisation, TheRewardQueriesCountOnlyLockedBallsAndTheSubscriptionUnlocksOneItemAtATime) {
    // Ball 40, on offer, is the only one from 38 to 52 not owned, which tells the queries apart:
    // the special one answers no, the premium one yes. The search returns 40 although lower balls
    // such as 3 are still at 0, so it does not start at the beginning of the list.
    for (int ball = 38; ball <= 52; ++ball)
        gv::saveUnlockedFootballWithStatus(ball, ball == 40 ? 1 : 2);
    EXPECT_FALSE(looks().SpecialBallForRewardAvaliable());
    EXPECT_EQ(looks().Unlock_1st_Locked_Ball(), 40);
    EXPECT_TRUE(looks().PremiumBallForRewardAvaliable());

    looks().UnlockKitShirtForSubscription();
    // Kits 46 and 47 were both on offer after the set-up. The grant takes 47 alone, so it does not
    // pick the lowest index.
    EXPECT_EQ(gv::checkUnlockedBodyWithStatus(47), 2);
    EXPECT_EQ(gv::checkUnlockedBodyWithStatus(46), 1);
    looks().UnlockAllKitShirt();
    const std::vector<int> allOwned = statuses(ItemKind::body);
    // With every kit owned the grant has nothing to give and must leave the statuses alone; the
    // search reports the same state as -1.
    looks().UnlockKitShirtForSubscription();
    EXPECT_EQ(statuses(ItemKind::body), allOwned);
    EXPECT_EQ(looks().Unlock_1st_Locked_Kit(), -1);

    // No prop at all, -1, also answers true, so a true result cannot be read as "a prop is worn".
    for (int prop : {-1, 1, 6, 17})
        EXPECT_TRUE(CustomizationScript::CheckForHeadCoverdProp(prop)) << prop;
    for (int prop : {0, 2, 5, 18})
        EXPECT_FALSE(CustomizationScript::CheckForHeadCoverdProp(prop)) << prop;
}
