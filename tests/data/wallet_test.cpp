/*
 * Covers the player's saved data behind GenericVariables: balances, progress, ratings, unlocks,
 * selections and counters. The functions store their values in Prefs under string keys, and the
 * tests read those keys directly because renaming one would lose existing saves. Currency changes
 * also update the texts of the menu hub when one exists. Selections ask the customisation
 * catalogue for the current gender to pick the key, so those tests set up the catalogue or
 * deliberately leave it out.
 */
#include <gtest/gtest.h>

#include "support/game_test.h"

#include <functional>
#include <string>
#include <vector>

#include "data/GenericVariables.h"
#include "menus/CustomisationScene.h"
#include "menus/CustomizationScript.h"
#include "menus/MenuManager.h"
#include "platform/core.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/ui/text.h"

namespace gv = GenericVariables;
using platform::LogCapture;
using platform::Prefs;
using platform::PrefsStore;
using platform::ScopedPrefs;

namespace {

struct Wallet : public GameTest {
    // The menu hub is a scene component that publishes itself when it wakes; its counters are texts.
    MenuManager& makeHub() {
        auto& hub = engine.world().create("MenuManager").addComponent<MenuManager>();
        // Walks pointers to members to give each of the four counters its own text object. They
        // are attached after the hub has woken, so they start out empty until a balance is
        // written.
        for (auto label : {&MenuManager::coinText, &MenuManager::diamondText, &MenuManager::energyText,
                           &MenuManager::fireText})
            hub.*label = &engine.world().create("Counter").addComponent<platform::ui::Text>();
        return hub;
    }
};

// One row per currency, so that a single test body runs against all four. The label is a pointer
// to a member and needs a hub to be read through, as in hub.*label.
struct Currency {
    const char* key;
    void (*add)(int);
    bool (*remove)(int);
    MenuManager::TextRef MenuManager::*label;
};

std::string shown(const MenuManager& hub, const Currency& c) {
    return (hub.*c.label)->text();
}

const std::vector<Currency> kCurrencies = {
    {"Coins", gv::AddCoins, gv::RemoveCoins, &MenuManager::coinText},
    {"Diamonds", gv::AddDiamonds, gv::RemoveDiamonds, &MenuManager::diamondText},
    {"Energy", gv::AddEnergy, gv::RemoveEnergy, &MenuManager::energyText},
    {"Fire", gv::AddFire, gv::Removefire, &MenuManager::fireText},
};

}  // namespace

TEST_F(Wallet, AddAlwaysPaysAndShowsTheBalance) {
    MenuManager& hub = makeHub();
    for (const Currency& c : kCurrencies) {
        SCOPED_TRACE(c.key);
        c.add(100);
        EXPECT_EQ(Prefs::GetInt(c.key), 100);
        EXPECT_EQ(shown(hub, c), "100");
        // Takes the balance from 100 to -30. A negative amount passes through add without the
        // check that remove makes, and the text shows the negative balance as well.
        c.add(-130);  // no check on the way in
        EXPECT_EQ(Prefs::GetInt(c.key), -30);
        EXPECT_EQ(shown(hub, c), "-30");
    }
}

TEST_F(Wallet, RemovePaysOnlyWhenTheBalanceCoversIt) {
    MenuManager& hub = makeHub();
    for (const Currency& c : kCurrencies) {
        SCOPED_TRACE(c.key);
        // Sets the balance behind the hub's back and puts a marker in the text, so the test can
        // see that a refused payment does not even redraw the counter.
        Prefs::SetInt(c.key, 100);
        (hub.*c.label)->setText("unchanged");
        EXPECT_FALSE(c.remove(101));
        EXPECT_EQ(Prefs::GetInt(c.key), 100);
        EXPECT_EQ(shown(hub, c), "unchanged");
        // Paying the exact balance is allowed and leaves 0. From there even 1 is refused.
        EXPECT_TRUE(c.remove(100));
        EXPECT_EQ(Prefs::GetInt(c.key), 0);
        EXPECT_EQ(shown(hub, c), "0");
        EXPECT_FALSE(c.remove(1));
    }
}

TEST_F(Wallet, WithoutAHubBalancesAreStillStored) {
    ASSERT_EQ(MenuManager::Instance(), nullptr);
    // With no hub, 40 coins less 15 leave 25, and loading the balances has to cope with there
    // being no texts to fill.
    gv::AddCoins(40);
    EXPECT_TRUE(gv::RemoveCoins(15));
    gv::AddFire(2);
    gv::AddEnergy(10);
    gv::LoadConsumables();
    EXPECT_EQ(gv::GetCoins(), 25);
    EXPECT_EQ(gv::getFireRemaining(), 2);
    EXPECT_EQ(gv::GetEnergy(), 10);

    // The hub arrives after the coins and energy were earned, so their texts can be filled only by
    // the load that follows, which reads the stored balances.
    MenuManager& hub = makeHub();
    gv::AddDiamonds(3);
    gv::LoadConsumables();
    EXPECT_EQ(hub.coinText->text(), "25");
    EXPECT_EQ(hub.diamondText->text(), "3");
    EXPECT_EQ(hub.energyText->text(), "10");
    EXPECT_EQ(hub.fireText->text(), "");  // not one of the balances it loads
}

TEST_F(Wallet, ProgressNeverFallsBackAcrossARestart) {
    EXPECT_EQ(gv::getTotalLevelsPassed(), 1);  // a fresh player has level 1
    gv::incrementLevel();
    EXPECT_EQ(gv::getTotalLevelsPassed(), 2);

    gv::setTotalLevelsPassed(42);
    // Clears the cached count while the store still holds 42. Incrementing has to start from the
    // stored value and give 43; counting from the cache would save 1 and wipe out the progress.
    gv::levelsPassed() = 0;  // the next run starts with an empty cache over the same store
    gv::incrementLevel();
    EXPECT_EQ(Prefs::GetInt("LevelsPassed"), 43);
    EXPECT_EQ(gv::levelsPassed(), 43);
}

TEST_F(Wallet, StarsAndMissions) {
    EXPECT_EQ(gv::getRating(7), 0);
    gv::setRating(7, 3);
    EXPECT_EQ(Prefs::GetInt("Level7"), 3);
    EXPECT_EQ(gv::getRating(7), 3);
    // The level number is part of the key, so level 70 has its own entry and does not pick up the
    // rating stored under Level7.
    EXPECT_EQ(gv::getRating(70), 0);

    // With nothing saved, the first mission already counts as unlocked, so unlocking the next one
    // stores 2.
    EXPECT_EQ(gv::GetCurrentUnlockedMission(), 1);
    gv::UnlockNextMission();
    EXPECT_EQ(Prefs::GetInt("CurrentUnlockedMission"), 2);
}

TEST_F(Wallet, UnlockStatusesPerItemKind) {
    struct Kind {
        const char* prefix;
        int (*check)(int);
        void (*save)(int, int);
    };
    const std::vector<Kind> kinds = {
        {"SaveSkin", gv::checkUnlockedSkinWithStatus, gv::saveUnlockedSkinWithStatus},
        {"SaveFemaleSkin", gv::checkUnlockedFemaleSkinWithStatus, gv::saveUnlockedFemaleSkinWithStatus},
        {"SaveBody", gv::checkUnlockedBodyWithStatus, gv::saveUnlockedBodyWithStatus},
        {"SaveFootball", gv::checkUnlockedFootballWithStatus, gv::saveUnlockedFootballWithStatus},
        {"SaveCelebration", gv::checkUnlockedCelebrationWithStatus, gv::saveUnlockedCelebrationWithStatus},
        {"SaveHalloweenProps", gv::checkUnlockedPropsWithStatus, gv::saveUnlockedPropsWithStatus},
    };
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.prefix);
        EXPECT_EQ(k.check(12), 0);
        // Ids 12 and 1 share a leading digit, so the checks below also show that the whole number
        // goes into the key. Id 2 is not saved and still reads 0, the status for an item with no
        // entry.
        k.save(12, 2);
        k.save(1, 1);
        EXPECT_EQ(Prefs::GetInt(std::string(k.prefix) + "12"), 2);
        EXPECT_EQ(k.check(12), 2);
        EXPECT_EQ(k.check(1), 1);
        EXPECT_EQ(k.check(2), 0);
    }
    // Six kinds with two saved ids each make 12 keys. Two kinds sharing a prefix would give fewer,
    // and a check that stored its default would give more.
    EXPECT_EQ(store.size(), kinds.size() * 2);  // no kind writes another's keys
}

TEST_F(Wallet, SelectionsFollowTheGender) {
    struct Kind {
        const char* male;
        const char* female;
        int def;
        const char* noGender;
        int (*get)();
        void (*save)(int);
    };
    const std::vector<Kind> kinds = {
        {"Skin", "FemaleSkin", 0, "There is no selected Gender for skin", gv::getcurrSkin, gv::saveSkin},
        {"Body", "FemaleBody", 0, "There is no selected Gender for body", gv::getcurrBody, gv::saveBody},
        {"Football", "FemaleFootball", 0, "There is no selected Gender for football", gv::getcurrFootball,
         gv::saveFootball},
        {"Celebration", "FemaleCelebration", 0, "There is no selected Gender for celebration",
         gv::getcurrCelebration, gv::saveCelebration},
        {"MaleHalloweenProps", "FemaleHalloweenProps", -1, "There is no selected Gender for Props",
         gv::getcurrProp, gv::saveProp},
    };
    // The selection functions find the gender through this catalogue, so it has to exist before
    // the first get or save.
    CustomizationScript& catalogue = customisationscene::ensureCatalogue(engine.world());
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.male);
        catalogue._genderStatus = PlayerGender::MenPlayer;
        EXPECT_EQ(k.get(), k.def);
        k.save(5);
        catalogue._genderStatus = PlayerGender::FemalePlayer;
        // Still the default although 5 was just saved for the male player, which shows that the
        // two genders do not share a key.
        EXPECT_EQ(k.get(), k.def);
        k.save(8);
        EXPECT_EQ(k.get(), 8);
        EXPECT_EQ(Prefs::GetInt(k.male), 5);
        EXPECT_EQ(Prefs::GetInt(k.female), 8);

        catalogue._genderStatus = PlayerGender::none;
        LogCapture cap;
        // With no gender there is no key to look up, so the result is a fixed 0 and the kind's own
        // default of -1 does not apply.
        EXPECT_EQ(k.get(), 0);  // 0 even for the head prop
        k.save(9);
        // One error from the get and one from the save. The save is dropped, so the 5 and 8 from
        // before are still in place.
        EXPECT_EQ(cap.count(k.noGender), 2);
        EXPECT_EQ(cap.lines().size(), 2u);
        EXPECT_EQ(cap.lines()[0].level, platform::LogLevel::Error);
        EXPECT_EQ(Prefs::GetInt(k.male), 5);
        EXPECT_EQ(Prefs::GetInt(k.female), 8);
    }
}

TEST_F(Wallet, WithoutACatalogueThereIsNoGender) {
    ASSERT_EQ(CustomizationScript::instance(), nullptr);
    LogCapture cap;
    // A missing catalogue is treated like a gender of none: the same error is logged for each
    // call, the read gives 0 and no key is written.
    gv::saveBody(3);
    EXPECT_EQ(gv::getcurrBody(), 0);
    EXPECT_EQ(cap.count("There is no selected Gender for body"), 2);
    EXPECT_FALSE(Prefs::HasKey("Body"));
}

TEST_F(Wallet, MarkersAndCounters) {
    EXPECT_EQ(gv::GetPlayerTeamName(), "Team 1");
    EXPECT_EQ(gv::getNewUserGiftBoxClaim(), "NO");
    EXPECT_EQ(gv::IsQuickShootUnlocked(), 0);
    gv::SetQuickShootUnlocked(1);
    // The stored key says Locked, yet it holds the unlocked flag as given: 1 means unlocked.
    EXPECT_EQ(Prefs::GetInt("QuickShootLocked"), 1);

    // This setter adds to the stored amount instead of replacing it, so 2 and then 3 give 5.
    gv::setGamePlayGift(2);
    gv::setGamePlayGift(3);
    EXPECT_EQ(gv::getGamePlayGift(), 5);

    // The male and female face buttons count into one key.
    gv::IncrementGameplaySkinBuyButtonCount();
    gv::IncrementGameplayFemaleSkinBuyButtonCount();
    // Both getters report the combined count, so neither can tell how many presses came from one
    // gender.
    EXPECT_EQ(gv::GetGameplaySkinBuyButtonCount(), 2);
    EXPECT_EQ(gv::GetGameplayFemaleSkinBuyButtonCount(), 2);
    EXPECT_EQ(Prefs::GetInt("GameplayBuyFaceButtonPressed"), 2);
    // The kit and item buttons each have a key of their own, so one press gives 1 in each and the
    // face count is not involved.
    gv::IncrementGameplayKitBuyButtonCount();
    gv::IncrementGameplayItemButtonCount();
    EXPECT_EQ(Prefs::GetInt("GameplayBuyKitButtonPressed"), 1);
    EXPECT_EQ(Prefs::GetInt("GameplayGetItemButtonPressed"), 1);
}
