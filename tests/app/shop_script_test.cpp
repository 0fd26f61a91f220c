// The shop driven from scripts: packs bought on the simulated store, the remove-adverts purchase and the
// two-advert offer's count across runs.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <string>
#include <vector>

#include "script_events.h"

namespace {

// Past the first run, in the menus.
const std::string kReturning =
    "set StartCount int 3\nset FirstStartUITutorial string No\nset NewUserRewar string Yes\n";

std::string servicesFile() {
    return (std::filesystem::path(__FILE__).parent_path() / "../../tools/services.json").string();
}

// Joins product and result in event order, as in "test.pack9 confirmed", so comparing the whole
// list also catches an extra or missing purchase.
std::vector<std::string> purchases(const std::vector<nlohmann::json>& lines) {
    std::vector<std::string> out;
    for (const auto& e : only(lines, "purchase"))
        out.push_back(e["product"].get<std::string>() + " " + e["result"].get<std::string>());
    return out;
}

// Collects the amounts paid in one currency, in event order. Wallet events of another currency, or
// with none, are left out.
std::vector<int> payments(const std::vector<nlohmann::json>& lines, const std::string& currency) {
    std::vector<int> out;
    for (const auto& e : only(lines, "wallet"))
        if (e.value("currency", "") == currency) out.push_back(e["amount"]);
    return out;
}

}  // namespace

// Four taps on one pack give four results. The first is cancelled and the second confirmed. The
// last two are half a second apart, so the fourth tap is refused while the third is still pending,
// which is why refused comes before the final confirmed.
TEST(ShopScript, APackIsCreditedOnlyWhenConfirmedAndTwoQuickTapsBuyItOnce) {
    // Lists test.pack0 to test.pack10 in order, so that button 9 buys test.pack9.
    std::string products = "store products consumable";
    for (int i = 0; i < 11; ++i)
        products += " test.pack" + std::to_string(i);
    const auto lines =
        events(kReturning + products +
               "\nscene Menus\nwait 1\ntap UIAnimations.MainButton.2\n"
               "store next cancelled\ntap ShopScript.onPurchase.9\nwait 1.5\n"
               "store next confirmed\ntap ShopScript.onPurchase.9\nwait 1.5\n"
               "tap ShopScript.onPurchase.9\nwait 0.5\ntap ShopScript.onPurchase.9\nwait 1.5\n");
    EXPECT_EQ(purchases(lines), (std::vector<std::string>{"test.pack9 cancelled", "test.pack9 confirmed",
                                                          "test.pack9 refused", "test.pack9 confirmed"}));
    // Two confirmations make two payments of 9000; the cancelled and the refused tap add nothing.
    EXPECT_EQ(payments(lines, "Coins"), (std::vector<int>{9000, 9000}));
}

// Played with runScript, because events expects status 0 and this script has to end in a failed
// tap. Buttons 2 and 0 leave the home screen and come back to it, and after that showing the
// remove-adverts button can no longer be tapped.
TEST(ShopScript, AConfirmedRemoveAdvertsPurchaseSwitchesAdvertsOffAndItsButtonGoesAtTheNextHomeShowing) {
    const std::string script = kReturning +
                               "store products nonconsumable test.noads\nscene Menus\nwait 1\n"
                               "tap MainMenuScript.removeAdsButton\nwait 1.5\nget ADS_KEY\n"
                               "tap UIAnimations.MainButton.2\ntap UIAnimations.MainButton.0\nwait 0.5\n"
                               "tap MainMenuScript.removeAdsButton\n";
    const ScriptRun run = runScript(script);
    EXPECT_EQ(run.status, app::kExitBadCommand);  // the last tap: the button is gone
    EXPECT_EQ(purchases(run.lines), std::vector<std::string>{"test.noads confirmed"});
    const auto prefs = only(run.lines, "pref");
    // The get is the one source of pref events here; the set commands at the start add none.
    ASSERT_EQ(prefs.size(), 1u);
    EXPECT_EQ(prefs[0]["value"], 0);
}

// Plays the same script twice on one data folder, one advert watched in each run. The first leaves
// the offer half done with no coins paid, and the second completes it for 1200, so the count must
// have been kept on disk.
TEST(ShopScript, TheSecondCoinsAdvertPaysEvenAfterARestart) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("topbin-shop-" + std::to_string(::getpid()));
    // A process id can come round again, and a count left in an old folder would make the first
    // run pay.
    std::filesystem::remove_all(dir);
    app::RunOptions options;
    options.app.dataDir = dir.string();
    options.app.servicesFile = servicesFile();
    const std::string script = kReturning +
                               "scene Menus\nwait 4\ntap UIAnimations.MainButton.2\nad next watched\n"
                               "tap ShopScript.OnClickCoinsRewardAd2\nwait 5\n";
    const auto first = events(script, options);
    EXPECT_EQ(only(first, "reward").size(), 1u);
    EXPECT_TRUE(payments(first, "Coins").empty());
    const auto second = events(script, options);
    EXPECT_EQ(payments(second, "Coins"), std::vector<int>{1200});
    std::filesystem::remove_all(dir);
}
