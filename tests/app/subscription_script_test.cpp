// The subscription across runs of the runner on the settable wall clock: bought once, its bundle repeated
// once a day from the next run on, and taken back a period after it is cancelled, adverts and all unless
// they were bought off.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <string>
#include <vector>

#include "script_events.h"

namespace fs = std::filesystem;

namespace {

const std::string kReturning =
    "set StartCount int 3\nset FirstStart string No\nset StartGameplayTutorial string No\n"
    "set FirstStartUITutorial string No\nset NewUserRewar string Yes\n";
const std::string kStart = "scene Menus\nwait 1\n";

// One player across several runs: the data folder and the account file both sit under root_, last
// from one play to the next and are deleted with the object.
class Player {
  public:
    explicit Player(const std::string& name)
        : root_(fs::temp_directory_path() / ("topbin-sub-" + name + "-" + std::to_string(::getpid()))) {
        fs::remove_all(root_);
        fs::create_directories(root_);
    }
    ~Player() { fs::remove_all(root_); }

    // Plays one run at the given time. The clock is set first, so the menus' start and the script
    // already see that time. The same returning-player settings are applied in each run, and the
    // method can be const because what changes is on disk.
    std::vector<nlohmann::json> play(const std::string& at, const std::string& script) const {
        app::RunOptions o;
        o.app.dataDir = (root_ / "data").string();
        o.app.accountFile = (root_ / "account.json").string();
        o.app.servicesFile = (fs::path(__FILE__).parent_path() / "../../tools/services.json").string();
        return events("clock set " + at + "\n" + kReturning + kStart + script, o);
    }

  private:
    fs::path root_;
};

// Counts payments of exactly 7500 coins, the subscription's bundle, so other coin payments do not
// disturb the result.
int coinPayments(const std::vector<nlohmann::json>& lines) {
    int n = 0;
    for (const auto& e : only(lines, "wallet"))
        n += e.value("currency", "") == "Coins" && e["amount"] == 7500;
    return n;
}

// The one daily check of a run.
nlohmann::json dailyCheck(const std::vector<nlohmann::json>& lines) {
    const auto checks = only(lines, "subscription");
    EXPECT_EQ(checks.size(), 1u);
    // EXPECT_EQ does not leave the function, and front on an empty vector is undefined, so an
    // empty object stands in when no check was logged.
    return checks.empty() ? nlohmann::json::object() : checks.front();
}

// Gives the value from the first ADS_KEY event, which needs a get of that key in the script. The
// -1 matches neither 0 nor 1, the values the callers expect.
int adsKey(const std::vector<nlohmann::json>& lines) {
    for (const auto& e : only(lines, "pref"))
        if (e["key"] == "ADS_KEY") return e["value"];
    ADD_FAILURE() << "no ADS_KEY";
    return -1;
}

// Walks one subscription through its life, each step a separate run on the same player: bought on
// 1 January, checked again that day, paid and cancelled on 2 January, lapsed on 2 February. The
// steps build on each other's saved state, so their order matters.
void subscribeAndLapse(const Player& player, const std::string& beforeBuying, int adsKeyAfterLapse) {
    if (!beforeBuying.empty()) player.play("2025-01-01T00:00:00Z", beforeBuying);
    // The purchase itself pays the first bundle, before any daily grant.
    const auto bought = player.play("2025-01-01T00:00:00Z",
                                    "tap SubscriptionMenuManager.OnClickSubscriptionButton\nwait 2\n");
    EXPECT_EQ(coinPayments(bought), 1);
    EXPECT_EQ(only(bought, "purchase").at(0)["result"], "confirmed");

    // Twenty-three hours later it is still the same date, so the check finds the subscription but
    // grants nothing.
    const auto sameDay = player.play("2025-01-01T23:00:00Z", "");
    EXPECT_EQ(dailyCheck(sameDay)["subscribed"], true);
    EXPECT_EQ(dailyCheck(sameDay)["granted"], false);
    EXPECT_EQ(coinPayments(sameDay), 0);

    // One minute into the next date the bundle is due again. The cancel is this run's last
    // command, and its check still reports Yes.
    const auto nextDay = player.play("2025-01-02T00:01:00Z", "store sub cancel\n");
    const auto check = dailyCheck(nextDay);
    EXPECT_EQ(check["status"], "Yes");
    EXPECT_EQ(check["granted"], true);
    EXPECT_EQ(coinPayments(nextDay), 1);
    EXPECT_EQ(coinPayments(player.play("2025-01-02T00:02:00Z", "")), 0);  // once a day

    // Thirty-one days after the cancel the paid period is over.
    const auto lapsed = player.play("2025-02-02T00:01:00Z", "get SubscriptionBought\nget ADS_KEY\n");
    // The time stamp is removed so that the rest can be compared as a whole, where an added or
    // missing field fails too.
    nlohmann::json lapse = dailyCheck(lapsed);
    lapse.erase("t");
    EXPECT_EQ(lapse, (nlohmann::json{{"event", "subscription"},
                                     {"status", "No"},
                                     {"subscribed", false},
                                     {"expired", true},
                                     {"cancelled", true},
                                     {"trial", false},
                                     {"granted", false}}));
    EXPECT_EQ(adsKey(lapsed), adsKeyAfterLapse);
}

}  // namespace

TEST(SubscriptionScript, ABoughtSubscriptionPaysOnceADayAndALapseTurnsAdvertsBackOn) {
    // The temporary Player lives until the call returns, so its folder outlasts all the runs
    // inside.
    subscribeAndLapse(Player("subscriber"), "", 1);
}

// The run before the subscription closes the offer to reach the home screen, then buys adverts
// off. ADS_KEY must then still be 0 after the lapse, where the other player's goes back to 1.
TEST(SubscriptionScript, ALapseLeavesAdvertsOffForARemoveAdvertsBuyer) {
    subscribeAndLapse(Player("noads"),
                      "wait 3.5\ntap SubscriptionMenuManager.backButton\n"
                      "tap MainMenuScript.removeAdsButton\nwait 2\n",
                      0);
}

TEST(SubscriptionScript, ThePrivacyButtonOpensTheConfiguredAddress) {
    const auto lines = Player("url").play("2025-01-01T00:00:00Z", "tap SubscriptionMenuManager.privacyBtn\n");
    EXPECT_EQ(only(lines, "url").at(0)["url"], "https://example.com/topbin/privacy");
}
