/*
 * Checks the reward track: which item each number stands for, and what the pop-up does when that
 * item is refused or taken. The fixture opens the menus with the summary published, then
 * offerNumber() puts a number on offer and refuse() or take() answers it. The answer reaches the
 * tests through the Answered event, while the item's status, the claim and the next number are
 * read back through the game's getters. The pop-up also acts on the summary behind it, so its
 * canvas and claim buttons are checked too.
 */
#include "rewards_fixture.h"

#include "levelend/LevelCompleteMenu.h"
#include "levelend/RewardCostumeManager.h"
#include "platform/time_scale.h"
#include "platform/ui/canvas.h"

// In these cases odd numbers give footballs counting up from 20, so 35 gives 20 + (35 - 1) / 2 =
// 37, and multiples of six give skins, so 30 gives 30 / 6 = 5.
TEST(RewardTrackItems, TheTrackKeepsItsRhythmOfKinds) {
    struct Case {
        int n;
        RewardName kind;
        int id;
    } cases[] = {
        {1, RewardName::football, 20},  {2, RewardName::celebration, 4},   {3, RewardName::football, 21},
        {4, RewardName::kit, 5},        {5, RewardName::football, 22},     {6, RewardName::skin, 1},
        {30, RewardName::skin, 5},      {32, RewardName::celebration, 12}, {34, RewardName::kit, 19},
        {35, RewardName::football, 37},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        const RewardTrackItem item = rewardTrackItem(c.n);
        EXPECT_EQ(item.kind, c.kind);
        EXPECT_EQ(item.id, c.id);
    }
}

class RewardTrack : public Rewards {
  protected:
    std::vector<RewardCostumeManager::AnswerInfo> answers;

    void SetUp() override {
        Rewards::SetUp();
        toMenusWithSummary();
        RewardCostumeManager::Answered().add(
            this, [this](const RewardCostumeManager::AnswerInfo& a) { answers.push_back(a); });
    }
    void TearDown() override {
        // The handler captures this, so it has to go before the fixture does.
        RewardCostumeManager::Answered().remove(this);
        Rewards::TearDown();
    }
    LevelCompleteMenu& summary() const { return *LevelCompleteMenu::Instance(); }
    platform::GameObject& popUp() const { return *summary().RewardCostumeMenu; }
    RewardCostumeManager& offer() const { return *popUp().getComponent<RewardCostumeManager>(); }
    // The number and the full bar are set first, so that they are in place when the pop-up is
    // activated.
    void offerNumber(int n) {
        GameConstants::SetGameOverRewardNumber(n);
        GameConstants::SetRewardProgress(1.0f);
        popUp().setActive(true);
        step();
    }
    // The button must not answer until kNoThanksDelay has run, hence the first press that has to
    // fail.
    void refuse() {
        EXPECT_FALSE(press("RewardCostumeManager.NoThanksButton"));
        run(RewardCostumeManager::kNoThanksDelay);
        ASSERT_TRUE(press("RewardCostumeManager.NoThanksButton"));
    }
    // The press only records advert code 4 and raises the 2x flag; the reward comes with
    // watched(), which leaves the index at -1.
    void take() {
        ASSERT_TRUE(press("RewardCostumeManager.OnClickGetCostumeButton"));
        EXPECT_EQ(GenericVariables::RewardAdIndex(), 4);
        EXPECT_TRUE(LevelCompleteMenu::Watched2xRewardAd());
        watched(4);
        EXPECT_EQ(GenericVariables::RewardAdIndex(), -1);
    }
};

TEST_F(RewardTrack, EachAnswerMarksTheItemAndMovesTheTrack) {
    struct Case {
        int n;
        bool taken;
        int statusBefore;
        int statusAfter;
        const char* claim;
        int next;
    } cases[] = {
        {35, false, 0, 1, "UnClaimed", 1},  // refused at the end: back to the start
        {6, true, 0, 2, "Claimed", 6},      // taken: the number stays, the summary skips it next time
        {2, false, 0, 1, "UnClaimed", 3},
        {3, false, 2, 2, "UnClaimed", 4},  // refused but owned already: never downgraded
        {4, false, 1, 1, "UnClaimed", 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        const RewardTrackItem item = rewardTrackItem(c.n);
        auto status = [&] { return rewardItemStatus(item); };
        // Number 3 is a football and number 4 a kit, so each starting status goes through the
        // setter of its kind.
        if (c.statusBefore == 2) GenericVariables::saveUnlockedFootballWithStatus(item.id, 2);
        if (c.statusBefore == 1) GenericVariables::saveUnlockedBodyWithStatus(item.id, 1);
        answers.clear();
        offerNumber(c.n);
        EXPECT_EQ(GameConstants::GetGameOverRewardClaim(c.n), "Claimed");  // from the moment it shows
        EXPECT_FALSE(summary()._levelPassedCanvas->enabled());
        if (c.taken)
            take();
        else
            refuse();
        EXPECT_FALSE(popUp().activeSelf());
        EXPECT_TRUE(summary()._levelPassedCanvas->enabled());
        EXPECT_EQ(status(), c.statusAfter);
        EXPECT_EQ(GameConstants::GetGameOverRewardClaim(c.n), c.claim);
        EXPECT_EQ(GameConstants::GetGameOverRewardNumber(), c.next);
        EXPECT_FLOAT_EQ(GameConstants::GetRewardProgress(), 0.0f);
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_EQ(answers[0].taken, c.taken);
        EXPECT_EQ(answers[0].item.id, item.id);
    }
    EXPECT_EQ(GenericVariables::getcurrSkin(), 1);  // number 6, skin 1, is worn
}

TEST_F(RewardTrack, RefusingOnTheFirstTwoLevelsShowsTheTutorialClaimButton) {
    struct Case {
        int level;
        bool tutorialButton;
    } cases[] = {{1, true}, {2, true}, {3, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        GameConstants::SetLevelNumber(c.level);
        // Starting from the opposite of the expected state, the check passes only if the refusal
        // switches the button.
        summary().ClaimButtonForTutorialLevels->gameObject().setActive(!c.tutorialButton);
        offerNumber(1);
        refuse();
        EXPECT_EQ(summary().ClaimButtonForTutorialLevels->gameObject().activeSelf(), c.tutorialButton);
        EXPECT_EQ(summary().ClaimButton->gameObject().activeSelf(), !c.tutorialButton);
    }
}

TEST_F(RewardTrack, ACelebrationOnOfferReplaysEveryTwoRealSecondsAlsoWhenPaused) {
    offerNumber(2);
    EXPECT_EQ(offer().celebrationPlays(), 1);
    // One play on showing and one each at 2, 4 and 6 seconds make 4, even at time scale 0; the
    // extra 0.05 carries the run past the last one.
    platform::TimeScale::set(0.0f);
    run(6.05f);
    EXPECT_EQ(offer().celebrationPlays(), 4);
    popUp().setActive(false);
    // Two more replays would fall due in these 4 seconds if closing the pop-up did not end them.
    run(4.0f);
    EXPECT_EQ(offer().celebrationPlays(), 4);
}
