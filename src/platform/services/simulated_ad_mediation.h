/*
 * Keeps two kinds of advert state behind the AdMediation interface: placed units, with their
 * display state by identifier, and full-screen units, with just a ready flag. The public calls of
 * each format funnel into private helpers that take a Kind. Besides the game's interface there are
 * readers for that state and a switch that withholds the answer to initialise.
 */
#pragma once
// The local stand-in for the advert mediation service. Loads, shows and their outcomes follow
// AdSimulation; initialise answers after kReadyFrames frames. Banner state is kept for tests and the
// window to read.
#include <map>
#include <string>
#include <vector>

#include "platform/event.h"
#include "platform/services/ad_mediation.h"
#include "platform/services/ad_simulation.h"
#include "platform/services/callbacks.h"

namespace platform {

class SimulatedAdMediation : public AdMediation {
  public:
    static constexpr int kReadyFrames = 2;

    explicit SimulatedAdMediation(Engine& engine);

    // The flag is stored before the event, so a handler that asks hasUserConsent() gets the new
    // value. The event is raised even when the value has not changed.
    void setHasUserConsent(bool given) override {
        consent_ = given;
        consentTold.raise(given);
    }
    // Unlike consent, this is only recorded; no event follows.
    void setDoNotSell(bool doNotSell) override { doNotSell_ = doNotSell; }
    void initialise(const std::string& key, const std::vector<std::string>& units) override;
    bool isInitialised() const override { return initialised_; }

    void createBanner(const std::string& unit, AdPosition position) override;
    void setBannerWidth(const std::string& unit, float width) override;
    void setBannerExtraParameter(const std::string& unit, const std::string& key,
                                 const std::string& value) override;
    void setBannerBackgroundColor(const std::string& unit, Color color) override;
    void showBanner(const std::string& unit) override;
    void hideBanner(const std::string& unit) override;
    void loadBanner(const std::string& unit) override;

    void createMRec(const std::string& unit, AdPosition position) override;
    void showMRec(const std::string& unit) override;
    void hideMRec(const std::string& unit) override;
    void loadMRec(const std::string& unit) override;

    void loadInterstitial(const std::string& unit) override;
    bool isInterstitialReady(const std::string& unit) const override;
    void showInterstitial(const std::string& unit) override;

    void loadRewarded(const std::string& unit) override;
    bool isRewardedReady(const std::string& unit) const override;
    void showRewarded(const std::string& unit) override;

    // Scripts: false makes later initialise calls go unanswered (a service that never gets ready).
    void setAnswersInitialise(bool answers) { answersInitialise_ = answers; }

    // Read by tests.
    struct Placed {
        // Entries are added only by create(), which sets this at once, so it is true for each unit
        // the lookups return.
        bool created = false;
        // Set by a successful load and not cleared afterwards, so a later failed load leaves it
        // true.
        bool loaded = false;
        // What the game last asked for, independent of loaded.
        bool visible = false;
        AdPosition position = AdPosition::BottomCenter;
        float width = 0.0f;
        Color background{0.0f, 0.0f, 0.0f, 0.0f};
        std::map<std::string, std::string> parameters;
    };
    // Null for a unit that was never created. Otherwise it points at the live entry, which follows
    // later changes and lasts as long as this provider.
    const Placed* placedBanner(const std::string& unit) const;
    const Placed* placedMRec(const std::string& unit) const;
    bool hasUserConsent() const { return consent_; }
    bool doNotSell() const { return doNotSell_; }
    // The list from the latest initialise call; each call replaces the one before.
    const std::vector<std::string>& units() const { return units_; }
    int initialiseCalls() const { return initialiseCalls_; }
    Event<bool> consentTold;  // each time the game tells the user's consent

  private:
    // The order carries meaning: the values index the format names, and the distance from
    // InterstitialKind indexes ready_. Keep the placed kinds first and the two full-screen kinds
    // last, in this order.
    enum Kind { BannerKind, MRecKind, InterstitialKind, RewardedKind };
    AdCallbacks& callbacks(Kind kind);
    void create(Kind kind, const std::string& unit, AdPosition position);
    // For BannerKind and MRecKind only; null when the unit was not created.
    Placed* placed(Kind kind, const std::string& unit);
    void setVisible(Kind kind, const std::string& unit, bool visible);
    void load(Kind kind, const std::string& unit);
    void show(Kind kind, const std::string& unit);
    AdInfo info(Kind kind, const std::string& unit) const;
    AdSimulation::Where where(Kind kind, const std::string& unit) const;

    Engine& engine_;
    // Passed along with each closure that captures this object.
    CallbackGuard guard_;
    bool consent_ = false;
    bool doNotSell_ = false;
    bool initialised_ = false;
    // Read when initialise is called, so switching it off does not stop an answer that is already
    // scheduled.
    bool answersInitialise_ = true;
    int initialiseCalls_ = 0;
    std::vector<std::string> units_;
    std::map<std::string, Placed> banners_, mrecs_;
    std::map<std::string, bool> ready_[2];  // interstitial, rewarded
};

}  // namespace platform
