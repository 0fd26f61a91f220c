// The customisation screen driven from a script: a kit bought by its button, an offered kit unlocked by a
// watched advert, and what the menu character then wears.
#include <filesystem>

#include "script_events.h"

namespace {

// The coins cover the kit bought below, so a refused purchase cannot be down to an empty wallet.
const std::string kPastFirstRun =
    "set StartCount int 3\nset FirstStartUITutorial string No\nset NewUserRewar string Yes\n"
    "set Coins int 100000\n";

// The path is built from this source file's own path, so it does not depend on the directory the
// tests are started from.
app::RunOptions withAdverts() {
    app::RunOptions options;
    options.app.servicesFile =
        (std::filesystem::path(__FILE__).parent_path() / "../../tools/services.json").string();
    return options;
}

// Keeps the sign and the order of the amounts: spending is negative, so a kit that costs 900 shows
// up as -900.
std::vector<int> coinPayments(const std::vector<nlohmann::json>& lines) {
    std::vector<int> paid;
    for (const auto& e : only(lines, "wallet"))
        if (e.value("currency", "") == "Coins") paid.push_back(e["amount"]);
    return paid;
}

}  // namespace

TEST(CustomisationScript, AKitTappedOnTheScreenIsPaidForOnceOwnedSelectedAndWorn) {
    const auto lines =
        events(kPastFirstRun +
               "scene Menus\ntap UIAnimations.MainButton.1\ntap CustomizationScript.BodySelected.5\n"
               "items body\nwait 1\ndress\n");
    const auto items = only(lines, "items");
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0]["kind"], "body");
    // Status 2 is what a kit reports once it is owned, and status 1 in the next test is one still
    // on offer.
    EXPECT_EQ(items[0]["status"][5], 2);
    EXPECT_EQ(items[0]["selected"], 5);
    // Comparing the whole list also rules out a second charge or a refund.
    EXPECT_EQ(coinPayments(lines), std::vector<int>{-900});
    const auto dress = only(lines, "dress");
    ASSERT_EQ(dress.size(), 1u);
    EXPECT_EQ(dress[0]["menu"]["kit"], 5);
    EXPECT_EQ(dress[0]["menu"]["hair"], nullptr);
    EXPECT_EQ(dress[0]["kicker"], nullptr);
}

TEST(CustomisationScript, AnOfferedKitIsUnlockedByAWatchedAdvertAndStaysOfferedWhenItIsSkipped) {
    struct Case {
        const char* outcome;
        int status, selected;
    };
    // A watched advert leaves kit 4 owned and selected. A skipped one changes nothing, so the kit
    // stays at status 1 and the selection at 0.
    for (const Case& c : {Case{"watched", 2, 4}, Case{"skipped", 1, 0}}) {
        SCOPED_TRACE(c.outcome);
        // The outcome is set before the tap, because the tap is what brings up the advert it
        // applies to.
        const auto lines = events(
            kPastFirstRun + "scene Menus\nwait 3\ntap UIAnimations.MainButton.1\nad next " + c.outcome +
                "\ntap CustomizationScript.BodySelected.4\nuntil ad_result 30\nwait 1\nitems body\n",
            withAdverts());
        const auto items = only(lines, "items");
        ASSERT_EQ(items.size(), 1u);
        EXPECT_EQ(items[0]["status"][4], c.status);
        EXPECT_EQ(items[0]["selected"], c.selected);
        // Neither outcome may touch the coins, even though the wallet could pay for a kit.
        EXPECT_TRUE(coinPayments(lines).empty());
        bool byAdvert = false;
        for (const auto& e : only(lines, "analytics"))
            if (e["name"] == "Customization_Unlocking" && e["params"].contains("kitBy_Ads")) byAdvert = true;
        // The unlock is reported as earned by advert exactly when it was, so a skipped advert must
        // not report it.
        EXPECT_EQ(byAdvert, c.status == 2);
    }
}
