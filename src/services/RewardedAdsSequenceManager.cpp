/*
 * Turns one remote JSON text into a typed record and spreads it over the game's settings. A fetch
 * reads the text from the data fetcher, parses it as a whole, stores the record and then copies
 * its fields into GameConstants and the advert timer tuning. The stored record is the single
 * source for both the copying and the JSON export, so either can also run on the built-in values
 * before any fetch.
 */
#include "services/RewardedAdsSequenceManager.h"

#include <sstream>

#include "data/GameConstants.h"
#include "data/ResourceExport.h"
#include "platform/json.h"
#include "platform/log.h"
#include "services/AdTimerTuning.h"
#include "services/FirebaseDataFetcher.h"

using platform::Log;

namespace {
const char* truth(bool b) {
    return b ? "True" : "False";
}
// Stream formatting keeps the log short: 30.0f prints as 30, where std::to_string would give
// 30.000000.
std::string number(float v) {
    std::ostringstream out;
    out << v;
    return out.str();
}
}  // namespace

// Under the first-wins rule a second manager does not replace the published one.
RewardedAdsSequenceManager::RewardedAdsSequenceManager() {
    registerSingleton(*this, SingletonRule::FirstWins);
}

RewardedAdsSequenceManager::~RewardedAdsSequenceManager() {
    releaseSingleton(*this);
}

std::optional<RewardedAdsSequenceManager::RewardedAdsSequence> RewardedAdsSequenceManager::parse(
    std::string_view text) {
    std::optional<platform::json::Json> doc = platform::json::parse(text);
    if (!doc || !doc->is_object()) return std::nullopt;
    using platform::json::getBool;
    using platform::json::getFloat;
    using platform::json::getInt;
    const auto& d = *doc;
    // One flag is shared by all nine reads, so a single bad value rejects the whole record and no
    // half-read settings get through.
    bool wrong = false;
    RewardedAdsSequence r;
    // The fallbacks here are false and 0, not the record's own initial values: a text holding only
    // ShowOpenAd gives a showAds_Delay_Timer of 0, not 30. A remote value therefore has to carry
    // every key it wants kept.
    r.Display_Reward_on_1st2nd_Levelend = getBool(d, "Display_Reward_on_1st2nd_Levelend", false, &wrong);
    r.Display_Coin_Reward = getBool(d, "Display_Coin_Reward", false, &wrong);
    r.Display_NewUser_Reward = getBool(d, "Display_NewUser_Reward", false, &wrong);
    r.ShowOpenAd = getBool(d, "ShowOpenAd", false, &wrong);
    r.showAds_Delay_Timer = getFloat(d, "showAds_Delay_Timer", 0.0f, &wrong);
    r.comeBackRewardTimer_Hours = getInt(d, "comeBackRewardTimer_Hours", 0, &wrong);
    r.comeBackRewardTimer_Min = getInt(d, "comeBackRewardTimer_Min", 0, &wrong);
    r.Giftbox_InGameplay_RW_LevelGap = getInt(d, "Giftbox_InGameplay_RW_LevelGap", 0, &wrong);
    r.InActivityAdsDelay = getFloat(d, "InActivityAdsDelay", 0.0f, &wrong);
    if (wrong) return std::nullopt;
    return r;
}

// Writes the same key names that parse reads, so an export can serve as a remote value; a field
// added to the record needs a line in both. Floats are widened to double, so 0.1f comes out as
// 0.10000000149011612 and still reads back as the same float.
std::string RewardedAdsSequenceManager::toJson(const RewardedAdsSequence& r) {
    nlohmann::ordered_json doc;
    doc["Display_Reward_on_1st2nd_Levelend"] = r.Display_Reward_on_1st2nd_Levelend;
    doc["Display_Coin_Reward"] = r.Display_Coin_Reward;
    doc["Display_NewUser_Reward"] = r.Display_NewUser_Reward;
    doc["ShowOpenAd"] = r.ShowOpenAd;
    doc["showAds_Delay_Timer"] = r.showAds_Delay_Timer;
    doc["comeBackRewardTimer_Hours"] = r.comeBackRewardTimer_Hours;
    doc["comeBackRewardTimer_Min"] = r.comeBackRewardTimer_Min;
    doc["Giftbox_InGameplay_RW_LevelGap"] = r.Giftbox_InGameplay_RW_LevelGap;
    doc["InActivityAdsDelay"] = r.InActivityAdsDelay;
    return doc.dump();  // ordered: the fields keep their declaration order
}

void RewardedAdsSequenceManager::fetchOnlineValues() {
    Log::debug("display fetch values call in reward ads sequence ");
    FirebaseDataFetcher* store = FirebaseDataFetcher::Instance();
    if (!store) {
        Log::error("RewardedAdsSequenceManager.fetchOnlineValues: FirebaseDataFetcher.Instance is null");
        return;
    }
    const std::string text = store->getJasonRemoteConfigValue(kRemoteKey);
    std::optional<RewardedAdsSequence> record = parse(text);
    if (!record) {
        // A missing value is the empty text: nothing to say about it.
        if (!text.empty())
            Log::error(
                "RewardedAdsSequenceManager: the remote RewardedAdsSequence value is not readable; "
                "nothing is copied");
        return;
    }
    // Reached only with a complete record, so a missing fetcher or an unreadable text leaves the
    // earlier record and the settings already applied untouched.
    fetchRewardedAdsSequence = *record;
    setDataInLocalVaraibles();
}

void RewardedAdsSequenceManager::setDataInLocalVaraibles() {
    const RewardedAdsSequence& r = fetchRewardedAdsSequence;
    Log::debug("display set data in local call");
    GameConstants::displayRewardon1st2ndLevelend() = r.Display_Reward_on_1st2nd_Levelend;
    Log::debug(std::string("display reward 1 2 level end =") + truth(r.Display_Reward_on_1st2nd_Levelend));
    GameConstants::displayCoinReward() = r.Display_Coin_Reward;
    Log::debug(std::string("display Coin Reward =") + truth(r.Display_Coin_Reward));
    GameConstants::displayNewUserReward() = r.Display_NewUser_Reward;
    Log::debug(std::string("display New User Reward =") + truth(r.Display_NewUser_Reward));
    GameConstants::ShowOpenAd() = r.ShowOpenAd;
    Log::debug(std::string("Is Open Ad Showing =") + truth(r.ShowOpenAd));
    GameConstants::Giftbox_InGameplay_RW_LevelGap() = r.Giftbox_InGameplay_RW_LevelGap;
    Log::debug("Unlock Gift Level Gap =" + std::to_string(r.Giftbox_InGameplay_RW_LevelGap));
    GameConstants::InActivityAdsDelay() = r.InActivityAdsDelay;
    Log::debug("In activity of ads Delay Timer =" + number(r.InActivityAdsDelay));
    adtimer::Tuning& timer = adtimer::tuning();
    // The delay leaves this method only as an event. Whoever needs it must subscribe before the
    // copy runs; without a subscriber it stays in the record and the log line is skipped too.
    if (timer.waitTimeSet.hasSubscribers()) {
        timer.waitTimeSet.raise(r.showAds_Delay_Timer);
        Log::debug("display Show ad delay timer =" + number(r.showAds_Delay_Timer));
    }
    // Unlike the delay, the comeback times are plain fields and are written whether or not anyone
    // listens.
    timer.comeBackTimer_Hours = r.comeBackRewardTimer_Hours;
    Log::debug("display Comeback Hours =" + std::to_string(r.comeBackRewardTimer_Hours));
    timer.comeBackTimer_Min = r.comeBackRewardTimer_Min;
    Log::debug("display Comeback Minutes =" + std::to_string(r.comeBackRewardTimer_Min));
}

// Exports the record as it stands, so after a successful fetch the file holds the fetched values
// instead of the built-in ones.
bool RewardedAdsSequenceManager::CreateJasonOfLocalSettings(const std::filesystem::path& dataPath) const {
    return writeResourceFile(dataPath, kExportName, toJson(fetchRewardedAdsSequence),
                             "RewardedAdsSequenceManager");
}
