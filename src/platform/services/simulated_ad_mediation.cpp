/*
 * Serves the game's advert calls by putting each load or show to AdSimulation together with
 * closures that raise the events of the format concerned. Kind selects the event set, the format
 * name and the map, so four formats share one load and the two full-screen formats share one show.
 * Banners and mrecs must be created before they can be styled, shown or loaded. Interstitials and
 * rewarded adverts instead go from load to a ready flag to show, which uses the flag up. Loads
 * hand initialised_ to the simulation, so initialise has to be answered first.
 */
#include "platform/services/simulated_ad_mediation.h"

#include "platform/log.h"
#include "platform/services/provider.h"

namespace platform {

AdMediation& AdMediation::current(Engine& engine) {
    return currentProvider<AdMediation, SimulatedAdMediation>(engine);
}
void AdMediation::install(std::unique_ptr<AdMediation> provider, Engine& engine) {
    installProvider(std::move(provider), engine);
}

namespace {
// Indexed by Kind, so the order must match the enum: MRecKind is 1 and gives "mrec".
const char* const kFormats[] = {"banner", "mrec", "interstitial", "rewarded"};
}

SimulatedAdMediation::SimulatedAdMediation(Engine& engine) : engine_(engine) {
    ServiceCallbacks::of(engine);
}

void SimulatedAdMediation::initialise(const std::string& key, const std::vector<std::string>& units) {
    (void)key;  // a secret: kept by nobody here
    // Counted before the early return below, so calls that go unanswered are counted too.
    ++initialiseCalls_;
    units_ = units;
    // The units are already recorded here, but initialised_ stays as it was and no event is
    // scheduled.
    if (!answersInitialise_) return;
    ServiceCallbacks::of(engine_).afterFrames(guard_, kReadyFrames, [this] {
        // Set before the event, so a handler that loads adverts at once already passes a true
        // initialised_.
        initialised_ = true;
        initialised.raise();
    });
}

// There is no default case: a Kind added without its own case would end up at the rewarded events.
AdCallbacks& SimulatedAdMediation::callbacks(Kind kind) {
    switch (kind) {
        case BannerKind:
            return banner;
        case MRecKind:
            return mrec;
        case InterstitialKind:
            return interstitial;
        case RewardedKind:
            break;
    }
    return rewarded;
}

AdInfo SimulatedAdMediation::info(Kind kind, const std::string& unit) const {
    return AdInfo{unit, kFormats[kind], "Simulated Network", 0.0};
}

AdSimulation::Where SimulatedAdMediation::where(Kind kind, const std::string& unit) const {
    return AdSimulation::Where{AdService::Mediation, kFormats[kind], unit};
}

// Finds a placed unit by identifier, warning when a named one is unknown. Each kind but BannerKind
// is looked up in mrecs_, so call it for the two placed kinds only. The pointer stays good while
// other units are added, since map nodes do not move and nothing here erases them.
SimulatedAdMediation::Placed* SimulatedAdMediation::placed(Kind kind, const std::string& unit) {
    auto& map = kind == BannerKind ? banners_ : mrecs_;
    auto it = map.find(unit);
    if (it != map.end()) return &it->second;
    // The game passes an empty identifier for a unit it never configured: nothing to say about that.
    if (!unit.empty())
        Log::warning("Advert mediation: " + std::string(kFormats[kind]) + " " + unit + " was never created");
    return nullptr;
}

// The lookups for readers stay silent about an unknown unit, unlike placed().
const SimulatedAdMediation::Placed* SimulatedAdMediation::placedBanner(const std::string& unit) const {
    auto it = banners_.find(unit);
    return it == banners_.end() ? nullptr : &it->second;
}
const SimulatedAdMediation::Placed* SimulatedAdMediation::placedMRec(const std::string& unit) const {
    auto it = mrecs_.find(unit);
    return it == mrecs_.end() ? nullptr : &it->second;
}

// Creating a unit a second time reuses its entry: the position is replaced and a new load starts,
// while width, colour, parameters and visibility stay.
void SimulatedAdMediation::create(Kind kind, const std::string& unit, AdPosition position) {
    if (unit.empty()) return;
    auto& p = (kind == BannerKind ? banners_ : mrecs_)[unit];
    p.created = true;
    p.position = position;
    load(kind, unit);  // placed units load by themselves
}

void SimulatedAdMediation::createBanner(const std::string& unit, AdPosition position) {
    create(BannerKind, unit, position);
}
void SimulatedAdMediation::createMRec(const std::string& unit, AdPosition position) {
    create(MRecKind, unit, position);
}

void SimulatedAdMediation::setBannerWidth(const std::string& unit, float width) {
    if (auto* p = placed(BannerKind, unit)) p->width = width;
}
void SimulatedAdMediation::setBannerExtraParameter(const std::string& unit, const std::string& key,
                                                   const std::string& value) {
    if (auto* p = placed(BannerKind, unit)) p->parameters[key] = value;
}
void SimulatedAdMediation::setBannerBackgroundColor(const std::string& unit, Color color) {
    if (auto* p = placed(BannerKind, unit)) p->background = color;
}

// The loaded flag is not consulted, so a unit can be marked visible before its load has ended. An
// unknown unit leaves no trace entry.
void SimulatedAdMediation::setVisible(Kind kind, const std::string& unit, bool visible) {
    if (auto* p = placed(kind, unit)) {
        p->visible = visible;
        AdSimulation::of(engine_).trace(where(kind, unit), visible ? "show" : "hidden");
    }
}
void SimulatedAdMediation::showBanner(const std::string& unit) {
    setVisible(BannerKind, unit, true);
}
void SimulatedAdMediation::hideBanner(const std::string& unit) {
    setVisible(BannerKind, unit, false);
}
void SimulatedAdMediation::showMRec(const std::string& unit) {
    setVisible(MRecKind, unit, true);
}
void SimulatedAdMediation::hideMRec(const std::string& unit) {
    setVisible(MRecKind, unit, false);
}

void SimulatedAdMediation::loadBanner(const std::string& unit) {
    // The lookup serves only as a check: a unit that was never created starts no load and raises
    // no loadFailed.
    if (placed(BannerKind, unit)) load(BannerKind, unit);
}
void SimulatedAdMediation::loadMRec(const std::string& unit) {
    if (placed(MRecKind, unit)) load(MRecKind, unit);
}

// Common path of all four formats. The report closure is given both to the refusal check and to
// the answer, so the two kinds of failure reach the game through the same loadFailed event.
void SimulatedAdMediation::load(Kind kind, const std::string& unit) {
    auto& sim = AdSimulation::of(engine_);
    auto report = [this, kind, unit](const AdError& error) { callbacks(kind).loadFailed.raise(unit, error); };
    if (sim.refuseLoad(guard_, where(kind, unit), initialised_, report)) return;
    sim.answerLoad(
        guard_, where(kind, unit),
        [this, kind, unit] {
            if (kind == BannerKind || kind == MRecKind) {
                if (auto* p = placed(kind, unit)) p->loaded = true;
            } else {
                // The subtraction maps InterstitialKind (2) to slot 0 and RewardedKind (3) to slot
                // 1.
                ready_[kind - InterstitialKind][unit] = true;
            }
            // Raised after the state is stored, so a handler can ask for readiness or show the
            // advert straight away.
            callbacks(kind).loaded.raise(info(kind, unit));
            // A placed unit is displayed as soon as it loads, so it pays then.
            auto revenue = AdSimulation::of(engine_).revenue(AdService::Mediation);
            // Full-screen adverts are left out because their revenue event belongs to show().
            // Without a revenue from the simulation a placed unit raises no revenue event.
            if ((kind == BannerKind || kind == MRecKind) && revenue) {
                AdInfo paid = info(kind, unit);
                paid.revenue = *revenue;
                AdSimulation::of(engine_).trace(where(kind, unit), "revenue");
                callbacks(kind).revenuePaid.raise(paid);
            }
        },
        report);
}

void SimulatedAdMediation::loadInterstitial(const std::string& unit) {
    load(InterstitialKind, unit);
}
void SimulatedAdMediation::loadRewarded(const std::string& unit) {
    load(RewardedKind, unit);
}

// Uses find because operator[] would add an entry and cannot be called on a const map.
bool SimulatedAdMediation::isInterstitialReady(const std::string& unit) const {
    auto it = ready_[0].find(unit);
    return it != ready_[0].end() && it->second;
}
bool SimulatedAdMediation::isRewardedReady(const std::string& unit) const {
    auto it = ready_[1].find(unit);
    return it != ready_[1].end() && it->second;
}

void SimulatedAdMediation::show(Kind kind, const std::string& unit) {
    auto& sim = AdSimulation::of(engine_);
    // A unit that was never loaded gets a false entry here, so refuseShow sees it as not ready.
    // The reference stays valid because map entries do not move.
    auto& ready = ready_[kind - InterstitialKind][unit];
    auto failed = [this, kind, unit](const AdError& error) {
        callbacks(kind).displayFailed.raise(info(kind, unit), error);
    };
    if (sim.refuseShow(guard_, where(kind, unit), ready, failed)) return;
    // Cleared before runShow, so a load answered during the show can set the flag again without
    // losing it. A show that fails later does not restore it; a new load is needed.
    ready = false;  // an advert is shown once
    AdSimulation::ShowSteps steps;
    steps.displayed = [this, kind, unit] { callbacks(kind).displayed.raise(info(kind, unit)); };
    steps.paid = [this, kind, unit] {
        AdInfo paid = info(kind, unit);
        // If this step runs while the simulation gives no revenue, the event still goes out, with
        // 0.0.
        paid.revenue = AdSimulation::of(engine_).revenue(AdService::Mediation).value_or(0.0);
        callbacks(kind).revenuePaid.raise(paid);
    };
    // Only rewarded adverts get a reward step; for interstitials it stays at its default.
    if (kind == RewardedKind)
        steps.reward = [this, unit] { rewarded.rewardReceived.raise(info(RewardedKind, unit)); };
    steps.hidden = [this, kind, unit] { callbacks(kind).hidden.raise(info(kind, unit)); };
    steps.failed = failed;
    sim.runShow(guard_, where(kind, unit), std::move(steps));
}

void SimulatedAdMediation::showInterstitial(const std::string& unit) {
    show(InterstitialKind, unit);
}
void SimulatedAdMediation::showRewarded(const std::string& unit) {
    show(RewardedKind, unit);
}

}  // namespace platform
