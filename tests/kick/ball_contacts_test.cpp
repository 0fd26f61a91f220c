// The ball's contacts in play, thrown through real volumes and against real solids of the gameplay scene.
#include <string>
#include <utility>
#include <vector>

#include "kick/DartboardDestruction.h"
#include "levelend/RewardShotEndMenu.h"
#include "levelend/RewardkeyController.h"
#include "levelplay/GiftHandlerGameplay.h"
#include "menus/MenuManager.h"
#include "menus/VibrationsManager.h"
#include "platform/haptics.h"
#include "platform/text_mesh.h"
#include "targets_fixture.h"

namespace {

struct Contact {
    std::string name, tag;
};

// Collects the text of the objects named as clones of the floating text prefab. The list keeps the
// order the search returns, and the circle test compares it in order, so a search that returned
// the texts differently would fail that test.
std::vector<std::string> floatingTexts() {
    std::vector<std::string> out;
    for (platform::TextMesh* t : platform::findObjectsOfType<platform::TextMesh>())
        if (t->gameObject().name() == "FloatingTextKick(Clone)") out.push_back(t->text());
    return out;
}

}  // namespace

// Records what the ball reports while it flies. Both handlers are registered under this fixture's
// address and capture it, so TearDown must remove them before the base fixture is torn down, or
// the static events would go on calling into a finished test.
class BallContactsTest : public TargetsTest {
  protected:
    std::vector<Contact> contacts;
    // Ball speed read inside the collision event. Negative means the slab has not been met since
    // the last reset, which is how a throw that missed is told from a slow one.
    float speedAtCollision = -1.0f;

    void SetUp() override {
        TargetsTest::SetUp();
        Shoot::EventBallContact().add(this, [this](const std::string& n, const std::string& t) {
            contacts.push_back({n, t});
        });
        Shoot::EventBallCollision().add(this, [this](const platform::Collision& c) {
            // The name filter keeps collisions with other solids, such as the ground, from
            // overwriting the measured speed.
            if (c.gameObject().name() == "Slab") speedAtCollision = glm::length(scene.ball.body->velocity());
        });
    }
    void TearDown() override {
        Shoot::EventBallContact().remove(this);
        Shoot::EventBallCollision().remove(this);
        TargetsTest::TearDown();
    }
};

TEST_F(BallContactsTest, BlockingContactsEndTheLiveTurnAndSomeDampTheBall) {
    struct Case {
        const char* tag;
        bool blocking;
        bool damped;
    };
    // The first row must be an undamped tag, because its speed becomes the reference for the rows
    // after it.
    const Case cases[] = {
        {"Wall", true, false},      {"Obstacle", true, false},   {"Boxes", true, false},
        {"Player", true, false},    {"Trampoline", true, false}, {"Net", true, true},
        {"Hurdles", true, true},    {"Bricks", true, true},      {"BoxesBase", true, true},
        {"WoodBarrel", true, true}, {"Untagged", false, false},  {"ground", false, false},
    };
    float undamped = -1.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        placeBall();
        platform::GameObject& wall = slab("Slab", c.tag, -12.0f);
        contacts.clear();
        speedAtCollision = -1.0f;
        // The flag is static, so without this reset the value from the Trampoline row would still
        // be set in the Net row.
        Shoot::TrampolineHitBool() = false;
        throwAt(0.0f, 1.0f);
        EXPECT_TRUE(shoot()._isShooting);
        run(0.6f);
        ASSERT_GT(speedAtCollision, 0.0f) << "the ball never met the slab";
        // The throw travels towards rising z and the slab stands at -12, so a ball still below
        // -11.5 has been held by the slab and did not pass through it.
        EXPECT_LT(ball().position().z, -11.5f);
        EXPECT_EQ(shoot()._isShooting, !c.blocking);
        EXPECT_EQ(Shoot::TrampolineHitBool(), std::string(c.tag) == "Trampoline");
        if (c.blocking) {
            // Asserted before indexing, and it also proves that one throw against a blocking slab
            // reports one contact. The two tags that do not block must report none.
            ASSERT_EQ(contacts.size(), 1u);
            EXPECT_EQ(contacts[0].name, "Slab");
            EXPECT_EQ(contacts[0].tag, c.tag);
        } else {
            EXPECT_TRUE(contacts.empty());
        }
        if (undamped < 0.0f) undamped = speedAtCollision;
        // A damped contact leaves a third of the speed. If the Wall row measured 24, the Net row
        // must measure 8, within 0.024, as the tolerance is a thousandth of the reference.
        EXPECT_NEAR(speedAtCollision, c.damped ? undamped / 3.0f : undamped, undamped * 1e-3f);
        // The contact ends no shot by itself: goal detection still reports this one.
        platform::destroy(wall);
        finishTurn();
        EXPECT_EQ(results.size(), resultsAtThrow + 1);
    }
}

TEST_F(BallContactsTest, KeysGiftsExtraBallsAndDartboardsSetTheirFlags) {
    platform::GameObject& hubPanel = world().create("InGameGiftRewardPanel");
    hubPanel.setActive(false);
    // Puts a plain inactive object in the manager's panel slot, so the Gift and FreeGiftBox rows
    // can tell that the panel was opened just by its active state.
    MenuManager::Instance()->_InGameGiftRewardPanel = &hubPanel;
    world().create("GiftHandler").addComponent<GiftHandlerGameplay>();
    ASSERT_NE(RewardkeyController::instance(), nullptr);  // the scene's
    auto& keys = *RewardkeyController::instance();
    auto& extra = *ExtraBallScoreMultiScript::instance();

    struct Case {
        const char* tag;
        bool consumed;  // the pickup goes with its contact
        void (*check)(const Shoot&);
    };
    const Case cases[] = {
        {"DartBoard", false,
         [](const Shoot& s) {
             EXPECT_TRUE(Shoot::DartBoardHitBool());
             EXPECT_FALSE(s._isShooting);
         }},
        {"RewardKey", true, [](const Shoot&) { EXPECT_EQ(GameConstants::GetCollectedRewardKeys(), 1); }},
        {"Gift", true,
         [](const Shoot&) { EXPECT_TRUE(MenuManager::Instance()->_InGameGiftRewardPanel->activeSelf()); }},
        {"FreeGiftBox", true,
         [](const Shoot&) {
             EXPECT_EQ(platform::Prefs::GetString("freeNewUserGiftBox"), "YES");
             EXPECT_TRUE(MenuManager::Instance()->_InGameGiftRewardPanel->activeSelf());
         }},
        {"ExtraBall", true,
         [](const Shoot&) {
             EXPECT_EQ(GameConstants::hitsRemaining(), 4.0f);
             EXPECT_TRUE(ExtraBallScoreMultiScript::instance()->ExtraBallBoolHit);
             EXPECT_FALSE(ExtraBallScoreMultiScript::instance()->ExtraBallBool);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        placeBall();
        hubPanel.setActive(false);
        // Known start values make the ExtraBall row readable: the count must go from 3 to 4, while
        // ExtraBallBool falls and ExtraBallBoolHit rises. The reset runs for each row, so one
        // pickup's flags can't satisfy the check of another.
        GameConstants::hitsRemaining() = 3.0f;
        extra.ExtraBallBool = true;
        extra.ExtraBallBoolHit = false;
        Shoot::DartBoardHitBool() = false;
        platform::GameObject& pickup = gate("Pickup", c.tag, -10.0f);
        // This reference turns false once the object is destroyed, so the pickup can be tested
        // after the contact without touching a dead object.
        platform::Ref<platform::GameObject> alive = &pickup;
        // The controller is pointed at this row's object and marked uncollected before the throw,
        // so the RewardKey row starts with a key that can still be counted.
        keys.RewardkeyInstance = &pickup;
        keys.chestBoxState = KeyCollectState::uncollected;
        contacts.clear();
        throwAt(0.0f, 1.0f);
        // The volume stands at -10, so reaching -9 proves that the ball went through it. The
        // further 0.05 s lets a few more steps pass before the flags and the pickup are checked.
        ASSERT_TRUE(runPast(-9.0f));
        run(0.05f);
        c.check(shoot());
        ASSERT_EQ(contacts.size(), 1u);
        EXPECT_EQ(contacts[0].tag, c.tag);
        EXPECT_EQ(!alive, c.consumed);
        finishTurn();
        // The dartboard row leaves its object standing. It has to go here, or the next throw would
        // meet it as well and report a second contact.
        if (alive) platform::destroy(*alive);
    }

    // A level's key counts once, even when the ball meets a second key volume before the first is gone.
    placeBall();
    keys.chestBoxState = KeyCollectState::uncollected;
    keys.RewardkeyInstance = &gate("Key", "RewardKey", -12.0f);
    gate("KeyEcho", "RewardKey", -11.0f);
    throwAt(0.0f, 1.0f);
    ASSERT_TRUE(runPast(-10.0f));
    // The total carries over from the RewardKey row above, which left it at 1. Two volumes one
    // unit apart therefore give 2 and not 3.
    EXPECT_EQ(GameConstants::GetCollectedRewardKeys(), 2);
}

TEST_F(BallContactsTest, CirclesMultiplyAndGoalCirclesCountTwoOnTheirLevelTypes) {
    placeBall();
    gate("Circle", "Circles", -14.0f);
    gate("Circle", "Circles", -8.0f);
    throwAt(0.0f, 1.0f);
    ASSERT_TRUE(runPast(-7.0f));
    // The first circle raises the multiplier to 2 and the second to 3, and each shows its new
    // value as a floating text.
    EXPECT_EQ(Shoot::CircleMultiplier(), 3.0f);
    EXPECT_EQ(floatingTexts(), (std::vector<std::string>{"2x", "3x"}));
    finishTurn();

    // Only the second goal circle of the pass meets the condition on level type 33; elsewhere one does.
    for (int type : {33, 31}) {
        SCOPED_TRACE(type);
        GameConstants::Mode() = type;
        // Both values are static and carry over between throws, so they are cleared before the
        // hoops of the next level type are counted.
        Shoot::GoalCircle() = false;
        Shoot::GoalCircleNum() = 0.0f;
        placeBall();
        std::vector<bool> after;
        for (float z : {-15.0f, -11.0f, -7.0f})
            gate("Hoop", "GoalCircle", z);
        throwAt(0.0f, 1.0f);
        for (float z : {-15.0f, -11.0f, -7.0f}) {
            // Samples the flag half a unit behind each hoop, at -14.5, -10.5 and -6.5, so every
            // entry shows the state after exactly one more hoop.
            ASSERT_TRUE(runPast(z + 0.5f));
            after.push_back(Shoot::GoalCircle());
        }
        // On type 33 the flag holds at a count of two and drops again at three. On type 31 the
        // first hoop sets it and later ones leave it set.
        EXPECT_EQ(after, type == 33 ? (std::vector<bool>{false, true, false})
                                    : (std::vector<bool>{true, true, true}));
        finishTurn();
    }
}

TEST_F(BallContactsTest, TheSecondRewardKickTakesOnePrizeAndItsTargetBreaks) {
    GameConstants::SetGameMode("RewardShot2");
    world().create("Haptics").addComponent<VibrationsManager>();
    const std::vector<targetscene::ObjectRef> broken = targetscene::buildBrokenTargetTemplates(world());
    placeBall();
    gate("Sign", "RewardItem", -15.0f);  // not a prize: only a buzz
    // Builds a RewardItem volume that can break. Both prizes get the same templates, so the name
    // of the broken clone shows which one was picked.
    auto prize = [&](const char* name, float z) -> platform::GameObject& {
        platform::GameObject& item = gate(name, "RewardItem", z);
        item.addComponent<DartboardDestruction>().Circles = broken;
        return item;
    };
    platform::GameObject& energy = prize("Energy3", -11.0f);
    platform::GameObject& coins = prize("Coin50", -7.0f);
    const int buzzes = platform::Haptics::count(platform::HapticKind::Heavy);
    throwAt(0.0f, 1.0f);
    ASSERT_TRUE(runPast(-6.0f));
    // Three volumes are crossed but two buzzes are counted: the sign gives one and the picked
    // prize the other, while the coins reached afterwards add nothing.
    EXPECT_EQ(platform::Haptics::count(platform::HapticKind::Heavy), buzzes + 2);
    EXPECT_TRUE(gpm->RewardKickItemPicked);
    EXPECT_EQ(RewardShotEndMenu::reward(), RewardState::energy);
    // The amount matches the 3 in Energy3 and not the 50 in Coin50, so the later prize has not
    // replaced the first.
    EXPECT_EQ(GameConstants::RewardShotPassCoins(), 3);
    EXPECT_TRUE(Shoot::DartBoardHitBool());
    ASSERT_EQ(contacts.size(), 1u);
    EXPECT_EQ(contacts[0].name, "Energy3");
    // The picked prize breaks; once one is picked, a later coin prize stays whole.
    EXPECT_FALSE(energy.activeSelf());
    EXPECT_NE(platform::find("EnergyBroken(Clone)"), nullptr);
    EXPECT_TRUE(coins.activeSelf());
    EXPECT_EQ(platform::find("CoinBroken(Clone)"), nullptr);
    // The reward state is static, so it is put back to coin to keep this test's energy prize from
    // leaking into later tests.
    RewardShotEndMenu::reward() = RewardState::coin;
}
