// The ball's contacts in play: what each obstacle, target and pickup it meets means for the live shot. The
// flags set here are read by scoring when the shot's result comes; the result itself always comes from goal
// detection.
#include <algorithm>
#include <array>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "data/GameConstants.h"
#include "kick/ExtraBallScoreMultiScript.h"
#include "kick/FloatingText.h"
#include "kick/Shoot.h"
#include "levelend/RewardShotEndMenu.h"
#include "levelend/RewardkeyController.h"
#include "levelplay/GamePlayManager.h"
#include "levelplay/GiftHandlerGameplay.h"
#include "levelplay/HudManager.h"
#include "menus/MenuManager.h"
#include "menus/SoundManagerNew.h"
#include "menus/VibrationsManager.h"
#include "platform/objects.h"
#include "platform/physics.h"
#include "platform/tween.h"
#include "services/AnalyticsManagerSkorvo.h"

namespace {

// Hitting one of these ends the live part of the turn. Contacts with other tags change nothing in
// the collision handler and only reach the general collision event.
constexpr std::array<std::string_view, 13> kBlockingTags{
    "KickPlayer", "Drums", "WoodBarrel", "Hurdles", "Trampoline", "Player", "RoadBlock",
    "Obstacle",   "Net",   "Wall",       "Bricks",  "BoxesBase",  "Boxes"};

bool isBlocking(std::string_view tag) {
    return std::find(kBlockingTags.begin(), kBlockingTags.end(), tag) != kBlockingTags.end();
}

void playSound(const char* name) {
    if (SoundManagerNew* sound = SoundManagerNew::instance()) sound->playSound(name, false);
}

void mediumImpact() {
    if (VibrationsManager* haptics = VibrationsManager::Instance()) haptics->MediumImpact();
}

void heavyImpact() {
    if (VibrationsManager* haptics = VibrationsManager::Instance()) haptics->HeavyImpact();
}

struct Prize {
    RewardState kind;
    int amount;
};

// The prizes of the second reward kick, by the name of the object the ball passes.
std::optional<Prize> prizeNamed(std::string_view name) {
    struct Row {
        std::string_view prefix;
        RewardState kind;
        std::initializer_list<int> amounts;
    };
    static const std::array<Row, 4> rows{{
        {"Coin", RewardState::coin, {50, 100, 150, 200, 250, 300, 350, 400, 450, 500}},
        {"Diamond", RewardState::diamond, {1, 3, 5, 10, 20, 30, 40, 50}},
        {"Fireball", RewardState::fire, {1, 2, 4, 6}},
        {"Energy", RewardState::energy, {1, 2, 3, 4, 5}},
    }};
    // A named blank is a real pick worth 0 coins, so it uses up the kick. An unknown name gives no
    // prize at all and leaves the ball free to pick another.
    if (name == "None") return Prize{RewardState::coin, 0};
    for (const Row& row : rows) {
        if (!name.starts_with(row.prefix)) continue;
        // What follows the prefix must equal a listed amount in full: "Coin150" leaves "150" and
        // pays 150, while "Coin75" or a name with a suffix such as "Coin150 (1)" matches nothing.
        // Comparing the whole rest also keeps "Coin50" apart from "Coin500".
        const std::string_view digits = name.substr(row.prefix.size());
        for (int amount : row.amounts)
            if (digits == std::to_string(amount)) return Prize{row.kind, amount};
    }
    return std::nullopt;
}

}  // namespace

void Shoot::onCollisionEnter(const platform::Collision& collision) {
    const platform::GameObject& other = collision.gameObject();
    const std::string& tag = other.tag();
    if (isBlocking(tag)) {
        // The turn stops taking input; the ball flies on and goal detection still decides the result.
        _isShooting = false;
        mediumImpact();
        platform::Rigidbody* body = _ball.get();
        // Keeps the direction and cuts the speed to a third, so 24 becomes 8. The wooden barrel
        // calls it in its own branch and is left out of the tag test further down; listing it
        // there too would slow the ball to a ninth.
        auto slowDown = [body] {
            if (body) body->setVelocity(body->velocity() / 3.0f);
        };
        if (tag == "Wall" || tag == "Drums" || tag == "Hurdles") {
            playSound("PlasticHit");
        } else if (tag == "Trampoline") {
            playSound("MetalHit");
            TrampolineHitBool() = true;
        } else if (tag == "Boxes") {
            playSound("Woodbox");
        } else if (tag == "WoodBarrel") {
            slowDown();
            playSound("WoodBarrel");
        } else if (tag == "Obstacle") {
            playSound("BallHitBar");
            // Only the number is shown here; no score changes in this handler.
            if (GameConstants::Mode() == 8 && GameConstants::CurrentGameMode() == GameMode::Classic)
                showFloatingText(FloatingText, transform().position(), "100", 0.5f);
        }
        if (tag == "Net" || tag == "Bricks" || tag == "Hurdles" || tag == "BoxesBase") slowDown();
        // Raised after the flags and the slowdown, so listeners see the turn already closed and
        // the reduced speed. The general event after it goes out for every collision, blocking or
        // not.
        EventBallContact().raise(other.name(), tag);
    }
    EventBallCollision().raise(collision);
}

void Shoot::onTriggerEnter(platform::Collider& other) {
    platform::GameObject& object = other.gameObject();
    // A pickup already taken is on its way out; a second contact in the same frame must not take it again.
    if (object.markedForDestroy() || !object.activeInHierarchy()) return;
    const std::string& tag = object.tag();
    const std::string& name = object.name();
    GamePlayManager* gpm = GamePlayManager::instance();

    // Shared by real dart boards and the prizes of the reward kick: both close the turn and set
    // the same flag, but leave the ball's speed alone.
    auto dartBoard = [&] {
        playSound("Woodbox");
        _isShooting = false;
        DartBoardHitBool() = true;
    };

    // Until a prize is picked, this mode takes every trigger here and returns, so ordinary pickups
    // have no effect. Once the flag is set, or when there is no play manager, contacts go through
    // the tag chain below. The strong vibration comes before the name is checked, so an
    // unrecognised object causes it too.
    if (GameConstants::CurrentGameMode() == GameMode::RewardShot2 && gpm && !gpm->RewardKickItemPicked) {
        heavyImpact();
        if (const std::optional<Prize> prize = prizeNamed(name)) {
            // Set at the first recognised name so that a ball passing several prizes keeps the
            // first one.
            gpm->RewardKickItemPicked = true;
            _pickedPrize = &object;
            RewardShotEndMenu::reward() = prize->kind;
            // Holds the amount for whichever kind was won, not just coins: "Diamond5" stores 5
            // here and diamond as the kind, so the two must be read together.
            GameConstants::RewardShotPassCoins() = prize->amount;
            dartBoard();
            EventBallContact().raise(name, tag);
        }
        return;
    }

    if (tag == "DartBoard") {
        dartBoard();
    } else if (tag == "RewardKey") {
        playSound("ExtraBall");
        if (RewardkeyController* keys = RewardkeyController::instance()) keys->KeyCollected();
    } else if (tag == "Gift") {
        playSound("ExtraBall");
        AnalyticsManagerSkorvo& analytics = AnalyticsManagerSkorvo::Instance();
        // The paid gift reports its hit and its claim together at contact, whether or not the
        // panel can be opened; the free box below reports only a hit.
        analytics.GiftBoxReward(GiftBox::UnlockGiftBox_InGameplay_RW_Hit);
        analytics.GiftBoxReward(GiftBox::UnlockGiftBox_InGameplay_RW_Claim);
        if (MenuManager* hub = MenuManager::Instance(); hub && hub->_InGameGiftRewardPanel)
            hub->_InGameGiftRewardPanel->setActive(true);
        platform::destroy(object);
    } else if (tag == "FreeGiftBox") {
        playSound("ExtraBall");
        AnalyticsManagerSkorvo::Instance().GiftBoxReward(GiftBox::UnlockGiftBox_InGameplay_Free_Hit);
        if (GiftHandlerGameplay* gifts = GiftHandlerGameplay::Instance()) gifts->FreeGiftBoxCollected();
        platform::destroy(object);
    } else if (tag == "Circles") {
        // Hidden rather than destroyed; the inactive check at the top then rejects further
        // contacts with it. The multiplier rises before the text is built, so going from 1 to 2
        // shows "2x".
        object.setActive(false);
        CircleMultiplier() += 1.0f;
        showFloatingText(FloatingText, object.transform().position(),
                         std::to_string(static_cast<int>(CircleMultiplier())) + "x", 1.2f);
    } else if (tag == "GoalCircle") {
        playSound("CirclePass");
        object.setActive(false);
        const int type = GameConstants::Mode();
        if (type >= 32 && type <= 34) {
            GoalCircleNum() += 1.0f;
            // In modes 32 to 34 the flag depends on an exact count: the first circle leaves it
            // false and the second makes it true. In other modes a single circle is enough.
            GoalCircle() = GoalCircleNum() == 2.0f;
        } else {
            GoalCircle() = true;
        }
    } else if (tag == "ExtraBall") {
        playSound("ExtraBall");
        GameConstants::hitsRemaining() += 1.0f;
        if (HudManager* hud = HudManager::instance()) hud->UpdateKickRemaining("Increment");
        const platform::Color green{0.0f, 1.0f, 0.0f, 1.0f};
        showFloatingText(FloatingText, glm::vec3(0.0f, 3.5f, 0.0f), "EXTRA BALL", 0.0f, green);
        // The first text stands at a fixed spot, while this one starts at the ball and drifts off
        // for 3 seconds. The helper's result is checked because it can be null, and then there is
        // nothing to move.
        if (platform::GameObject* plus =
                showFloatingText(FloatingText, transform().position(), "+1", 1.2f, green))
            platform::Tweens::move(plus->transform(), glm::vec3(15.0f, 10.0f, 0.0f), 3.0f);
        if (ExtraBallScoreMultiScript* extra = ExtraBallScoreMultiScript::instance()) {
            extra->ExtraBallBool = false;
            extra->ExtraBallBoolHit = true;
        }
        platform::destroy(object);
    } else if (tag != "Coin") {
        return;  // coins pay themselves; their contact is still reported
    }
    // Reached by each branch that handled its object, and by coins; tags unknown to the chain have
    // returned before this.
    EventBallContact().raise(name, tag);
}
