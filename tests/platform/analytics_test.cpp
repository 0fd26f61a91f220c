/*
 * Sends events through the analytics, attribution, engine and game analytics services and reads
 * back what was recorded. Each service is reached through its current() accessor, while
 * SentEvents::of(engine) holds the one log they share, so order can be checked across services.
 * The same log is told which services should refuse their sends. Dependency answers, readiness and
 * remote values arrive only after some frames have run, so those tests ask first, check that
 * nothing has come yet, and then call frames().
 */
#include "platform/services/recording_analytics.h"
#include "service_fixture.h"

using namespace platform;

namespace {

using AnalyticsTest = ServiceTest;

// Flattens an event to "service:name key=value ..." so a whole event compares as one string. The
// "i" and "d" suffixes keep the stored type visible: an integer 3 prints as "3i" and cannot pass
// for the text "3".
std::string describe(const SentEvent& e) {
    std::string text = e.service + ":" + e.name;
    for (const auto& p : e.params) {
        text += " " + p.name + "=";
        if (auto* s = std::get_if<std::string>(&p.value)) text += *s;
        if (auto* i = std::get_if<std::int64_t>(&p.value)) text += std::to_string(*i) + "i";
        // std::to_string writes six decimals and the cut keeps five characters, so 0.5 becomes
        // "0.500000" and then "0.500". A value of 10 or more would show fewer decimals.
        if (auto* d = std::get_if<double>(&p.value)) text += std::to_string(*d).substr(0, 5) + "d";
    }
    return text;
}

TEST_F(AnalyticsTest, EverySendIsRecordedInOrderAcrossServices) {
    auto& sent = SentEvents::of(engine);
    std::vector<std::string> printed;
    sent.sent.add(this, [&](const SentEvent& e) { printed.push_back(describe(e)); });

    EXPECT_TRUE(
        AnalyticsService::current().logEvent("level_start", {{"level", std::int64_t{3}}, {"v", 0.5}}));
    EXPECT_TRUE(AttributionService::current().trackEvent("SESSION", {{"SESSION", "Session_1_Minutes"}}));
    EXPECT_TRUE(AttributionService::current().validateAndTrackPurchase("coins", "0.99", "USD", "txn-1"));
    EXPECT_TRUE(AttributionService::current().reportAdRevenue(
        {"net", "mediation", "USD", 0.004, {{"ad_unit", "u"}}}));
    EXPECT_TRUE(
        EngineAnalytics::current().customEvent("REMOTE_CONFIG", {{"FETCHING_STATS_REMOTE_CONFIG", "X"}}));
    EXPECT_EQ(printed, (std::vector<std::string>{
                           "analytics:level_start level=3i v=0.500d",
                           "attribution:SESSION SESSION=Session_1_Minutes",
                           "attribution:purchase product=coins price=0.99 currency=USD transaction=txn-1",
                           "attribution:ad_revenue monetization_network=net mediation_network=mediation "
                           "currency=USD revenue=0.004d ad_unit=u",
                           "engine:REMOTE_CONFIG FETCHING_STATS_REMOTE_CONFIG=X",
                       }));
    // The purchase and the ad revenue report are recorded under the attribution service too, which
    // with SESSION makes three.
    EXPECT_EQ(sent.from("attribution").size(), 3u);
    EXPECT_EQ(sent.count("analytics", "level_start"), 1);
}

TEST_F(AnalyticsTest, AFailingServiceTakesNothingAndSaysSo) {
    auto& sent = SentEvents::of(engine);
    sent.setFailing("analytics", true);
    EXPECT_FALSE(AnalyticsService::current().logEvent("x"));
    EXPECT_TRUE(EngineAnalytics::current().customEvent("y", {}));
    sent.setFailingAll(true);
    EXPECT_FALSE(GameAnalyticsService::current().customEvent("z"));
    sent.setFailingAll(false);
    EXPECT_TRUE(AnalyticsService::current().logEvent("x"));
    // A refused send leaves no record. Only "y" and the second "x" were accepted.
    EXPECT_EQ(sent.all().size(), 2u);
}

TEST_F(AnalyticsTest, TheDependencyCheckIsAnsweredLaterAsScripted) {
    auto& analytics = dynamic_cast<RecordingAnalytics&>(AnalyticsService::current());
    std::vector<DependencyAnswer> answers;
    auto ask = [&] { analytics.checkDependencies([&](DependencyAnswer a) { answers.push_back(a); }); };
    ask();
    analytics.setDependencyAnswer(DependencyAnswer::Unavailable);  // later checks only
    ask();
    analytics.setDependencyAnswer(DependencyAnswer::Failure);
    ask();
    // An answer never arrives inside the call that asks. Each one is settled when asked, so the
    // first stays Available although the script changes twice before delivery.
    EXPECT_TRUE(answers.empty());
    frames(RecordingAnalytics::kAnswerFrames);
    EXPECT_EQ(answers,
              (std::vector<DependencyAnswer>{DependencyAnswer::Available, DependencyAnswer::Unavailable,
                                             DependencyAnswer::Failure}));
    bool told = false;
    // The flag turns true only for the expected mix of consents, so a listener called with other
    // values fails the test as surely as one not called.
    analytics.consentTold.add(this, [&](const AnalyticsConsent& c) { told = c.adStorage && !c.adUserData; });
    analytics.setConsent({true, true, false, false});
    EXPECT_TRUE(told);
}

TEST_F(AnalyticsTest, GameAnalyticsIsReadyLaterAndServesItsRemoteValues) {
    auto& game = dynamic_cast<RecordingGameAnalytics&>(GameAnalyticsService::current());
    game.initialise();
    EXPECT_FALSE(game.isInitialised());
    frames(RecordingGameAnalytics::kReadyFrames);
    EXPECT_TRUE(game.isInitialised());

    game.setRemoteValue("delay", "45");
    int updates = 0;
    game.remoteValuesUpdated.add(this, [&] { ++updates; });
    game.loadRemoteValues();
    EXPECT_EQ(updates, 0);
    frames(RecordingGameAnalytics::kReadyFrames);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(game.remoteValue("delay"), "45");
    // Without a fallback an unknown key gives nullopt, which callers can tell apart from a value.
    // With a fallback they get that text instead.
    EXPECT_EQ(game.remoteValue("other"), std::nullopt);
    EXPECT_EQ(game.remoteValue("other", "10"), "10");

    game.progressionEvent(ProgressionKind::Restart, "Levels", "7");
    // The three empty strings leave no parameters in the record, as the expected text below shows.
    game.adEvent({GameAdKind::Reward, "", "", "", "provider", "adapter", 0.004});
    game.inAppEvent({"Simulated Store", "USD", 0.99f, "coins", "consumable"});
    const auto sent = SentEvents::of(engine).from("gameanalytics");
    // Stops the test here on a wrong count, since the lines below index the first three entries.
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(describe(sent[0]), "gameanalytics:progression kind=Restart episode=Levels level=7");
    EXPECT_EQ(describe(sent[1]),
              "gameanalytics:ad kind=Reward provider=provider adapter=adapter revenue=0.004d");
    EXPECT_EQ(describe(sent[2]),
              "gameanalytics:inapp store=Simulated Store currency=USD amount=0.990d product=coins "
              "category=consumable");
}

}  // namespace
