// Targets, pickups and scoring boxes in play: the ball breaks them, takes them or knocks them down.
#include <string>
#include <vector>

#include "data/GenericVariables.h"
#include "data/HurdlesSetter.h"
#include "kick/DartboardDestruction.h"
#include "kick/FloatingScore.h"
#include "levelplay/BoxScript.h"
#include "levelplay/CoinsScript.h"
#include "platform/log.h"
#include "platform/text_mesh.h"
#include "targets_fixture.h"

namespace {}  // namespace

// The board's plane is crossed first, then the goal line, so one throw exercises both the break
// and the goal. The score is read twice, at the result and after the next placement, because a
// goal counted twice would show as 200 only at the second reading.
TEST_F(TargetsTest, ABreakableDartboardBreaksOnceAndItsGoalScoresOnce) {
    GameConstants::Mode() = 3;
    shoot().reset();  // places the ball and builds the level type's board
    run(0.2f);
    // Taken before the throw, because the slot in HurdleInstance is filled anew by the next
    // placement. The last checks therefore read the slot again instead of using this reference.
    platform::Ref<platform::GameObject> board = shoot().HurdleInstance[0];
    ASSERT_TRUE(board);
    ASSERT_EQ(board->name(), "Dartboard0(Clone)");
    const glm::vec3 at = board->transform().position();
    throwAt(at.x, at.y);
    ASSERT_TRUE(runPast(at.z + 0.5f));
    EXPECT_TRUE(Shoot::DartBoardHitBool());
    EXPECT_FALSE(board->activeSelf());
    EXPECT_EQ(named("DartboardBroken(Clone)").size(), 1u);
    // throwAt stores the number of results before it kicks, so only a result that arrives after
    // this throw ends the wait.
    const auto result = [&] { return results.size() > resultsAtThrow; };
    for (float t = 0.0f; t < 2.0f && !result(); t += kDt)
        engine.step(kDt);
    ASSERT_TRUE(result());
    EXPECT_TRUE(results.back().isGoal);
    EXPECT_EQ(GameConstants::score(), 100.0f);
    // Long enough for the next turn to be prepared, which the checks below rely on: the broken
    // copy gone, the hit flag cleared and the slot filled again.
    run(0.6f);
    // The broken copy goes on its own; the next placement builds a whole board again.
    EXPECT_EQ(named("DartboardBroken(Clone)").size(), 0u);
    EXPECT_EQ(GameConstants::score(), 100.0f);
    EXPECT_FALSE(Shoot::DartBoardHitBool());
    ASSERT_TRUE(shoot().HurdleInstance[0]);
    EXPECT_TRUE(shoot().HurdleInstance[0]->activeSelf());
}

// Each row sends the same throw through a trigger volume and changes only the target's name and
// the picked flag. CoinCorner shows how the two combine: before a prize it breaks as a coin, after
// one as a corner, while Coin50 after a prize does not break at all.
TEST_F(TargetsTest, ABreakableTargetsNameAndAPickedPrizeChooseItsBrokenCopy) {
    const std::vector<targetscene::ObjectRef> broken = targetscene::buildBrokenTargetTemplates(world());
    struct Case {
        const char* name;
        bool prizePicked;
        const char* copy;  // null: the target stays whole
    };
    const Case cases[] = {
        {"None", false, "NoneBroken(Clone)"},
        {"Coin250", false, "CoinBroken(Clone)"},
        {"Diamond5", false, "DiamondBroken(Clone)"},
        {"Fireball4", false, "FireBroken(Clone)"},
        {"Energy1", false, "EnergyBroken(Clone)"},
        {"CornerLeft", false, "DartboardBrokenCorner(Clone)"},
        {"CornerLeft", true, "DartboardBrokenCorner(Clone)"},
        {"CoinCorner", false, "CoinBroken(Clone)"},
        {"CoinCorner", true, "DartboardBrokenCorner(Clone)"},
        {"Coin50", true, nullptr},
        {"Dartboard3", false, "DartboardBroken(Clone)"},
        {"Dartboard3", true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.prizePicked ? " after a prize" : ""));
        // The ball must be on its spot before the gate is built, because gate works out the flight
        // from the ball's current position.
        placeBall();
        gpm->RewardKickItemPicked = c.prizePicked;
        // From z -20 at speed 20 the ball is here after about 0.5 s of its 1 s flight. The gate's
        // centre then lies at about 1.73 plus half the ball's starting height, on the arc rather
        // than on a straight line to (0, 1).
        platform::GameObject& target = gate(c.name, "RewardItem", -10.0f);
        target.addComponent<DartboardDestruction>().Circles = broken;
        throwAt(0.0f, 1.0f);
        ASSERT_TRUE(runPast(-9.0f));
        EXPECT_EQ(target.activeSelf(), c.copy == nullptr);
        // Copies of all seven kinds are counted, not just the expected one, so a target that
        // breaks into a wrong or second copy fails as well.
        int copies = 0;
        for (const char* kind :
             {"NoneBroken(Clone)", "CoinBroken(Clone)", "DiamondBroken(Clone)", "FireBroken(Clone)",
              "EnergyBroken(Clone)", "DartboardBrokenCorner(Clone)", "DartboardBroken(Clone)"})
            for (platform::GameObject* o : named(kind)) {
                ++copies;
                EXPECT_EQ(o->name(), c.copy);
                // The copy appears half a unit nearer the goal than its target: for a target at z
                // -10 it stands at -9.5.
                EXPECT_NEAR(o->transform().position().z, target.transform().position().z + 0.5f, 1e-4f);
            }
        EXPECT_EQ(copies, c.copy ? 1 : 0);
        // Waits for the result and the next placement, so the next row starts with a new turn. Its
        // count expects a single copy, so this row's copy must be gone by then.
        finishTurn();
        // A target that stayed whole would otherwise still stand on the flight of the next row's
        // throw.
        platform::destroy(target);
    }
}

TEST_F(TargetsTest, ScoringBoxesAndDrumsScoreOnceHoweverOftenTheyLand) {
    platform::LogCapture log;
    const targetscene::ObjectRef text = &targetscene::buildFloatingTextTemplate(world(), "Points");
    struct Case {
        const char* what;
        float points;
        // A plain function pointer is enough because the lambdas below capture nothing; the text
        // template is handed to them as an argument.
        void (*equip)(platform::GameObject&, const targetscene::ObjectRef&);
    };
    const Case cases[] = {
        {"box", 20.0f,
         [](platform::GameObject& o, const targetscene::ObjectRef& t) {
             o.addComponent<BoxScript>().FloatingText = t;
         }},
        {"drum", 35.0f,
         [](platform::GameObject& o, const targetscene::ObjectRef& t) {
             auto& s = o.addComponent<FloatingScore>();
             s.scoreValue = 35;
             s.FloatingText = t;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameConstants::score() = 0.0f;
        // Landings are counted from the log for each case, so the lines of the case before must
        // not be included.
        log.clear();
        // Placed off to the side, and no ball is thrown: the score can only come from the landing.
        // The underside of the cube starts at 1.75, a fall of about 0.6 s to height 0, which the
        // 0.8 s run covers.
        platform::GameObject& b = box(c.what, "Boxes", {6.0f, 2.0f, -10.0f}, glm::vec3(0.5f), false);
        b.getComponent<platform::BoxCollider>()->setMaterial({0.5f, 0.9f});
        b.addComponent<platform::Rigidbody>().setMass(0.3f);
        c.equip(b, text);
        run(0.8f);
        EXPECT_EQ(GameConstants::score(), c.points);
        // It lands again before it goes.
        b.transform().setPosition({6.0f, 1.5f, -10.0f});
        run(0.8f);
        // Proves that the second landing really happened. Without it, the unchanged score below
        // would also pass for a box that never touched the ground again.
        EXPECT_GE(log.count("OnCollisionEnter ground script  "), 2);
        run(1.0f);
        EXPECT_EQ(GameConstants::score(), c.points);
        int shown = 0;
        // The search returns text meshes from the whole scene, so they are filtered by the name of
        // the copy. One copy reading 20 or 35 shows that the second landing raised no further
        // text.
        for (platform::TextMesh* t : platform::findObjectsOfType<platform::TextMesh>())
            if (t->gameObject().name() == "Points(Clone)") {
                ++shown;
                EXPECT_EQ(t->text(), std::to_string(static_cast<int>(c.points)));
            }
        EXPECT_EQ(shown, 1);
        // Landed boxes are cleared from the pitch.
        run(2.0f);
        // By now 4.6 s have passed since the box was created: 0.8, 0.8, 1 and 2.
        EXPECT_FALSE(b.activeSelf());
        platform::destroy(b);
        // The next case again expects exactly one points text, so the text of this one must not
        // linger into it.
        run(1.0f);
    }
}

TEST_F(TargetsTest, ACoinLineCountsEachCoinItsFlightTakesOnce) {
    // The stored total may start at any value, so the checks compare the difference.
    const int coinsBefore = GenericVariables::GetCoins();
    const targetscene::ObjectRef coin = HurdlesSetter::instance()->CoinBonusObject;
    ASSERT_TRUE(coin);
    placeBall();
    std::vector<platform::Ref<platform::GameObject>> line;
    for (int i = 0; i < 10; ++i) {
        platform::GameObject& c = platform::instantiate(*coin);
        // The coins stand one unit apart from z -16 to -7, each at the height the ball has there.
        // At speed 20 the ball meets one every 0.05 s and has passed them all at -6.
        c.transform().setPosition(onFlight(0.0f, 1.0f, -16.0f + static_cast<float>(i)));
        c.setActive(true);
        line.emplace_back(&c);
    }
    // Level with the fifth coin but two units to the side, it shows that coins are taken by touch
    // and not merely because the ball has passed their plane.
    platform::GameObject& aside = platform::instantiate(*coin);
    aside.transform().setPosition(onFlight(0.0f, 1.0f, -12.0f) + glm::vec3(2.0f, 0.0f, 0.0f));
    aside.setActive(true);
    throwAt(0.0f, 1.0f);
    ASSERT_TRUE(runPast(-6.0f));
    for (auto& c : line)
        EXPECT_FALSE(c->activeSelf());
    EXPECT_TRUE(aside.activeSelf());
    EXPECT_EQ(GameConstants::BonusCoinsCount(), 20);  // two for each coin
    EXPECT_EQ(GenericVariables::GetCoins(), coinsBefore + 10);
    finishTurn();

    // The same flight again finds the line taken.
    placeBall();
    throwAt(0.0f, 1.0f);
    ASSERT_TRUE(runPast(-6.0f));
    // Still 20, neither 0 nor 40: the bonus count outlasts a new placement, and taken coins do not
    // pay again.
    EXPECT_EQ(GameConstants::BonusCoinsCount(), 20);
    EXPECT_EQ(GenericVariables::GetCoins(), coinsBefore + 10);
}

TEST_F(TargetsTest, TheExtraBallIsOfferedAtTwoFiveOrSevenKicksOneAtATime) {
    ExtraBallScoreMultiScript& extra = *ExtraBallScoreMultiScript::instance();
    struct Case {
        float kicks;
        int level;
        const char* mode;
        int type;
        bool offered;
    };
    // The first five rows vary only the kicks. The others keep 5 kicks, which would qualify, and
    // change one condition each, so a refusal can be traced to the level, the mode or the type.
    const Case cases[] = {
        {2, 5, "Classic", 0, true},   {5, 5, "Classic", 0, true},       {7, 5, "Classic", 0, true},
        {3, 5, "Classic", 0, false},  {6, 5, "Classic", 0, false},      {5, 2, "Classic", 0, false},
        {5, 0, "Classic", 0, false},  {5, 5, "PracticeMode", 0, false}, {5, 5, "Classic", 8, false},
        {5, 5, "Classic", 44, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.kicks)) + " kicks, level " + std::to_string(c.level) +
                     ", " + c.mode + ", type " + std::to_string(c.type));
        // While the flag is set no further ball is offered, so every row has to begin with it
        // cleared.
        extra.ExtraBallBool = false;
        GameConstants::hitsRemaining() = c.kicks;
        GameConstants::SetLevelNumber(c.level);
        GameConstants::SetGameMode(c.mode);
        GameConstants::Mode() = c.type;
        // Pickups offered by earlier rows remain in the scene during this loop, so each row checks
        // the increase rather than a fixed count.
        const std::size_t before = named("ExtraBall(Clone)").size();
        extra.EnableExtraBall();
        EXPECT_EQ(extra.ExtraBallBool, c.offered);
        EXPECT_EQ(named("ExtraBall(Clone)").size(), before + (c.offered ? 1 : 0));
    }
    // The last row leaves type 44, which refuses the offer; the rounds below need a setting that
    // allows it.
    GameConstants::SetGameMode("Classic");
    GameConstants::SetLevelNumber(5);
    GameConstants::Mode() = 0;

    // One pickup out at a time; each new one starts from the other end of the slide.
    for (platform::GameObject* o : named("ExtraBall(Clone)"))
        platform::destroy(*o);
    run(0.1f);
    extra.rand = 0;
    std::vector<float> starts;
    for (int i = 0; i < 3; ++i) {
        extra.ExtraBallBool = false;
        GameConstants::hitsRemaining() = 5.0f;
        extra.EnableExtraBall();
        extra.EnableExtraBall();  // still out: no second one
        const std::vector<platform::GameObject*> out = named("ExtraBall(Clone)");
        ASSERT_EQ(out.size(), 1u);
        // Read before the engine steps again, so it is the exact starting point, before the pickup
        // has slid anywhere. Three rounds are needed to see the side change and change back.
        starts.push_back(out[0]->transform().position().x);
        platform::destroy(*out[0]);
        run(0.1f);
    }
    EXPECT_EQ(starts, (std::vector<float>{-3.0f, 3.0f, -3.0f}));
}

TEST_F(TargetsTest, BoxesKnockedOffTheirStandOnTheBoxLevelScoreEachOnce) {
    GameConstants::Mode() = 6;
    shoot().reset();  // the ball far out and the two box stands before the goal
    run(0.2f);
    platform::Ref<platform::GameObject> stand = shoot().HurdleInstance[0];
    ASSERT_TRUE(stand);
    std::vector<BoxScript*> boxes = stand->getComponentsInChildren<BoxScript>();
    ASSERT_FALSE(boxes.empty());
    // Straight at the lowest box of the first stand.
    const glm::vec3 target = boxes.front()->transform().position();
    const glm::vec3 p = ball().position();
    // throwAt aims at the goal line, but this box stands before it, so the launch is solved here
    // for the box itself. At 25 units distance t is 1 s, and a box at the ball's own height needs
    // an upward speed of 4.905 to make up for gravity.
    const float t = (target.z - p.z) / 25.0f;
    scene.ball.body->setVelocity({(target.x - p.x) / t, (target.y - p.y + 0.5f * 9.81f * t * t) / t, 25.0f});
    // The velocity was set by hand, so the shot has to be announced by hand too.
    Shoot::EventShoot().raise();
    run(4.0f);
    int scored = 0;
    // How many boxes fall is left to the physics. The score is therefore checked against the boxes
    // that report a hit: three of them must give 60.
    for (BoxScript* b : boxes)
        scored += b->hithappenned ? 1 : 0;
    EXPECT_GT(scored, 0);
    EXPECT_EQ(GameConstants::score(), 20.0f * static_cast<float>(scored));
}

TEST_F(TargetsTest, WithTheGoalTakenAwayAShotStillGetsExactlyOneResult) {
    GameConstants::Mode() = 8;
    shoot().reset();  // the goal hidden and the glowing posts in its place
    run(0.2f);
    ASSERT_TRUE(shoot().HurdleInstance[0]);
    EXPECT_FALSE(scene.goal.posts->activeInHierarchy());
    EXPECT_FALSE(scene.goal.determineVisuals->activeInHierarchy());
    // Only the visuals are hidden. The component that judges the shot has to stay active, or no
    // result would come.
    EXPECT_TRUE(scene.goal.determine->isActiveAndEnabled());
    throwAt(0.0f, 1.0f);
    for (float t = 0.0f; t < 3.0f && results.size() == resultsAtThrow; t += kDt)
        engine.step(kDt);
    // The loop stops at the first result; these further two seconds give a second one time to
    // appear.
    run(2.0f);
    EXPECT_EQ(results.size(), resultsAtThrow + 1);
}
