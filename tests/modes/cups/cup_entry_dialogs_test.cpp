/*
 * Drives the cups' unlock, offer, continue-or-new and team-selection dialogs over the menus by
 * pressing their buttons by name. Status, team and advert count are stored per cup and reached
 * through the manager's active cup, so a test selects a cup before it reads or writes them.
 * Adverts are stood in for by raising the reward event, and purchases by queueing an outcome in
 * the simulated store. Tests loop over cases within one scene, so each pass hides the panels it
 * opened and resets the keys it depends on.
 */
#include "menus/hub_fixture.h"

#include <array>
#include <string>
#include <vector>

#include "data/CupKeys.h"
#include "modes/cups/CupDialogs.h"
#include "modes/cups/CupScreens.h"
#include "modes/cups/WorldCupManager.h"
#include "platform/services/sent_events.h"
#include "platform/services/simulated_store.h"
#include "platform/ui/button.h"
#include "services/PluginCallBackManager.h"
#include "services/Purchaser.h"
#include "services/ZelkAnalysisManager.h"

namespace gc = GameConstants;
using cupscreens::CupPanel;
using platform::ProductType;

namespace {

constexpr std::array<LeagueState, 3> kCups = {LeagueState::WorldCup, LeagueState::ChampionsLeague,
                                              LeagueState::WomensLeague};

// The cups' entry dialogs over the menus, for a player with every cup locked and none under way.
class CupEntry : public HubPastTutorials {
  protected:
    WorldCupManager* cups = nullptr;
    // The cast is to a reference, so it throws std::bad_cast if the engine's purchase service is
    // not the simulated one. It runs when the fixture is constructed, before SetUp.
    platform::SimulatedStore& store =
        dynamic_cast<platform::SimulatedStore&>(platform::PurchaseService::current(engine));

    // The Purchaser is made before the menus load and marked to survive the scene change. The
    // manager is looked up after toMenus(), once the menus are there.
    void SetUp() override {
        HubPastTutorials::SetUp();
        platform::GameObject& kept = engine.world().create("Purchaser");
        engine.world().dontDestroyOnLoad(kept);
        kept.addComponent<Purchaser>();
        toMenus();
        cups = WorldCupManager::instance();
        ASSERT_NE(cups, nullptr);
        engine.world().create("ZelkAnalysisManager").addComponent<ZelkAnalysisManager>().sendAnalytics = true;
        step(5);  // the store is ready to sell
        select(LeagueState::WorldCup);
        // The lock word is written once here and expected to read Locked under all three cups,
        // while the advert count and start status are written cup by cup. The loop ends with the
        // Women's League active, so tests that depend on the cup select their own.
        gc::setLeaguesUnlockStatus("Locked");
        for (LeagueState cup : kCups) {
            select(cup);
            gc::setLeaguesUnlockStatusCount(0);
            gc::setLeaguesStartStatus("NotInProgress");
        }
    }
    void select(LeagueState cup) { cups->_leagueState = cup; }
    // The step after opening lets the dialog do its start work before a test reads its texts or
    // presses its buttons.
    void show(CupPanel kind) {
        ASSERT_TRUE(cupscreens::open(kind));
        step();
    }
    // A panel that does not exist counts as closed, so this can be asked at any time, unlike
    // unlockDialog(), which needs the panel to be there.
    static bool isOpen(CupPanel kind) {
        const platform::GameObject* p = cupscreens::panel(kind);
        return p && p->activeSelf();
    }
    static void press(const std::string& name) { ASSERT_TRUE(platform::ui::pressButton(name)) << name; }
    WorldCupUnlockDialogMenu& unlockDialog() {
        return *cupscreens::panel(CupPanel::UnlockDialog)->getComponent<WorldCupUnlockDialogMenu>();
    }
    // The status is read for the active cup, so this visits each cup in turn and then puts back
    // the one that was active. A cup with no stored status gives "none", which matches neither
    // expected set.
    std::array<std::string, 3> unlockWords() {
        const LeagueState was = cups->_leagueState;
        std::array<std::string, 3> words;
        for (std::size_t i = 0; i < kCups.size(); ++i) {
            select(kCups[i]);
            words[i] = gc::getLeaguesUnlockStatus().value_or("none");
        }
        select(was);
        return words;
    }
    // Switches the active cup for one read and restores it, so a check in the middle of a test
    // does not change which cup the next button press works on.
    int countOf(LeagueState cup) {
        const LeagueState was = cups->_leagueState;
        select(cup);
        const int n = gc::getLeaguesUnlockStatusCount();
        select(was);
        return n;
    }
    // Counts events whose name matches exactly since the last clear(); each comparison adds 0 or
    // 1.
    int sent(const std::string& name) {
        int n = 0;
        for (const auto& e : platform::SentEvents::of(engine).all())
            n += e.name == name;
        return n;
    }
};

// Stored words are compared letter by letter, and the unlocked one has a capital L in the middle.
const std::array<std::string, 3> kAllLocked = {"Locked", "Locked", "Locked"};
const std::array<std::string, 3> kAllUnlocked = {"UnLocked", "UnLocked", "UnLocked"};

TEST_F(CupEntry, TheUnlockDialogsFirstStartFollowsTheThreshold) {
    struct Case {
        float needed;
        bool progressShown;
        std::array<std::string, 3> words;
    };
    // A threshold of 0 unlocks all the cups as the dialog starts. At 1 they stay locked and the
    // progress display is hidden, since one advert has no halfway state to show; at 3 the display
    // appears.
    const Case cases[] = {{0, false, kAllUnlocked}, {1, false, kAllLocked}, {3, true, kAllLocked}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.needed);
        gc::TotalNoOfAdsInWorldCup() = c.needed;
        // The first case leaves the cups unlocked, so each pass has to lock them again to see what
        // its own threshold does.
        gc::setLeaguesUnlockStatus("Locked");
        // A fresh dialog of its own: each cup's copy starts once.
        platform::GameObject& panel = engine.world().create("UnlockDialog");
        cupscreens::buildDialog(panel, CupPanel::UnlockDialog);
        step();
        auto& d = *panel.getComponent<WorldCupUnlockDialogMenu>();
        EXPECT_EQ(d.AdSlider->gameObject().activeSelf(), c.progressShown);
        EXPECT_EQ(d.WtachAdCounttxt->gameObject().activeSelf(), c.progressShown);
        EXPECT_EQ(d.AdImage->activeSelf(), c.progressShown);
        EXPECT_EQ(unlockWords(), c.words);
        platform::destroy(panel);
        step();
    }
}

TEST_F(CupEntry, TheUnlockProgressIsTheActiveCupsShareOfTheThreshold) {
    struct Case {
        float needed;
        int count;
        const char* text;
        float fill;
    };
    // One of six is 16.7 and shows as 17%, while one of eight is 12.5 and shows as 12%, so an
    // exact half is not rounded up here. A negative threshold counts as none and shows a full bar.
    const Case cases[] = {
        {6, 1, "17%", 1.0f / 6}, {8, 1, "12%", 0.125f},
        {4, 2, "50%", 0.5f},     {0, 0, "100%", 1},  // no threshold: full, with no division
        {-2, 1, "100%", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        gc::TotalNoOfAdsInWorldCup() = c.needed;
        // The cup is selected before the count is stored and the dialog shown, so both belong to
        // the same cup.
        select(LeagueState::ChampionsLeague);
        gc::setLeaguesUnlockStatusCount(c.count);
        show(CupPanel::UnlockDialog);
        EXPECT_EQ(unlockDialog().WtachAdCounttxt->text(), c.text);
        EXPECT_FLOAT_EQ(unlockDialog().AdSlider->fillAmount(), c.fill);
        // Hidden so that the next pass shows it afresh and the text is worked out from the new
        // count and threshold.
        cupscreens::panel(CupPanel::UnlockDialog)->setActive(false);
    }
}

TEST_F(CupEntry, EachCupsAdvertsCountForItselfAndTheThresholdUnlocksAllThree) {
    struct Case {
        LeagueState cup;
        const char* button;
        int code;
        // Points to the function that returns this cup's reward event; the test raises that event
        // itself in place of a finished advert.
        platform::Event<>& (*reward)();
        const char* clicked;
        const char* unlocked;
    };
    const Case cases[] = {
        {LeagueState::WorldCup, "WorldCupUnlockDialogMenu.onClickWorldCupWatchAdButton", 20,
         &PluginCallBackManager::worldCupUnlockRewordComplete_, "World Cup Mode Clicked",
         "Soccer Cup Mode Unlocked_RewardAd"},
        {LeagueState::ChampionsLeague, "WorldCupUnlockDialogMenu.onClickChampionsCupWatchAdButton", 27,
         &PluginCallBackManager::ChampionsLeagueUnlockRewordComplete_, "Champions League Mode Clicked",
         "Champions League Unlocked_RewardAd"},
        {LeagueState::WomensLeague, "WorldCupUnlockDialogMenu.onClickWomensCupWatchAdButton", 28,
         &PluginCallBackManager::WomensLeagueUnlockRewordComplete_, "Womens League Mode Clicked",
         "Womens League Unlocked_RewardAd"},
    };
    // With two adverts needed, the first reward leaves the count at 1, the text at 50% and the
    // dialog open. The second brings the count to 2, unlocks all three cups, closes the dialog and
    // opens team selection.
    gc::TotalNoOfAdsInWorldCup() = 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // The pass before unlocked all the cups and left its own count at 2, so both the status
        // and the three counts are put back.
        gc::setLeaguesUnlockStatus("Locked");
        for (LeagueState cup : kCups) {
            select(cup);
            gc::setLeaguesUnlockStatusCount(0);
        }
        select(LeagueState::WorldCup);
        show(CupPanel::UnlockDialog);
        // The World Cup's copy stays the one shown while the buttons switch the active cup.
        platform::GameObject& dialog = *cupscreens::panel(CupPanel::UnlockDialog);
        // Cleared per pass, so the totals below cover this cup alone. Two presses are made, yet
        // one clicked event is expected.
        platform::SentEvents::of(engine).clear();
        for (int watched = 1; watched <= 2; ++watched) {
            press(c.button);
            EXPECT_EQ(cups->_leagueState, c.cup);
            // The code tells the reward handling which advert was asked for, so it must be set by
            // the press, before the reward arrives.
            EXPECT_EQ(GenericVariables::RewardAdIndex(), c.code);
            EXPECT_EQ(ads->lastAdRequested, AdType::REWARDED);
            c.reward().raise();
            // Only the pressed cup's count may move; the other two stay at 0 even though the
            // unlock at the threshold covers them too.
            for (LeagueState cup : kCups)
                EXPECT_EQ(countOf(cup), cup == c.cup ? watched : 0);
            EXPECT_EQ(unlockWords(), watched == 2 ? kAllUnlocked : kAllLocked);
            // Checked on the kept reference, because a lookup by kind could find the copy of the
            // cup the press has just made active.
            EXPECT_EQ(dialog.activeSelf(), watched < 2);
            if (watched == 1) {
                EXPECT_EQ(dialog.getComponent<WorldCupUnlockDialogMenu>()->WtachAdCounttxt->text(), "50%");
            }
        }
        EXPECT_TRUE(isOpen(CupPanel::TeamSelection));
        EXPECT_EQ(gc::worldCupModePlayedViaState(), gc::WorldCupModePlayedVia::menus);
        EXPECT_EQ(sent(c.clicked), 1);
        EXPECT_EQ(sent(c.unlocked), 1);
        cupscreens::panel(CupPanel::TeamSelection)->setActive(false);
        // Hidden, the dialog takes no more rewards.
        c.reward().raise();
        EXPECT_EQ(countOf(c.cup), 2);
    }
}

TEST_F(CupEntry, APurchaseUnlocksTheCupsWhateverTheThreshold) {
    struct Case {
        const char* what;
        std::vector<std::string> products;
        platform::SimulatedStore::BuyOutcome outcome;
        std::array<std::string, 3> words;
        int count;
    };
    using Outcome = platform::SimulatedStore::BuyOutcome;
    const std::vector<std::string> three = {"noads", "bundle", "cups"};
    // The cups' product is the third in the list, so the last row, with two products, has nothing
    // to buy and changes nothing even with a confirmed outcome queued.
    const Case cases[] = {
        {"confirmed", three, Outcome::Confirmed, kAllUnlocked, 1},
        {"cancelled", three, Outcome::Cancelled, kAllLocked, 0},
        {"no such product", {"noads", "bundle"}, Outcome::Confirmed, kAllLocked, 0},
    };
    // The threshold of 3 is never reached: a confirmed purchase brings the count just to 1, so the
    // unlock must come from the purchase itself.
    gc::TotalNoOfAdsInWorldCup() = 3;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gc::setLeaguesUnlockStatus("Locked");
        select(LeagueState::ChampionsLeague);
        gc::setLeaguesUnlockStatusCount(0);
        for (const std::string& id : c.products)
            store.list({id, ProductType::NonConsumable, "1.99", "$1.99", "USD"});
        Purchaser::Instance()->SetProducts(ProductType::NonConsumable, c.products);
        show(CupPanel::UnlockDialog);
        // The outcome has to be queued before the press, because the press starts the purchase
        // that uses it.
        store.queueOutcome(c.outcome);
        press("WorldCupUnlockDialogMenu.onClickInAppButton");
        // The simulated purchase takes kBuySeconds, so the result is read a little after that.
        run(static_cast<float>(platform::SimulatedStore::kBuySeconds) + 0.1f);
        EXPECT_EQ(unlockWords(), c.words);
        EXPECT_EQ(countOf(LeagueState::ChampionsLeague), c.count);
        // A count of 1 occurs just in the confirmed row, so it also marks the case where team
        // selection opens.
        EXPECT_EQ(isOpen(CupPanel::TeamSelection), c.count == 1);
        if (c.count == 1) {
            EXPECT_EQ(WorldCupUnlockDialogMenu::ProductId(), "cups");
        }
        for (CupPanel kind : {CupPanel::UnlockDialog, CupPanel::TeamSelection})
            cupscreens::panel(kind)->setActive(false);
    }
}

TEST_F(CupEntry, NoThanksOverTheMenusGoesBackToTheOtherModes) {
    // Hidden beforehand, so finding it shown at the end proves that the button opened it.
    hub().otherModesMenu->setActive(false);
    show(CupPanel::UnlockDialog);
    press("WorldCupUnlockDialogMenu.onClickNoThanksButton");
    EXPECT_FALSE(isOpen(CupPanel::UnlockDialog));
    EXPECT_TRUE(shown(hub().otherModesMenu));
}

TEST_F(CupEntry, OverTheMenusAnOffersPlayActsOnlyForTheActiveCup) {
    struct Case {
        const char* what;
        LeagueState active;
        const char* status;
        bool opensSelection, opensContinue;
    };
    // The button belongs to the World Cup. A cup under way leads to the continue dialog instead of
    // team selection, and with another cup active the press closes the offer and opens neither.
    const Case cases[] = {
        {"its cup, not started", LeagueState::WorldCup, "NotInProgress", true, false},
        {"its cup, under way", LeagueState::WorldCup, "InProgress", false, true},
        {"another cup", LeagueState::ChampionsLeague, "NotInProgress", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        select(c.active);
        gc::setLeaguesStartStatus(c.status);
        show(CupPanel::OfferDialog);
        platform::SentEvents::of(engine).clear();
        press("WorldCupOfferDialogMenu.onClickPlayWorldCupButton");
        EXPECT_EQ(cups->_leagueState, c.active);
        EXPECT_FALSE(isOpen(CupPanel::OfferDialog));
        EXPECT_EQ(isOpen(CupPanel::TeamSelection), c.opensSelection);
        EXPECT_EQ(isOpen(CupPanel::ContinueReset), c.opensContinue);
        // This event spells WorldCup as one word, unlike the one sent from the unlock dialog, so
        // the two are counted apart.
        EXPECT_EQ(sent("WorldCup Mode Clicked"), c.opensSelection ? 1 : 0);
        EXPECT_EQ(gc::worldCupModePlayedViaState(), gc::WorldCupModePlayedVia::menus);
        for (CupPanel kind : {CupPanel::TeamSelection, CupPanel::ContinueReset})
            cupscreens::panel(kind)->setActive(false);
        gc::setLeaguesStartStatus("NotInProgress");
    }
}

TEST_F(CupEntry, AnOfferShownResetsACupAbandonedMoreThanTwice) {
    // The stage count serves as the number of abandons. At 2 the cup is kept as it is; at 3
    // showing the offer sets the status to NotInProgress and the count to 0.
    for (int abandons : {2, 3}) {
        SCOPED_TRACE(abandons);
        select(LeagueState::WorldCup);
        gc::setLeaguesStartStatus("InProgress");
        gc::setLeaguesStageCount(abandons);
        show(CupPanel::OfferDialog);
        EXPECT_EQ(gc::getLeaguesStartStatus(), abandons > 2 ? "NotInProgress" : "InProgress");
        EXPECT_EQ(gc::getLeaguesStageCount(), abandons > 2 ? 0 : abandons);
        press("WorldCupOfferDialogMenu.CloseButtonPressed");
        EXPECT_FALSE(isOpen(CupPanel::OfferDialog));
    }
}

TEST_F(CupEntry, ContinueOrNewCupForcesTheWomensPlayersAndNewCupStartsOver) {
    // The index expected for both kicker and goalkeeper while the dialog's cup is being entered: 0
    // keeps the player's own choice, 1 is the one forced for the Women's League.
    struct Case {
        LeagueState cup;
        int kicker;
    };
    for (const Case c : {Case{LeagueState::WorldCup, 0}, Case{LeagueState::WomensLeague, 1}}) {
        SCOPED_TRACE(static_cast<int>(c.cup));
        gc::SetSelectedPlayerIndex(0);
        gc::SetSelectedPlayer(0);
        gc::SetSelectedGK(0);
        select(c.cup);
        gc::setLeaguesStartStatus("InProgress");
        // A team other than 0, so the check after the press shows that a new tournament clears the
        // pick.
        gc::setLeaguesTeamSelected(5);
        show(CupPanel::ContinueReset);
        press("WorldCupContinueResetMenu.onNewTournamentButtonClicked");
        EXPECT_FALSE(isOpen(CupPanel::ContinueReset));
        EXPECT_TRUE(isOpen(CupPanel::TeamSelection));
        EXPECT_EQ(gc::getLeaguesStartStatus(), "NotInProgress");
        EXPECT_EQ(gc::getLeaguesTeamSelected(), 0);
        EXPECT_EQ(gc::GetSelectedPlayer(), c.kicker);
        EXPECT_EQ(gc::GetSelectedGK(), c.kicker);
        cupscreens::panel(CupPanel::TeamSelection)->setActive(false);

        // Closed over the menus, the player's own kicker is back.
        gc::setLeaguesStartStatus("InProgress");
        // In the Women's League pass the forced index 1 is still set from the new tournament
        // above, so closing with the cross has something to undo.
        show(CupPanel::ContinueReset);
        press("WorldCupContinueResetMenu.onClickCrossButton");
        EXPECT_FALSE(isOpen(CupPanel::ContinueReset));
        EXPECT_EQ(gc::GetSelectedPlayer(), 0);
        EXPECT_EQ(gc::GetSelectedGK(), 0);
    }
    // The loop ends with the Women's League active and under way, so this continues that cup:
    // index 1 is forced again and this time kept into the gameplay scene.
    show(CupPanel::ContinueReset);
    press("WorldCupContinueResetMenu.onContinueButtonClicked");
    EXPECT_EQ(gc::CurrentGameMode(), GameMode::WorldCup);
    EXPECT_EQ(gc::GetSelectedPlayer(), 1);
    EXPECT_TRUE(runUntil([] { return scene() == screens::kGameplay.name; }));
}

}  // namespace

// Stands outside the unnamed namespace but can still use CupEntry, whose names are visible
// throughout this source file.
TEST_F(CupEntry, TheTeamSelectionNamesTheActiveCupsTeamsAndTicksThePick) {
    for (LeagueState cup : kCups) {
        select(cup);
        show(CupPanel::TeamSelection);
        auto& menu = *cupscreens::panel(CupPanel::TeamSelection)->getComponent<WorldCupTeamSelectionMenu>();
        ASSERT_EQ(menu.TeamsNameText.size(), 16u);
        ASSERT_EQ(menu.TeamTickImages.size(), 16u);
        for (std::size_t i = 0; i < 16; ++i)
            EXPECT_EQ(menu.TeamsNameText[i]->text(), cups->TeamsNamesList.at(i)) << i;
        // Returns all ticked positions, so a second tick left behind or a missing one fails the
        // comparison as well as a wrong one.
        auto ticked = [&] {
            std::vector<int> on;
            for (std::size_t i = 0; i < 16; ++i)
                if (menu.TeamTickImages[i]->activeSelf()) on.push_back(static_cast<int>(i));
            return on;
        };
        // Team 0 is ticked at first for each cup, although the pass before picked team 5 for
        // another one.
        EXPECT_EQ(ticked(), std::vector<int>{0});
        // The icons are numbered from 1 and the teams from 0, so TeamIcon6 picks team 5.
        press("TeamIcon6");
        EXPECT_EQ(ticked(), std::vector<int>{5});
        EXPECT_EQ(gc::getLeaguesTeamSelected(), 5);
        menu.onTeamSelection(16);  // not a team: the tick stays
        EXPECT_EQ(ticked(), std::vector<int>{5});
        cupscreens::panel(CupPanel::TeamSelection)->setActive(false);
    }
}
