// Advert analytics: adverts shown by kind, the revenue of paid impressions of both advert services, the
// revenue milestones, and the rewarded-outcome counters.
#include <locale>
#include <optional>
#include <string>
#include <vector>

#include "data/GameConstants.h"
#include "platform/prefs.h"
#include "services/AdController.h"
#include "services/AnalyticsCallingManager.h"
#include "services/PluginCallBackManager.h"
#include "services/ZelkAdRevenueAggregator.h"
#include "services_fixture.h"

using platform::Prefs;

namespace {

// The two helpers differ in unit: the second service's impressions carry micro-units, while
// mediation impressions carry whole currency units.
class AdAnalytics : public ServicesTest {
  protected:
    // A paid impression of the second service of so many micro-units.
    void directImpression(ZelkAnalysisManager& hub, std::int64_t micros, const std::string& kind = "INTER") {
        // Response and value are locals handed over by address, so those pointers are good only
        // for the length of the call. The adapter name is expected back as the network, the source
        // name as the advert unit.
        const platform::AdResponse response{"r1", "AdapterX", "SourceY"};
        // One currency unit is 1,000,000 micro-units, so 4000 here stands for 0.004 USD.
        const platform::AdValue value{micros, "USD", platform::AdPrecision::Precise};
        hub.PaidAdAnalytics(kind, &response, &value);
    }
    platform::AdInfo mediationInfo(double revenue) const { return {"unit-7", "INTER", "NetA", revenue}; }
};

// Installs a global locale whose decimal point is a comma for the test's scope.
class CommaLocale {
  public:
    // std::locale::global returns the locale it replaces, which is kept for the destructor. The
    // new locale takes ownership of the facet, so the bare new needs no delete.
    CommaLocale() : previous_(std::locale::global(std::locale(std::locale::classic(), new Comma))) {}
    // Restoring in the destructor also covers a test that leaves early; otherwise the comma would
    // leak into later tests of the same process.
    ~CommaLocale() { std::locale::global(previous_); }

  private:
    // Only the decimal point changes; digit grouping stays at the standard's default of none. A
    // stream using this locale writes 0.004 as 0,004.
    struct Comma : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
    };
    std::locale previous_;
};

}  // namespace

TEST_F(AdAnalytics, EveryAdvertKindSendsItsEventAndKindsWithoutOneSendNothing) {
    ZelkAnalysisManager& hub = hubWithSwitch(true);
    // A generic lambda, because the two tables hold different enumerations and the element type
    // picks the AdAnalysis overload. Clearing first means each case sees only its own events.
    auto expectEach = [&](const auto& cases) {
        for (const auto& [type, name] : cases) {
            sent.clear();
            hub.AdAnalysis(type);
            // A null name expects an empty list, so a kind without an event must send nothing at
            // all, not an event with an empty name.
            EXPECT_EQ(names("analytics"), name ? std::vector<std::string>{name} : std::vector<std::string>{})
                << static_cast<int>(type);
        }
    };
    // The casts make values with no named kind, 6 and -1. They must be ignored, not mapped to some
    // default name.
    const std::vector<std::pair<BannerAdTypes, const char*>> banners = {
        {BannerAdTypes::BANNER, "ad_banner"},
        {BannerAdTypes::ADAPTIVE, "ad_adaptive_banner"},
        {BannerAdTypes::MREC_BANNER, "ad_mrec_banner"},
        {BannerAdTypes::BANNER_ADMOB, "ad_admob_banner"},
        {BannerAdTypes::MREC_ADMOB, "ad_admob_mrec"},
        {BannerAdTypes::ADAPTIVE_ADMOB, "ad_admob_adaptive_banner"},
        {static_cast<BannerAdTypes>(6), nullptr},
        {static_cast<BannerAdTypes>(-1), nullptr}};
    expectEach(banners);
    // INTERSTITIAL_LIMITED is a named kind that still sends nothing, unlike the two casts at the
    // end, which have no name.
    const std::vector<std::pair<AdType, const char*>> kinds = {
        {AdType::STATIC, "ad_static"},
        {AdType::INTERSTITIAL, "ad_interstitial"},
        {AdType::REWARDED, "ad_rewarded"},
        {AdType::REWARDED_INTERSTITIAL, "ad_rewarded_interstitial"},
        {AdType::NO_AD, "ad_no_reward"},
        {AdType::OPEN_AD, "ad_app_open"},
        {AdType::OPEN_AD_MAX, "ad_app_open_max"},
        {AdType::INTERSTITIAL_LIMITED, nullptr},
        {AdType::INTERSTITIAL_ADMOB, "ad_admob_interstitial"},
        {AdType::REWARDED_INTERSTITIAL_ADMOB, "ad_admob_interstitial_rewarded"},
        {AdType::STATIC_ADMOB, "ad_admob_static"},
        {AdType::REWARD_ADMOB, "ad_admob_rewarded"},
        {static_cast<AdType>(12), nullptr},
        {static_cast<AdType>(-1), nullptr}};
    expectEach(kinds);
    sent.clear();
    hub.AdAnalysis("ad_custom");
    // From here the switch is off. All three overloads are called, and the single event expected
    // below is the one sent before this line.
    hub.sendAnalytics = false;
    hub.AdAnalysis("ad_custom");
    hub.AdAnalysis(AdType::STATIC);
    hub.AdAnalysis(BannerAdTypes::BANNER);
    EXPECT_EQ(names("analytics"), std::vector<std::string>{"ad_custom"});
}

TEST_F(AdAnalytics, DirectImpressionsAddUpUntilTheyReachOneCentUnderAnyLocale) {
    ZelkAnalysisManager& hub = hubWithSwitch(true);
    for (const bool comma : {false, true}) {
        // The optional ties the comma locale to one pass: it lasts until the end of the loop body,
        // so both the impressions and the checks run under it.
        std::optional<CommaLocale> locale;
        if (comma) locale.emplace();
        // Each pass starts from empty preferences and an empty record, so the second cannot pass
        // on what the first left behind.
        Prefs::DeleteAll();
        sent.clear();
        std::vector<std::string> caches;
        for (int i = 0; i < 3; ++i) {
            directImpression(hub, 4000);
            caches.push_back(hub.getAdValue("INTER"));
        }
        // The running total is kept per kind as text: 0.004, then 0.008, then 0.012, which passes
        // 0.01, so the total is sent and the cache returns to 0. The text must hold a point even
        // under the comma locale.
        EXPECT_EQ(caches, (std::vector<std::string>{"0.004", "0.008", "0"})) << comma;
        // One event for three impressions, carrying the whole sum of 0.012 and not just the last
        // 0.004.
        EXPECT_EQ(described("analytics"),
                  std::vector<std::string>{"ad_impression(value=0.012000,currency=\"USD\","
                                           "precision=\"Precise\",network=\"AdapterX\")"})
            << comma;
        // Each impression reaches attribution in currency units, not micro-units.
        const std::string report =
            "ad_revenue(monetization_network=\"AdapterX\",mediation_network=\"second\",currency=\"USD\","
            "revenue=0.004000,ad_unit=\"SourceY\",ad_type=\"INTER\")";
        // Attribution does not wait for the cent: three impressions give three equal reports.
        EXPECT_EQ(described("attribution"), std::vector<std::string>(3, report)) << comma;
    }
}

TEST_F(AdAnalytics, AnUnreadableCacheReadsAsZeroWithALogLineAndNothingEscapes) {
    // The comma locale makes "0,004" a real test: a reader that followed the global locale would
    // accept it as 0.004 and end at 0.008.
    CommaLocale locale;
    ZelkAnalysisManager& hub = hubWithSwitch(true);
    // "nan" parses as a number in the standard conversions, yet has to count as damaged: a sum
    // with it stays NaN and compares false with any threshold, so revenue would never be sent.
    for (const char* damaged : {"abc", "0,004", "", "nan"}) {
        // Overwrites the good 0.004 left by the case before.
        hub.setAdValue("INTER", damaged);
        log.clear();
        EXPECT_NO_THROW(directImpression(hub, 4000)) << damaged;
        EXPECT_EQ(hub.getAdValue("INTER"), "0.004") << damaged;
        EXPECT_TRUE(log.containsSubstring("tROASINTER")) << damaged;
    }
    // Other kinds keep their own caches; a missing response or value reports nothing.
    directImpression(hub, 3000, "REWARDED");
    // With a cache shared between kinds this would read 0.007, the 0.004 of INTER plus 0.003.
    EXPECT_EQ(hub.getAdValue("REWARDED"), "0.003");
    sent.clear();
    const platform::AdValue value{4000, "USD", platform::AdPrecision::Estimated};
    hub.PaidAdAnalytics("INTER", nullptr, &value);
    const platform::AdResponse response;
    hub.PaidAdAnalytics("INTER", &response, nullptr);
    hub.sendAnalytics = false;
    // 0.004 plus 0.009 would pass the cent, so silence here and the unchanged 0.004 below show
    // that the switch stops both sending and adding up.
    directImpression(hub, 9000);
    EXPECT_TRUE(sent.from("analytics").empty());
    EXPECT_TRUE(sent.from("attribution").empty());
    EXPECT_EQ(hub.getAdValue("INTER"), "0.004");
}

TEST_F(AdAnalytics, MediationImpressionsAreReportedAndFireTheirMilestonesEachCycle) {
    ZelkAnalysisManager& hub = hubWithSwitch(true);
    // The aggregator counts the impressions and must exist before the first one for the milestones
    // below to come out right.
    engine.world().create("Aggregator").addComponent<ZelkAdRevenueAggregator>();
    hub.PaidAdAnalytics("Interstitial", mediationInfo(0.5));
    EXPECT_EQ(described("analytics"),
              std::vector<std::string>{"ad_impression(ad_platform=\"AppLovin\",ad_source=\"NetA\","
                                       "ad_unit_name=\"unit-7\",ad_format=\"INTER\",value=0.500000,"
                                       "currency=\"USD\")"});
    // The advert type comes from the impression's own format, INTER, and not from the
    // "Interstitial" passed as the kind.
    EXPECT_EQ(described("attribution"),
              std::vector<std::string>{"ad_revenue(monetization_network=\"NetA\","
                                       "mediation_network=\"mediation\",currency=\"USD\","
                                       "revenue=0.500000,ad_unit=\"unit-7\",ad_type=\"INTER\")"});
    // Starts at 2 because the first impression was sent above.
    for (int count = 2; count <= 24; ++count)
        hub.PaidAdAnalytics("Interstitial", mediationInfo(0.5));
    // Milestones share the analytics channel with the plain impressions, so those are filtered
    // out.
    std::vector<std::string> milestones;
    for (const auto& e : sent.from("analytics"))
        if (e.name != "ad_impression") milestones.push_back(e.name + "(" + shownParams(e.params) + ")");
    // Each value is the count times 0.5. After the 22nd impression count and sum start again, so
    // the 24th is the second of a new cycle and repeats TwoAdsShown with 1.0.
    const std::vector<std::string> expected = {"TwoAdsShown(value=1.000000,currency=\"USD\")",
                                               "ThreeAdsShown(value=1.500000,currency=\"USD\")",
                                               "FiveAdsShown(value=2.500000,currency=\"USD\")",
                                               "EightAdsShown(value=4.000000,currency=\"USD\")",
                                               "TenAdsShown(value=5.000000,currency=\"USD\")",
                                               "FourteenAdsShown(value=7.000000,currency=\"USD\")",
                                               "EighteenAdsShown(value=9.000000,currency=\"USD\")",
                                               "TwentyTwoAdsShown(value=11.000000,currency=\"USD\")",
                                               "TwoAdsShown(value=1.000000,currency=\"USD\")"};
    EXPECT_EQ(milestones, expected);
    // 24 impressions less the 22 of the finished cycle leave 2, worth 1.0 in the cache.
    EXPECT_EQ(Prefs::GetInt(ZelkAdRevenueAggregator::PREF_AD_COUNT), 2);
    EXPECT_FLOAT_EQ(Prefs::GetFloat(ZelkAdRevenueAggregator::PREF_TROAS_CACHE), 1.0f);

    // The switch off: neither reported nor counted.
    sent.clear();
    hub.sendAnalytics = false;
    hub.PaidAdAnalytics("Interstitial", mediationInfo(0.5));
    EXPECT_TRUE(sent.all().empty());
    EXPECT_EQ(Prefs::GetInt(ZelkAdRevenueAggregator::PREF_AD_COUNT), 2);
}

TEST_F(AdAnalytics, MilestoneNamesAndTheOtherCounts) {
    // Counts between milestones, and zero, fall back to the plain AdsShown.
    const std::vector<std::pair<int, const char*>> cases = {
        {2, "TwoAdsShown"},  {3, "ThreeAdsShown"},     {5, "FiveAdsShown"},      {8, "EightAdsShown"},
        {10, "TenAdsShown"}, {14, "FourteenAdsShown"}, {18, "EighteenAdsShown"}, {22, "TwentyTwoAdsShown"},
        {4, "AdsShown"},     {21, "AdsShown"},         {0, "AdsShown"}};
    for (const auto& [count, name] : cases)
        EXPECT_EQ(ZelkAdRevenueAggregator::GetEventName(count), name) << count;
}
