// The chest room: three keys open three boxes; the last key of the first visit, or of a visit extended by
// the advert, wins a chest football while one is locked.
#include "level_end_fixture.h"

#include <string>
#include <vector>

#include "data/FixedTables.h"
#include "levelend/ChestRoomMenumanager.h"
#include "levelend/LevelFailManager.h"
#include "services/PluginCallBackManager.h"

namespace gc = GameConstants;

// Records each opened box in order, so tests can tell which key won what. Level 5 is started
// first, and the dispatcher lets a test grant an advert's reward without showing one.
class ChestRoom : public LevelEnd {
  protected:
    struct Box {
        // The football is -1 when the box holds none.
        int box, coins, football;
    };
    std::vector<Box> boxes;
    PluginCallBackManager* dispatcher = nullptr;

    void SetUp() override {
        LevelEnd::SetUp();
        ChestRoomMenumanager::BoxOpened().add(this, [this](int box, int coins, int football) {
            boxes.push_back({box, coins, football});
        });
        play(5);
        dispatcher = &engine.world().create("PluginCallBackManager").addComponent<PluginCallBackManager>();
    }
    void TearDown() override {
        // The event is static and its handler captures this fixture, so it must be removed before
        // the fixture goes, or a later test's box would call into a dead object.
        ChestRoomMenumanager::BoxOpened().remove(this);
        LevelEnd::TearDown();
    }

    platform::GameObject& roomObject() const { return *MenuManager::Instance()->ChestBoxMenu; }
    ChestRoomMenumanager& room() const { return *roomObject().getComponent<ChestRoomMenumanager>(); }
    // The keys and the visit flag are stored before the room is activated, so that it finds them
    // when it opens. The room must be inactive beforehand, otherwise activating it changes
    // nothing; tests that open it repeatedly hide it after each visit.
    void open(bool firstVisit) {
        gc::SetIsFirstChestRoomVisit(firstVisit ? "Yes" : "No");
        gc::SetCollectedRewardKeys(3);
        boxes.clear();
        roomObject().setActive(true);
    }
    // Returns false when the button cannot be pressed, as with a box already opened.
    bool press(int box) {
        return platform::ui::pressButton("ChestRoomMenumanager.BoxArray." + std::to_string(box));
    }
    // Both conditions matter, since a button can be visible while it does not accept a press.
    bool shownAndPressable(const platform::Ref<platform::GameObject>& o) const {
        if (!o || !o->activeInHierarchy()) return false;
        auto* button = o->getComponent<platform::ui::Button>();
        return button && button->interactable();
    }
    // Gives every football on offer the same status. The tests use 0 for locked and 2 for not
    // locked; a football won in the room is stored as 1.
    static void lockChestFootballs(int status) {
        for (int id : gc::RewardFootballstoOfferInChest)
            GenericVariables::saveUnlockedFootballWithStatus(id, status);
    }
};

TEST_F(ChestRoom, TheFirstVisitWinsTheFootballWithItsThirdKey) {
    open(true);
    for (int box : {0, 1, 2})
        ASSERT_TRUE(press(box));
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[0].football, -1);
    EXPECT_EQ(boxes[1].football, -1);
    EXPECT_EQ(boxes[2].football, gc::RewardFootballstoOfferInChest[0]);
    EXPECT_EQ(GenericVariables::checkUnlockedFootballWithStatus(gc::RewardFootballstoOfferInChest[0]), 1);
    EXPECT_EQ(gc::GetCollectedRewardKeys(), 0);
    EXPECT_EQ(gc::GetIsFirstChestRoomVisit(), "No");
    // The two runs bracket the delay of the continue button: still absent 0.9 s after the third
    // box, present at 1.1 s.
    run(0.9f);
    EXPECT_FALSE(shownAndPressable(room().ContinueButton));
    run(0.2f);
    EXPECT_TRUE(shownAndPressable(room().ContinueButton));
    EXPECT_FALSE(room().Keys3xButton->activeInHierarchy());
    press(3);  // no key left: nothing opens
    EXPECT_EQ(boxes.size(), 3u);
    EXPECT_TRUE(room().BoxArray[3]->activeSelf());
}

// A later visit pays coins for its third key and offers three keys more for an advert: their last key
// wins the football while one is locked, else coins. The stored keys end at 0 either way.
TEST_F(ChestRoom, ALaterVisitMayBeExtendedByThreeKeys) {
    for (bool footballLocked : {true, false}) {
        SCOPED_TRACE(footballLocked);
        lockChestFootballs(footballLocked ? 0 : 2);
        open(false);
        for (int box : {0, 1, 2})
            ASSERT_TRUE(press(box));
        EXPECT_FALSE(press(0));  // opened boxes are gone
        EXPECT_EQ(boxes.size(), 3u);
        EXPECT_EQ(boxes[2].football, -1);
        EXPECT_EQ(gc::GetCollectedRewardKeys(), 0);
        EXPECT_TRUE(shownAndPressable(room().Keys3xButton));
        run(1.1f);
        EXPECT_TRUE(shownAndPressable(room().ContinueButton));

        ASSERT_TRUE(platform::ui::pressButton("ChestRoomMenumanager.Keys3xButton"));
        EXPECT_EQ(GenericVariables::RewardAdIndex(), 8);
        // No advert loads here: the no-advert dialog pauses play until it is closed.
        EXPECT_TRUE(platform::ui::pressButton("NoRewardAd.OnClickClose"));
        // Grants the reward chosen by the index that the button press stored, so it has to follow
        // that press.
        dispatcher->GaveReward();
        // With new keys in hand the continue is withdrawn until they are used up.
        EXPECT_FALSE(room().ContinueButton->activeInHierarchy());
        EXPECT_FALSE(shownAndPressable(room().Keys3xButton));
        for (int box : {3, 4, 5})
            ASSERT_TRUE(press(box));
        ASSERT_EQ(boxes.size(), 6u);
        // The list was not cleared for the extension, so index 5 is the sixth box, opened with the
        // last extra key.
        EXPECT_EQ(boxes[5].football, footballLocked ? gc::RewardFootballstoOfferInChest[0] : -1);
        EXPECT_EQ(gc::GetCollectedRewardKeys(), 0);
        run(1.1f);
        EXPECT_TRUE(shownAndPressable(room().ContinueButton));
        roomObject().setActive(false);
    }
}

TEST_F(ChestRoom, CoinPrizesAreFiftyToTwoHundredInFifties) {
    lockChestFootballs(2);
    // Indexed by coins / 50, so 50 counts in slot 1 and 200 in slot 4; slot 0 stays unused.
    std::vector<int> seen(5, 0);
    // Twelve visits of three boxes give 36 draws, among which all four amounts have to turn up.
    for (int visit = 0; visit < 12; ++visit) {
        open(false);
        for (int box : {0, 1, 2})
            press(box);
        for (const Box& b : boxes) {
            ASSERT_TRUE(b.coins == 50 || b.coins == 100 || b.coins == 150 || b.coins == 200) << b.coins;
            ++seen[static_cast<std::size_t>(b.coins / 50)];
        }
        roomObject().setActive(false);
    }
    int paid = 0;
    for (const Payment& p : payments)
        paid += p.currency == "Coins" ? p.amount : 0;
    int drawn = 0;
    // Adds up what the boxes announced, to compare with what was really paid. Counts of 10, 8, 9
    // and 9 would make 500 + 800 + 1350 + 1800 = 4450.
    for (int i = 1; i <= 4; ++i)
        drawn += 50 * i * seen[static_cast<std::size_t>(i)];
    EXPECT_EQ(paid, drawn);
    for (int i = 1; i <= 4; ++i)
        EXPECT_GT(seen[static_cast<std::size_t>(i)], 0) << 50 * i;
}

// After a lost level the room's continue opens the fail panel; after a won one it only closes the room.
TEST_F(ChestRoom, ItsContinueLeadsToTheFailPanelAfterALoss) {
    for (bool lost : {true, false}) {
        SCOPED_TRACE(lost);
        // Has to be stored before the level ends, since the room opens at that point for a player
        // holding three keys.
        gc::SetCollectedRewardKeys(3);
        if (lost)
            lastKickAt(0.0f);
        else
            winWithTopScore();
        ASSERT_TRUE(runUntil([&] { return roomObject().activeInHierarchy(); }, 5.0f));
        // The fail panel must hold back while the room is open, even after a loss.
        EXPECT_FALSE(popUpShown(levelendscene::kLevelFailPopUp));
        for (int box : {0, 1, 2})
            ASSERT_TRUE(press(box));
        run(1.1f);
        ASSERT_TRUE(platform::ui::pressButton("ChestRoomMenumanager.ContinueButton"));
        EXPECT_FALSE(roomObject().activeInHierarchy());
        EXPECT_EQ(popUpShown(levelendscene::kLevelFailPopUp), lost);
        // The second pass needs a running level to win; the first pass used the one started in
        // SetUp.
        if (lost) play(5);
    }
}
