/*
 * Listens to notices from the game and the platform and prints them as event lines. Many handlers
 * print at once; a ball placement or a computer's shot only sets a flag, and afterFrame, called
 * once a frame has run, reads the settled state and prints it. Stored value keys are likewise
 * gathered until a fetch is evaluated. Subscriptions are filed under this object's address, which
 * the destructor uses to take them off, so the object must stay in place while subscribed. The
 * wallet and ball helpers can also be called without an event.
 */
#include "game_events.h"

#include <cmath>
#include <string>
#include <variant>
#include <vector>

#include "data/GenericVariables.h"
#include "kick/Area.h"
#include "kick/GoalDetermine.h"
#include "kick/GoalDetermine2.h"
#include "kick/GoalKeeper.h"
#include "kick/GoalKeeperHorizontalFly.h"
#include "kick/GoalKeeperLevel.h"
#include "kick/Shoot.h"
#include "kick/ShootAI.h"
#include "kick/ShootAIForBall2.h"
#include "levelend/ChestRoomMenumanager.h"
#include "levelend/FortuneWheels.h"
#include "levelend/LevelFailManager.h"
#include "levelend/PointerValueTracker.h"
#include "levelend/RewardCostumeManager.h"
#include "levelend/RewardShotEndMenu.h"
#include "levelend/RewardedTimeManager.h"
#include "levelend/RewardkeyController.h"
#include "levelplay/CutsceneNotice.h"
#include "levelplay/GamePlayManager.h"
#include "levelplay/GiftHandlerGameplay.h"
#include "levelplay/InGameGiftRewardHandler.h"
#include "menus/TutorialManager.h"
#include "modes/cups/PenaltySeries.h"
#include "modes/versus/MultiplayerGameOverMenuHandler.h"
#include "modes/versus/MultiplayerMatchLogic.h"
#include "modes/versus/MutliplayerVersusScreen.h"
#include "modes/versus/VersusEntry.h"
#include "platform/camera.h"
#include "platform/dates.h"
#include "platform/objects.h"
#include "platform/physics.h"
#include "platform/prefs.h"
#include "platform/services/ad_simulation.h"
#include "platform/services/recorders.h"
#include "platform/services/sent_events.h"
#include "platform/time_scale.h"
#include "platform/ui/panel.h"
#include "services/AdController.h"
#include "services/FirebaseDataFetcher.h"
#include "services/PluginCallBackManager.h"
#include "services/Purchaser.h"
#include "services/ZelkAnalysisManager.h"

namespace app {

namespace {
// Three decimals keep the lines short and stable.
double r3(float v) {
    // Widening to double first matters for the output: 1.2345678f becomes the double 1.235 and
    // prints so, while a float result would carry digits such as 1.2350000143.
    return std::round(static_cast<double>(v) * 1000.0) / 1000.0;
}

EventJson triple(const glm::vec3& v) {
    return {r3(v.x), r3(v.y), r3(v.z)};
}

EventJson velocityOf(const platform::Rigidbody* body) {
    // Without a body the velocity is told as three zeros, so the field keeps its shape.
    return triple(body ? body->velocity() : glm::vec3(0.0f));
}

// A computer shot is told by its plan, which comes after its launch event.
void addComputerShot(EventJson& fields, const ComputerShot& shot) {
    // Appends to an object the caller has begun; members keep their insertion order, so a "ball2"
    // set earlier stays in front.
    fields["by"] = "ai";
    fields["end"] = triple(shot.end());
    fields["curve"] = r3(shot.curve);
    fields["difficulty"] = r3(shot.difficulty);
}
EventJson paramsOf(const platform::Params& params) {
    // Starting from an object makes an event without parameters print {} instead of null. Each
    // value keeps its own type through the visit, and a repeated name overwrites the earlier
    // value.
    EventJson out = EventJson::object();
    for (const auto& p : params)
        std::visit([&](const auto& v) { out[p.name] = v; }, p.value);
    return out;
}

const char* fetchStatus(const ZelkAnalysisManager::FetchReport& r) {
    // A fetch that never answered faults; that is how a timeout ends.
    if (r.task == platform::FetchTaskEnd::Faulted) return "timeout";
    if (r.info.status == platform::FetchStatus::Success) return "success";
    if (r.info.status == platform::FetchStatus::Pending) return "pending";
    // Only a status other than success and pending gets here, and the failure reason then tells
    // throttling from the rest.
    return r.info.failure == platform::FetchFailure::Throttled ? "throttled" : "failed";
}
}  // namespace

EventJson walletFields() {
    return {{"coins", GenericVariables::GetCoins()},
            {"diamonds", platform::Prefs::GetInt(GenericVariables::diamondStr)},
            {"energy", GenericVariables::GetEnergy()},
            {"fire", GenericVariables::getFireRemaining()},
            {"levels_passed", GenericVariables::getTotalLevelsPassed()}};
}

// The five outputs are written only when the result is true, which needs both a shooter and a main
// camera. True does not mean the ball is inside the picture: the projected point is given as it
// comes, without a bounds check.
bool ballOnScreen(float& x, float& y, float& z, float& px, float& py) {
    Shoot* shoot = Shoot::share();
    platform::Camera* camera = platform::Camera::main();
    if (!shoot || !camera) return false;
    glm::vec3 world = shoot->transform().position();
    glm::vec3 screen = camera->worldToScreenPoint(world);
    x = world.x;
    y = world.y;
    z = world.z;
    px = screen.x;
    py = screen.y;
    return true;
}

// Each handler is added with this object as its key. A new subscription here needs a matching
// removal in the destructor or in one of the remove methods; otherwise the notice would keep a
// handler to a destroyed object.
GameEvents::GameEvents(EventOut& out) : out_(out) {
    Shoot::EventChangeSpeedZ().add(this, &GameEvents::onPlacement);
    Shoot::EventShoot().add(this, &GameEvents::onShoot);
    platform::TimeScale::changed().add(this, [this](float v) { out_.emit("timescale", {{"value", r3(v)}}); });
    platform::SceneLoader::sceneLoaded().add(this, [this](const platform::SceneInfo& scene) {
        out_.emit("scene", {{"name", scene.name}, {"index", scene.buildIndex}});
    });
    platform::ui::panelVisibilityChanged().add(this, [this](const std::string& name, bool shown) {
        out_.emit(shown ? "shown" : "hidden", {{"name", name}});
    });
    TutorialManager::StepTaken().add(this, [this](int step) { out_.emit("tutorial", {{"step", step}}); });
    GamePlayManager::LevelStarted().add(this, [this](const GamePlayManager::LevelStartInfo& i) {
        EventJson fields = {{"level", i.level}, {"mode", i.mode}, {"type", i.type}, {"kicks", r3(i.kicks)}};
        // When the notice carries no time, the key is still printed, with null. Both branches are
        // wrapped so that the conditional has one type.
        fields["time"] = i.time ? EventJson(r3(*i.time)) : EventJson(nullptr);
        fields["keeper"] = i.keeperLevel;
        out_.emit("level_start", fields);
    });
    GamePlayManager::ShotScored().add(this, [this](const GamePlayManager::ShotScoreInfo& i) {
        out_.emit("score", {{"score", r3(i.score)}, {"kicks", r3(i.kicks)}, {"area", areaName(i.area)}});
    });
    GoalKeeperLevel::EventChangeLevel().add(this, [this](const LevelGK&, int level) {
        out_.emit("keeper", {{"level", level}});
    });
    GoalKeeper::EventBallHitGK().add(this, [this] { out_.emit("save"); });
    GamePlayManager::LevelResultDecided().add(this, [this](const GamePlayManager::LevelResultInfo& i) {
        out_.emit("level_end", {{"level", i.level}, {"won", i.won}, {"stars", i.stars}, {"coins", i.coins}});
    });
    GenericVariables::PaymentMade().add(this, [this](const GenericVariables::WalletPayment& p) {
        if (p.amount == 0) return;  // a counter refresh pays nothing
        EventJson fields = walletFields();
        fields["currency"] = std::string(p.currency);
        fields["amount"] = p.amount;
        out_.emit("wallet", fields);
    });
    Purchaser::PurchaseEnded().add(this, [this](const Purchaser::PurchaseEnd& e) {
        out_.emit("purchase",
                  {{"product", e.product}, {"result", std::string(Purchaser::resultName(e.result))}});
    });
    Shoot::EventBallContact().add(this, [this](const std::string& name, const std::string& tag) {
        out_.emit("hit", {{"name", name}, {"tag", tag}});
    });
    GoalDetermine::EventFinishShoot().add(this, [this](bool goal, Area area) {
        out_.emit("shot", {{"goal", goal}, {"area", areaName(area)}});
    });
    // The second ball has its own notices; its lines reuse the event names of the first and are
    // told apart by "ball2".
    ShootForBall2::EventShoot().add(this, &GameEvents::onShoot2);
    ShootForBall2::ResetOpponentPosition().add(this, &GameEvents::onPlacement2);
    GoalDetermine2::EventFinishShoot2().add(this, [this](bool goal, Area area) {
        out_.emit("shot", {{"ball2", true}, {"goal", goal}, {"area", areaName(area)}});
    });
    cutscenes::Changed().add(this, [this](const CutsceneNotice& c) {
        out_.emit("cutscene", {{"name", c.name},
                               {"kind", cutscenes::kindName(c.kind)},
                               {"action", cutscenes::actionName(c.action)},
                               {"time", r3(c.time)}});
    });
    platform::AdSimulation::of().activity.add(this, [this](const platform::AdActivity& a) {
        EventJson fields = {{"format", a.format}, {"action", a.action}};
        // The service is named only when it is the second one, so a line without the member means
        // a different one.
        if (a.service == platform::AdService::Second) fields["service"] = "second";
        out_.emit("ad", fields);
    });
    // A small helper shared by the three handlers below. They copy it, because this local is gone
    // by the time an ad ends.
    auto result = [this](const char* outcome) { out_.emit("ad_result", {{"result", outcome}}); };
    AdController::gaveRewardMethod().add(this, [result] { result("reward"); });
    AdController::cancelRewardedAdMethod().add(this, [result] { result("skipped"); });
    AdController::noRewardedVideoMethod().add(this, [result] { result("none"); });
    PluginCallBackManager::RewardDispatched().add(this, [this](int code) {
        out_.emit("reward", {{"code", code}});
    });
    RewardedTimeManager::CooldownChanged().add(this, [this](const RewardedTimeManager::CooldownInfo& c) {
        out_.emit("cooldown", {{"name", std::string(c.name)},
                               {"running", c.running},
                               {"expires", c.expires ? EventJson(platform::formatDate(*c.expires))
                                                     : EventJson(nullptr)}});
    });
    RewardCostumeManager::Answered().add(this, [this](const RewardCostumeManager::AnswerInfo& a) {
        out_.emit("reward_track",
                  {{"number", a.number},
                   {"item", std::string(rewardKindName(a.item.kind)) + " " + std::to_string(a.item.id)},
                   {"answer", a.taken ? "taken" : "refused"}});
    });
    PointerValueTracker::MultiplierClaimed().add(this, [this](float value) {
        out_.emit("multiplier", {{"value", r3(value)}});
    });
    FortuneWheelSpin::SpinStopped().add(this, [this](const FortuneWheelSpin::SpinInfo& s) {
        // A stop without a prize keeps the null, so "prize" is in the line either way.
        EventJson prize = nullptr;
        if (s.prize) prize = {{"currency", std::string(s.prize->currency)}, {"amount", s.prize->amount}};
        out_.emit(
            "wheel",
            {{"wheel", std::string(s.wheel)}, {"angle", r3(s.angle)}, {"key", s.key}, {"prize", prize}});
    });
    platform::SentEvents::of().sent.add(this, [this](const platform::SentEvent& e) {
        out_.emit("analytics", {{"service", e.service}, {"name", e.name}, {"params", paramsOf(e.params)}});
    });
    FirebaseDataFetcher::ValuesStored().add(this, [this](const std::vector<std::string>& keys) {
        // Keys pile up over several notices until the next evaluated fetch prints them: two keys
        // and then one more give a list of three.
        storedKeys_.insert(storedKeys_.end(), keys.begin(), keys.end());
    });
    ZelkAnalysisManager::FetchEvaluated().add(this, [this](const ZelkAnalysisManager::FetchReport& r) {
        out_.emit("fetch", {{"status", fetchStatus(r)}, {"stored", storedKeys_}});
        storedKeys_.clear();
    });
    GamePlayManager::VersusInvited().add(this, [this](int level) {
        out_.emit("invite", {{"level", level}});
    });
    // Only the recording provider has this activity notice. With another provider the cast gives
    // null and no review lines are printed.
    if (auto* review = dynamic_cast<platform::RecordingStoreReview*>(&platform::StoreReview::current()))
        review->activity.add(this, [this](const std::string& what) {
            // A request prints without a result; other texts are passed on as the result.
            if (what == "request")
                out_.emit("review");
            else
                out_.emit("review", {{"result", what}});
        });
    addConsentEvents();
    GiftHandlerGameplay::BoxPlaced().add(this, [this](const GiftHandlerGameplay::Placed& p) {
        out_.emit("giftbox", {{"free", p.free}, {"position", triple(p.position)}});
    });
    InGameGiftRewardHandler::PanelClosed().add(this, [this](const InGameGiftRewardHandler::Closed& c) {
        // The answer's enum value is the index, so these names must keep the order of the enum and
        // grow with it.
        static constexpr const char* kAnswers[] = {"get", "later", "none"};
        // Both stay null when the panel closed without an item, which keeps the line's members the
        // same.
        EventJson kind = nullptr, item = nullptr;
        if (c.item) {
            kind = std::string(giftKindName(c.item->kind));
            item = c.item->id;
        }
        out_.emit("gift", {{"number", c.number},
                           {"kind", kind},
                           {"item", item},
                           {"answer", kAnswers[static_cast<int>(c.answer)]}});
    });
    // The handlers of the reward and versus groups are taken off one by one in the destructor,
    // while the consent, race, purchase and cup groups have remove methods for it.
    addRewardEvents();
    addVersusEvents();
    addRaceEvents();
    addPurchaseEvents();
    addCupEvents();
}

void GameEvents::addVersusEvents() {
    using Match = MultiplayerMatchLogic;
    // The lambda holds no state, so the handlers below can copy it. Any side other than the
    // player's counts as the opponent.
    auto side = [](Match::Side s) { return s == Match::Side::player ? "player" : "opponent"; };
    Match::TurnStarted().add(this, [this, side](const Match::TurnInfo& t) {
        out_.emit("versus_turn", {{"kick", t.kick}, {"side", side(t.side)}});
    });
    Match::ResultCounted().add(this, [this, side](const Match::ResultInfo& i) {
        // The score is an array with the player's goals first: 2 to 1 prints as [2,1].
        out_.emit("versus_result", {{"kick", i.kick},
                                    {"side", side(i.side)},
                                    {"goal", i.goal},
                                    {"area", areaName(i.area)},
                                    {"clock", i.clock},
                                    {"score", {i.playerGoals, i.opponentGoals}}});
    });
    Match::Restarted().add(this, [this] { out_.emit("versus_restart"); });
    versusentry::Entered().add(this, [this](const versusentry::Entry& e) {
        const bool play = e.via == GameConstants::MultiplayerModePlayedVia::gameplay;
        out_.emit("entry", {{"mode", e.mode}, {"via", play ? "gameplay" : "menus"}});
    });
    MutliplayerVersusScreen::OpponentRevealed().add(
        this, [this](const MutliplayerVersusScreen::OpponentInfo& o) {
            // Mode and name are not in the notice but read from the game's globals, so they have
            // to be set before the reveal is announced.
            out_.emit("opponent", {{"mode", GameConstants::GetGameMode()},
                                   {"name", GameConstants::MultiplayerOpponentName()},
                                   {"female", o.female}});
        });
    VersusPostMatchScreen::RematchWishDrawn().add(this, [this](bool wish) {
        out_.emit("rematch_wish", {{"value", wish}});
    });
    Match::MatchDecided().add(this, [this](const Match::EndInfo& e) {
        out_.emit("versus_end", {{"mode", GameConstants::GetGameMode()},
                                 {"won", e.won},
                                 {"score", {e.playerGoals, e.opponentGoals}}});
    });
}

void GameEvents::addRewardEvents() {
    penaltyseries::Kicked().add(this, [this](const penaltyseries::Kick& k) {
        out_.emit("penalty", {{"mode", std::string(k.mode)},
                              {"round", std::string(k.round)},
                              {"pair", k.pair},
                              {"player", k.player},
                              {"ai", k.ai},
                              {"ai_goal", k.aiGoal}});
    });
    penaltyseries::Ended().add(this, [this](const penaltyseries::End& e) {
        static constexpr const char* kResults[] = {"won", "drawn", "lost"};
        out_.emit("series_end", {{"mode", std::string(e.mode)},
                                 {"round", std::string(e.round)},
                                 {"player", e.player},
                                 {"ai", e.ai},
                                 {"result", std::string(kResults[static_cast<int>(e.result)])}});
    });
    GameConstants::TrophyNumberChanged().add(this, [this](int n) { out_.emit("trophy", {{"unlocked", n}}); });
    GamePlayManager::MissionEnded().add(this, [this](const GamePlayManager::MissionEndInfo& i) {
        out_.emit("mission_end", {{"mission", i.mission}, {"won", i.won}, {"coins", i.coins}});
    });
    RewardShotEndMenu::Opened().add(this, [this](RewardState kind, int amount) {
        // The order must follow the values of RewardState; a new state needs a name here, or the
        // index runs past the end.
        static constexpr const char* kPrizes[] = {"coin", "diamond", "fire", "energy"};
        out_.emit("rewardkick_end", {{"prize", kPrizes[static_cast<int>(kind)]}, {"amount", amount}});
    });
    LevelFailManager::OfferChanged().add(this, [this](const LevelFailManager::Offer& o) {
        out_.emit("fail_offer", {{"offer", std::string(o.offer)}, {"restart", o.restart}});
    });
    RewardkeyController::KeyChanged().add(this, [this](std::string_view action, int held) {
        out_.emit("key", {{"action", std::string(action)}, {"held", held}});
    });
    ChestRoomMenumanager::BoxOpened().add(this, [this](int box, int coins, int football) {
        // A football number of zero or more is the prize and the coins are left out; a negative
        // one means coins. Box 2 with 50 coins and football -1 prints box 2 and coins 50.
        EventJson fields = {{"box", box}};
        if (football >= 0)
            fields["football"] = football;
        else
            fields["coins"] = coins;
        out_.emit("chest", fields);
    });
}

// The sources must still be reachable here, so this object has to go before they do. A handler
// left in place would use this object after its end.
GameEvents::~GameEvents() {
    removeConsentEvents();
    removeCupEvents();
    GamePlayManager::VersusInvited().remove(this);
    // The cast is repeated because a provider without the notice was not subscribed to. The
    // current provider has to be the same one as at construction, as the key is looked up in its
    // list.
    if (auto* review = dynamic_cast<platform::RecordingStoreReview*>(&platform::StoreReview::current()))
        review->activity.remove(this);
    GiftHandlerGameplay::BoxPlaced().remove(this);
    InGameGiftRewardHandler::PanelClosed().remove(this);
    removeRaceEvents();
    MultiplayerMatchLogic::TurnStarted().remove(this);
    MultiplayerMatchLogic::ResultCounted().remove(this);
    MultiplayerMatchLogic::Restarted().remove(this);
    MultiplayerMatchLogic::MatchDecided().remove(this);
    VersusPostMatchScreen::RematchWishDrawn().remove(this);
    MutliplayerVersusScreen::OpponentRevealed().remove(this);
    versusentry::Entered().remove(this);
    platform::SentEvents::of().sent.remove(this);
    FirebaseDataFetcher::ValuesStored().remove(this);
    ZelkAnalysisManager::FetchEvaluated().remove(this);
    Shoot::EventChangeSpeedZ().remove(this);
    Shoot::EventShoot().remove(this);
    Shoot::EventBallContact().remove(this);
    GoalDetermine::EventFinishShoot().remove(this);
    ShootForBall2::EventShoot().remove(this);
    ShootForBall2::ResetOpponentPosition().remove(this);
    GoalDetermine2::EventFinishShoot2().remove(this);
    GamePlayManager::LevelStarted().remove(this);
    GamePlayManager::LevelResultDecided().remove(this);
    GenericVariables::PaymentMade().remove(this);
    Purchaser::PurchaseEnded().remove(this);
    removePurchaseEvents();
    GoalKeeperLevel::EventChangeLevel().remove(this);
    GoalKeeper::EventBallHitGK().remove(this);
    GamePlayManager::ShotScored().remove(this);
    GamePlayManager::MissionEnded().remove(this);
    penaltyseries::Kicked().remove(this);
    penaltyseries::Ended().remove(this);
    GameConstants::TrophyNumberChanged().remove(this);
    RewardShotEndMenu::Opened().remove(this);
    LevelFailManager::OfferChanged().remove(this);
    RewardkeyController::KeyChanged().remove(this);
    ChestRoomMenumanager::BoxOpened().remove(this);
    cutscenes::Changed().remove(this);
    RewardedTimeManager::CooldownChanged().remove(this);
    FortuneWheelSpin::SpinStopped().remove(this);
    RewardCostumeManager::Answered().remove(this);
    PointerValueTracker::MultiplierClaimed().remove(this);
    platform::ui::panelVisibilityChanged().remove(this);
    TutorialManager::StepTaken().remove(this);
    platform::SceneLoader::sceneLoaded().remove(this);
    platform::TimeScale::changed().remove(this);
    platform::AdSimulation::of().activity.remove(this);
    AdController::gaveRewardMethod().remove(this);
    AdController::cancelRewardedAdMethod().remove(this);
    AdController::noRewardedVideoMethod().remove(this);
    PluginCallBackManager::RewardDispatched().remove(this);
}

void GameEvents::onPlacement(float) {
    // Only noted here; the position is read in afterFrame, once the frame is over. Several
    // placements in a frame give one "turn" line.
    turnPending_ = true;
}

void GameEvents::onShoot() {
    const ShootAI* shooter = ShootAI::shareAI();
    // With no computer shooter present the launch counts as the player's. For the computer's shot
    // only a flag is set, and afterFrame prints the line from _lastShot.
    if (shooter && !shooter->playerShoots()) {
        aiLaunchPending_ = true;
        return;
    }
    const Shoot* shoot = Shoot::share();
    // The player's launch is printed at once, so the velocity is the ball's at the moment of the
    // notice.
    out_.emit("launch", {{"by", "player"}, {"velocity", velocityOf(shoot ? shoot->_ball.get() : nullptr)}});
}

void GameEvents::onShoot2() {
    const ShootAIForBall2* shooter = ShootAIForBall2::shareAI2();
    // Works as onShoot does but keeps its own flag, so launches of both balls in one frame are
    // both told.
    if (shooter && !shooter->willBeShootByUser) {
        ai2LaunchPending_ = true;
        return;
    }
    const ShootForBall2* shoot = ShootForBall2::share2();
    out_.emit(
        "launch",
        {{"ball2", true}, {"by", "player"}, {"velocity", velocityOf(shoot ? shoot->_ball.get() : nullptr)}});
}

void GameEvents::onPlacement2(float, float, float yaw) {
    turn2Pending_ = true;
    // The yaw is kept because emitTurn2 takes it from nowhere else; with two placements in a frame
    // the last one counts.
    turn2Yaw_ = yaw;
}

void GameEvents::emitTurn2() {
    const ShootForBall2* shoot = ShootForBall2::share2();
    // The flag is already cleared by now, so a turn without a ball is dropped and not tried again.
    if (!shoot || !shoot->_ball) return;
    out_.emit("turn", {{"ball2", true},
                       {"ball", triple(shoot->_ball->transform().position())},
                       {"yaw", r3(turn2Yaw_)},
                       {"speed", r3(shoot->_zVelocity)}});
}

// Prints what was put off during the frame. Turns come before computer launches, so a frame with
// both reads in playing order. Each flag is cleared before its line is printed, so one set again
// while printing, for instance by the observer, is kept for the next call.
void GameEvents::afterFrame() {
    if (turnPending_) {
        turnPending_ = false;
        // The keeper goes back to AI control only together with a new placement; until then the
        // flag stays set.
        if (keeperBackPending_) {
            keeperBackPending_ = false;
            if (GoalKeeperHorizontalFly* fly = GoalKeeperHorizontalFly::share()) fly->IsAIControl(true);
        }
        // These have no values until ballOnScreen returns true, so the line is printed only inside
        // the condition.
        float x, y, z, px, py;
        if (ballOnScreen(x, y, z, px, py))
            out_.emit("turn", {{"ball", {r3(x), r3(y), r3(z)}}, {"ball_screen", {r3(px), r3(py)}}});
    }
    if (turn2Pending_) {
        turn2Pending_ = false;
        emitTurn2();
    }
    if (aiLaunchPending_) {
        aiLaunchPending_ = false;
        // If the shooter has gone since the launch, the line is dropped.
        if (const ShootAI* shooter = ShootAI::shareAI()) {
            EventJson fields = EventJson::object();
            addComputerShot(fields, shooter->_lastShot);
            out_.emit("launch", fields);
        }
    }
    if (ai2LaunchPending_) {
        ai2LaunchPending_ = false;
        if (const ShootAIForBall2* shooter = ShootAIForBall2::shareAI2()) {
            // Set first so that "ball2" leads the members, as in the player's launch of this ball.
            EventJson fields = {{"ball2", true}};
            addComputerShot(fields, shooter->_lastShot);
            out_.emit("launch", fields);
        }
    }
}

}  // namespace app
