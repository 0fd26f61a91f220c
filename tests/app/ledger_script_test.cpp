// Purchases granted exactly once across runs of the runner: the data folder and the store's account each
// outlive a run, and the account outlives new data as a reinstall would.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "script_events.h"

namespace fs = std::filesystem;

namespace {

// The first run on a data folder sets these; later runs on the same folder can use kStart alone. A
// new install needs them again.
const std::string kReturning =
    "set StartCount int 3\nset FirstStartUITutorial string No\nset NewUserRewar string Yes\n";
// Opens the shop from the menus, which has to come before a pack can be tapped.
const std::string kShop = "scene Menus\nwait 1\ntap UIAnimations.MainButton.2\n";
const std::string kBuyPack7 = "tap ShopScript.onPurchase.7\nwait 1.5\n";  // 250 coins
// Unlike kBuyPack7 this has no wait, so a caller can put a store command in while the buy is still
// under way. Callers add the wait themselves.
const std::string kBuyPack8 = "tap ShopScript.onPurchase.8\n";            // 650 coins
const std::string kStart = "scene Menus\nwait 1\n";

std::string servicesFile() {
    // The path starts from this source file's folder, two levels below the one that holds tools.
    // If the compiler was given a relative path, the working directory has to match it.
    return (fs::path(__FILE__).parent_path() / "../../tools/services.json").string();
}

// One player's data folder and store account, both in a scratch folder of this test.
class Player {
  public:
    // The process id keeps test programs running at the same time apart, and the name keeps the
    // tests of one program apart.
    explicit Player(const std::string& name)
        : root_(fs::temp_directory_path() / ("topbin-ledger-" + name + "-" + std::to_string(::getpid()))) {
        // Rows of a table reuse one name, so each player must start from an empty folder.
        fs::remove_all(root_);
        fs::create_directories(root_);
    }
    ~Player() { fs::remove_all(root_); }

    // Only the data folder depends on install_: data0 becomes data1 after a reinstall, while the
    // account file stays the same.
    app::RunOptions options() const {
        app::RunOptions o;
        o.app.dataDir = (root_ / ("data" + std::to_string(install_))).string();
        o.app.accountFile = (root_ / "account.json").string();
        o.app.servicesFile = servicesFile();
        return o;
    }
    std::vector<nlohmann::json> play(const std::string& script) const { return events(script, options()); }
    // The same account on new data.
    void reinstall() { ++install_; }

    // Through the program itself, for the runs that end the process.
    int playProcess(const std::string& script, std::vector<nlohmann::json>& lines) const {
        // Without the program's path the test is marked failed, and the -1 cannot match an
        // expected exit status.
        const char* bin = std::getenv("TOPBIN_BIN");
        if (!bin) {
            ADD_FAILURE() << "TOPBIN_BIN is not set";
            return -1;
        }
        const fs::path file = root_ / "script.txt", out = root_ / "out.jsonl";
        // The temporary stream closes here, so the script is fully written before the process
        // starts.
        std::ofstream(file) << script;
        const app::RunOptions o = options();
        // Leak detection is off because a leak report at exit could replace the status the tests
        // compare. The quotes keep paths with spaces whole, and only standard output reaches the
        // file that is parsed.
        const std::string command = "ASAN_OPTIONS=detect_leaks=0 '" + std::string(bin) + "' run --data '" +
                                    o.app.dataDir + "' --account '" + o.app.accountFile + "' --services '" +
                                    o.app.servicesFile + "' --script '" + file.string() + "' >'" +
                                    out.string() + "' 2>/dev/null";
        const int raw = std::system(command.c_str());
        std::ifstream in(out);
        std::stringstream text;
        text << in.rdbuf();
        lines = parseLines(text.str());
        // An end by signal gives -1, so it is not mistaken for an exit status.
        return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    }

  private:
    fs::path root_;
    int install_ = 0;
};

// "granted acknowledged" per delivery, granted "-" for null.
std::vector<std::string> deliveries(const std::vector<nlohmann::json>& lines) {
    // A null grant that is restored and acknowledged reads "- restored acknowledged"; a delivery
    // not acknowledged ends in " open". Entries keep the order in which they were printed.
    std::vector<std::string> out;
    for (const auto& e : only(lines, "purchase_delivery"))
        out.push_back((e["granted"].is_null() ? std::string("-") : e["granted"].get<std::string>()) +
                      (e["restored"].get<bool>() ? " restored" : "") +
                      (e["acknowledged"].get<bool>() ? " acknowledged" : " open"));
    return out;
}

// Wallet lines without a currency are skipped through the empty default, so only single payments
// in coins are collected, not totals.
std::vector<int> coinPayments(const std::vector<nlohmann::json>& lines) {
    std::vector<int> out;
    for (const auto& e : only(lines, "wallet"))
        if (e.value("currency", "") == "Coins") out.push_back(e["amount"]);
    return out;
}

// An entry joins product and result, as in "topbin.coins.250 confirmed".
std::vector<std::string> purchaseEnds(const std::vector<nlohmann::json>& lines) {
    std::vector<std::string> out;
    for (const auto& e : only(lines, "purchase"))
        out.push_back(e["product"].get<std::string>() + " " + e["result"].get<std::string>());
    return out;
}

// The purchases sent to the attribution service.
int reports(const std::vector<nlohmann::json>& lines) {
    // The comparison adds 1 for a match and 0 otherwise.
    int n = 0;
    for (const auto& e : only(lines, "analytics"))
        n += e["service"] == "attribution" && e["name"] == "purchase";
    return n;
}

using Lines = std::vector<std::string>;
using Coins = std::vector<int>;

}  // namespace

// Each row: a first run, then a second run; what each prints of deliveries and coins.
TEST(LedgerScript, EachPaidPurchaseIsGrantedOnceAcrossARestart) {
    // In the expected lists "action" marks a grant made by the buy in progress, and "table" one
    // for a purchase that arrives outside its own buy. The second delivery of a duplicate grants
    // nothing but is still acknowledged.
    struct Row {
        const char* name;
        std::string first, second;
        Lines firstDeliveries;
        Coins firstCoins;
        Lines secondDeliveries;
        Coins secondCoins;
    } rows[] = {
        {"confirmed", kReturning + kShop + kBuyPack7, kStart, {"action acknowledged"}, {250}, {}, {}},
        {"cancelled", kReturning + kShop + "store next cancelled\n" + kBuyPack7, kStart, {}, {}, {}, {}},
        {"failed", kReturning + kShop + "store next failed\n" + kBuyPack7, kStart, {}, {}, {}, {}},
        {"pending, approved in the same run",
         kReturning + kShop + "store next pending\n" + kBuyPack7 + "store approve\nwait 0.5\n",
         kStart,
         {"table acknowledged"},
         {250},
         {},
         {}},
        {"pending, approved a run later",
         kReturning + kShop + "store next pending\n" + kBuyPack7,
         "store approve\n" + kStart,
         {},
         {},
         {"table acknowledged"},
         {250}},
        {"pending, declined",
         kReturning + kShop + "store next pending\n" + kBuyPack7 + "store decline\nwait 0.5\n",
         kStart,
         {},
         {},
         {},
         {}},
        {"delivered twice",
         kReturning + kShop + "store next duplicate\n" + kBuyPack7,
         kStart,
         {"action acknowledged", "- acknowledged"},
         {250},
         {},
         {}},
        {"an approval delivered while another pack is bought",
         kReturning + kShop + "store next pending\n" + kBuyPack7,
         kReturning + kShop + kBuyPack8 + "store approve\nwait 1.5\n",
         {},
         {},
         {"table acknowledged", "action acknowledged"},
         {250, 650}},
    };
    // Traced for the last row: the first run leaves pack 7 pending and pays nothing. The second
    // taps pack 8 and approves pack 7 before waiting, so 250 comes through "table" first and then
    // 650 through "action".
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The player is destroyed at the end of each pass, so no purchase carries over from one
        // row to the next.
        Player player("row");
        const auto first = player.play(row.first);
        EXPECT_EQ(deliveries(first), row.firstDeliveries);
        EXPECT_EQ(coinPayments(first), row.firstCoins);
        // The same player means the same data folder and account, so this run is a restart and not
        // a new install.
        const auto second = player.play(row.second);
        EXPECT_EQ(deliveries(second), row.secondDeliveries);
        EXPECT_EQ(coinPayments(second), row.secondCoins);
        // Nothing is left for a third run.
        EXPECT_TRUE(deliveries(player.play(kStart)).empty());
    }
}

TEST(LedgerScript, APendingPurchaseEndsTheBuyAndGrantsNothingUntilApproved) {
    Player player("pending");
    const auto lines = player.play(kReturning + kShop + "store next pending\n" + kBuyPack7);
    EXPECT_EQ(purchaseEnds(lines), Lines{"topbin.coins.250 pending"});
    // The next buy of another pack goes through meanwhile.
    const auto next = player.play(kReturning + kShop + kBuyPack8 + "wait 1.5\n");
    // The product in the result shows that the pending pack 7 does not block pack 8. The single
    // payment of 650 below shows that the 250 coins are still unpaid.
    EXPECT_EQ(purchaseEnds(next), Lines{"topbin.coins.650 confirmed"});
    EXPECT_EQ(coinPayments(next), Coins{650});
}

// The two points lie on either side of the payment. Killed before the grant, the run pays nothing
// and the next start pays 250. Killed before the acknowledgement, the 250 is already paid, so the
// next start only acknowledges, shown as "-".
TEST(LedgerScript, AKillBeforeTheGrantGrantsAtTheNextStartAndAKillBeforeTheAcknowledgementGrantsNothingMore) {
    struct Row {
        const char* point;
        Coins killedRun;
        Lines nextDeliveries;
        Coins nextCoins;
    } rows[] = {
        {"before-grant", {}, {"table acknowledged"}, {250}},
        {"before-ack", {250}, {"- acknowledged"}, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.point);
        Player player("kill");
        std::vector<nlohmann::json> killed;
        // The kill ends the whole process, so it has to happen in a child, which then exits with
        // 3. The crash point is set before the buy that reaches it.
        EXPECT_EQ(player.playProcess(
                      kReturning + "store crash " + row.point + "\n" + kShop + kBuyPack7 + "clock\n", killed),
                  3);
        EXPECT_EQ(coinPayments(killed), row.killedRun);
        EXPECT_TRUE(only(killed, "clock").empty());  // nothing printed after the kill
        const auto next = player.play(kReturning + kStart);
        EXPECT_EQ(deliveries(next), row.nextDeliveries);
        EXPECT_EQ(coinPayments(next), row.nextCoins);
        const auto third = player.play(kStart);
        EXPECT_TRUE(deliveries(third).empty());
        // Reported once, whichever run granted it.
        EXPECT_EQ(reports(killed) + reports(next) + reports(third), 1);
    }
}

TEST(LedgerScript, ANewInstallWithTheSameAccountGetsRemoveAdvertsBackOnceFromTheStartUpRedelivery) {
    Player player("reinstall");
    // This purchase is made on the first data folder; only the account file carries it past the
    // reinstall.
    const auto bought = player.play(kReturning + kStart + "tap MainMenuScript.removeAdsButton\nwait 1.5\n");
    EXPECT_EQ(deliveries(bought), Lines{"action acknowledged"});
    player.reinstall();
    // The two gets print in this order, so prefs[0] is ADS_KEY and prefs[1] is IAP_NoAds.
    const std::string check = kReturning + kStart + "get ADS_KEY\nget IAP_NoAds\n";
    // Both passes use the same new data folder. The first start grants the entitlement; the second
    // still gets the redelivery but finds it granted, so it reads "-" while both preferences keep
    // their values.
    for (const char* run : {"first start on new data", "the start after"}) {
        SCOPED_TRACE(run);
        const auto lines = player.play(check);
        const auto prefs = only(lines, "pref");
        ASSERT_EQ(prefs.size(), 2u);
        EXPECT_EQ(prefs[0]["value"], 0);
        EXPECT_EQ(prefs[1]["value"], 1);
        EXPECT_EQ(deliveries(lines), Lines{std::string(run) == "the start after" ? "- restored acknowledged"
                                                                                 : "entitlement restored "
                                                                                   "acknowledged"});
    }
}
