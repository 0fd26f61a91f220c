// The reward key: which levels set one out, on a scene load as on an in-place advance; it hops between
// kicks and counts once.
#include "level_end_fixture.h"

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "levelend/RewardkeyController.h"
#include "platform/transform.h"

namespace gc = GameConstants;

class RewardKeys : public LevelEnd {
  protected:
    std::vector<std::pair<std::string, int>> keyEvents;

    void SetUp() override {
        LevelEnd::SetUp();
        RewardkeyController::KeyChanged().add(this, [this](std::string_view action, int held) {
            keyEvents.emplace_back(std::string(action), held);
        });
    }
    void TearDown() override {
        RewardkeyController::KeyChanged().remove(this);
        LevelEnd::TearDown();
    }

    static RewardkeyController& keys() { return *RewardkeyController::instance(); }
    static bool keyStands() {
        return keys().RewardkeyInstance && keys().RewardkeyInstance->activeInHierarchy();
    }
    int spawns() const {
        int n = 0;
        for (const auto& [action, held] : keyEvents)
            n += action == "spawn" ? 1 : 0;
        return n;
    }
};

// A key on even frontier levels above 3 and on the bonus level, while fewer than three are held, in
// "Classic" only; the same whether the level comes with a scene load or in place.
TEST_F(RewardKeys, AKeyStandsOnEvenFrontierLevelsAndTheBonusLevel) {
    struct Case {
        int level, levelsPassed, held;
        const char* mode;
        bool key;
    };
    const Case cases[] = {
        {4, 4, 2, "Classic", true},  {5, 5, 0, "Classic", false},  {6, 10, 0, "Classic", false},
        {4, 4, 3, "Classic", false}, {0, 7, 0, "Classic", true},   {8, 8, 1, "Classic", true},
        {2, 2, 0, "Classic", false}, {4, 4, 0, "Missions", false},
    };
    for (bool inPlace : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(::testing::Message() << "level " << c.level << (inPlace ? " in place" : " loaded"));
            GenericVariables::setTotalLevelsPassed(c.levelsPassed);
            gc::SetCollectedRewardKeys(c.held);
            gc::SetGameMode("Classic");
            if (inPlace) {
                play(3);  // no key here
                ASSERT_FALSE(keyStands());
            } else {
                gpm = nullptr;  // the next entry loads the scene
            }
            gc::SetGameMode(c.mode);
            keyEvents.clear();
            play(c.level);
            step();
            EXPECT_EQ(keyStands(), c.key);
            EXPECT_EQ(spawns(), c.key ? 1 : 0);
        }
    }
    gc::SetGameMode("Classic");
}

TEST_F(RewardKeys, TheKeyHopsAfterEveryShotAndCountsOnce) {
    GenericVariables::setTotalLevelsPassed(4);
    play(4);
    ASSERT_TRUE(keyStands());
    std::set<std::pair<float, float>> spots;
    for (const auto& p : keys().PositionPoints)
        spots.insert({p->transform().localPosition().x, p->transform().localPosition().y});
    std::set<std::pair<float, float>> visited;
    for (int turn = 0; turn < 8; ++turn) {
        Shoot::share()->reset();
        const glm::vec3 at = keys().RewardkeyInstance->transform().position();
        EXPECT_EQ(spots.count({at.x, at.y}), 1u);
        EXPECT_EQ(at.z, -0.5f);
        visited.insert({at.x, at.y});
    }
    EXPECT_GT(visited.size(), 1u);

    keys().KeyCollected();
    keys().KeyCollected();  // a second volume of the same key
    step();
    EXPECT_EQ(gc::GetCollectedRewardKeys(), 1);
    ASSERT_EQ(keyEvents.size(), 2u);
    EXPECT_EQ(keyEvents[1], std::make_pair(std::string("collect"), 1));
    EXPECT_FALSE(keys().RewardkeyInstance);
    Shoot::share()->reset();
    EXPECT_FALSE(keys().RewardkeyInstance);
}

// A retry plays the same level again in place: the key that stands stays, and no second one appears.
TEST_F(RewardKeys, ARetryKeepsTheKey) {
    GenericVariables::setTotalLevelsPassed(4);
    GenericVariables::AddEnergy(1);
    play(4);
    platform::GameObject* key = keys().RewardkeyInstance.get();
    ASSERT_NE(key, nullptr);
    lastKickAt(0.0f);
    ASSERT_TRUE(runUntil([&] { return popUpShown(levelendscene::kLevelFailPopUp); }, 5.0f));
    ASSERT_TRUE(platform::ui::pressButton("LevelFailRestartButton"));
    step();
    EXPECT_EQ(keys().RewardkeyInstance.get(), key);
    EXPECT_TRUE(keyStands());
    EXPECT_EQ(spawns(), 1);
}

// The key of the level before, left standing, goes with an in-place advance to a level without one.
TEST_F(RewardKeys, AnAdvanceInPlaceTakesAwayTheKeyLeftStanding) {
    GenericVariables::setTotalLevelsPassed(4);
    play(4);
    ASSERT_TRUE(keyStands());
    platform::Ref<platform::GameObject> left = keys().RewardkeyInstance;
    GenericVariables::setTotalLevelsPassed(5);
    play(5);
    step();
    EXPECT_FALSE(keyStands());
    EXPECT_FALSE(left);
}
